/*
 * Builds the table of settings, sounds, timers and request rows that the shared Level code works
 * from, and puts the water park into its start state. The constructor fills the table first and
 * then sets the screen. The first request starts the chain in level4Chain, whose callbacks set
 * isCan and isHappy. Those flags bring in the timers and happy cases defined here, so the labels
 * shown there and tested here have to agree.
 */
#include "levels/level4/Step4.h"

#include "sound/SoundController.h"

namespace levels {

using SC = sound::SoundController;

namespace {

// Places that start empty and are filled as the story moves children around. baby and layla are
// left out because they are on stage from the start. mia, andrew, liam3 and akito3 are left out
// because their picture sits on a child clip inside.
const std::vector<std::string> kSpares = {"baby1", "baby2",  "layla1",  "layla2",  "liam", "liam1", "liam2",
                                          "akito", "akito1", "akito2", "andrew1", "andrew2", "mia1", "mia2"};

// The second pattern also catches the slide's labels, such as ExpSobbingSlideL. The same two lists
// choose the mood sounds and the stoppers, so a label added to one side is covered on the other.
const std::vector<LabelMatch> kSobbing = {exactly("sobbing"), containing("ExpSobbing")};
const std::vector<LabelMatch> kTense = {exactly("tense"), containing("ExpTense")};

}  // namespace

// Returns a fresh table on each call and touches no scene. That matters because level4SceneNeeds
// calls it too, without a Step4.
LevelTable level4Table() {
    LevelTable t;
    t.number = 4;
    t.clockSeconds = 300;
    t.bonusPerSecond = 8;
    t.barWindow = 27;
    t.sharedBubbleCount = true;
    t.onDownStopsWhenEnded = false;
    t.clickOnPick = true;
    t.barPenalty = BarPenalty::PerWaitingTrackWithClip;

    TrackConfig pimsy;
    pimsy.bubble = "bubble";
    pimsy.exempt = {exactly("wantShootGun")};  // no mood ladder while she may shoot
    pimsy.ladder = heroineLadder();
    pimsy.snapBack = heroineSnapBack();

    TrackConfig friends;
    friends.bubble = "bubble1";
    // Plain labels change mood by name, the Exp labels by moving one frame. From sobbing a friend
    // goes back to tense, so a long wait swings between the two.
    friends.ladder = {step("normal", "tense"),  step("tense", "sobbing"), step("sobbing", "tense"),
                      nextFrameOn("ExpNormal"), nextFrameOn("ExpTense"),  prevFrameOn("ExpSobbing")};
    // The ladder without its two sobbing steps.
    friends.snapBack = {step("normal", "tense"), step("tense", "sobbing"), nextFrameOn("ExpNormal"),
                        nextFrameOn("ExpTense")};
    // Mia's own place and the two boats carry their moods on the child inside.
    friends.moodInner = {{"mia", "mia"}, {"liam3", "liam"}, {"akito3", "akito"}};
    friends.moodSounds.tense = kTense;
    friends.moodSounds.sob = kSobbing;
    // The big slide's foot is heard with the voice of whoever waits there.
    friends.moodSounds.voices = {{"mia", "MiaTense", "MiaSob", {}},
                                 {"layla", "LaylaTense", "LaylaSob", {}},
                                 {"akito", "AkitoTense", "AkitoSob", {}},
                                 {"andrew",
                                  "",
                                  "",
                                  {{"tense", "AndrewTense"},
                                   {"sobbing", "AndrewSob"},
                                   {"ExpTenseSlideL", "LiamTense"},
                                   {"ExpSobbingSlideL", "LiamSob"},
                                   {"ExpTenseSlideH", "tense"},
                                   {"ExpSobbingSlideH", "sob"},
                                   {"ExpTenseSlideA", "AkitoTense"},
                                   {"ExpSobbingSlideA", "AkitoSob"}}},
                                 {"liam", "LiamTense", "LiamSob", {}}};
    t.tracks = {pimsy, friends};

    // The boats and Mia's place keep their own friend's sounds, ahead of the ten.
    LoopStopper friendStop = classmatesStopper(kPlayers, {"Dliam", "Dlayla", "Dmia", "Dandrew", "Dakito"}, kSobbing, kTense);
    // Pimsy waits at the slide's foot on this track, and her own stopper sees only hers.
    LoopStopGroup slideFoot{{"andrew1"}, friendStop.groups.front().stops};
    // Sobbing has a stop effect in the table below, but tense has none, so the next line names its
    // sound directly.
    slideFoot.stops.push_back({"stopSob", {}, {exactly("ExpSobbingSlideH")}});
    slideFoot.stops.push_back({"", {SC::SOUND_TENSED}, {exactly("ExpTenseSlideH")}});
    // slideFoot has already copied the front group's stops, which must happen before this insert
    // changes what the front is. With the insert after it, the final order is mia, liam3, akito3,
    // andrew1, then the classmates' groups.
    friendStop.groups.insert(friendStop.groups.begin(), slideFoot);
    friendStop.groups.insert(
        friendStop.groups.begin(),
        {{{"mia"}, {{"", {SC::SOUND_VINASOB}, kSobbing}, {"", {SC::SOUND_VINATENSE}, kTense}}},
         {{"liam3"}, {{"", {SC::SOUND_LIAMSOB}, kSobbing}, {"", {SC::SOUND_LIAMTENSE}, kTense}}},
         {{"akito3"}, {{"", {SC::SOUND_AKITOSOB}, kSobbing}, {"", {SC::SOUND_AKITOTENSE}, kTense}}}});
    t.stoppers = {heroineStopper(kPark, false), friendStop};

    // Three timers on the shared counter: the rain dance, Andrew coming to the pool, and the
    // closing laugh after Layla's second water throw.
    t.timers[0] = {15, [](Level& l) {
                       // Armed by Mia's wantRainDanceMia row, which also sets loopCnt to 0 so that
                       // the count starts with her dance. Akito's clip leads on to
                       // goInRainDanceDone.
                       l.showEach({"baby", "layla"}, "ExpNormalGog");
                       l.show("liam", "ExpNormalL1");
                       l.show("akito", "goInRainDance");
                   }};
    // Armed when the shower dance starts. The arrival ends in andrewComePoolDone, which posts
    // Andrew's slide request.
    t.timers[1] = {8, [](Level& l) { l.show("andrew2", "andrewComePool"); }};
    // Armed by waterOnPimsyDone only when liamEntry is already true, that is, after the second
    // episode. Showing laugh on baby is what the closing case below tests for.
    t.timers[2] = {33, [](Level& l) {
                       l.show("layla", "LaughLayla");
                       l.show("mia.mia", "laugh");
                       l.show("andrew.andrew", "laugh");
                       l.show("baby", "laugh");
                       l.playEffects("laugh");
                       l.setBar(100);
                       l.canPick = false;
                       l.isHappy = true;
                       l.endFlag = true;
                   }};

    // Both cases wait on the same isHappy flag and are told apart by the label on show: laughGun
    // on baby2 here, laugh on baby for the win.
    HappyCase shotLayla;  // the laugh after Pimsy's shot at Layla
    shotLayla.holds = [](const Level& l) { return l.showing("baby2", "laughGun"); };
    shotLayla.action = [](Level& l) {
        l.playEffects("stopLaugh");
        l.stopSound(SC::SOUND_CLAP);
        l.stopWaiting(kPark);
        l.stopWaiting(kPlayers);
        // Taking baby2 off laughGun also makes this case stop holding. The walk back ends in
        // backToPlaceDone, which clears both stands and starts the shooting at each other.
        l.showEach({"baby2", "layla2"}, "backToPlace");
    };
    HappyCase closing;  // the closing laugh: the level is won
    closing.holds = [](const Level& l) { return l.showing("baby", "laugh"); };
    closing.action = [](Level& l) { l.lastLaugh(); };
    t.happyCases = {shotLayla, closing};

    t.figures = {"Dbaby", "Dlayla", "Dliam", "Dakito", "Dmia", "Dandrew"};
    t.pickItems = {"ball", "laylaGun", "pimsyGun"};
    t.answers = level4Chain();

    // Keys are the texts given to playEffects and to the voices above; the compiler can't catch a
    // misspelt one. True stops the sound instead of starting it, so laugh and stopLaugh share one
    // sound.
    t.effects = {
        {"sob", {SC::SOUND_SOB, false}},
        {"stopSob", {SC::SOUND_SOB, true}},
        {"watch", {SC::SOUND_WATCH, false}},
        {"click", {SC::SOUND_CLICK, false}},
        {"laugh", {SC::SOUND_LAUGH, false}},
        {"stopLaugh", {SC::SOUND_LAUGH, true}},
        {"tense", {SC::SOUND_TENSED, false}},
        {"cry", {SC::SOUND_CRY, false}},
        {"stopCry", {SC::SOUND_CRY, true}},
        {"drop", {SC::SOUND_DROP, false}},
        {"LaylaTense", {SC::SOUND_LAYLATENSE, false}},
        {"LaylaSob", {SC::SOUND_LAYLASOB, false}},
        {"AkitoTense", {SC::SOUND_AKITOTENSE, false}},
        {"AkitoSob", {SC::SOUND_AKITOSOB, false}},
        {"LiamTense", {SC::SOUND_LIAMTENSE, false}},
        {"LiamSob", {SC::SOUND_LIAMSOB, false}},
        {"AndrewTense", {SC::SOUND_ANDREWTENSE, false}},
        {"AndrewSob", {SC::SOUND_ANDREWSOB, false}},
        {"MiaTense", {SC::SOUND_VINATENSE, false}},
        {"MiaSob", {SC::SOUND_VINASOB, false}},
        {"BG", {SC::SOUND_BG, false}},
        {"BGRain", {SC::SOUND_RAIN, false}},
        {"slideSleepySound", {SC::SOUND_SLIDESLEEP, false}},
        {"slideSplashSound", {SC::SOUND_SLIDESPLASH, false}},
        {"splashInWaterSound", {SC::SOUND_WATERSPLASH, false}},
        {"frontRideSound", {SC::SOUND_FRONTRIDE, false}},
        {"babyOkSound", {SC::SOUND_OKSAY, false}},
        {"pimsyFaceWaterSound", {SC::SOUND_ONPIMSYFACE, false}},
        {"liamFaceWaterSound", {SC::SOUND_LIAMFACEWATER, false}},
        {"babyShockSound", {SC::SOUND_SHOCKBABY, false}},
        {"gunShotSound", {SC::SOUND_GUNSHOT, false}},
        {"ball3Sound", {SC::SOUND_BALLTHROW3, false}},
        {"ball4Sound", {SC::SOUND_BALLTHROW4, false}},
        {"musicOn", {SC::SOUND_MUSICONBTN, false}},
    };
    t.placeClips = {"baby",  "baby1",  "baby2",  "layla",   "layla1",  "layla2",  "liam", "liam1", "liam2",
                    "liam3", "akito",  "akito1", "akito2",  "akito3",  "andrew",  "andrew1", "andrew2",
                    "mia",   "mia1",   "mia2"};
    // Not just drop targets: hitAndrew1Place, hitAllDrag, hitShowerLayla1 and hitShowerBaby1 are
    // where children are picked up, and hitMia1Place serves as both.
    t.hitAreas = {"hitUpSlidePlace", "hitAndrew1Place", "hitPrevPlaceLiam", "hitAkitoTubePlace", "hitFloorPlace",
                  "hitBaby2Place",   "hitLayla2Place",  "hitLiamWaterPlay", "hitAkitoPlace",     "hitMia1Place",
                  "hitPrevPlaceMia", "hitAllDrag",      "hitShowerPlace",   "hitPrevPlaceAndrew", "hitShowerLayla1",
                  "hitShowerBaby1",  "hitLaylaPlace",   "hitBabyPlace"};
    return t;
}

// The screen is set here, in the body, when itemArray1 and the other members exist and virtual
// calls reach Step4's own overrides.
Step4::Step4(const runtime::ClipDef& def, runtime::Player& player) : Level(def, player) {
    table_ = level4Table();
    addFrameScript(1, [this] { stop(); });
    setScreen();
}

void Step4::setScreenExtra() {
    for (const std::string& spare : kSpares) {
        show(spare, "blank");
        setInput(spare, false, false);
    }
    for (const char* own : {"baby", "layla"}) {
        show(own, "ExpNormalGog");
        setInput(own, true, false);
    }
    // The outer clip is hidden and the child of the same name inside it is blanked. The
    // wantBoatMia row makes both visible again, but Andrew's inner clip stays blank until he is
    // dropped there.
    for (const char* wrapper : {"mia", "andrew"}) {
        setVisible(wrapper, false);
        show(std::string(wrapper) + "." + wrapper, "blank");
        setInput(wrapper, false, false);
    }
    // The boats stay in view but empty and take no presses until Liam and Akito are dropped into
    // them.
    for (const char* boat : {"akito3", "liam3"}) setInput(boat, false, false);
    show("akito3.akito", "blank");
    show("liam3.liam", "blank");
    // The wantWaterShower row moves it to frame 2 when the music starts.
    showFrame("musicBox", 1);
    playEffects("BG");
    playEffects("BGRain");
}

void Step4::initScene() {
    setCurrent(kPark, "baby");
    setCurrent(kPlayers, "layla");
    // randomOrder2 draws one after Akito reaches his boat and the other after the last ball game.
    // It compares these exact spellings, so change them in both places or no episode starts.
    itemArray1 = {"wantWhilteSlide", "wantShooterSlide"};
}

// Only Pimsy asks at the start; the friends' first request comes from comeInpoolDone.
// lookAtShooterDone posts without placing a bubble and relies on this position when the water guns
// are drawn first.
void Step4::decideFirstAction() {
    // Over Pimsy at her place; the friends' requests each place their own bubble.
    placeBubble(kPark, 270, 268, -1, 1);
    post(kPark, "wantBall");
}

}  // namespace levels
