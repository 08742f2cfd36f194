/*
 * Builds the table that drives the school bus level and puts its scene in the starting state. The
 * constructor stores the table, registers scripts for the ride and jolt frames, then calls
 * setScreen; the hooks blank the spare clips, aim each track at its first asker and post Pimsy's
 * first request. From there the story moves through the answers, timers and happy-pause endings
 * held in the table. Their lambdas written here capture nothing, so the state they share lives in
 * the running level, its clips and the counters reached through step2Of.
 */
#include "levels/level2/Step2.h"

#include "shell/MainClass.h"
#include "sound/SoundController.h"

namespace levels {

using SC = sound::SoundController;

namespace {

// The place clips that wait, by character, and the spares that start blank.
const std::vector<std::string> kPlaces = {"baby", "baby1", "baby2", "layla", "layla1", "layla2", "akito", "akito1",
                                          "akito2", "liam", "liam1", "andrew", "vina", "mam", "mam1", "mam2"};
// Spare only at the start of the scene. By the jolt some characters have changed clips, so
// busJurkDone blanks a list of its own that holds layla, akito and liam but leaves out akito1,
// liam1 and layla2.
const std::vector<std::string> kSpares = {"baby1",  "baby2",  "layla1", "layla2", "liam1",
                                          "akito1", "akito2", "mam1",   "mam2"};
// These 7 and the 9 spares make up the 16 names of kPlaces. setScreenExtra prepares the two lists
// differently, so a new place clip belongs in exactly one of them.
const std::vector<std::string> kSeated = {"baby", "layla", "mam", "akito", "liam", "andrew", "vina"};

// Both waiting tracks rest: flag set, count 0.
void bothRest(Level& l) {
    // The teacher's track is left out because its config sets waits to false.
    l.stopWaiting(kPimsy);
    l.stopWaiting(kFriend);
}

// The happy-pause endings, tested in this order when the pause has held 20 ticks.
std::vector<HappyCase> happyEndings() {
    HappyCase laylaLaughs;  // Layla laughed over her zero: Pimsy thinks over her last move
    laylaLaughs.holds = [](const Level& l) { return l.showing("layla", "laughForGame"); };
    laylaLaughs.action = [](Level& l) {
        l.playEffects("stopLaugh");
        l.stopSound(SC::SOUND_CLAP);
        l.playEffects("stopLaylaLaugh");
        l.stopSound(SC::SOUND_TENSED);
        bothRest(l);
        l.show("layla", "normalWithPen");
        l.show("baby1", "thinkingGame");
        // The path reaches into baby1, so this follows the line that puts baby1 on its label.
        l.showFrame("baby1.thinkWithPad.pad", 5);
    };
    HappyCase gameWon;  // the game is over: Pimsy goes back to her seat
    gameWon.holds = [](const Level& l) { return l.showing("baby1", "laughComplete"); };
    gameWon.action = [](Level& l) {
        l.playEffects("stopLaugh");
        l.stopSound(SC::SOUND_CLAP);
        l.showFrame("tikTak", 2);
        l.setInput("tikTak", false, false);
        l.setVisible("tikTak", true);
        l.show("baby1", "normal");
        l.show("layla", "normal");
        // The tracks rest before the post, so the stop falls on the old wait and not on the
        // request that follows.
        bothRest(l);
        l.post(kPimsy, "backToSit");
    };
    HappyCase songEnds;  // Layla's song: the bus jolts
    // Pimsy also laughs at Akito's funny faces, so her label alone can't tell the two scenes
    // apart; the clip on stage decides. ummSayDone puts her on "laugh" while layla2 still shows
    // the song.
    songEnds.holds = [](const Level& l) { return l.showing("baby", "laugh") && l.showing("layla2", "twinkleSong"); };
    songEnds.action = [](Level& l) {
        l.playEffects("twinkleSongSoundStop");
        l.playEffects("stopLaugh");
        l.playEffects("groupClapStop");
        l.stopSound(SC::SOUND_CLAP);
        step2Of(l).loopLaylaCnt = 0;
        bothRest(l);
        l.show("layla2", "blank");
        l.playEffects("allScared");
        l.playEffects("busBackroundStop");
        l.playEffects("busJerkSound");
        // Last, because frame 2's script takes presses away from everything in the bus. The level
        // stays there until busJurkDone goes back to frame 1 and shows layla2 again as "tense".
        l.gotoAndStop(2);
    };
    HappyCase funnyFaces;  // Akito's funny faces: everybody claps, and the pause goes on
    funnyFaces.holds = [](const Level& l) { return l.showing("baby", "laugh") && l.showing("akito2", "makeFunnyFaces"); };
    // One pause serves two endings: the laugh ends here, then the claps end in clapEnds. The
    // action moves baby from "laugh" to "clap", so this case no longer holds at the next test and
    // clapEnds does.
    funnyFaces.rearm = true;
    funnyFaces.action = [](Level& l) {
        l.playEffects("stopLaugh");
        l.stopSound(SC::SOUND_CLAP);
        l.stopSound(SC::SOUND_AKITOTEASE);
        l.show("baby", "clap");
        bothRest(l);
        l.playEffects("groupClap");
        l.showEach({"mam", "liam1", "andrew", "vina", "layla1"}, "clap");
    };
    HappyCase clapEnds;  // the claps end: Akito is to go back to his seat
    clapEnds.holds = [](const Level& l) { return l.showing("baby", "clap"); };
    clapEnds.action = [](Level& l) {
        l.playEffects("stopLaugh");
        l.stopSound(SC::SOUND_CLAP);
        l.playEffects("groupClapStop");
        l.show("baby", "normal");
        bothRest(l);
        l.showEach({"mam", "liam1", "layla1", "akito2"}, "normal");
        l.showEach({"andrew", "vina"}, "lookAtMiddle");
        l.placeBubble(kFriend, 668, 302, 1, 1);  // over Akito on the stage
        l.post(kFriend, "akitoBackToSit");
    };
    HappyCase danceEnds;  // the closing laugh: the level is won
    // amageingPimsyDone sets up this state: it shows "endLaugh", fills the bar, sets endFlag and
    // starts the pause whose end is handled here.
    danceEnds.holds = [](const Level& l) { return l.showing("baby2", "endLaugh"); };
    danceEnds.action = [](Level& l) {
        l.loopCnt = 0;
        l.lastLaugh();
    };
    return {laylaLaughs, gameWon, songEnds, funnyFaces, clapEnds, danceEnds};
}

}  // namespace

LevelTable level2Table() {
    LevelTable t;
    t.number = 2;
    t.clockSeconds = 300;
    t.bonusPerSecond = 10;
    t.barWindow = 20;
    t.sharedBubbleCount = true;
    t.onDownStopsWhenEnded = false;
    t.clickOnPick = false;
    t.barPenalty = BarPenalty::PerWaitingTrackWithClip;

    TrackConfig pimsy;
    pimsy.bubble = "bubble";
    pimsy.exempt = {exactly("wantLaylaPlace"),  exactly("wantPenClick"),    exactly("wantPimsyPaper1"),
                    exactly("wantPimsyPaper2"), exactly("wantPimsyPaper3"), exactly("clickMeFrPlane")};
    // No suffixed twin of her moods here: the parcel rules take its place.
    pimsy.ladder = {step("normal", "watch", "watch"),     step("watch", "tense", "tense"),
                    step("tense", "sobbing", "sob"),      step("sobbing", "crying", "cry"),
                    step("crying", "sobbing", "sob"),     nextFrameOn("normalParcel", "tense"),
                    nextFrameOn("tenseParcel", "sob"),    prevFrameOn("sobbingParcel", "tense"),
                    nextFrameOn("ExpNormal", "tense"),    nextFrameOn("ExpTense", "sob"),
                    prevFrameOn("ExpSobbing", "tense")};
    // Differs from the ladder in the first rung: "normal" skips "watch" and goes straight to
    // "tense", so she is sobbing after two steps instead of three. "crying" and the sobbing parcel
    // moods have no row here, while the ladder swings between "sobbing" and "crying" without end.
    // The last argument names an entry in t.effects.
    pimsy.snapBack = {step("normal", "tense", "tense"),  step("watch", "tense", "tense"),
                      step("tense", "sobbing", "sob"),   step("sobbing", "crying", "cry"),
                      nextFrameOn("normalParcel", "tense"), nextFrameOn("tenseParcel", "sob"),
                      nextFrameOn("ExpNormal", "tense"), nextFrameOn("ExpTense", "sob")};

    // One track serves all five classmates, with setCurrent switching the asker. Their ladder has
    // neither "watch" nor "crying"; it swings between "tense" and "sobbing".
    TrackConfig classmate;
    classmate.bubble = "bubble1";
    classmate.exempt = {exactly("wantLaylaPaper1"), exactly("wantLaylaPaper2"), exactly("thinkAiroplane")};
    classmate.ladder = {step("normal", "tense"),       step("moveWithMusic", "tense"), step("tense", "sobbing"),
                        step("sobbing", "tense"),      nextFrameOn("normalParcel"),    nextFrameOn("tenseParcel"),
                        prevFrameOn("sobbingParcel")};
    classmate.snapBack = {step("normal", "tense"), step("moveWithMusic", "tense"), step("tense", "sobbing"),
                          step("normalParcel", "tenseParcel"), step("tenseParcel", "sobbingParcel")};
    // The classmates' steps name no sound because it depends on who is asking. The mood picks the
    // column and the clip's character picks the row, so a tense layla plays "LaylaTense" and a
    // sobbing one "LaylaSob".
    classmate.moodSounds.tense = {exactly("tense"), containing("tenseParcel")};
    classmate.moodSounds.sob = {exactly("sobbing"), containing("sobbingParcel")};
    classmate.moodSounds.voices = {{"vina", "VinaTense", "VinaSob", {}},
                                   {"layla", "LaylaTense", "LaylaSob", {}},
                                   {"andrew", "AndrewTense", "AndrewSob", {}},
                                   {"akito", "AkitoTense", "AkitoSob", {}},
                                   {"liam", "LiamTense", "LiamSob", {}}};

    TrackConfig teacher;  // she never grows impatient
    teacher.bubble = "bubble2";
    teacher.waits = false;
    // A track's position here is its number: kPimsy 0, kFriend 1, kTeacher 2. Another order would
    // give each request the wrong bubble and moods.
    t.tracks = {pimsy, classmate, teacher};

    LoopStopper pimsyStop;
    pimsyStop.track = kPimsy;
    pimsyStop.carriedFigures = {"Dbaby"};
    pimsyStop.carriedStopNames = {"stopCry", "stopSob"};
    // Watch and tense are stopped by sound id because t.effects has no stop name for them; the
    // groups below leave the name empty for the same reason.
    pimsyStop.carriedDirectStops = {SC::SOUND_WATCH, SC::SOUND_TENSED};
    // "hold" keeps the tense sound the jolt's end starts while she holds on to her seat.
    pimsyStop.groups = {
        {{},
         {{"stopCry", {}, {exactly("crying")}},
          {"stopSob", {}, {exactly("sobbing"), exactly("sobbingParcel"), containing("ExpSobbing")}},
          {"", {SC::SOUND_WATCH}, {exactly("watch"), exactly("lookAtLalyla")}},
          {"",
           {SC::SOUND_TENSED},
           {exactly("tense"), exactly("tenseParcel"), exactly("tenseWithPlane"), exactly("tenseLaugh"),
            containing("ExpTense"), exactly("hold")}}}}};
    t.stoppers = {pimsyStop,
                  classmatesStopper(kFriend, {"Dlayla", "Dakito"},
                                    {exactly("sobbing"), exactly("sobbingParcel"), containing("ExpSobbing")},
                                    {exactly("tense"), exactly("tenseParcel"), exactly("tenseAfterGame"),
                                     containing("ExpTense")})};

    t.happyCases = happyEndings();
    // The first parcel throw, 20 ticks after the radio goes on; the first drink, 15 ticks
    // after the teacher sits down from the snacks.
    t.timers[0] = {20, [](Level& l) {
                       l.show("baby", "blank");
                       // Counts this throw as the first. When the parcel has gone round once,
                       // catchParcelBabyDone raises the count to 2 and has the radio switched off,
                       // and Layla keeps the parcel at her next catch. Starting from 0 would add a
                       // whole round.
                       step2Of(l).loopLaylaCnt = 1;
                       l.show("layla1", "catchParcelLayla");
                   }};
    t.timers[1] = {15, [](Level& l) { step2Of(l).randomOrder2(); }};

    t.noSnapBack = {"chipsBox",  "chipsWrapped", "LalylaWater", "AkitoWater", "LiamWater",
                    "AndrewWater", "VinaWater",  "parcelMc",    "plane"};
    t.figures = {"Dbaby", "Dlayla", "Dakito", "Dmam"};
    t.pickItems = {"pimsyBottle", "tikTak", "craftBook", "parcelChairMc"};
    t.answers = rideChain();
    // Appending keeps the rows in story order, 1 to 26 and then 27 to 39. The returned vector
    // lives until the loop ends, so its rows can be moved out.
    for (Answer& a : partyChain()) t.answers.push_back(std::move(a));

    // Each name maps to a sound id and a stop flag: true silences the sound, so
    // playEffects("stopSob") ends what "sob" began. Ladders, voices and stoppers refer to these
    // names as plain strings, so a renamed entry must be changed there too.
    t.effects = {
        {"sob", {SC::SOUND_SOB, false}},
        {"stopSob", {SC::SOUND_SOB, true}},
        {"watch", {SC::SOUND_WATCH, false}},
        {"tense", {SC::SOUND_TENSED, false}},
        {"cry", {SC::SOUND_CRY, false}},
        {"stopCry", {SC::SOUND_CRY, true}},
        {"laugh", {SC::SOUND_LAUGH, false}},
        {"stopLaugh", {SC::SOUND_LAUGH, true}},
        {"laylaLaugh", {SC::SOUND_LAUGHLAYLA, false}},
        {"stopLaylaLaugh", {SC::SOUND_LAUGHLAYLA, true}},
        {"drop", {SC::SOUND_DROP, false}},
        {"LaylaTense", {SC::SOUND_LAYLATENSE, false}},
        {"LaylaSob", {SC::SOUND_LAYLASOB, false}},
        {"AkitoTense", {SC::SOUND_AKITOTENSE, false}},
        {"AkitoSob", {SC::SOUND_AKITOSOB, false}},
        {"LiamTense", {SC::SOUND_LIAMTENSE, false}},
        {"LiamSob", {SC::SOUND_LIAMSOB, false}},
        {"AndrewTense", {SC::SOUND_ANDREWTENSE, false}},
        {"AndrewSob", {SC::SOUND_ANDREWSOB, false}},
        {"VinaTense", {SC::SOUND_VINATENSE, false}},
        {"VinaSob", {SC::SOUND_VINASOB, false}},
        {"drinkWater", {SC::SOUND_DRINKWATER, false}},
        {"drinkWaterStop", {SC::SOUND_DRINKWATER, true}},
        {"talk", {SC::SOUND_TALK, false}},
        {"talkStop", {SC::SOUND_TALK, true}},
        {"eatSound", {SC::SOUND_EATING, false}},
        {"eatSoundStop", {SC::SOUND_EATING, true}},
        {"busBackround", {SC::SOUND_BUSBACKGROUND, false}},
        {"busBackroundStop", {SC::SOUND_BUSBACKGROUND, true}},
        {"planeSound", {SC::SOUND_PLANESOUND, false}},
        {"TeacherNoSound", {SC::SOUND_TEACHERNO, false}},
        {"liamSorrySound", {SC::SOUND_LIAMSORRY, false}},
        {"ummSound", {SC::SOUND_UMMSOUND, false}},
        {"groupCheersSound", {SC::SOUND_CHEERS, false}},
        {"groupCheersSoundStop", {SC::SOUND_CHEERS, true}},
        {"groupClap", {SC::SOUND_GROUPCLAP, false}},
        {"groupClapStop", {SC::SOUND_GROUPCLAP, true}},
        {"allScared", {SC::SOUND_SCAREDALL, false}},
        {"pullHairSound", {SC::SOUND_PULLHAIR, false}},
        {"babyOkSound", {SC::SOUND_OKSAY, false}},
        {"ok1Sound", {SC::SOUND_OK1SAY, false}},
        {"ok2Sound", {SC::SOUND_OK2SAY, false}},
        {"musicOn", {SC::SOUND_MUSICONBTN, false}},
        {"busJerkSound", {SC::SOUND_BUSJERK, false}},
        {"busJerkSoundStop", {SC::SOUND_BUSJERK, true}},
        {"akitoTeaseSound", {SC::SOUND_AKITOTEASE, false}},
        {"twinkleSongSound", {SC::SOUND_TWINKEL, false}},
        {"twinkleSongSoundStop", {SC::SOUND_TWINKEL, true}},
    };
    t.placeClips = kPlaces;
    // busJurkDone walks this list to switch off every drop area after the jolt; an area left out
    // would keep its input.
    t.hitAreas = {"hitBaby1Place", "hitBabyPlace",  "hitChipsbox",    "hitChipsWrap", "hitLalyLaBott",
                  "hitAkitoLaBott", "hitLiamBott",  "hitAndyBott",    "hitVinaBott",  "hitPlanePlace",
                  "hitParcelPlace", "hitMam2Place", "hitStagePlace",  "hitAkito1Place"};
    return t;
}

Step2::Step2(const runtime::ClipDef& def, runtime::Player& player) : Level(def, player) {
    table_ = level2Table();
    // Frame 1 the ride; frame 2 the bus jolt, where nothing in the bus takes a press.
    addFrameScript(1, [this] {
        stop();
        setMouseChildren(true);
    });
    addFrameScript(2, [this] {
        stop();
        setMouseChildren(false);
    });
    // Called here and not from Level's constructor, where a virtual call would not reach Step2's
    // overrides and table_ would not yet be filled.
    setScreen();
}

void Step2::setScreenExtra() {
    for (const std::string& spare : kSpares) {
        show(spare, "blank");
        setInput(spare, false, false);
    }
    // A press on a seated character reports the place clip's own name.
    for (const std::string& p : kSeated) {
        if (runtime::MovieClip* c = clip(p)) {
            if (p != "baby") c->gotoAndStop(1);  // each rests on the frame it is drawn on
            c->setMouseChildren(false);
        }
    }
    show("baby", "normal");
    // The class's shouts wait silent until the story calls for them.
    showFrame("allCommentLeft", 1);
    showFrame("allCommentRight", 1);
    // parcelOnChair shows it when its holder is carried off, and redioOnForLoopDone lets it be
    // picked up.
    setVisible("parcelChairMc", false);
    setVisible("flightOut", false);
    playEffects("busBackround");
}

void Step2::initScene() {
    setCurrent(kPimsy, "baby");
    setCurrent(kFriend, "layla");
    setCurrent(kTeacher, "mam");
    // Akito's drink is missing on purpose: his turn comes once these five have been drawn.
    itemArray1 = {"wantLalylaWater", "wantLiamWater", "wantAndrewWater", "wantVinaWater", "wantPimsyWater"};
}

void Step2::decideFirstAction() {
    show("baby", "normal");
    placeBubble(kPimsy, 388, 322);  // over her seat
    post(kPimsy, "wantwaterBottle");
}

void Step2::beforeLevelUp() {
    for (const char* scenery : {"tree1", "tree2", "road1", "road2"}) showFrame(scenery, 1);
}

// With its children's mouse input off, a container still gets the press itself, so frame 2's
// script alone would not stop presses from arriving here.
void Step2::onDown(runtime::Event& e) {
    // The bus jolt takes no press at all, the pause button's included.
    if (currentFrame() == 2) return;
    Level::onDown(e);
}

}  // namespace levels
