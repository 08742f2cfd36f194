/*
 * Sets up level 3 and runs the rubbing in of its lotions. One table gathers the rules, sounds,
 * clip names and answers, and the constructor stores it before the screen is laid out. The start
 * blanks the places not yet in use, makes Pimsy and Layla the current askers and posts the first
 * request. While a rub request is open, pointer moves over its spots advance the lotion clips, and
 * once all of them have reached their end the request is cleared and afterRub takes over with the
 * set's index.
 */
#include "levels/level3/Step3.h"

#include <algorithm>

#include "runtime/Event.h"
#include "sound/SoundController.h"

namespace levels {

using SC = sound::SoundController;

namespace {

// The cast is unchecked. It holds because the table whose callbacks use it is installed by the
// Step3 constructor.
Step3& s3(Level& l) { return static_cast<Step3&>(l); }

// The place clips that start blank, without input for themselves or their children.
const std::vector<std::string> kArr = {"baby1",  "baby2",  "baby3",  "baby4",  "layla1", "layla2",  "layla3",
                                       "layla4", "layla5", "liam",   "liam1",  "liam2",  "akito",   "akito1",
                                       "akito2", "akito3", "andrew", "andrew1", "mia",   "mam"};
// Clips a press reports by their own name, whatever part of them is pressed.
const std::vector<std::string> kWhole = {"baby", "layla", "akito", "liam", "mia", "andrew", "mam", "andrew2", "mia1"};
// These names and the head lotions below are the second halves of the spots in rubSets, so the
// lists have to be changed together.
const std::vector<std::string> kBodyLotions = {"condActH1", "condActH2", "condActL1", "condActL2"};
const std::vector<std::string> kHeadLotions = {"condActHHead1", "condActHHead2", "condActHHead3",
                                               "condActLHead1", "condActLHead2", "condActLHead3"};


}  // namespace

// Built on the first call and shared from then on, so references into it stay valid. The order
// matters: levelMove passes the index to afterRub, with 0 for Pimsy's body lotion, 1 for Layla's,
// 2 for Pimsy's head and 3 for Layla's.
const std::vector<RubSet>& Step3::rubSets() {
    static const std::vector<RubSet> sets = {
        {kPool, "wantHandRub", {{"hitH1Lotion", "condActH1"}, {"hitH2Lotion", "condActH2"}}},
        {kFriends, "wantHandRubLayla", {{"hitL1Lotion", "condActL1"}, {"hitL2Lotion", "condActL2"}}},
        {kPool,
         "wantHandRubOnHead",
         {{"hitHHead1Lotion", "condActHHead1"}, {"hitHHead2Lotion", "condActHHead2"}, {"hitHHead3Lotion", "condActHHead3"}}},
        {kFriends,
         "wantHandRubOnHeadLayla",
         {{"hitLHead1Lotion", "condActLHead1"}, {"hitLHead2Lotion", "condActLHead2"}, {"hitLHead3Lotion", "condActLHead3"}}},
    };
    return sets;
}

// Builds a new table on each call. The constructor keeps one, and level3SceneNeeds makes another
// just to read its names.
LevelTable level3Table() {
    LevelTable t;
    t.number = 3;
    t.clockSeconds = 300;
    t.bonusPerSecond = 10;
    t.barWindow = 15;
    t.sharedBubbleCount = true;
    t.onDownStopsWhenEnded = false;
    t.clickOnPick = true;
    t.barPenalty = BarPenalty::PerWaitingTrackWithClip;

    TrackConfig pimsy;
    pimsy.bubble = "bubble";
    // The same strings as the rub requests on Pimsy's track in rubSets, and the classmates' list
    // below repeats Layla's two. Exact matches are used, so a renamed request has to be changed
    // here as well.
    pimsy.exempt = {exactly("wantHandRub"), exactly("wantHandRubOnHead")};
    pimsy.ladder = heroineLadder();
    pimsy.snapBack = heroineSnapBack();

    TrackConfig friends;
    friends.bubble = "bubble1";
    friends.exempt = {exactly("wantLiamJuice"), exactly("wantHandRubLayla"), exactly("wantHandRubOnHeadLayla"),
                      exactly("thinkLaylaSwim"), exactly("wantPimsyCapAkitoThink")};
    // Mood rules for the classmates: normal goes to tense, tense to sobbing, and sobbing back to
    // tense, so a child left waiting swings between the last two. Poses named with Exp change by
    // frame instead. The snapBack list has no rule that starts from sobbing.
    friends.ladder = {step("normal", "tense"),      step("tense", "sobbing"),   step("sobbing", "tense"),
                      nextFrameOn("ExpNormal"),     nextFrameOn("ExpTense"),    prevFrameOn("ExpSobbing")};
    friends.snapBack = {step("normal", "tense"), step("tense", "sobbing"), nextFrameOn("ExpNormal"),
                        nextFrameOn("ExpTense")};
    friends.moodSounds.tense = {exactly("tense"), containing("ExpTense")};
    friends.moodSounds.sob = {exactly("sobbing"), containing("ExpSobbing")};
    // Mia speaks with Vina's sounds; the effects below have no entries under Mia's own name.
    friends.moodSounds.voices = {{"mia", "VinaTense", "VinaSob", {}},
                                 {"layla", "LaylaTense", "LaylaSob", {}},
                                 {"akito", "AkitoTense", "AkitoSob", {}},
                                 {"andrew", "AndrewTense", "AndrewSob", {}},
                                 {"liam", "LiamTense", "LiamSob", {}}};
    t.tracks = {pimsy, friends};

    t.stoppers = {heroineStopper(kPool, false),
                  classmatesStopper(kFriends, {"Dlayla", "Dliam", "Dakito", "Dmia", "Dandrew"},
                                    {exactly("sobbing"), containing("ExpSobbing")}, {exactly("tense"), containing("ExpTense")})};

    HappyCase capLaugh;  // the cap episode ends
    capLaugh.holds = [](const Level& l) { return l.showing("baby1", "laughCap"); };
    capLaugh.action = [](Level& l) { s3(l).capLaughEnds(); };
    HappyCase endLaugh;  // the closing laugh in the water: the level is won
    endLaugh.holds = [](const Level& l) { return l.showing("baby3", "EndLaugh"); };
    endLaugh.action = [](Level& l) { l.lastLaugh(); };
    t.happyCases = {capLaugh, endLaugh};

    // Ten ticks after Layla's slide ride ends, she tells Pimsy she can do it too.
    t.timers[2] = {10, [](Level& l) { l.show("layla4", "youCanSay"); }};

    t.noSnapBack = {"swimHCloth", "swimLCloth", "bodyLotion", "hairLotion", "capAkito"};
    t.figures = {"Dbaby", "Dlayla", "Dliam", "Dakito", "Dmia", "Dandrew"};
    t.pickItems = {"drinkPimsy", "ball", "book", "juice", "drinkLayla", "pimsyCap", "laylaCap", "hGogles", "lGogles",
                   "ballNew"};
    // The answers of the three chains are joined in the order arrival, lotions, slides. Each
    // returned list lives until its inner loop ends, so its answers can be moved out instead of
    // copied.
    t.answers = arrivalChain();
    for (auto* part : {&lotionsChain, &slidesChain})
        for (Answer& a : (*part)()) t.answers.push_back(std::move(a));

    // The flag tells stopping from starting: "talk" and "talkStop" name the same sound, with false
    // to play it and true to stop it. The clip scripts ask for effects by these keys, so spellings
    // such as slideSleepySound must stay as they are.
    t.effects = {
        {"sob", {SC::SOUND_SOB, false}},
        {"stopSob", {SC::SOUND_SOB, true}},
        {"watch", {SC::SOUND_WATCH, false}},
        {"click", {SC::SOUND_CLICK, false}},
        {"laugh", {SC::SOUND_LAUGH, false}},
        {"stopLaugh", {SC::SOUND_LAUGH, true}},
        {"tense", {SC::SOUND_TENSED, false}},
        {"cry", {SC::SOUND_CRY, false}},
        {"drop", {SC::SOUND_DROP, false}},
        {"stopCry", {SC::SOUND_CRY, true}},
        {"clap", {SC::SOUND_CLAP, false}},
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
        {"slideSplashSound", {SC::SOUND_SLIDESPLASH, false}},
        {"splashInWaterSound", {SC::SOUND_WATERSPLASH, false}},
        {"babyOkSound", {SC::SOUND_OKSAY, false}},
        {"openDoor", {SC::SOUND_DOOROPEN, false}},
        {"closeDoor", {SC::SOUND_DOORCLOSE, false}},
        {"talk", {SC::SOUND_TALK, false}},
        {"talkStop", {SC::SOUND_TALK, true}},
        {"headCreamSound", {SC::SOUND_HEADCREAM, false}},
        {"headCreamSoundStop", {SC::SOUND_HEADCREAM, true}},
        {"bodyCreamSound", {SC::SOUND_BODYCREAM, false}},
        {"ballBounceSound", {SC::SOUND_BALLBOUNCE, false}},
        {"BG", {SC::SOUND_BG, false}},
        {"clockSound", {SC::SOUND_CLOCK, false}},
        {"clockSoundStop", {SC::SOUND_CLOCK, true}},
        {"slideSleepySound", {SC::SOUND_SLIDESLEEP, false}},
        {"ball3Sound", {SC::SOUND_BALLTHROW3, false}},
        {"ball4Sound", {SC::SOUND_BALLTHROW4, false}},
        {"liamSorrySound", {SC::SOUND_LIAMSORRY, false}},
        {"appearingSound", {SC::SOUND_APPEARSOUND, false}},
        {"liamThanks", {SC::SOUND_THANKSLIAM, false}},
        {"akitoLaughSound", {SC::SOUND_AKITOLAUGH, false}},
        {"hurrayPimsySound", {SC::SOUND_PIMSYHURRAY, false}},
        {"noPimsySound", {SC::SOUND_PIMSYNO, false}},
    };
    t.placeClips = {"baby",   "baby1",  "baby2",  "baby3",  "baby4",  "layla",  "layla1", "layla2",
                    "layla3", "layla4", "layla5", "liam",   "liam1",  "liam2",  "akito",  "akito1",
                    "akito2", "akito3", "andrew", "andrew1", "andrew2", "mia",  "mia1",   "mam"};
    t.hitAreas = {"hitBaby1Place",   "hitLayla11Place", "hitlayla2Place",  "hitSlidePlace",   "hitPoolPlace",
                  "hitNearPimsyPlace", "chairHit",      "hitMia1Place",    "hitAndrew2Place", "hitBaby4Place",
                  "hitBothChar",     "hitSwimDress",    "hitBodyLotion",   "hitHairLotion",   "hitAkitoCapPlace",
                  "hitH1Lotion",     "hitH2Lotion",     "hitL1Lotion",     "hitL2Lotion",     "hitHHead1Lotion",
                  "hitHHead2Lotion", "hitHHead3Lotion", "hitLHead1Lotion", "hitLHead2Lotion", "hitLHead3Lotion"};
    return t;
}

Step3::Step3(const runtime::ClipDef& def, runtime::Player& player) : Level(def, player) {
    table_ = level3Table();
    addFrameScript(1, [this] { stop(); });
    // Comes after the table is stored, so the layout can rely on it. It is called from this
    // constructor because a virtual call made while Level's own constructor runs would not yet
    // reach Step3.
    setScreen();
}

void Step3::setScreenExtra() {
    // baby and layla are missing from the list because the level opens with them.
    for (const std::string& p : kArr) {
        show(p, "blank");
        setInput(p, false, false);
    }
    show("andrew2.andrew", "blank");
    show("mia1.mia", "blank");
    // With input from the children off, a press on an arm or a face arrives as a press on the
    // whole clip, so its target carries a name the answers know.
    for (const std::string& p : kWhole)
        if (runtime::MovieClip* c = clip(p)) c->setMouseChildren(false);
    if (runtime::MovieClip* c = clip("layla")) c->gotoAndStop(1);  // the frame she is drawn on
    // Input is on while the ball is still hidden, so making it visible later is enough to let it
    // be picked.
    setInput("ballNew", true, false);
    setVisible("ballNew", false);
    setVisible("clockMc", false);
    showFrame("door", 1);  // closed until Pimsy asks for the changing room
    show("baby", "normal");
    playEffects("BG");
}

void Step3::initScene() {
    setCurrent(kPool, "baby");
    setCurrent(kFriends, "layla");
    setInput("book", false, false);
    setInput("juice", false, false);
    // Body lotions lose their input as well as being blanked, while the head lotions below are
    // only blanked.
    for (const std::string& c : kBodyLotions) {
        setInput(c, false, false);
        show(c, "blank");
    }
    for (const std::string& c : kHeadLotions) show(c, "blank");
}

void Step3::decideFirstAction() {
    // Over Pimsy and over Layla where they arrive, the clouds turned toward the pool.
    placeBubble(kPool, 186, 338, -1, 1);
    placeBubble(kFriends, 40, 312, -1, 1);
    post(kPool, "wantDrinkPimsy");
}

void Step3::earlyPress() { lotionDropTests(); }

// Handles the rubbing on each pointer move. Both tracks can have a rub request open at once, so
// every set is checked on its own.
void Step3::levelMove(runtime::Event& e) {
    // A move without a target gives an empty name, which matches no spot.
    const std::string reached = e.target ? e.target->name() : std::string{};
    for (std::size_t i = 0; i < rubSets().size(); ++i) {
        const RubSet& set = rubSets()[i];
        // A set counts only while its own request is open, nothing is being dragged and its track
        // is live, so carrying the bottle across a spot does not rub it.
        if (tracks[static_cast<std::size_t>(set.track)].request != set.rubRequest || !dragObject.empty() ||
            !live(set.track))
            continue;
        for (const auto& [hit, lotion] : set.spots) {
            // The spot must already show its drop of lotion; moves over a bare one do nothing. The
            // minimum keeps an odd step inside the clip: at frame 9 of 10, two further would be
            // 11, so it stays at 10.
            if (reached != hit || !showing(lotion, "liq")) continue;
            // Every move over the spot counts: two frames of the rubbing on, no further than its end.
            if (runtime::MovieClip* mc = clip(lotion + ".mc"))
                mc->gotoAndStop(std::min(mc->currentFrame() + 2, mc->totalFrames()));
        }
        // All spots of the set must be at their end, in whatever order they were rubbed. A missing
        // clip counts as not rubbed.
        const bool rubbed = std::all_of(set.spots.begin(), set.spots.end(), [this](const auto& spot) {
            const runtime::MovieClip* mc = clip(spot.second + ".mc");
            return mc && mc->currentLabel() == "end";
        });
        if (!rubbed) continue;
        // The finished spots stop taking input, so later moves across them no longer reach this
        // set.
        for (const auto& spot : set.spots) setInput(spot.first, false, false);
        updateScoreBar();
        closeBubble(set.track);
        // Cleared before afterRub, for two reasons: the next move would otherwise find the set
        // still complete and finish it again, and clearing afterwards could wipe out a request
        // that afterRub had just posted.
        tracks[static_cast<std::size_t>(set.track)].request.clear();
        afterRub(i);
    }
}

}  // namespace levels
