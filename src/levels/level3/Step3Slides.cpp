// Level 3 from Akito's return to the end: Akito back by the pool with his book, Layla back
// beside Pimsy for her hair lotion, cap and goggles, the teacher's group, Mia and Andrew into
// the water, Layla's talk with Pimsy, both children down the slide, their water play and the
// closing laugh.
#include "levels/common/Answers.h"
#include "levels/level3/Step3.h"

#include "sound/SoundController.h"

namespace levels {

using SC = sound::SoundController;

namespace {

// Where each asker's thought cloud sits at the pool (the cloud lies up-left of the origin,
// up-right when mirrored in x, below it when mirrored in y).
void akitoBubbleByThePool(Level& l) { l.placeBubble(kFriends, 545, 262, 1, -1); }
void laylaBubbleWithTheOthers(Level& l) { l.placeBubble(kFriends, 362, 232, 1, 1); }
void laylaBubbleOnHerTowel(Level& l) { l.placeBubble(kFriends, 440, 300, -1, 1); }
void miaBubbleAtTheEntrance(Level& l) { l.placeBubble(kFriends, 243, 330, -1, 1); }
void andrewBubbleAtTheEntrance(Level& l) { l.placeBubble(kFriends, 166, 338, -1, 1); }
void andrewBubbleBelowTheSlide(Level& l) { l.placeBubble(kFriends, 630, 326, -1, 1); }
void laylaBubbleOnTheSlide(Level& l) { l.placeBubble(kFriends, 680, 168, 1, -1); }
void pimsyBubbleOnTheSlide(Level& l) { l.placeBubble(kPool, 735, 165, 1, -1); }

}  // namespace

std::vector<Answer> slidesChain() {
    return {
        // 27: Akito back to his place by the pool.
        figure(kFriends, "wantAkitoPoolPlace", "akito1", "akito1", "Dakito", "hitPoolPlace", "poolPlaceLbl")
            .then([](Level& l) {
                l.show("akito", "normal");
                akitoBubbleByThePool(l);
                l.setCurrent(kFriends, "akito");
                l.post(kFriends, "wantAkitoBook1");
            }),

        // 28: his book again; Layla is watching the others.
        carry(kFriends, "wantAkitoBook1", "akito", "book", "akito")
            .hint("bookLbl")
            .enables({"book"})
            .hintAfterPick("blank")
            .hintAfterGlide("bookLbl")
            .then([](Level& l) {
                l.show("akito", "readingBook");
                l.show("layla2", "ExpNormalLD");
                l.setVisible("ball", true);
                laylaBubbleWithTheOthers(l);
                l.setCurrent(kFriends, "layla2");
                l.post(kFriends, "wantPimsyFloor");
            }),

        // 29: Layla back beside Pimsy.
        figure(kFriends, "wantPimsyFloor", "layla2", "layla2", "Dlayla", "hitLayla11Place", "dropLayla1Lbl")
            .onFrame(2)
            .hint("droplayla2Lbl")
            .then([](Level& l) {
                l.arriveAt(kFriends, "layla1", "ExpNormalLD");
                laylaBubbleOnHerTowel(l);
                l.post(kFriends, "wantHairSerumLayla");
            }),

        // 30: her hair lotion, dropped on three spots and rubbed in.
        lotionRow(3),
        thought(kFriends, "wantHandRubOnHeadLayla"),

        // 31: her cap.
        carry(kFriends, "wantLaylaCap", "layla1", "laylaCap", "layla1").then([](Level& l) {
            l.show("layla1", "ExpNormalCap");
            l.post(kPool, "wantPimsyGogles");
        }),

        // 32: Pimsy's goggles.
        carry(kPool, "wantPimsyGogles", "baby1", "hGogles", "baby1").then([](Level& l) {
            l.show("baby1", "ExpNormalGog");
            l.post(kFriends, "wantLaylaGogles");
        }),

        // 33: Layla's goggles; the teacher arrives with Mia and Andrew.
        carry(kFriends, "wantLaylaGogles", "layla1", "lGogles", "layla1").then([](Level& l) {
            l.show("layla1", "ExpNormalGog");
            l.playEffects("appearingSound");
            l.show("mam", "teacherCome");
            l.show("mia", "miaCome");
            l.show("andrew", "andrewCome");
        }),

        // 34: Mia into the water.
        figure(kFriends, "wantMiaSwim", "mia", "mia", "Dmia", "hitMia1Place", "dropMia1Lbl").then([](Level& l) {
            l.show("mia1.mia", "normal");
            l.setInput("mia1", true, false);
            andrewBubbleAtTheEntrance(l);
            l.arriveAt(kFriends, "andrew", "normal");
            l.post(kFriends, "wantSlide");
        }),

        // 35: Andrew down the slide, Pimsy shaking at the sight.
        figure(kFriends, "wantSlide", "andrew", "andrew", "Dandrew", "hitSlidePlace", "dropAndrew1Lbl")
            .then([](Level& l) {
                l.arriveAt(kFriends, "andrew1", "slideRide");
                l.show("baby1", "sliderShaking");
            }),

        // 36: Andrew from the slide's foot to his swimming place; Layla turns to Pimsy.
        figure(kFriends, "wantAndrewSwim", "andrew1", "andrew1", "Dandrew", "hitAndrew2Place", "dropAndrew2Lbl")
            .then([](Level& l) {
                l.show("andrew2.andrew", "normal");
                l.setInput("andrew2", true, false);
                l.show("layla1", "lookAtPimsy");
                l.show("baby1", "sliderShaking");
            }),
        // After their talk Layla thinks of the slide.
        thought(kFriends, "thinkLaylaSwim"),

        // 37: Layla up the slide, calling Pimsy.
        figure(kFriends, "wantLaylaSlide", "layla1", "layla1", "Dlayla", "hitSlidePlace", "dropAndrew1Lbl")
            .onFrame(3)
            .then([](Level& l) { l.arriveAt(kFriends, "layla3", "pimsycalling"); }),

        // 38: Pimsy up the slide behind her.
        figure(kPool, "wantPimsySlide", "baby1", "baby1", "Dbaby", "hitSlidePlace", "dropbaby2Lbl")
            .onFrame(3)
            .then([](Level& l) {
                l.arriveAt(kPool, "baby2", "ExpNormalUp");
                laylaBubbleOnTheSlide(l);
                l.setCurrent(kFriends, "layla3");
                l.post(kFriends, "clickLylaFrSlide");
            }),

        // 39: a tap sends Layla down.
        tap(kFriends, "clickLylaFrSlide", "layla3", "layla3").then([](Level& l) {
            l.show("baby2", "shaking");
            l.show("layla3", "goSlideRide");
        }),

        // 40: a tap sends Pimsy down; nothing is picked up any more.
        tap(kPool, "clickPmsyFrSlide", "baby2", "baby2").then([](Level& l) {
            l.canPick = false;
            l.show("baby2", "goPimsySlideRide");
        }),
    };
}

// --- the teacher's group ---

void Step3::teacherComeDone() {
    showEach({"mam", "andrew"}, "normal");
    arriveAt(kFriends, "mia", "normal");
    miaBubbleAtTheEntrance(*this);
    post(kFriends, "wantMiaSwim");
}

void Step3::slideRideDone() {
    show("baby1", "ExpNormalGog");
    show("andrew1", "normal");
    show("mam", "thumUpAnim");
}

void Step3::thumUpAnimDone() {
    showEach({"mam", "andrew1"}, "normal");
    setCurrent(kFriends, "andrew1");
    andrewBubbleBelowTheSlide(*this);
    post(kFriends, "wantAndrewSwim");
}

// --- Layla's talk with Pimsy ---

void Step3::lookAtPimsyDone() { show("layla1", "watHappnSay"); }

void Step3::watHappnSayDone() {
    show("layla1", "listingPimsy");
    show("baby1", "nothingSay");
}

void Step3::nothingSayDone() {
    laylaBubbleOnHerTowel(*this);
    post(kFriends, "thinkLaylaSwim");
    show("layla1", "thinkSwim");
    show("baby1", "ExpNormalGog");
}

void Step3::thinkSwimDone() {
    closeBubble(kFriends);
    stopWaiting(kFriends);
    show("layla1", "lylaOkSay");
}

void Step3::lylaOkSayDone() {
    show("layla1", "ExpNormalGog");
    laylaBubbleOnHerTowel(*this);
    setCurrent(kFriends, "layla1");
    post(kFriends, "wantLaylaSlide");
}

// --- on the slide ---

void Step3::pimsycallingDone() {
    show("layla3", "normal");
    show("baby1", "noFearSay");
}

void Step3::noFearSayDone() {
    show("layla3", "dntWrrySay");
    show("baby1", "ExpNormalGog");
}

void Step3::dntWrrySayDone() {
    show("layla3", "normal");
    post(kPool, "wantPimsySlide");
}

void Step3::goSlideRideDone() {
    show("layla3", "blank");
    show("layla4", "inWaterLayla");
    isCan[2] = true;  // she calls up to Pimsy a moment later
}

void Step3::youCanSayDone() {
    show("layla4", "inWaterLayla");
    pimsyBubbleOnTheSlide(*this);
    show("baby2", "ExpNormalUp");
    post(kPool, "clickPmsyFrSlide");
}

// --- in the water, and the end ---

void Step3::goPimsySlideRideDone() {
    show("baby2", "blank");
    show("baby3", "meHappy");
    playEffects("hurrayPimsySound");
}

void Step3::meHappyDone() {
    playEffects("talkStop");
    show("baby3", "waterPlayPmy");
    show("layla4", "waterPlayLayla");
}

void Step3::waterPlayPmyDone() {
    stopSound(SC::SOUND_WATERSPLASH);
    show("layla4", "ending");
    show("baby3", "EndLaugh");
    playEffects("laugh");
    isHappy = true;  // its end is the level's win
    setBar(100);
    endFlag = true;
}

}  // namespace levels
