// Where levels 2 to 4 depart from level 1, each as a field of the table or a hook of the
// level, on a small scene of three tracks: the heroine on `baby`, a classmate on `layla1`
// or in the boat `boat` (whose inner clip `liam` carries the moods), the teacher on `mam`.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "levels/common/Answers.h"
#include "levels/common/LevelState.h"
#include "TestScene.h"

namespace leveltest {
namespace {

using namespace levels;

// Positions in the table's `tracks` and in the level's own `tracks`. They must agree with the
// order in which the constructor lists heroine, friendTrack and teacher.
constexpr int kHeroine = 0, kFriend = 1, kTeacher = 2;

// A level whose table switches on the features under test, and whose hooks record that they ran.
class DepLevel final : public Level {
public:
    // The table is read while the level is being constructed, so a test cannot change it
    // afterwards. This static function is the way in: start() sets it just before the level is
    // made. When it is empty, the level keeps the default table.
    inline static std::function<void(LevelTable&)> configure;

    DepLevel(const runtime::ClipDef& def, runtime::Player& player) : Level(def, player) {
        LevelTable& t = table_;
        t.number = 2;
        t.clockSeconds = 300;
        t.bonusPerSecond = 10;
        t.barWindow = 20;
        t.sharedBubbleCount = true;
        t.onDownStopsWhenEnded = false;
        // A wrong drop costs two frames of the bar for each track that is waiting and has a
        // current place: from 50 the bar falls to 48 with one such track and to 46 with two.
        t.barPenalty = BarPenalty::PerWaitingTrackWithClip;
        TrackConfig heroine;
        heroine.bubble = "bubble";
        heroine.ladder = heroineLadder();
        heroine.snapBack = heroineSnapBack();
        TrackConfig friendTrack;
        friendTrack.bubble = "bubble1";
        // The plain moods are changed by label, the `Exp` poses by frame: ExpNormalSlideH moves
        // one frame on and so lands on ExpTenseSlideH. That works because SetUp gives Place one
        // frame per label, in this order.
        friendTrack.ladder = {step("normal", "tense"), step("tense", "sobbing"), nextFrameOn("ExpNormal"),
                              nextFrameOn("ExpTense"), prevFrameOn("ExpSobbing")};
        friendTrack.snapBack = {step("normal", "tense"), nextFrameOn("ExpNormal"), nextFrameOn("ExpTense")};
        // The boat has no mood labels of its own; its mood is shown and read on the clip `liam`
        // inside it.
        friendTrack.moodInner = {{"boat", "liam"}};
        friendTrack.moodSounds.tense = {exactly("tense"), containing("ExpTense")};
        friendTrack.moodSounds.sob = {exactly("sobbing"), containing("ExpSobbing")};
        // A voice is picked by the name of the place, so "layla" serves layla1. A pair for an
        // exact label goes before the voice's general sounds: ExpTenseSlideH plays "tense" and not
        // "LaylaTense". The effect names used here have their entries in `effects` below.
        friendTrack.moodSounds.voices = {{"layla", "LaylaTense", "LaylaSob", {{"ExpTenseSlideH", "tense"}}},
                                         {"boat", "LiamTense", "LiamSob", {}}};
        TrackConfig teacher;
        teacher.bubble = "bubble2";
        teacher.waits = false;
        t.tracks = {heroine, friendTrack, teacher};
        t.figures = {"Dbaby", "Dliam"};
        t.pickItems = {"toy"};
        t.effects = {{"sob", {SC::SOUND_SOB, false}},         {"tense", {SC::SOUND_TENSED, false}},
                     {"watch", {SC::SOUND_WATCH, false}},     {"cry", {SC::SOUND_CRY, false}},
                     {"drop", {SC::SOUND_DROP, false}},       {"click", {SC::SOUND_CLICK, false}},
                     {"stopLaugh", {SC::SOUND_LAUGH, true}},  {"LaylaTense", {SC::SOUND_LAYLATENSE, false}},
                     {"LaylaSob", {SC::SOUND_LAYLASOB, false}}, {"LiamTense", {SC::SOUND_LIAMTENSE, false}}};
        t.placeClips = {"baby", "layla1", "mam", "boat"};
        t.hitAreas = {"hitSpot"};
        // Runs after the defaults, so a test can replace any field, and before setScreen, so the
        // level is set up from the changed table.
        if (configure) configure(t);
        // The scene has two frames; stopping on the first keeps the level there until a test moves
        // it.
        addFrameScript(1, [this] { stop(); });
        setScreen();
    }

    // Records for the tests to read. A levelUpPanelFrame of -1 means that beforeLevelUp has not
    // run.
    int earlyPresses = 0, earlyPressesInGlide = 0, moves = 0, levelUpPanelFrame = -1;
    int talkCount = 0;  // a count the level sets for an animation to reach

protected:
    // Gives each track its starting place. The boat is no track's place yet, but its inner clip
    // gets a mood as well, so a test can move the classmate there with setCurrent alone.
    void initScene() override {
        setCurrent(kHeroine, "baby");
        setCurrent(kFriend, "layla1");
        setCurrent(kTeacher, "mam");
        for (const char* p : {"baby", "layla1", "mam", "boat.liam"}) show(p, "normal");
        // With mouse children off, a press on the boat counts for `boat`, the name the answers
        // use, and not for the clip inside it.
        for (const char* o : {"toy", "baby", "layla1", "mam", "boat"})
            if (auto* c = clip(o)) c->setMouseChildren(false);
    }
    // Counts presses made during a snap-back separately, which shows whether the hook runs ahead
    // of the check that blocks them.
    void earlyPress() override {
        ++earlyPresses;
        if (snapBackPlaying()) ++earlyPressesInGlide;
    }
    void levelMove(runtime::Event&) override { ++moves; }
    void beforeLevelUp() override { levelUpPanelFrame = clip("levelUp")->currentFrame(); }
    // The level believes it has a host, while both calls to that host do nothing, so an end or a
    // pause has no effect beyond the test.
    [[nodiscard]] bool hosted() const override { return true; }
    void callEndLevel(int) override {}
    void callPauseGame() override {}
};

class Departures : public SceneFixture {
protected:
    // The seven points have seven different x values, 100 apart, which is more than the widths of
    // 60 and 80 given to the places and the boat. A press on one place therefore cannot land on
    // another. kEmpty is the spot for a wrong drop.
    static constexpr double kToyX = 100, kToyY = 100, kSpotX = 400, kSpotY = 100, kBabyX = 600, kBabyY = 300,
                            kLaylaX = 700, kLaylaY = 100, kMamX = 200, kMamY = 300, kBoatX = 500, kBoatY = 420,
                            kEmptyX = 300, kEmptyY = 440;

    void SetUp() override {
        // Class fields outlive a test, so they are reset before this one builds its scene.
        shell::MainClass::resetClassFields();
        std::vector<std::string> moods = kMoods;
        // The order is part of the test: the ladder goes from one of these poses to the next by a
        // single frame.
        for (const char* m : {"ExpNormalSlideH", "ExpTenseSlideH", "ExpSobbingSlideH"}) moods.push_back(m);
        lib.addClip(Def("Place", static_cast<int>(moods.size())).labels(moods).shape(60, 60).d);
        lib.addClip(Def("Boat", 1).shape(80, 40).clip("liam", "Place").d);
        lib.addClip(Def("Hint", 3).labels({"wantA", "wantB", "wantC"}).shape(30, 30).d);
        // The picture grows in as the bubble opens: its scale is set on every frame.
        runtime::ClipDef bubble = Def("Bubble", 3).label("canAct", 3).clip("hint", "Hint").d;
        // back() is the hint, the clip added last. Its scale goes from 0.5 on frame 1 to 1.0 on
        // frame 3, the frame labelled canAct.
        bubble.placements.back().keys = {{1, {}, {}, 0.5, 0.5, {}, {}, true}, {3, {}, {}, 1.0, 1.0, {}, {}, false}};
        lib.addClip(bubble);
        lib.addClip(Def("Hand", 3).labels({"blank", "toyLbl", "spotLbl"}).d);
        lib.addClip(Def("Drag", 2).labels({"toy", "blank"}).shape(20, 20).d);
        lib.addClip(Def("Figure", 5).shape(40, 40).d);
        addMachineryClasses();
        // Six frames with the label on frame 3, just before the counting frame 4, so a jump to
        // "loop" still passes through frame 3.
        lib.addClip(Def("Counter", 6).label("loop", 3).d);
        // Two frames of its own, as level 2's ride and bus jolt.
        lib.addClip(Def("DepLevel", 2)
                        .shape(1600, 960)
                        .clip("baby", "Place", kBabyX, kBabyY)
                        .clip("layla1", "Place", kLaylaX, kLaylaY)
                        .clip("mam", "Place", kMamX, kMamY)
                        .clip("boat", "Boat", kBoatX, kBoatY)
                        .clip("counter", "Counter", -300, 0)
                        .clip("toy", "Box", kToyX, kToyY)
                        .clip("hitSpot", "Box", kSpotX, kSpotY)
                        .clip("bubble", "Bubble")
                        .clip("bubble1", "Bubble")
                        .clip("bubble2", "Bubble")
                        .clip("hand1", "Hand")
                        .clip("dragMc", "Drag", -300, 0)
                        .clip("Dbaby", "Figure", -300, 0)
                        .clip("Dliam", "Figure", -300, 0)
                        .machinery()
                        .d);
        // All three bubbles share this script. It rests on frame 1 while closed and on frame 3
        // once open, where it finds its own track by comparing clip addresses and reports that
        // track's hint. Outside a level there is nothing to report to.
        registerScene(lib, "Bubble", [](SceneClip& c) {
            c.on(1, [&c] { c.stop(); });
            c.on(3, [&c] {
                c.stop();
                Level* l = levelOf(c);
                if (!l) return;
                for (int t = 0; t < 3; ++t)
                    if (l->clip(l->table().tracks[static_cast<std::size_t>(t)].bubble) == &c) l->actHint(t);
            });
        });
        startSoundAndPlayer();
    }

    // Builds the level with the table as the test sets it.
    void start(std::function<void(LevelTable&)> configure = {}) {
        // The function is set for this one construction and cleared right after it, so a level
        // made later without start() gets the default table and no test's leftovers.
        DepLevel::configure = std::move(configure);
        level = player->make<DepLevel>("DepLevel");
        DepLevel::configure = {};
        host(*level);
        level->canShow = false;  // the tests post their own requests
    }

    void dropLevel() override { level.reset(); }

    std::shared_ptr<DepLevel> level;
};

// The first row names frame 3 and a hook, the second neither. Picking up runs the hook once; the
// drop on the spot gives the score and does not run it again.
TEST_F(Departures, AFigureIsCarriedOnTheFrameItsAnswerNamesAndItsPickRunsTheRowsHook) {
    int picked = 0;
    start([&](LevelTable& t) {
        t.answers = {figure(kHeroine, "wantA", "baby", "baby", "Dbaby", "hitSpot", "spotLbl").onFrame(3).picked(
                         [&](Level&) { ++picked; }),
                     figure(kHeroine, "wantB", "baby", "baby", "Dbaby", "hitSpot", "spotLbl")};
    });
    level->post(kHeroine, "wantA");
    ASSERT_TRUE(untilLive(kHeroine));
    press(kBabyX, kBabyY);
    EXPECT_EQ(level->dragObject, "Dbaby");
    EXPECT_EQ(level->clip("Dbaby")->currentFrame(), 3);
    EXPECT_EQ(picked, 1);
    EXPECT_EQ(label("hand1"), "spotLbl");
    press(kSpotX, kSpotY);
    EXPECT_EQ(level->gameScore, 100);

    // A row that names no frame carries the figure on frame 1.
    level->setCurrent(kHeroine, "baby");
    // Picking the figure up left her place empty, so her place, mood and input are restored before
    // the second request; otherwise there would be nothing to press.
    level->show("baby", "normal");
    level->setInput("baby", true, false);
    level->post(kHeroine, "wantB");
    ASSERT_TRUE(untilLive(kHeroine));
    press(kBabyX, kBabyY);
    EXPECT_EQ(level->clip("Dbaby")->currentFrame(), 1);
    EXPECT_EQ(picked, 1);
}

// The blanking follows the same inner-clip mapping as the moods: the boat stays in the scene and
// `liam` inside it goes blank. The track then has no current place until one is set again.
TEST_F(Departures, PickingAFigureFromAWrapperBlanksTheCharacterInsideIt) {
    start([](LevelTable& t) { t.answers = {figure(kFriend, "wantA", "boat", "boat", "Dliam", "hitSpot", "spotLbl")}; });
    level->setCurrent(kFriend, "boat");
    level->post(kFriend, "wantA");
    ASSERT_TRUE(untilLive(kFriend));
    ASSERT_EQ(label("boat.liam"), "normal");
    press(kBoatX, kBoatY);
    EXPECT_EQ(level->dragObject, "Dliam");
    EXPECT_EQ(label("boat.liam"), "blank");
    EXPECT_EQ(level->tracks[kFriend].current, "");
}

// The condition is evaluated at the press, not when the request is posted. The first press fails
// it and leaves the request open, so the same press scores once the classmate is in the boat.
TEST_F(Departures, AnAnswerGuardedOnAnotherTracksPlaceActsOnlyWhileItHolds) {
    start([](LevelTable& t) {
        t.answers = {tap(kHeroine, "wantA", "baby", "baby").only([](const Level& l) {
            return l.tracks[kFriend].current == "boat";
        })};
    });
    level->post(kHeroine, "wantA");
    ASSERT_TRUE(untilLive(kHeroine));
    press(kBabyX, kBabyY);
    EXPECT_EQ(level->gameScore, 0) << "the classmate is on layla1, not in the boat";
    level->setCurrent(kFriend, "boat");
    press(kBabyX, kBabyY);
    EXPECT_EQ(level->gameScore, 100);
}

TEST_F(Departures, ABubbleThatAlsoStartsTheOtherTrackLetsThatPlaceStepWithItsOwnSounds) {
    start([](LevelTable& t) {
        t.answers = {thought(kHeroine, "wantA").alsoStartsWaiting(kFriend, "layla1")};
    });
    level->setCurrent(kHeroine, "");  // she rides: no place of her own
    level->setCurrent(kFriend, "");
    level->show("layla1", "ExpNormalSlideH");
    level->post(kHeroine, "wantA");
    ASSERT_TRUE(untilLive(kHeroine));
    // The flag reads the other way round from its name: it is false once the track's waiting has
    // begun. The teacher, who never waits, keeps it true in a later test.
    EXPECT_FALSE(level->tracks[kFriend].isWaiting);
    EXPECT_EQ(level->tracks[kFriend].current, "layla1");
    // Long enough for one step of the ladder and too short for two.
    ticks(61);
    EXPECT_EQ(label("layla1"), "ExpTenseSlideH");
    EXPECT_EQ(plays(SC::SOUND_TENSED), 1) << "the exact-label voice speaks with the heroine's tense";
    EXPECT_EQ(plays(SC::SOUND_LAYLATENSE), 0);

    // A wrong drop costs the bar once, for the one track that has a waiting place.
    level->setBar(50);
    press(kToyX, kToyY);
    press(kEmptyX, kEmptyY);
    EXPECT_EQ(bar(), 48);
    // The drop also moves the waiting place one step up its ladder, from ExpTenseSlideH to the
    // next frame.
    EXPECT_EQ(label("layla1"), "ExpSobbingSlideH");
}

// An omitted scale means leave it as it is, not set it to 1. The third call changes y alone, which
// leaves the bubble mirrored on both axes for the second half of the test.
TEST_F(Departures, ABubblePlacedWithoutAScaleKeepsItsScaleAndItsPictureStaysUpright) {
    start([](LevelTable& t) { t.answers = {thought(kHeroine, "wantA")}; });
    runtime::MovieClip& b = *level->clip("bubble");
    level->placeBubble(kHeroine, 100, 200, -1);
    level->placeBubble(kHeroine, 120, 210);
    EXPECT_EQ(b.x(), 120);
    EXPECT_EQ(b.scaleX(), -1) << "an unnamed scale stays";
    EXPECT_EQ(b.scaleY(), 1);
    level->placeBubble(kHeroine, 120, 210, std::nullopt, -1);
    EXPECT_EQ(b.scaleX(), -1);
    EXPECT_EQ(b.scaleY(), -1);

    // While it opens, the picture's keys go on growing it, and it stays readable: mirrored
    // against its cloud on both axes.
    level->post(kHeroine, "wantA");
    double grown = 0;
    // Ten ticks cover the delay before the bubble opens and its three frames.
    for (int i = 0; i < 10; ++i) {
        ticks(1);
        const auto* hint = b.getChildByName("hint");
        ASSERT_NE(hint, nullptr);
        // The bubble stands at -1 on both axes, so positive values here mean the picture is
        // mirrored back. Its own scaleX still reaches 1.0: the mirroring is held apart from the
        // scale, which the keys rewrite while the bubble opens.
        const runtime::Matrix m = hint->concatenatedMatrix();
        EXPECT_GT(m.a, 0) << "tick " << i;
        EXPECT_GT(m.d, 0) << "tick " << i;
        grown = std::max(grown, hint->scaleX());
    }
    EXPECT_TRUE(level->live(kHeroine));
    EXPECT_EQ(grown, 1.0) << "the keys still scale the picture";
    level->placeBubble(kHeroine, 120, 210, 1, 1);
    EXPECT_FALSE(b.getChildByName("hint")->mirroredX());
}

// No request is open, so the drop on the empty spot is a wrong one and sends the toy gliding back.
// The third press falls into that glide: it is blocked, yet the hook has already counted it.
TEST_F(Departures, HooksComeBeforeTheGlideGuardOnEveryMoveAndFirstAtTheLevelUp) {
    start();
    press(kToyX, kToyY);
    press(kEmptyX, kEmptyY);  // a snap-back starts
    ASSERT_TRUE(level->snapBackPlaying());
    press(kEmptyX, kEmptyY);
    EXPECT_EQ(level->earlyPresses, 3);
    EXPECT_EQ(level->earlyPressesInGlide, 1) << "the hook runs while the glide stops the press";

    for (int i = 0; i < 4; ++i) player->pointerMove(50 + i, 60);
    EXPECT_EQ(level->moves, 4 + 3) << "every move reaches the level (three came with the presses)";

    level->showLevelUp();
    EXPECT_EQ(level->levelUpPanelFrame, 1) << "before the panel starts";
}

TEST_F(Departures, StoppersActPerGroupOfPlacesAndAllAtOnceWhileACarriedFigureIsUp) {
    start([](LevelTable& t) {
        // One stopper watches the classmate's track. A group with an empty place list is the
        // default for places that no other group names. Each rule stops its sounds unless the mood
        // matches one of its labels, and a carried Dliam stops both sounds directly.
        LoopStopper s;
        s.track = kFriend;
        s.carriedFigures = {"Dliam"};
        s.carriedDirectStops = {SC::SOUND_LAYLASOB, SC::SOUND_LIAMSOB};
        s.groups = {{{"boat"}, {{"", {SC::SOUND_LIAMSOB}, {exactly("sobbing")}}}},
                    {{}, {{"", {SC::SOUND_LAYLASOB, SC::SOUND_LIAMSOB}, {exactly("sobbing")}}}}};
        t.stoppers = {s};
        t.answers = {figure(kFriend, "wantA", "boat", "boat", "Dliam", "hitSpot", "spotLbl")};
    });
    // From here on `start` is this lambda, which hides the fixture's method; the level has to be
    // built before it.
    auto start = [&](int sound) { shell::MainClass::soundController->playSound(sound); };
    struct Case {
        const char* place;
        const char* mood;  // shown on the place's mood clip
        bool laylaSobKept, liamSobKept;
    };
    const Case cases[] = {
        {"layla1", "sobbing", true, true},   // the default group keeps both while she sobs
        {"layla1", "tense", false, false},   // and stops both otherwise
        {"boat", "normal", true, false},     // the boat's group stops only Liam's
        {"boat", "sobbing", true, true},
    };
    // Both loops are started afresh for each case, since the one before may have stopped them, and
    // a single tick lets the stopper act. On the boat in "normal" only Liam's sob ends, because
    // the boat's group does not list Layla's.
    for (const Case& c : cases) {
        level->setCurrent(kFriend, c.place);
        level->show(std::string(c.place) == "boat" ? "boat.liam" : c.place, c.mood);
        start(SC::SOUND_LAYLASOB);
        start(SC::SOUND_LIAMSOB);
        ticks(1);
        EXPECT_EQ(sounding(SC::SOUND_LAYLASOB), c.laylaSobKept) << c.place << " " << c.mood;
        EXPECT_EQ(sounding(SC::SOUND_LIAMSOB), c.liamSobKept) << c.place << " " << c.mood;
    }
    // With Liam in the hand the track has no place whose mood could keep a sound, so the direct
    // stops decide.
    level->post(kFriend, "wantA");
    ASSERT_TRUE(untilLive(kFriend));
    press(kBoatX, kBoatY);
    ASSERT_EQ(level->dragObject, "Dliam");
    start(SC::SOUND_LAYLASOB);
    ticks(1);
    EXPECT_FALSE(sounding(SC::SOUND_LAYLASOB));
}

TEST_F(Departures, ANameOrLabelTheArtLacksIsReportedInCheckedBuilds) {
#if !GAME_CHECK_NAMES
    GTEST_SKIP() << "release builds skip the report";
#else
    start();
    // The fault list is static and shared by all levels, so it is emptied before use and again at
    // the end.
    Level::clearNamingFaults();
    level->show("baby", "noSuchPose");
    level->setVisible("nobody", true);
    // A label that exists adds no entry; the list below, compared in full and in order, would show
    // one.
    level->show("baby", "tense");
    EXPECT_EQ(Level::namingFaults(), (std::vector<std::string>{"level 2: \"baby\" has no label \"noSuchPose\"",
                                                                "level 2: no clip \"nobody\" in the scene"}));
    EXPECT_EQ(label("baby"), "tense");
    Level::clearNamingFaults();
#endif
}

// The counting frames of clip scripts: a clip of 6 frames, its frame 4 counting, played in
// the level for 30 ticks; on which passes it acts, and what it does on the others.
TEST_F(Departures, CountingFramesActAtNPastNOrOnReachingTheLevelsCount) {
    using L = DepLevel;
    // A pointer to the level's counter field. Each case makes its own level and so starts with a
    // fresh counter.
    constexpr int L::*loop = &L::loopCnt;
    struct Case {
        const char* name;
        Count<L> count;
        Reached reached;
        Otherwise otherwise;
        int talk;                  // the level's count, for `reaching`
        std::vector<int> actsOn;   // the passes through frame 4 that act
        int counterAfterFirstAct;  // the counter right after the first act
        bool stoppedAtFour;
    };
    // In the second case the counter passes 2 on the third pass, acts, returns to 0 and acts again
    // on passes 6 and 9. In the last it stays at 1 after acting and then counts on to 2, 3 and
    // beyond, so it never equals 1 again.
    const Case cases[] = {
        {"at 1, reset, stop", at(loop, 1), kResetStop, playOn(), 0, {1}, 0, true},
        {"past 2, reset, again from frame 1", past(loop, 2), kReset, againFromStart(), 0, {3, 6, 9}, 0, false},
        {"reaching the level's 3, again from its loop", reaching(loop, &L::talkCount), kResetStop, againFrom("loop"), 3,
         {3}, 0, true},
        {"at 1, counting on", at(loop, 1), kKeepCounting, playOn(), 0, {1}, 1, false},
    };
    for (const Case& c : cases) {
        std::vector<int> acts;
        int counterAfter = -1, pass = 0;
        registerScene(lib, "Counter", [&, c](SceneClip& clip) {
            clip.on(3, [&] { ++pass; });  // every pass reaches frame 3 just before the counting frame
            countOn<L>(clip, 4, c.count, c.reached,
                       [&](L& l, SceneClip&) {
                           acts.push_back(pass);
                           // Read inside the action, and the resetting cases expect 0 here, so the
                           // reset must happen before the action runs.
                           if (counterAfter < 0) counterAfter = l.*c.count.counter;
                       },
                       c.otherwise);
        });
        runtime::Player p(lib, random);
        auto l = p.make<DepLevel>("DepLevel");
        l->talkCount = c.talk;
        p.stage().addChild(l);
        l->gotoAndStop(1);
        // Sixty ticks leave room for the nine passes the longest case needs.
        for (int t = 0; t < 60; ++t) p.tick();
        const runtime::MovieClip* counter = l->clip("counter");
        ASSERT_NE(counter, nullptr);
        // The repeating case goes on acting after pass 9, so the comparison covers just the passes
        // listed. Taking the smaller size keeps a clip that acted too seldom from reading past the
        // end.
        const std::vector<int> first(acts.begin(), acts.begin() + std::min(acts.size(), c.actsOn.size()));
        EXPECT_EQ(first, c.actsOn) << c.name;
        if (c.actsOn.size() == 1 && !c.reached.reset) {
            EXPECT_EQ(acts.size(), 1u) << c.name << ": acts once only";
        }
        EXPECT_EQ(counterAfter, c.counterAfterFirstAct) << c.name;
        EXPECT_EQ(counter->currentFrame() == 4 && !counter->isPlaying(), c.stoppedAtFour) << c.name;
        // `target` is set in the case that counts up to a number held by the level. Acting puts
        // that number back to 0.
        if (c.count.target) {
            EXPECT_EQ(l->talkCount, 0) << c.name << ": the level's count is used up";
        }
    }
}

// Tests the lookup without a scene. "layla" matches layla1 and layla2 as well as itself. Andrew
// has no general sounds, only exact pairs: ExpTenseSlideL gives LiamTense though neither list
// matches that label, while "sobbing" gives nothing. A place without a voice, such as akito, also
// gives an empty name.
TEST(MoodSoundsTable, TheVoiceIsChosenByNameAndTheSoundByLabel) {
    MoodSounds m;
    m.tense = {exactly("tense"), containing("tenseParcel")};
    m.sob = {exactly("sobbing"), containing("sobbingParcel")};
    m.voices = {{"vina", "VinaTense", "VinaSob", {}},
                {"andrew", "", "", {{"tense", "AndrewTense"}, {"ExpTenseSlideL", "LiamTense"}}},
                {"layla", "LaylaTense", "LaylaSob", {}}};
    const struct {
        const char* place;
        const char* label;
        const char* effect;
    } cases[] = {
        {"layla1", "tense", "LaylaTense"},       {"layla2", "tenseParcel", "LaylaTense"},
        {"layla", "sobbingParcel", "LaylaSob"},  {"layla", "normal", ""},
        {"vina", "sobbing", "VinaSob"},          {"andrew1", "ExpTenseSlideL", "LiamTense"},
        {"andrew1", "tense", "AndrewTense"},     {"andrew1", "sobbing", ""},
        {"akito", "tense", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(m.effectFor(c.place, c.label), c.effect) << c.place << " " << c.label;
}

TEST_F(Departures, DrawsTakeEachLabelOnceThroughTheInjectedSourceAndAreReported) {
    start();
    std::vector<std::string> seen;
    // The seeds are fixed, so the result is the same on every run. Each draw removes its label
    // from the pool; a draw from the empty pool returns an empty string and adds nothing to
    // `drawn`. Over forty seeds each label has to come first at least once.
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        runtime::SeededRandom r(seed);
        runtime::Player p(lib, r);
        auto l = p.make<DepLevel>("DepLevel");
        std::vector<std::string> pool = {"a", "b", "c"};
        const std::string first = l->draw(pool), second = l->draw(pool), third = l->draw(pool);
        EXPECT_TRUE(pool.empty());
        EXPECT_EQ(l->draw(pool), "");
        EXPECT_NE(first, second);
        EXPECT_NE(second, third);
        EXPECT_NE(first, third);
        EXPECT_EQ(l->drawn, (std::vector<std::string>{first, second, third}));
        seen.push_back(first);
    }
    for (const char* x : {"a", "b", "c"})
        EXPECT_NE(std::find(seen.begin(), seen.end(), x), seen.end()) << x << " never drawn first";

    std::vector<std::string> pool = {"x", "y"};
    // The second half uses the fixture's level to show that the reported state carries the draws
    // and follows the frame from 1 to 2.
    level->draw(pool);
    EXPECT_EQ(levelState(*level)["drawn"], nlohmann::json(level->drawn));
    EXPECT_EQ(level->drawn.size(), 1u);
    EXPECT_EQ(levelState(*level)["frame"], 1) << "a level with frames of its own reports the one shown";
    level->gotoAndStop(2);
    EXPECT_EQ(levelState(*level)["frame"], 2);
}

TEST_F(Departures, ThreeTracksShareOneBubbleCountAndTheTeacherNeverWaits) {
    start([](LevelTable& t) {
        t.answers = {thought(kHeroine, "wantA"), thought(kFriend, "wantB"), thought(kTeacher, "wantC")};
    });
    level->post(kHeroine, "wantA");
    level->post(kTeacher, "wantC");
    // Zero stands for not opened, which is why the ticks are counted from 1. A closed bubble rests
    // on frame 1, so a higher frame means it has opened. Both requests are posted together, but
    // the shared count lets them out one after the other, at ticks 3 and 7.
    int heroineOpened = 0, teacherOpened = 0;
    for (int tick = 1; tick <= 8; ++tick) {
        ticks(1);
        if (!heroineOpened && level->clip("bubble")->currentFrame() > 1) heroineOpened = tick;
        if (!teacherOpened && level->clip("bubble2")->currentFrame() > 1) teacherOpened = tick;
    }
    EXPECT_EQ(heroineOpened, 3);
    EXPECT_EQ(teacherOpened, 7);
    ASSERT_TRUE(untilLive(kTeacher));
    EXPECT_TRUE(level->tracks[kTeacher].isWaiting) << "the teacher's bubble starts no waiting";
    // More than three times the 61 ticks that moved layla1 up a step, and the teacher's mood has
    // not changed.
    ticks(200);
    EXPECT_EQ(label("mam"), "normal");

    // A wrong drop costs two frames for each track that waits with a place, none for her.
    level->post(kFriend, "wantB");
    ASSERT_TRUE(untilLive(kFriend));
    ASSERT_FALSE(level->tracks[kHeroine].isWaiting);
    // Set after the long wait, so that just the wrong drop is measured: heroine and classmate cost
    // two frames each, which takes 50 to 46.
    level->setBar(50);
    press(kToyX, kToyY);
    press(kEmptyX, kEmptyY);
    EXPECT_EQ(bar(), 46);
    EXPECT_EQ(label("mam"), "normal");
}

// The index is read back from the shared sound controller and not from the level, which shows that
// the request arrived there.
TEST_F(Departures, MusicChangesInsideALevelGoThroughTheSoundService) {
    start();
    level->playMusic(SC::MUSIC_INGAME2);
    EXPECT_EQ(shell::MainClass::soundController->currentMusicIndex(), SC::MUSIC_INGAME2);
}

}  // namespace
}  // namespace leveltest
