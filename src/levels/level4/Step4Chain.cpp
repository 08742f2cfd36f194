// Level 4's story, one row a request: the ball and the first rides down the big slide, the
// two episodes (the floor slider, the water guns) in the order drawn, the water play, the
// shower with the music box and the last ball game; then the callbacks its clips make.
#include <algorithm>

#include "levels/common/Answers.h"
#include "levels/level4/Step4.h"
#include "sound/SoundController.h"

namespace levels {

using SC = sound::SoundController;

namespace {

// Where each asker's cloud sits in the water park: the origin is the tip of the thought
// dots by the asker's head, the cloud up-left of it (up-right when mirrored in x), inside the
// stage, below the top bar and off what the request wants pressed.
void bubbleOverLiamClimbing(Level& l) { l.placeBubble(kPlayers, 590, 262, -1, 1); }
void bubbleOverAkitoClimbing(Level& l) { l.placeBubble(kPlayers, 633, 262, -1, 1); }
// Right of the slide's foot: the rider was just dropped on the slide's top, where the
// pointer (or the finger) still is.
void bubbleOverSlideFoot(Level& l) { l.placeBubble(kPlayers, 522, 272, -1, 1); }
void bubbleOverPimsyAtSlideFoot(Level& l) { l.placeBubble(kPark, 522, 272, -1, 1); }
void bubbleOverPimsyAtHerPlace(Level& l) { l.placeBubble(kPark, 270, 268, -1, 1); }
void bubbleOverPimsyUnderTheShower(Level& l) { l.placeBubble(kPark, 52, 232, -1, 1); }
void bubbleOverPimsyAtTheGuns(Level& l) { l.placeBubble(kPark, 582, 225, 1, 1); }
void bubbleOverLaylaAtHerPlace(Level& l) { l.placeBubble(kPlayers, 168, 268, 1, 1); }
// No room right of her: the cloud covers the top of Pimsy's cap at her stand, not her eyes.
void bubbleOverLaylaAtTheGuns(Level& l) { l.placeBubble(kPlayers, 678, 225, 1, 1); }
void bubbleOverLaylaUnderTheShower(Level& l) { l.placeBubble(kPlayers, 110, 225, -1, 1); }
void bubbleOverLiamsBoat(Level& l) { l.placeBubble(kPlayers, 622, 352, 1, 1); }
// Akito's boat, and Mia's place in it later.
void bubbleOverAkitosBoat(Level& l) { l.placeBubble(kPlayers, 735, 368, 1, 1); }
// Where Mia comes out of the pool and Andrew arrives.
void bubbleOverThePoolEdge(Level& l) { l.placeBubble(kPlayers, 732, 268, 1, 1); }
void bubbleOverMiaDancing(Level& l) { l.placeBubble(kPlayers, 318, 225, -1, 1); }

// A friend now waits at `place` and asks for `request`.
void friendAsks(Level& l, const std::string& place, void (*bubble)(Level&), const std::string& request) {
    l.setCurrent(kPlayers, place);
    bubble(l);
    l.post(kPlayers, request);
}

// A rider sets off down the big slide, which takes presses from now on.
void rideDownTheSlide(Level& l, const std::string& ride) {
    l.show("andrew1", ride);
    l.setInput("andrew1", true, false);
}

// The rider at the slide's foot is picked up from its hit area, which takes no more presses.
void offTheSlideFoot(Level& l) { l.setInput("hitAndrew1Place", false, false); }

// Pimsy's and Layla's own places and the shower keep taking presses when they are picked up.
void keepsPresses(Level& l, const char* place) { l.setInput(place, true, false); }

void lastAnswerOfTheSecondEpisode(Level& l) {
    if (step4Of(l).liamEntry) l.canPick = false;
}

}  // namespace

std::vector<Answer> level4Chain() {
    return {
        // --- the opening ---
        // 1: the ball to Pimsy, who plays with Layla; Liam and Akito climb into the pool.
        carry(kPark, "wantBall", "baby", "ball", "baby").then([](Level& l) {
            l.show("baby", "blank");
            l.show("layla", "ballThrow");
            l.stopWaiting(kPlayers);
            l.showEach({"akito2", "liam2"}, "comeInpool");
        }),

        // 2, 3: Liam down the big slide and into his boat.
        figure(kPlayers, "wantUpSlideLiam", "liam2", "liam2", "Dliam", "hitUpSlidePlace", "dropUpSlideLbl")
            .hint("liamUpSlide")
            .then([](Level& l) { rideDownTheSlide(l, "slideRideLiam"); }),
        figure(kPlayers, "pickLiamBoatPlace", "andrew1", "hitAndrew1Place", "Dliam", "hitPrevPlaceLiam", "tubeAndyLbl")
            .hint("hitAndrew1Lbl")
            .enables({"hitAndrew1Place"})
            .picked(offTheSlideFoot)
            .then([](Level& l) {
                l.show("liam3.liam", "normal");
                l.setInput("liam3", true, false);
                l.setInput("akito2", true, false);
                friendAsks(l, "akito2", bubbleOverAkitoClimbing, "wantUpSlideAkito");
            }),

        // 4, 5: Akito the same way; the ball game ends and the first episode is drawn.
        figure(kPlayers, "wantUpSlideAkito", "akito2", "akito2", "Dakito", "hitUpSlidePlace", "dropUpSlideLbl")
            .hint("akitoUpSlide")
            .then([](Level& l) { rideDownTheSlide(l, "slideRideAkito"); }),
        figure(kPlayers, "pickAkitoBoatPlace", "andrew1", "hitAndrew1Place", "Dakito", "hitAkitoTubePlace", "mia1Lbl")
            .hint("hitAndrew1Lbl")
            .enables({"hitAndrew1Place"})
            .picked(offTheSlideFoot)
            .then([](Level& l) {
                l.show("akito3.akito", "normal");
                l.setInput("akito3", true, false);
                l.showEach({"layla", "baby"}, "ExpNormalGog");
                l.setVisible("ball", true);
                step4Of(l).randomOrder2();
            }),

        // --- the floor-slide episode ---
        // A1, A2: Pimsy and then Layla down the floor slider.
        figure(kPark, "wantFloorSlider", "baby", "baby", "Dbaby", "hitFloorPlace", "floorSlideLbl")
            .hint("babyPlacLbl")
            .picked([](Level& l) { keepsPresses(l, "baby"); })
            .then([](Level& l) {
                l.setCurrent(kPark, "baby");
                l.playEffects("frontRideSound");
                l.show("baby", "slideRideFloor");
            }),
        figure(kPlayers, "wantFloorSliderLyla", "layla", "layla", "Dlayla", "hitFloorPlace", "floorSlideLbl")
            .hint("laylaPlacLbl")
            .picked([](Level& l) { keepsPresses(l, "layla"); })
            .then([](Level& l) {
                lastAnswerOfTheSecondEpisode(l);
                l.playEffects("frontRideSound");
                l.show("layla", "slideRideFloorLayla");
            }),

        // --- the water-gun episode ---
        // B1, B2: Pimsy to her stand and her gun.
        figure(kPark, "pickMeFrShoot", "baby", "baby", "Dbaby", "hitBaby2Place", "baby2Lbl")
            .picked([](Level& l) { keepsPresses(l, "baby"); })
            .then([](Level& l) {
                l.arriveAt(kPark, "baby2", "ExpNormalGog");
                bubbleOverPimsyAtTheGuns(l);
                l.post(kPark, "wantPimsyGun");
            }),
        carry(kPark, "wantPimsyGun", "baby2", "pimsyGun", "baby2").then([](Level& l) { l.show("baby2", "shootBall"); }),

        // B3, B4: Layla to hers and her gun.
        figure(kPlayers, "pickMeFrShootLayla", "layla", "layla", "Dlayla", "hitLayla2Place", "layla2Lbl")
            .picked([](Level& l) { keepsPresses(l, "layla"); })
            .then([](Level& l) {
                l.show("layla2", "ExpNormalGog");
                friendAsks(l, "layla2", bubbleOverLaylaAtTheGuns, "wantLaylaGun");
            }),
        carry(kPlayers, "wantLaylaGun", "layla2", "laylaGun", "layla2").then([](Level& l) {
            l.show("layla2", "shootBallL");
        }),

        // B5: Pimsy shoots at Layla.
        tap(kPark, "wantShootGun", "baby2", "baby2").then([](Level& l) {
            lastAnswerOfTheSecondEpisode(l);
            l.show("baby2", "shootOnLyla");
        }),

        // --- the water play ---
        // M1, M2: Liam and Akito out of their boats to throw water; Mia comes out of the pool.
        figure(kPlayers, "waterPlayLiam", "liam3", "liam3", "Dliam", "hitLiamWaterPlay", "liamWateLbl")
            .then([](Level& l) {
                l.show("liam", "playWithWater");
                l.show("baby", "waterOnLiam");
                l.show("layla", "playWithWater");
                l.setInput("akito3", true, false);
                friendAsks(l, "akito3", bubbleOverAkitosBoat, "waterPlayAkito");
            }),
        figure(kPlayers, "waterPlayAkito", "akito3", "akito3", "Dakito", "hitAkitoPlace", "akitoPlaceLbl")
            .then([](Level& l) {
                l.show("akito", "playWithWater");
                l.show("layla", "loopwtrboth");
                l.show("baby", "blank");
                l.show("mia2", "miaComeFrPool");
            }),

        // M3, M4: Mia to the rain dance and back to her place; the boats leave, Andrew is there.
        figure(kPlayers, "wantRainDanceMia", "mia2", "mia2", "Dmia", "hitMia1Place", "dropMia1Lbl")
            .hint("mia2Lbl")
            .then([](Level& l) {
                l.show("mia1", "Dance");
                l.loopCnt = 0;
                l.isCan[0] = true;
            }),
        figure(kPlayers, "wantBoatMia", "mia1", "hitMia1Place", "Dmia", "hitPrevPlaceMia", "mia1Lbl")
            .hint("dropMia1Lbl")
            .enables({"hitMia1Place"})
            .picked([](Level& l) { l.setInput("hitMia1Place", false, false); })
            .then([](Level& l) {
                l.setVisible("akito3", false);
                l.setVisible("liam3", false);
                l.setVisible("andrew", true);
                l.setVisible("mia", true);
                l.show("mia.mia", "normal");
                l.setInput("mia", true, false);
                friendAsks(l, "mia", bubbleOverAkitosBoat, "wantBallMia");
            }),

        // M5: the ball to Mia.
        carry(kPlayers, "wantBallMia", "mia", "ball", "mia").then([](Level& l) {
            l.show("mia.mia", "ballPlay");
            bubbleOverPimsyAtHerPlace(l);
            l.setCurrent(kPark, "baby");
            l.post(kPark, "wantWaterShower");
        }),

        // M6: Pimsy and three friends carried to the shower together; the music box plays.
        figure(kPark, "wantWaterShower", "baby", "hitAllDrag", "Dbaby", "hitShowerPlace", "showerLbl")
            .onFrame(3)
            .enables({"hitAllDrag"})
            .picked([](Level& l) {
                l.showEach({"layla", "akito", "liam"}, "blank");
                l.setInput("hitAllDrag", false, false);
            })
            .then([](Level& l) {
                l.setCurrent(kPark, "baby1");
                l.setInput("baby1", true, false);
                l.playEffects("musicOn");
                l.playMusic(SC::MUSIC_MUSICBOX);
                l.showFrame("musicBox", 2);
                l.showEach({"baby1", "layla1", "liam1", "akito1"}, "dance");
                l.isCan[1] = true;
            }),

        // M7, M8: Andrew down the big slide and to his place.
        figure(kPlayers, "wantUpSlideAndy", "andrew2", "andrew2", "Dandrew", "hitUpSlidePlace", "dropUpSlideLbl")
            .hint("mia2Lbl")
            .then([](Level& l) { rideDownTheSlide(l, "slideRide"); }),
        figure(kPlayers, "wantBoatAndy", "andrew1", "hitAndrew1Place", "Dandrew", "hitPrevPlaceAndrew", "tubeAndyLbl")
            .hint("hitAndrew1Lbl")
            .enables({"hitAndrew1Place"})
            .picked(offTheSlideFoot)
            .then([](Level& l) {
                l.show("andrew.andrew", "normal");
                l.stopSound(SC::SOUND_BALLTHROW3);
                l.stopSound(SC::SOUND_BALLTHROW4);
                l.show("layla1", "ExpNormalGog");
                friendAsks(l, "layla1", bubbleOverLaylaUnderTheShower, "wantPlaceOneLayla");
            }),

        // M9, M10: Layla from the shower to her place, and her ball.
        figure(kPlayers, "wantPlaceOneLayla", "layla1", "hitShowerLayla1", "Dlayla", "hitLaylaPlace", "laylaPlacLbl")
            .enables({"hitShowerLayla1"})
            .picked([](Level& l) { l.setInput("hitShowerLayla1", false, false); })
            .then([](Level& l) {
                l.setVisible("ball", true);
                l.show("mia.mia", "normal");
                l.show("layla", "ExpNormalGog");
                l.setInput("layla", true, false);
                friendAsks(l, "layla", bubbleOverLaylaAtHerPlace, "wantLaylaBall");
            }),
        carry(kPlayers, "wantLaylaBall", "layla", "ball", "layla").then([](Level& l) {
            l.show("layla", "ballPlayLayla");
            l.show("baby1", "ExpNormalGog");
            l.setCurrent(kPark, "baby1");
            bubbleOverPimsyUnderTheShower(l);
            l.post(kPark, "wantUpSlidePimsy");
        }),

        // M11, M12: Pimsy from the shower down the big slide and back to her place.
        figure(kPark, "wantUpSlidePimsy", "baby1", "hitShowerBaby1", "Dbaby", "hitUpSlidePlace", "dropUpSlideLbl")
            .hint("showrBabyLbl")
            .enables({"hitShowerBaby1"})
            .picked([](Level& l) {
                l.setInput("hitShowerBaby1", false, false);
                keepsPresses(l, "baby1");
            })
            .then([](Level& l) { rideDownTheSlide(l, "slideRidePimsy"); }),
        // She waits at the slide's foot, so the slide's clip carries her mood on the friends'
        // track; carried from there she is put down by the same row.
        figure(kPark, "wantPlaceOne2", "", "hitAndrew1Place", "Dbaby", "hitBabyPlace", "babyPlacLbl")
            .hint("hitAndrew1Lbl")
            .enables({"hitAndrew1Place"})
            .alsoStartsWaiting(kPlayers, "andrew1")
            .only([](const Level& l) { return l.tracks[kPlayers].current == "andrew1" || l.dragObject == "Dbaby"; })
            .picked([](Level& l) {
                l.show("andrew1", "blank");
                l.setInput("andrew1", false, false);
                offTheSlideFoot(l);
                l.stopWaiting(kPlayers);
                l.setCurrent(kPlayers, "");
            })
            .then([](Level& l) {
                l.show("baby", "ExpNormalGog");
                l.setCurrent(kPark, "baby");
                l.setInput("baby", true, false);
                bubbleOverPimsyAtHerPlace(l);
                l.post(kPark, "wantBall1");
            }),

        // M13: the last ball game, which ends after four passes and draws the other episode.
        carry(kPark, "wantBall1", "baby", "ball", "baby").then([](Level& l) {
            step4Of(l).isBallPlay = true;
            l.show("baby", "blank");
            l.show("layla", "ballThrow");
            l.stopWaiting(kPlayers);
        }),
    };
}

void Step4::randomOrder2() {
    if (itemArray1.empty()) return;
    const std::vector<std::string> before = itemArray1;
    nextOrder = draw(itemArray1);
    m1 = static_cast<int>(std::find(before.begin(), before.end(), nextOrder) - before.begin());
    if (nextOrder == "wantWhilteSlide")
        show("layla", "letsGoSlide");
    else if (nextOrder == "wantShooterSlide")
        show("baby", "lookAtShooter");
}

// --- the opening ---

void Step4::comeInpoolDone() {
    show("akito2", "ExpNormalA1");
    show("liam2", "ExpNormalL1");
    setInput("liam2", true, false);
    friendAsks(*this, "liam2", bubbleOverLiamClimbing, "wantUpSlideLiam");
}

void Step4::slideRideLiamDone() {
    show("andrew1", "ExpNormalSlideL");
    friendAsks(*this, "andrew1", bubbleOverSlideFoot, "pickLiamBoatPlace");
}

void Step4::slideRideAkitoDone() {
    show("andrew1", "ExpNormalSlideA");
    friendAsks(*this, "andrew1", bubbleOverSlideFoot, "pickAkitoBoatPlace");
}

// --- the floor slider ---

void Step4::letsGoSlideDone() {
    show("layla", "ExpNormalGog");
    show("baby", "okLayla");
}

void Step4::okLaylaDone() {
    arriveAt(kPark, "baby", "ExpNormalGog");
    bubbleOverPimsyAtHerPlace(*this);
    post(kPark, "wantFloorSlider");
}

void Step4::slideRideFloorDone() {
    show("baby", "flashingExtra");
    friendAsks(*this, "layla", bubbleOverLaylaAtHerPlace, "wantFloorSliderLyla");
}

void Step4::slideRideFloorLaylaDone() {
    loopCnt = 0;
    show("layla", "flashingExtra");
}

void Step4::flashingExtraDone() {
    show("baby", "ExpNormalGog");
    show("layla", "waterOnPimsy");
}

// --- the water guns ---

void Step4::lookAtShooterDone() {
    show("baby", "ExpNormalGog");
    post(kPark, "pickMeFrShoot");  // the bubble stands where the last ball request left it
}

void Step4::shootBallDone() {
    show("baby2", "normalGun");
    friendAsks(*this, "layla", bubbleOverLaylaAtHerPlace, "pickMeFrShootLayla");
}

void Step4::shootBallLDone() {
    show("layla2", "normalGun");
    show("baby2", "thinkGun");
}

void Step4::thinkGunDOne() {
    show("baby2", "normalGun");
    post(kPark, "wantShootGun");
}

void Step4::shootOnLylaDone() {
    show("baby2", "laughGun");
    playEffects("laugh");
    show("layla2", "laughGun");
    isHappy = true;
}

void Step4::backToPlaceDone() {
    showEach({"baby2", "layla2"}, "blank");
    showEach({"baby", "layla"}, "shootEachOther");
}

void Step4::shootEachOtherDone() {
    setCurrent(kPark, "baby");
    setCurrent(kPlayers, "layla");
    setInput("baby", true, false);
    setInput("layla", true, false);
    for (const char* gun : {"laylaGun", "pimsyGun"}) {
        setVisible(gun, true);
        setInput(gun, false, false);
    }
    show("layla", "waterOnPimsy");
    show("baby", "ExpNormalGog");
}

// Both episodes end in Layla's throw: the first time the water play follows, then the end.
void Step4::waterOnPimsyDone() {
    show("layla", "loopwtrboth");
    show("baby", "blank");
    if (liamEntry) {
        isCan[2] = true;
        return;
    }
    liamEntry = true;
    setInput("liam3", true, false);
    friendAsks(*this, "liam3", bubbleOverLiamsBoat, "waterPlayLiam");
}

// --- the water play ---

void Step4::miaComeFrPoolDone() {
    arriveAt(kPlayers, "mia2", "normal");
    bubbleOverThePoolEdge(*this);
    post(kPlayers, "wantRainDanceMia");
}

void Step4::goInRainDanceDone() {
    show("akito", "ExpNormalA1");
    show("baby", "okAkito");
}

void Step4::okAkitoDone() {
    show("baby", "ExpNormalGog");
    show("mia1", "normal");
    friendAsks(*this, "mia1", bubbleOverMiaDancing, "wantBoatMia");
}

void Step4::andrewComePoolDone() {
    arriveAt(kPlayers, "andrew2", "normal");
    bubbleOverThePoolEdge(*this);
    post(kPlayers, "wantUpSlideAndy");
}

void Step4::slideRideDone() {
    show("andrew1", "normal");
    friendAsks(*this, "andrew1", bubbleOverSlideFoot, "wantBoatAndy");
}

void Step4::slideRidePimsyDone() {
    show("andrew1", "ExpNormalSlideH");
    setVisible("ball", true);
    setInput("ball", true, false);
    show("layla", "ExpNormalGog");
    setCurrent(kPlayers, "andrew1");
    setCurrent(kPark, "");
    bubbleOverPimsyAtSlideFoot(*this);
    post(kPark, "wantPlaceOne2");
}

void Step4::lastBallPlayedDone() {
    showEach({"layla", "baby"}, "ExpNormalGog");
    setVisible("ball", true);
    randomOrder2();
}

void Step4::playWithBallDone() { show("layla2", "ExpNormalGog"); }

}  // namespace levels
