// Level 2 from the parcel to the end: the three parcel games around the circle Pimsy, Layla,
// Akito, Liam; Layla's song and the bus jolt; Akito's funny faces; Pimsy's dance.
#include "levels/common/Answers.h"
#include "levels/level2/Step2.h"

#include "sound/SoundController.h"

namespace levels {

using SC = sound::SoundController;

namespace {

// The parcel is left on the chair as its holder is carried off; it is picked up from there
// only once the radio plays again.
void parcelOnChair(Level& l) {
    l.setVisible("parcelChairMc", true);
    l.setInput("parcelChairMc", false, false);
}

void startHappyPause(Level& l) { l.isHappy = true; }

// Where each asker's thought cloud sits in this bus (the cloud lies up-left of the origin,
// up-right when mirrored).
void laylaBubbleAtSeat(Level& l) { l.placeBubble(kFriend, 196, 322, -1, 1); }
void akitoBubbleAtSeat(Level& l) { l.placeBubble(kFriend, 312, 322, -1, 1); }
void bubbleOnStage(Level& l) { l.placeBubble(kFriend, 668, 302, 1, 1); }
void pimsyBubbleAtSeat(Level& l) { l.placeBubble(kPimsy, 388, 322, 1, 1); }

// The throws around the circle: the thrower lets go, the catcher's catch calls back.
void throwPimsyToLayla(Level& l) {
    l.show("baby", "blank");
    l.show("layla1", "catchParcelLayla");
}
void throwLaylaToAkito(Level& l) {
    l.show("baby", "normal");
    l.show("layla1", "throwParcel");
    l.show("akito1", "parcelCatchAkito");
}
void throwAkitoToLiam(Level& l) {
    l.show("layla1", "normal");
    l.show("akito1", "blank");
    l.show("liam1", "catchParcelLiam");
}
void throwLiamToPimsy(Level& l) {
    l.show("akito1", "normal");
    l.show("liam1", "blank");
    l.show("baby", "catchParcelBaby");
}

// The teacher switches the radio off; the keeper's catch is already under way.
void radioOff(Level& l, bool& flag) {
    flag = true;
    l.show("mam", "redioOn");
}

void cheersStart(Level& l, const std::string& leftShout, const std::string& rightShout) {
    l.playEffects("groupCheersSound");
    l.playFrom("allCommentLeft", 2);
    l.playFrom("allCommentRight", 2);
    l.show("allCommentLeft.actAnimMc", leftShout);
    l.show("allCommentRight.actAnimMc", rightShout);
}

void cheersEnd(Level& l) {
    l.showFrame("allCommentLeft", 1);
    l.showFrame("allCommentRight", 1);
}

// The teacher reads out whose act it is from her chit.
void readChit(Level& l, const std::string& act) {
    l.show("mam", "takeChat");
    l.show("mam.talkMc.actAnimMc", act);
}

}  // namespace

std::vector<Answer> partyChain() {
    return {
        // 27: the parcel from the floor to Pimsy.
        tapCarry(kPimsy, "wantParcel", "baby", "hitParcelPlace", "parcelMc", "baby")
            .hint("parcel1Lbl")
            .enables({"hitParcelPlace"})
            .hintAfterPick("blank")
            .picked([](Level& l) {
                l.setVisible("parcelMc", false);
                l.setInput("hitParcelPlace", false, false);
            })
            .then([](Level& l) {
                l.show("baby", "normalParcel");
                l.post(kTeacher, "wantMusic");
            }),

        // 28: the radio on; game 1.
        tap(kTeacher, "wantMusic", "mam", "mam").hint("mamSeatLbl").then([](Level& l) { l.show("mam", "redioOn"); }),

        // 29: Layla's act.
        tap(kTeacher, "wantLaylaAction", "mam", "mam").hint("mamSeatLbl").then([](Level& l) {
            readChit(l, "lalylaAct");
        }),

        // 30: Layla to the stage, where she sings.
        figure(kFriend, "wantLaylaStage", "layla1", "layla1", "Dlayla", "hitStagePlace", "dropStageLbl")
            .picked(parcelOnChair)
            .then([](Level& l) {
                l.arriveAt(kFriend, "layla2", "normal");
                l.show("layla2", "twinkleSong");
                l.playEffects("twinkleSongSound");
            }),

        // 31: Layla back to her seat after the jolt.
        figure(kFriend, "laylaBackToSit2", "layla2", "layla2", "Dlayla", "hitBaby1Place", "dropBaby1Lbl")
            .then([](Level& l) {
                l.arriveAt(kFriend, "layla1", "tense");
                laylaBubbleAtSeat(l);
                l.show("mam", "dntWrrySay");
            }),

        // 32: the parcel to Layla; game 2.
        carry(kFriend, "laylaWantParcel", "layla1", "parcelChairMc", "layla1").then([](Level& l) {
            step2Of(l).loopAkitoCnt = 1;
            l.show("layla1", "throwParcel");
            l.show("akito1", "parcelCatchAkito");
        }),

        // 33: Akito's act.
        tap(kTeacher, "wantAkitoAction", "mam", "mam").then([](Level& l) { readChit(l, "akitoAct"); }),

        // 34: Akito to the stage, where he makes funny faces.
        figure(kFriend, "pickMeFrmChair", "akito1", "akito1", "Dakito", "hitStagePlace", "dropStageLbl")
            .picked(parcelOnChair)
            .then([](Level& l) {
                l.arriveAt(kFriend, "akito2", "normal");
                l.show("akito2", "makeFunnyFaces");
                l.playEffects("akitoTeaseSound");
                l.show("baby", "laugh");
                l.playEffects("laugh");
                startHappyPause(l);
                l.showEach({"layla1", "liam1", "andrew", "vina"}, "laugh");
            }),

        // 35: Akito back to his parcel place; the radio for game 3.
        figure(kFriend, "akitoBackToSit", "akito2", "akito2", "Dakito", "hitAkito1Place", "akito1PlaceLbl")
            .then([](Level& l) {
                l.arriveAt(kFriend, "akito1", "normal");
                akitoBubbleAtSeat(l);
                l.show("mam", "redioOnForLoop");
                // Named now so the radio picks its music; asked for once the radio plays.
                l.tracks[kFriend].request = "akitoWantParcel";
            }),

        // 36: the parcel to Akito; game 3.
        carry(kFriend, "akitoWantParcel", "akito1", "parcelChairMc", "akito1").then([](Level& l) {
            Step2& s = step2Of(l);
            s.loopPimsyCnt = 1;
            s.isLoopPimsy = true;
            l.show("akito1", "blank");
            l.show("liam1", "catchParcelLiam");
        }),

        // 37: Pimsy's act.
        tap(kTeacher, "wantPimsyAction", "mam", "mam").then([](Level& l) { readChit(l, "pimsyAct"); }),

        // 38: she thinks of her dance.
        thought(kPimsy, "thinkGungamStyle"),

        // 39: Pimsy to the stage: she dances and the level ends.
        figure(kPimsy, "babyPickForStage", "baby", "baby", "Dbaby", "hitStagePlace", "dropStageLbl")
            .picked(parcelOnChair)
            .then([](Level& l) {
                l.arriveAt(kPimsy, "baby2", "dancingAnim");
                l.canPick = false;
                l.playEffects("groupClap");
                l.showEach({"mam", "liam1", "andrew", "vina", "layla1", "akito1"}, "clap");
            }),
    };
}

// --- the radio ---

void Step2::redioOnDone() {
    if (firstTimeOn) {
        firstTimeOn = false;
        showFrame("musicBox", 2);
        show("mam", "normal");
        playMusic(SC::MUSIC_MUSICPLAYER1);
        showEach({"baby", "layla1", "akito1", "liam1", "andrew", "vina"}, "moveWithMusic");
        isCan[0] = true;  // Pimsy's first throw, 20 ticks on
        return;
    }
    for (bool* off : {&SecTimeForLayla, &ThirdTimeForAkito, &FourthTimeForBaby}) {
        if (!*off) continue;
        *off = false;
        playMusic(SC::MUSIC_INGAME2);
        showFrame("musicBox", 1);
        show("mam", "normal");
        return;
    }
}

void Step2::redioOnForLoopDone() {
    show("mam", "normal");
    showFrame("musicBox", 2);
    const std::string request = tracks[kFriend].request;
    if (request == "laylaWantParcel")
        playMusic(SC::MUSIC_MUSICPLAYER2);
    else if (request == "akitoWantParcel")
        playMusic(SC::MUSIC_MUSICPLAYER3);
    else
        return;
    show("baby", "Music2");
    showEach({"layla1", "akito1", "liam1", "andrew", "vina"}, "moveWithMusic");
    setInput("parcelChairMc", true, false);
    post(kFriend, request);
}

// --- the catches ---

void Step2::catchParcelLaylaDone() {
    if (loopLaylaCnt == 2 && !laylaGotParcel) {
        loopLaylaCnt = 0;
        laylaGotParcel = true;
        show("baby", "normal");
        show("layla1", "normalParcel");
        post(kTeacher, "wantLaylaAction");
        return;
    }
    if (!AkitoGotParcel && ++loopAkitoCnt == 2) radioOff(*this, ThirdTimeForAkito);
    throwLaylaToAkito(*this);
}

void Step2::parcelCatchAkitoDone() {
    if (loopAkitoCnt == 2 && !AkitoGotParcel) {
        loopAkitoCnt = 0;
        AkitoGotParcel = true;
        show("layla1", "normal");
        show("akito1", "normalParcel");
        setCurrent(kTeacher, "mam");
        setInput("mam", true, false);
        post(kTeacher, "wantAkitoAction");
        return;
    }
    throwAkitoToLiam(*this);
}

void Step2::catchParcelLiamDone() {
    if (!PimsyGotParcel && isLoopPimsy && ++loopPimsyCnt == 3) radioOff(*this, FourthTimeForBaby);
    throwLiamToPimsy(*this);
}

void Step2::catchParcelBabyDone() {
    if (loopPimsyCnt == 3 && !PimsyGotParcel) {
        PimsyGotParcel = true;
        showEach({"akito1", "liam1"}, "normal");
        show("baby", "normalParcel");
        post(kTeacher, "wantPimsyAction");
        return;
    }
    showEach({"akito1", "liam1"}, "normal");
    if (!laylaGotParcel && ++loopLaylaCnt == 2) radioOff(*this, SecTimeForLayla);
    throwPimsyToLayla(*this);
}

// --- the acts ---

void Step2::takeChatDone() {
    show("mam", "normal");
    const std::string act = tracks[kTeacher].request;
    if (act == "wantLaylaAction") {
        cheersStart(*this, "laylaShoutL", "laylaShout");
        show("baby", "hurrayPimsy");
        show("liam1", "hurrayLiam");
        show("akito1", "hurrayAkito");
        show("andrew", "hurrayAndrew");
        show("vina", "hurrayVina");
    } else if (act == "wantAkitoAction") {
        // Nobody cheers for Akito: he is called straight to the stage.
        setCurrent(kFriend, "akito1");
        setInput("akito1", true, false);
        akitoBubbleAtSeat(*this);
        post(kFriend, "pickMeFrmChair");
    } else if (act == "wantPimsyAction") {
        cheersStart(*this, "pimsyShoutL", "pimsyShout");
        show("layla1", "hurrayLayla1");
        show("liam1", "hurrayLiam");
        show("akito1", "hurrayAkito");
        show("andrew", "hurrayAndrew");
        show("vina", "hurrayVina");
    }
}

void Step2::hurrayLiamDone() {
    playEffects("groupCheersSoundStop");
    const std::string act = tracks[kTeacher].request;
    if (act == "wantLaylaAction") {
        cheersEnd(*this);
        showEach({"baby", "liam1", "akito1"}, "normal");
        showEach({"andrew", "vina"}, "lookAtMiddle");
        setCurrent(kFriend, "layla1");
        laylaBubbleAtSeat(*this);
        post(kFriend, "wantLaylaStage");
    } else if (act == "wantPimsyAction") {
        cheersEnd(*this);
        showEach({"layla1", "liam1", "akito1"}, "normal");
        showEach({"andrew", "vina"}, "lookAtMiddle");
        setCurrent(kPimsy, "baby");
        setInput("baby", true, false);
        show("baby", "thinkganGumStyle");
        pimsyBubbleAtSeat(*this);
        post(kPimsy, "thinkGungamStyle");
    }
}

// --- Layla's song and the jolt ---

void Step2::twinkleSongDone() {
    show("baby", "humm");
    playEffects("ummSound");
}

void Step2::ummSayDone() {
    show("baby", "laugh");
    playEffects("laugh");
    startHappyPause(*this);
    playEffects("groupClap");
    showEach({"mam", "akito1", "liam1", "andrew", "vina"}, "clap");
}

void Step2::busJurkDone() {
    gotoAndStop(1);
    show("layla2", "tense");
    show("liam1", "sobbing");
    showEach({"akito1", "vina", "andrew"}, "tense");
    show("baby", "hold");
    for (const char* e : {"busBackround", "busJerkSoundStop", "tense", "LaylaTense", "AkitoTense", "LiamTense",
                          "AndrewTense", "VinaTense"})
        playEffects(e);
    // The jolt threw everything off the ledge and the floor.
    for (const char* thing : {"plane", "chips1", "chips2", "parcelMc", "chpisBx1", "chpisBx2"})
        setVisible(thing, false);
    for (const std::string& h : table().hitAreas) setInput(h, false, false);
    for (const char* spare : {"baby1", "baby2", "layla", "layla1", "liam", "akito", "akito2", "mam1", "mam2"}) {
        show(spare, "blank");
        setInput(spare, false, false);
    }
    bubbleOnStage(*this);
    setCurrent(kFriend, "layla2");
    setInput("layla2", true, false);
    post(kFriend, "laylaBackToSit2");
}

void Step2::dntWrrySayDone() {
    showEach({"baby", "layla1", "akito1", "liam1", "andrew", "vina"}, "normal");
    show("mam", "redioOnForLoop");
    // Named now so the radio picks its music; asked for once the radio plays.
    tracks[kFriend].request = "laylaWantParcel";
    stopWaiting(kFriend);
}

// --- Pimsy's dance and the end ---

void Step2::thinkganGumStyleDone() {
    closeBubble(kPimsy);
    show("baby", "normalParcel");
    setInput("baby", true, false);
    setCurrent(kPimsy, "baby");
    post(kPimsy, "babyPickForStage");
}

void Step2::dancingAnimDone() { show("mam", "amageingPimsy"); }

void Step2::amageingPimsyDone() {
    playEffects("groupClapStop");
    show("mam", "normal");
    show("baby2", "endLaugh");
    playEffects("laugh");
    showEach({"akito1", "layla1", "liam1", "andrew", "vina"}, "laugh");
    setBar(100);
    canPick = false;
    startHappyPause(*this);
    endFlag = true;
}

}  // namespace levels
