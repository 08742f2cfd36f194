// Level 2's ride: Pimsy's water, the game pad, tic-tac-toe with Layla, the snacks, the drinks
// in random order, the paper plane, the hair pulling and the teacher's word with Liam.
#include <algorithm>

#include "levels/common/Answers.h"
#include "levels/level2/Step2.h"

namespace levels {

namespace {

// Where each asker's cloud sits in this bus: the bubble's origin is the tip of its dots,
// beside the asker's head, the cloud up-left of it (up-right when mirrored).
void bubbleOverPimsy(Level& l) { l.placeBubble(kPimsy, 388, 322, 1, 1); }
// Used once Pimsy has moved to baby1, beside Layla: mirrored, unlike the bubble over her own seat.
// talkLookHereDone places it before wantPenClick, and her later game requests post without placing
// it again.
void bubbleOverPimsyByLayla(Level& l) { l.placeBubble(kPimsy, 192, 322, -1, 1); }
void bubbleOverLayla(Level& l) { l.placeBubble(kFriend, 96, 322, -1, 1); }
// For Layla at layla1, where the twelfth answer seats her. bubbleOverLayla belongs to her first
// seat, layla, and sits 100 further left (96 against 196).
void bubbleOverLaylaByPimsy(Level& l) { l.placeBubble(kFriend, 196, 322, -1, 1); }
void bubbleOverAkito(Level& l) { l.placeBubble(kFriend, 272, 232, 1, 1); }
void bubbleOverLiam(Level& l) { l.placeBubble(kFriend, 440, 232, -1, 1); }
void bubbleOverAndrew(Level& l) { l.placeBubble(kFriend, 126, 232, -1, 1); }
void bubbleOverVina(Level& l) { l.placeBubble(kFriend, 166, 232, 1, 1); }
// The teacher asks from two spots. Methods that leave her at mam place the bubble here and
// comeFrontDone places it at the front, in each case before the post that opens the request.
void bubbleOverTeacherSeated(Level& l) { l.placeBubble(kTeacher, 614, 292, -1, 1); }
void bubbleOverTeacherInFront(Level& l) { l.placeBubble(kTeacher, 704, 236, 1, 1); }

// Pimsy's own things: picked from the pick list, pointed at until carried, pointed at again
// after a glide back.
Answer toPimsy(const std::string& request, const std::string& item, const std::string& hintLabel) {
    // The asker's place and the drop target are both "baby", so the item has to be brought to
    // Pimsy herself. The label passed in marks where the item lies, and "blank" takes the pointer
    // away while she has it in hand.
    return carry(kPimsy, request, "baby", item, "baby")
        .hint(hintLabel)
        .hintIfCarried("blank")
        .hintAfterPick("blank")
        .hintAfterGlide(hintLabel);
}

// A thing taken from its hit area: the pictures of it go, the hit area stops taking presses.
Answer fromHitArea(int track, const std::string& request, const std::string& place, const std::string& hitArea,
                   const std::string& item, const std::string& dropOn, std::vector<std::string> pictures) {
    // One hit area can serve two requests, as hitChipsWrap does for both portions of chips. The
    // picked step switches its input off, so the next answer has to name it in enables again. The
    // closure keeps its own copies of the names because it runs long after this call has returned.
    return tapCarry(track, request, place, hitArea, item, dropOn)
        .enables({hitArea})
        .hintAfterPick("blank")
        .picked([hitArea, shown = std::move(pictures)](Level& l) {
            for (const std::string& p : shown) l.setVisible(p, false);
            l.setInput(hitArea, false, false);
        });
}

// A classmate's drink: the serve draws the next one while the drinker still drinks.
Answer friendDrink(const std::string& request, const std::string& place, const std::string& hitArea,
                   const std::string& item, const std::string& bottle, const std::string& hintLabel) {
    // The place is passed on twice, as the asker and as the drop target: a classmate's bottle goes
    // to the one who asked for it.
    return fromHitArea(kFriend, request, place, hitArea, item, place, {bottle})
        .hint(hintLabel)
        .then([place](Level& l) {
            // The drinking pose is shown before the draw. randomOrder2 then sets another drinker's
            // pose and makes that place current, so the two animations overlap.
            l.show(place, "drinkWater");
            step2Of(l).randomOrder2();
        });
}

}  // namespace

// An answer's then step runs when its request has been served. It either posts the next request
// itself, as wantPenClick does, or shows an animation whose Done method further down goes on: the
// first answer only starts drinkWater, and drinkWaterDone posts wantTikTak. To change the order of
// the ride, follow the posts in both places.
std::vector<Answer> rideChain() {
    return {
        // 1: Pimsy's water.
        toPimsy("wantwaterBottle", "pimsyBottle", "babyBotlLbl").then([](Level& l) {
            l.playEffects("drinkWater");
            l.show("baby", "drinkWater");
        }),

        // 2: the game pad; the teacher comes to the front.
        toPimsy("wantTikTak", "tikTak", "tikTakLbl").then([](Level& l) {
            l.show("baby", "ExpNormalPaper");
            // No request follows until the teacher has come and gone: comeFrontDone,
            // lookHereThereDone and goBackSideDone run in turn, and the last one posts
            // wantCraftBook.
            l.show("mam", "comeFront");
        }),

        // 3: the teacher's craft book.
        carry(kTeacher, "wantCraftBook", "mam", "craftBook", "mam")
            .hint("comicBookLbl")
            .hintIfCarried("blank")
            .hintAfterPick("blank")
            .hintAfterGlide("comicBookLbl")
            .then([](Level& l) {
                l.show("mam", "readBook");
                l.show("baby", "lookAtLalyla");
                l.playEffects("watch");
                // Posted at once, without waiting for the teacher's reading or Pimsy's look at
                // Layla to finish.
                l.post(kPimsy, "wantLaylaPlace");
            }),

        // 4: Pimsy, with her game pad, to the seat beside Layla.
        figure(kPimsy, "wantLaylaPlace", "baby", "baby", "Dbaby", "hitBaby1Place", "dropBaby1Lbl")
            .onFrame(2)
            .hint("baby1Lbl")
            .then([](Level& l) { l.arriveAt(kPimsy, "baby1", "touchFinger"); }),

        // 5 to 10: tic-tac-toe, one fixed mark a tap.
        tap(kPimsy, "wantPenClick", "baby1", "baby1").hint("hitBaby1Lbl").then([](Level& l) {
            l.show("baby1", "lookingPaper");
            l.show("layla", "normalWithPen");
            l.post(kPimsy, "wantPimsyPaper1");
        }),
        tap(kPimsy, "wantPimsyPaper1", "baby1", "baby1").hint("hitBaby1Lbl").then([](Level& l) {
            // Set before the drawing starts, because drawfirstCrossDone does nothing while both
            // cross flags are false. The flag also tells the shared Done methods which round is
            // being played.
            step2Of(l).cross1 = true;
            l.show("baby1", "drawfirstCross");
        }),
        tap(kFriend, "wantLaylaPaper1", "layla", "layla").hint("hitLayla1Lbl").then([](Level& l) {
            l.show("layla", "drawZeroMark");
        }),
        tap(kPimsy, "wantPimsyPaper2", "baby1", "baby1").hint("hitBaby1Lbl").then([](Level& l) {
            step2Of(l).cross2 = true;
            l.show("baby1", "drawfirstCross");
            // Both crosses use the same drawing pose, so the board inside it has to be set for the
            // second one. Frame 3 is also what her pad shows after Layla's first zero.
            l.showFrame("baby1.drawmc.innertikTacMc", 3);
        }),
        tap(kFriend, "wantLaylaPaper2", "layla", "layla").hint("hitLayla1Lbl").then([](Level& l) {
            l.show("layla", "drawZeroMark");
        }),
        tap(kPimsy, "wantPimsyPaper3", "baby1", "baby1").hint("hitBaby1Lbl").then([](Level& l) {
            l.show("baby1", "drawLastCrossTense");
            // Frame 5 matches the pad after Layla's second zero, so the last cross is drawn onto
            // the board as the players left it.
            l.showFrame("baby1.drawInTense.pad", 5);
        }),

        // 11: Pimsy back to her seat.
        figure(kPimsy, "backToSit", "baby1", "baby1", "Dbaby", "hitBabyPlace", "baby1Lbl").then([](Level& l) {
            l.arriveAt(kPimsy, "baby", "normal");
            l.post(kFriend, "laylaBackToSit");
        }),

        // 12: Layla to the seat beside Pimsy's.
        figure(kFriend, "laylaBackToSit", "layla", "layla", "Dlayla", "hitBaby1Place", "dropBaby1Lbl")
            .then([](Level& l) {
                l.arriveAt(kFriend, "layla1", "normal");
                // Leads to seeWatchDone, which sends the teacher to the front a second time, now
                // for the snacks.
                l.show("mam", "seeWatch");
            }),

        // 13: the biscuit box to the teacher at the front.
        fromHitArea(kTeacher, "wantBiscutBox", "mam1", "hitChipsbox", "chipsBox", "mam1", {"chpisBx1", "chpisBx2"})
            .hint("biscutBoxLbl")
            .then([](Level& l) {
                // The biscuits are handed on by animations alone: giveToPimsyDone turns the
                // teacher to Layla, and giveToLaylaDone posts wantChips1.
                l.show("mam1", "giveToPimsy");
                l.show("baby", "takeBiscuit");
            }),

        // 14, 15: the chips, to Akito and then to Liam.
        fromHitArea(kTeacher, "wantChips1", "mam1", "hitChipsWrap", "chipsWrapped", "akito", {"chips1"})
            .hint("chipsBoxLbl")
            .hintAfterPick("akitoLbl")
            .then([](Level& l) {
                // One portion feeds two: Andrew eats along with Akito here, and Vina along with
                // Liam in the next answer. Only Akito and Liam are drop targets.
                l.show("akito", "eatChips");
                l.show("andrew", "eatChips");
                l.show("mam1", "normal");
                l.post(kTeacher, "wantChips2");
            }),
        fromHitArea(kTeacher, "wantChips2", "mam1", "hitChipsWrap", "chipsWrapped", "liam", {"chips2"})
            .hint("chipsBoxLbl")
            .hintAfterPick("liamLbl")
            .then([](Level& l) {
                l.show("liam", "eatChips");
                l.show("vina", "eatChips");
                // The front figure goes blank as the seated one starts walking back, so the
                // teacher is not seen twice. SecFrontChips is still true at this point, which
                // makes goBackSideDone open the drinks instead of asking for the craft book.
                l.show("mam1", "blank");
                l.show("mam", "goBackSide");
            }),

        // 16 to 20: the five drinks, in the order drawn.
        friendDrink("wantLalylaWater", "layla1", "hitLalyLaBott", "LalylaWater", "laylaBottle", "hitLaylaBottLbl"),
        friendDrink("wantLiamWater", "liam", "hitLiamBott", "LiamWater", "liamBottle", "LiamBottLbl"),
        friendDrink("wantAndrewWater", "andrew", "hitAndyBott", "AndrewWater", "andrewBottle", "AndyBottLbl"),
        friendDrink("wantVinaWater", "vina", "hitVinaBott", "VinaWater", "vinaBottle", "VinaBottLbl"),
        carry(kPimsy, "wantPimsyWater", "baby", "pimsyBottle", "baby").then([](Level& l) {
            // Marks Pimsy's second drink before its animation starts. The bottle is the item of
            // the first answer too, which is why drinkWaterDone makes it visible again.
            step2Of(l).secTimeDrink = true;
            l.playEffects("drinkWater");
            l.show("baby", "drinkWater");
            step2Of(l).randomOrder2();
        }),

        // 21: Akito's drink, always the last.
        fromHitArea(kFriend, "wantAkitoWater", "akito", "hitAkitoLaBott", "AkitoWater", "akito", {"akitoBottle"})
            .hint("AkitoBottLbl")
            .then([](Level& l) { l.show("akito", "drinkWater"); }),

        // 22: Akito thinks of a paper plane.
        thought(kFriend, "thinkAiroplane"),

        // 23: the plane to Akito, who throws it at Pimsy.
        fromHitArea(kFriend, "wantAiroplane", "akito", "hitPlanePlace", "plane", "akito", {"plane"})
            .hint("planeLbl")
            .then([](Level& l) { l.show("akito", "airplaneThrow"); }),

        // 24: Pimsy throws it away behind her.
        tap(kPimsy, "clickMeFrPlane", "baby", "baby").then([](Level& l) { l.show("baby", "dropBackSide"); }),

        // 25: the press on Pimsy is Liam's pull of her hair.
        tap(kFriend, "wantPimsyHair", "liam", "baby").hint("pimsyHairLbl").then([](Level& l) {
            // The first of two pulls. ponnyPull is still false, so pullHairDone leaves Pimsy
            // tense, and liamHideDone repeats these three steps once.
            l.show("liam", "pullHair");
            l.playEffects("pullHairSound");
            l.show("baby", "pullHairbaby");
        }),

        // 26: the teacher carried to Pimsy, to tell Liam off.
        figure(kTeacher, "pickMeFroPimsy", "mam", "mam", "Dmam", "hitMam2Place", "dropMam2Lbl")
            .hint("mamSeatLbl")
            .then([](Level& l) {
                // The arrival sets the normal pose, so the scolding has to be shown after it. From
                // "no" the talk runs by itself through noSayDone, srySayDone and
                // sayPassParcelDone.
                l.arriveAt(kTeacher, "mam2", "normal");
                l.show("mam2", "no");
            }),
    };
}

// Starts the next drink, or Akito's once itemArray1 is empty. It is called each time one of the
// drawn drinks has been served. Every branch sets the drinker's pose, makes that place current and
// moves the bubble before posting, so the request appears over the right head.
void Step2::randomOrder2() {
    if (itemArray1.empty()) {
        show("akito", "normal");
        setCurrent(kFriend, "akito");
        bubbleOverAkito(*this);
        post(kFriend, "wantAkitoWater");
        return;
    }
    // The copy keeps the list as it stood before the draw, so m1 is a position in that earlier
    // list. With wantLiamWater and wantPimsyWater left and wantPimsyWater drawn, m1 becomes 1.
    const std::vector<std::string> before = itemArray1;
    nextOrder = draw(itemArray1);
    m1 = static_cast<int>(std::find(before.begin(), before.end(), nextOrder) - before.begin());
    // Pimsy is handled apart from the table below because she asks on her own track, kPimsy, while
    // the classmates share kFriend.
    if (nextOrder == "wantPimsyWater") {
        playEffects("eatSoundStop");
        show("baby", "normal");
        setCurrent(kPimsy, "baby");
        bubbleOverPimsy(*this);
        post(kPimsy, nextOrder);
        return;
    }
    struct Drinker {
        const char* request;
        const char* place;
        void (*bubble)(Level&);
    };
    // The request names must match those in rideChain and in itemArray1 letter for letter. A drawn
    // name that is found neither here nor in the branch above posts nothing.
    static const Drinker kDrinkers[] = {{"wantLalylaWater", "layla1", bubbleOverLaylaByPimsy},
                                        {"wantLiamWater", "liam", bubbleOverLiam},
                                        {"wantAndrewWater", "andrew", bubbleOverAndrew},
                                        {"wantVinaWater", "vina", bubbleOverVina}};
    for (const Drinker& d : kDrinkers) {
        if (nextOrder != d.request) continue;
        show(d.place, "normal");
        setCurrent(kFriend, d.place);
        d.bubble(*this);
        post(kFriend, nextOrder);
        return;
    }
}

// --- the water, the book and the game ---

void Step2::drinkWaterDone() {
    playEffects("drinkWaterStop");
    show("baby", "normal");
    setVisible("pimsyBottle", true);
    post(kPimsy, "wantTikTak");
}

// The same walk to the front serves two visits. On the first, firstFront is true and the teacher
// only looks around; on the second, seeWatchDone has set SecFrontChips and she asks for the
// biscuit box. With both flags false, nothing happens.
void Step2::comeFrontDone() {
    if (firstFront) {
        firstFront = false;
        show("mam", "blank");
        arriveAt(kTeacher, "mam1", "lookHereThere");
    } else if (SecFrontChips) {
        show("mam", "blank");
        arriveAt(kTeacher, "mam1", "normal");
        bubbleOverTeacherInFront(*this);
        post(kTeacher, "wantBiscutBox");
    }
}

void Step2::lookHereThereDone() {
    show("mam1", "blank");
    show("mam", "goBackSide");
}

void Step2::goBackSideDone() {
    arriveAt(kTeacher, "mam", "normal");
    // Cleared here and not in comeFrontDone, because the way back needs it too: it tells the
    // return after the chips from the first return, which asks for the craft book.
    if (SecFrontChips) {
        SecFrontChips = false;
        isCan[1] = true;  // the first drink is drawn when it has counted out
        return;
    }
    bubbleOverTeacherSeated(*this);
    post(kTeacher, "wantCraftBook");
}

// Starts a chain without requests that wakes Layla: shakingDone, wakeUpSayDone and
// talkLookHereDone follow one another, and the last one asks for the pen. The laugh begun here is
// stopped in shakingDone.
void Step2::touchFingerDone() {
    show("baby1", "laughWithPaper");
    playEffects("laugh");
    show("layla", "shaking");
}

void Step2::shakingDone() {
    playEffects("stopLaugh");
    show("baby1", "ExpNormalPaper");
    show("layla", "wakeUpSay");
}

void Step2::wakeUpSayDone() {
    show("baby1", "talkLookHere");
    show("layla", "lookAtPimsyPaper");
}

void Step2::talkLookHereDone() {
    show("baby1", "ExpNormalPaper");
    bubbleOverPimsyByLayla(*this);
    post(kPimsy, "wantPenClick");
}

// Shared by the first two crosses. The pad's frame counts the marks up from 2: 2 after the first
// cross, 3 after the first zero, 4 after the second cross, 5 after the second zero and 6 after the
// last cross.
void Step2::drawfirstCrossDone() {
    if (!cross1 && !cross2) return;
    show("baby1", "lookingPaper");
    showFrame("baby1.normalWithPad.pad", cross1 ? 2 : 4);
    show("layla", "thinkingPen");
}

void Step2::thinkingPenDone() {
    // cross1 is tested first here and in drawZeroMarkDone, so it must be false again before the
    // second round. thinkingGameDone clears it before it posts wantPimsyPaper2.
    if (cross1) {
        show("layla", "normalWithPen");
        bubbleOverLayla(*this);
        post(kFriend, "wantLaylaPaper1");
    } else if (cross2) {
        show("layla", "normalWithPen");
        post(kFriend, "wantLaylaPaper2");
    }
}

void Step2::drawZeroMarkDone() {
    if (cross1) {
        show("layla", "normalWithPen");
        show("baby1", "thinkingGame");
        showFrame("baby1.thinkWithPad.pad", 3);
    } else if (cross2) {
        show("layla", "laughForGame");
        playEffects("laylaLaugh");
        show("baby1", "tenseLaugh");
        showFrame("baby1.babyPadTense.pad", 5);
        playEffects("tense");
        // No request is posted in this branch. wantPimsyPaper3 comes from thinkingGameDone, while
        // cross2 is still set.
        isHappy = true;
    }
}

void Step2::thinkingGameDone() {
    if (cross1) {
        // Ends the round before the next request is posted: wantPimsyPaper2 sets cross2 when
        // served, and from then on only cross2 may be true.
        cross1 = false;
        show("baby1", "lookingPaper");
        showFrame("baby1.normalWithPad.pad", 3);
        post(kPimsy, "wantPimsyPaper2");
    } else if (cross2) {
        cross2 = false;
        show("baby1", "lookingPaper");
        showFrame("baby1.normalWithPad.pad", 5);
        post(kPimsy, "wantPimsyPaper3");
    }
}

void Step2::drawLastCrossTenseDone() {
    show("baby1", "laughComplete");
    showFrame("baby1.completeMc.pad", 6);
    playEffects("laugh");
    show("layla", "tenseAfterGame");
    playEffects("LaylaTense");
    isHappy = true;
}

void Step2::seeWatchDone() {
    setVisible("craftBook", true);
    // The book is seen at its place again but takes no presses, since its request has already been
    // answered.
    setInput("craftBook", false, false);
    // Must be set before the walk starts, because comeFrontDone reads it to choose the second
    // visit.
    SecFrontChips = true;
    show("mam", "comeFront");
}

// --- the snacks ---

void Step2::giveToPimsyDone() {
    show("mam1", "giveToLayla");
    show("layla1", "takeBiscuit");
}

void Step2::giveToLaylaDone() {
    show("mam1", "normal");
    post(kTeacher, "wantChips1");
}

// --- the plane ---

void Step2::akitoDrinkwaterDone() {
    // The bottle hidden when it was picked comes back while Akito thinks. thinkAiroplane is a
    // thought and not something to serve, so thinkFrAiroplaneDone closes its bubble itself before
    // it posts the real request for the plane.
    show("akito", "thinkFrAiroplane");
    setVisible("akitoBottle", true);
    post(kFriend, "thinkAiroplane");
}

void Step2::thinkFrAiroplaneDone() {
    closeBubble(kFriend);
    show("akito", "normal");
    post(kFriend, "wantAiroplane");
}

void Step2::airplaneThrowDone() {
    show("akito", "normal");
    show("baby", "airoplanInHand");
}

void Step2::airoplanInHandDone() {
    show("akito", "laughPlane");
    show("baby", "tenseWithPlane");
    playEffects("tense");
    bubbleOverPimsy(*this);
    post(kPimsy, "clickMeFrPlane");
}

void Step2::dropBackSideDone() {
    setVisible("flightOut", true);
    show("baby", "normal");
    show("akito", "normal");
    // The classmates' track still points at Akito from his drink and the plane, so it is moved to
    // Liam before his request is posted.
    setCurrent(kFriend, "liam");
    bubbleOverLiam(*this);
    post(kFriend, "wantPimsyHair");
}

// --- the hair, and the teacher's word ---

void Step2::pullHairDone() {
    show("liam", "hide");
    // Runs after both pulls. The first leaves her tense, the second, with ponnyPull set by
    // liamHideDone, sobbing.
    show("baby", ponnyPull ? "sobbing" : "tense");
}

void Step2::liamHideDone() {
    if (!ponnyPull) {
        ponnyPull = true;
        show("liam", "pullHair");
        playEffects("pullHairSound");
        show("baby", "pullHairbaby");
        return;
    }
    show("liam", "normal");
    // The sobbing sound goes on through the teacher's scolding until srySayDone stops it.
    playEffects("sob");
    bubbleOverTeacherSeated(*this);
    post(kTeacher, "pickMeFroPimsy");
}

void Step2::noSayDone() {
    show("mam2", "normal");
    show("liam", "srySay");
}

void Step2::srySayDone() {
    show("liam", "normal");
    show("baby", "normal");
    playEffects("stopSob");
    show("mam2", "sayPassParcel");
}

void Step2::sayPassParcelDone() {
    show("mam2", "normal");
    // The comment clips are moved on from frame 2 before their inner animations are set.
    // okSayAllDone puts both back to frame 1.
    playFrom("allCommentLeft", 2);
    playFrom("allCommentRight", 2);
    show("allCommentLeft.actAnimMc", "okAllSayL");
    show("allCommentRight.actAnimMc", "okAllSayR");
    for (const char* p : {"baby", "layla1", "akito", "liam", "andrew", "vina"}) show(p, "okSayAll");
    playEffects("babyOkSound");
    playEffects("ok1Sound");
    playEffects("ok2Sound");
}

void Step2::okSayAllDone() {
    showFrame("allCommentLeft", 1);
    showFrame("allCommentRight", 1);
    // Akito and Liam change from akito and liam to akito1 and liam1. The old clips are blanked so
    // that neither child is seen twice, and the other classmates stay where they are.
    show("akito", "blank");
    show("liam", "blank");
    show("akito1", "normal");
    show("liam1", "normal");
    show("baby", "normal");
    show("layla1", "normal");
    show("andrew", "lookAtMiddle");
    show("vina", "lookAtMiddle");
    show("mam2", "blank");
    show("mam", "parcelGoBackSide");
}

void Step2::parcelGoBackSideDone() {
    // The teacher's track is moved from mam2 back to mam before Pimsy's request for the parcel
    // ends the ride.
    arriveAt(kTeacher, "mam", "normal");
    post(kPimsy, "wantParcel");
}

}  // namespace levels
