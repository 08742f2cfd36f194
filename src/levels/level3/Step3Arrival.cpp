// Level 3's arrival: the two drinks, Akito's and Liam's first slides, Liam's ball, Pimsy and
// Layla to their towels, the swimsuits, the changing room with its clock, Akito's book and
// the new ball Liam throws to Pimsy.
#include "levels/common/Answers.h"
#include "levels/level3/Step3.h"
#include "sound/SoundController.h"

namespace levels {

using SC = sound::SoundController;

namespace {

// Where each asker's cloud sits at the pool: the bubble's origin is the tip of its dots,
// beside the asker's head, the cloud up-left of it (up-right when mirrored), below the top
// bar and off whatever that request wants pressed.
void bubbleOverLaylaArriving(Level& l) { l.placeBubble(kFriends, 40, 312, -1, 1); }
void bubbleOverAkitoArriving(Level& l) { l.placeBubble(kFriends, 502, 232, -1, 1); }
void bubbleOverLiamArriving(Level& l) { l.placeBubble(kFriends, 364, 230, 1, 1); }
void bubbleOverLiamInPool(Level& l) { l.placeBubble(kFriends, 505, 360, 1, 1); }
void bubbleOverPimsyOnTowel(Level& l) { l.placeBubble(kPool, 326, 316, -1, 1); }
void bubbleOverLaylaOnTowel(Level& l) { l.placeBubble(kFriends, 440, 322, -1, 1); }
void bubbleOverAkitoInPool(Level& l) { l.placeBubble(kFriends, 655, 362, 1, 1); }
void bubbleOverAkitoByPool(Level& l) { l.placeBubble(kFriends, 545, 240, 1, 1); }
void bubbleOverPimsyAtCabin(Level& l) { l.placeBubble(kPool, 108, 340, -1, 1); }
void bubbleOverLaylaAtCabin(Level& l) { l.placeBubble(kFriends, 112, 340, -1, 1); }

// A character has come to a place: it shows there and takes presses as itself.
void arrive(Level& l, const std::string& place, const std::string& label) {
    l.show(place, label);
    l.setInput(place, true, false);
}

// A character the friends' track now waits on, asking for `request`.
void friendAsks(Level& l, const std::string& place, void (*bubble)(Level&), const std::string& request) {
    l.setCurrent(kFriends, place);
    l.setInput(place, true, false);
    bubble(l);
    l.post(kFriends, request);
}

// A swimsuit taken from the cabin wall: its picture goes, the wall takes no more presses.
Answer swimsuit(int track, const std::string& request, const std::string& place, const std::string& item,
                const std::string& picture) {
    return tapCarry(track, request, place, "hitSwimDress", item, place)
        .enables({"hitSwimDress"})
        .picked([picture](Level& l) {
            l.setVisible(picture, false);
            l.setInput("hitSwimDress", false, false);
        });
}

}  // namespace

std::vector<Answer> arrivalChain() {
    return {
        // 1: Pimsy's drink; Layla asks for hers.
        carry(kPool, "wantDrinkPimsy", "baby", "drinkPimsy", "baby").then([](Level& l) {
            l.show("baby", "drinkWater");
            l.playEffects("drinkWater");
            friendAsks(l, "layla", bubbleOverLaylaArriving, "wantYelwDrink");
        }),

        // 2: Layla's drink; Liam and Akito come in through the gate.
        carry(kFriends, "wantYelwDrink", "layla", "drinkLayla", "layla").then([](Level& l) {
            l.loopCnt = 0;
            l.show("layla", "juiceDrinking");
            l.show("liam", "comeInPark");
            l.playEffects("appearingSound");
            l.show("akito2", "comeInParkAkito");
        }),

        // 3, 4: Akito and then Liam to the slide.
        figure(kFriends, "wantAkitoSlide", "akito2", "akito2", "Dakito", "hitSlidePlace", "dropAndrew1Lbl")
            .then([](Level& l) { arrive(l, "akito3", "slideRideAkito"); }),
        figure(kFriends, "wantLiamSlide", "liam", "liam", "Dliam", "hitSlidePlace", "dropAndrew1Lbl")
            .then([](Level& l) { arrive(l, "liam2", "slideRideLiam"); }),

        // 5: the ball to Liam in the pool, who plays with Akito; Layla talks of swimming.
        carry(kFriends, "wantLiamBall", "liam2", "ball", "liam2").then([](Level& l) {
            l.show("akito3", "blank");
            l.show("liam2", "playWithAkito");
            l.show("layla", "talkSwimPool");
        }),

        // 6, 7: Pimsy and then Layla to their towels.
        figure(kPool, "wantFloor", "baby", "baby", "Dbaby", "hitBaby1Place", "dropBaby1Lbl").then([](Level& l) {
            arrive(l, "baby1", "normal");
            l.setCurrent(kPool, "baby1");
            l.setCurrent(kFriends, "layla");
            bubbleOverLaylaArriving(l);
            l.post(kFriends, "wantLaylaFloor");
        }),
        figure(kFriends, "wantLaylaFloor", "layla", "layla", "Dlayla", "hitLayla11Place", "dropLayla1Lbl")
            .then([](Level& l) {
                arrive(l, "layla1", "normal");
                bubbleOverPimsyOnTowel(l);
                l.post(kPool, "wantPimsyCloth");
            }),

        // 8, 9: the swimsuits from the cabin wall, Pimsy's and then Layla's.
        swimsuit(kPool, "wantPimsyCloth", "baby1", "swimHCloth", "swim1").then([](Level& l) {
            l.show("baby1", "ExpNormalSD");
            l.setCurrent(kFriends, "layla1");
            bubbleOverLaylaOnTowel(l);
            l.post(kFriends, "wantLaylaCloth");
        }),
        swimsuit(kFriends, "wantLaylaCloth", "layla1", "swimLCloth", "swim2").then([](Level& l) {
            l.show("layla1", "ExpNormalSD");
            l.post(kPool, "wantChangeRoom");
        }),

        // 10: the changing-room door opens.
        tap(kPool, "wantChangeRoom", "baby1", "door").hint("changeRoomLbl").then([](Level& l) {
            l.setVisible("clockMc", false);
            l.showFrame("door", 2);
            l.playEffects("openDoor");
            l.show("baby1", "ExpNormalSD");
            l.post(kPool, "wantChangeRoomBaby");
        }),

        // 11: both children carried in together; the clock runs while they change.
        figure(kPool, "wantChangeRoomBaby", "baby1", "hitBothChar", "Dbaby", "hitBaby4Place", "dropBaby4Lbl")
            .onFrame(5)
            .enables({"hitBothChar"})
            .picked([](Level& l) {
                l.setInput("hitBothChar", false, false);
                l.show("layla1", "blank");
                l.setInput("layla1", false, false);
            })
            .then([](Level& l) {
                l.playEffects("closeDoor");
                l.showFrame("door", 1);
                l.setVisible("clockMc", true);
                l.playFrom("clockMc.clock1", 2);
                l.playEffects("clockSound");
                l.show("layla5", "blank");
                l.show("baby4", "blank");
                l.setCurrent(kPool, "baby4");
                l.setInput("baby4", true, false);
                l.loopCnt = 0;
            }),

        // 12, 13: Akito out of the pool to his place, and his book.
        figure(kFriends, "wantAkitoPool", "akito3", "akito3", "Dakito", "hitPoolPlace", "poolPlaceLbl")
            .then([](Level& l) {
                l.show("akito", "normal");
                bubbleOverAkitoByPool(l);
                l.setCurrent(kFriends, "akito");
                l.post(kFriends, "wantAkitoBook");
            }),
        carry(kFriends, "wantAkitoBook", "akito", "book", "akito")
            .hint("bookLbl")
            .enables({"book"})
            .hintAfterPick("blank")
            .hintAfterGlide("bookLbl")
            .then([](Level& l) {
                l.show("akito", "readingBook");
                bubbleOverPimsyAtCabin(l);
                l.post(kPool, "wantFloor2");
            }),

        // 14: Pimsy back to her towel; Layla comes out.
        figure(kPool, "wantFloor2", "baby4", "baby4", "Dbaby", "hitBaby1Place", "dropBaby1Lbl")
            .onFrame(2)
            .then([](Level& l) {
                arrive(l, "baby1", "normal1");
                l.setCurrent(kPool, "baby1");
                l.setCurrent(kFriends, "layla5");
                l.setInput("layla5", true, false);
                l.setVisible("clockMc", false);
                l.showFrame("door", 2);
                l.show("layla5", "comeOutLayla");
            }),

        // 15: the new ball Liam threw, given back to him.
        carry(kPool, "wantNewBall", "baby1", "ballNew", "liam2")
            .hintAfterPick("liam2ArwLbl")
            .hintAfterGlide("blank")
            .then([](Level& l) {
                l.show("baby1", "normal1");
                l.show("liam2", "ballThanku");
            }),

        // 16: Layla back beside Pimsy.
        figure(kFriends, "wantLaylaFloor2", "layla5", "layla5", "Dlayla", "hitLayla11Place", "dropLayla1Lbl")
            .onFrame(2)
            .then([](Level& l) {
                arrive(l, "layla1", "ExpNormalLD");
                bubbleOverPimsyOnTowel(l);
                l.post(kPool, "wantBabyBodyLotion");
            }),
    };
}

// --- the arrival ---

void Step3::comeInParkAkitoDone() {
    show("liam", "normal");
    show("akito2", "normal");
    friendAsks(*this, "akito2", bubbleOverAkitoArriving, "wantAkitoSlide");
}

void Step3::slideRideAkitoDone() {
    stopSound(SC::SOUND_SLIDESPLASH);
    show("akito3", "flashingAkito");
    friendAsks(*this, "liam", bubbleOverLiamArriving, "wantLiamSlide");
}

void Step3::slideRideLiamDone() { show("liam2", "flashingLiam"); }

void Step3::flashingLiamDone() {
    show("liam2", "normal");
    friendAsks(*this, "liam2", bubbleOverLiamInPool, "wantLiamBall");
}

void Step3::talkSwimPoolDone() {
    show("baby", "okSay");
    show("layla", "normal");
}

void Step3::okSayDone() {
    show("baby", "normal");
    post(kPool, "wantFloor");  // the bubble stands where the first request left it
}

// --- the changing room ---

void Step3::clockMcDone() {
    playEffects("clockSoundStop");
    showFrame("clockMc.clock1", 1);
    setVisible("clockMc", false);
    showFrame("door", 2);
    show("baby4", "comeOut");
}

void Step3::comeOutDone() {
    playEffects("closeDoor");
    showFrame("door", 1);
    show("baby4", "ExpNormalSwim");
    stopWaiting(kPool);
    stopSound(SC::SOUND_WATERSPLASH);
    show("akito3", "normal");
    show("liam2", "ballplay");
    friendAsks(*this, "akito3", bubbleOverAkitoInPool, "wantAkitoPool");
}

void Step3::comeOutLaylaDone() {
    playEffects("closeDoor");
    showFrame("door", 1);
    show("layla5", "ExpNormalSwim");
    show("liam2", "throwpmy");
}

// --- the new ball ---

void Step3::throwpmyDone() {
    show("liam2", "normal");
    setVisible("ballNew", true);
    setInput("ballNew", true, false);
    bubbleOverPimsyOnTowel(*this);
    setInput("liam2", true, false);
    post(kPool, "wantNewBall");
}

void Step3::ballThankuDone() {
    show("liam2", "ballplay");
    friendAsks(*this, "layla5", bubbleOverLaylaAtCabin, "wantLaylaFloor2");
}

}  // namespace levels
