// A small level built in code for the machinery's tests: two tracks, one item, one exempt
// item, one figure, a hit area, and the instances every level holds.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/common/Level.h"
#include "levels/common/SceneClips.h"
#include "platform/headless/RecordingAudio.h"
#include "runtime/ClipDef.h"
#include "runtime/Graphic.h"
#include "runtime/Library.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"
#include "shell/MainClass.h"
#include "sound/SoundController.h"

namespace leveltest {

using SC = sound::SoundController;

// The rectangle is centred on the origin, so a clip that holds it is hit around the point where
// the clip is placed: box(40, 40) on a clip at (100, 100) covers 80 to 120 on both axes.
inline runtime::GraphicPtr box(double w, double h) {
    auto g = std::make_shared<runtime::Graphic>();
    runtime::ShapeElement e;
    using Op = runtime::PathCommand::Op;
    e.path = {{Op::Move, {{-w / 2, -h / 2}}}, {Op::Line, {{w / 2, -h / 2}}}, {Op::Line, {{w / 2, h / 2}}},
              {Op::Line, {{-w / 2, h / 2}}}, {Op::Close, {}}};
    e.fill.kind = runtime::Paint::Kind::Solid;
    e.fill.color = {200, 80, 40, 255};
    g->elements.push_back(std::move(e));
    g->finalise();
    return g;
}

// Builds a ClipDef by chaining: each step adds to `d` and returns the same Def, and the chain ends
// in `.d`, which goes to addClip. The frame count is fixed in the constructor because the
// placement steps copy it into lastFrame, so no child leaves before the clip's last frame.
struct Def {
    runtime::ClipDef d;
    Def(std::string name, int frames) {
        d.className = std::move(name);
        d.totalFrames = frames;
    }
    // The position in the list gives the frame, counted from 1: {"blank", "toyLbl", "spotLbl"}
    // puts blank on frame 1 and spotLbl on frame 3. A second call would start again at frame 1, on
    // top of the labels already there.
    Def& labels(const std::vector<std::string>& names) {
        for (std::size_t i = 0; i < names.size(); ++i) d.labels.push_back({names[i], static_cast<int>(i) + 1});
        return *this;
    }
    // For a label that doesn't follow list order: label("canAct", 3) leaves frames 1 and 2 of a
    // bubble without one.
    Def& label(std::string n, int frame) {
        d.labels.push_back({std::move(n), frame});
        return *this;
    }
    Def& clip(std::string name, std::string cls, double x = 0, double y = 0) {
        runtime::Placement p;
        p.kind = runtime::Placement::Kind::Clip;
        p.name = std::move(name);
        p.className = std::move(cls);
        p.lastFrame = d.totalFrames;
        p.base.x = x;
        p.base.y = y;
        d.placements.push_back(std::move(p));
        return *this;
    }
    // The art gets no instance name, so it can't be looked up by name as the clips and texts can.
    Def& shape(double w, double h) {
        runtime::Placement p;
        p.kind = runtime::Placement::Kind::Shape;
        p.graphic = box(w, h);
        p.lastFrame = d.totalFrames;
        d.placements.push_back(std::move(p));
        return *this;
    }
    // The instances every level holds, on top of the scene (classes of addMachineryClasses).
    Def& machinery() {
        // Bar is built with 100 frames, and bar() reads its level from the frame on which gameBar
        // stands.
        return clip("gameBar", "Bar")
            .clip("soundPannel", "Box", 780, 20)
            .clip("btnPause", "Btn", 30, 30)
            .clip("levelUp", "Panel")
            .clip("bigHand", "Box")
            .text("scoreText", 500, 440)
            .text("txtTime", 650, 440);
    }
    Def& text(std::string name, double x = 0, double y = 0) {
        runtime::Placement p;
        p.kind = runtime::Placement::Kind::Text;
        p.name = std::move(name);
        p.base.x = x;
        p.base.y = y;
        p.lastFrame = d.totalFrames;
        d.placements.push_back(std::move(p));
        return *this;
    }
};

// The order matters, because labels() turns it into frame numbers: normal is frame 1, blank frame
// 11 and endLaugh frame 16. Place is made with exactly 16 frames, so a mood added here needs a
// frame added there too.
inline const std::vector<std::string> kMoods = {"normal",  "watch",   "tense",      "sobbing",   "crying",
                                                "normal1", "watch1",  "tense1",     "sobbing1",  "crying1",
                                                "blank",   "ExpNormalX", "ExpTenseX", "ExpSobbingX", "laugh",
                                                "endLaugh"};

// Track 0 the heroine on `baby`, track 1 dad on `dad`.
class TestLevel final : public levels::Level {
public:
    // The table is tied together by strings. Each request is also a label of the Hint clip, each
    // hint a label of Hand, and each carried name is either a label of Drag (toy, gadget) or a
    // clip of its own (Dbaby). A name changed here must change in LevelFixture::SetUp as well.
    TestLevel(const runtime::ClipDef& def, runtime::Player& player) : Level(def, player) {
        using namespace levels;
        LevelTable& t = table_;
        t.number = 1;
        TrackConfig heroine;
        heroine.bubble = "bubble";
        // Matches by part of the name: the Hint label ThinkC fits, wantToy does not.
        heroine.exempt = {containing("Think")};
        heroine.ladder = heroineLadder();
        heroine.snapBack = heroineSnapBack();
        TrackConfig dad;
        dad.bubble = "bubble1";
        dad.ladder = {step("normal", "tense")};
        dad.snapBack = {step("normal", "tense")};
        t.tracks = {heroine, dad};
        t.stoppers = {heroineStopper(0, true)};
        // The end is reached when baby shows endLaugh. Both lambdas work on the level they are
        // handed and capture nothing, so the table holds no pointer to this object.
        HappyCase end;
        end.holds = [](const Level& l) { return l.showing("baby", "endLaugh"); };
        end.action = [](Level& l) { l.lastLaugh(); };
        t.happyCases = {end};
        // Only the gadget is listed and the toy is not, so the scene has one carried item on each
        // side of the rule.
        t.noSnapBack = {"gadget"};
        t.figures = {"Dbaby"};
        t.pickItems = {"toy"};
        Answer toy;
        toy.request = "wantToy";
        toy.place = "baby";
        toy.form = Answer::Form::Carry;
        toy.carried = "toy";
        toy.dropOn = "hitSpot";
        toy.liveHint = "toyLbl";
        toy.liveHintIfCarried = "spotLbl";
        toy.pickHint = "spotLbl";
        toy.glideHint = "toyLbl";
        // The clip pressed and the thing carried have different names here: the press goes to
        // gadgetBox, while "gadget" is the Drag frame shown on the way.
        Answer gadget;
        gadget.request = "wantGadget";
        gadget.place = "baby";
        gadget.form = Answer::Form::TapCarry;
        gadget.press = "gadgetBox";
        gadget.carried = "gadget";
        gadget.dropOn = "hitSpot";
        gadget.pickHint = "spotLbl";
        // Here the carried thing is the separate clip Dbaby, not a frame of dragMc. It is listed
        // in t.figures and starts at x = -300, off the left side of the stage.
        Answer carryMe;
        carryMe.request = "carryMe";
        carryMe.place = "baby";
        carryMe.form = Answer::Form::Figure;
        carryMe.press = "baby";
        carryMe.carried = "Dbaby";
        carryMe.dropOn = "hitSpot";
        // After the drop, track 0 is pointed at baby again and baby is shown in its normal mood.
        carryMe.reaction = [](Level& l) { l.setCurrent(0, "baby"), l.show("baby", "normal"); };
        // The one answer on track 1, so its request belongs to bubble1. It names nothing to carry
        // and no place to drop on, since the press on dad is the whole answer.
        Answer dadTap;
        dadTap.track = 1;
        dadTap.request = "wantTap";
        dadTap.place = "dad";
        dadTap.form = Answer::Form::Tap;
        dadTap.press = "dad";
        t.answers = {toy, gadget, carryMe, dadTap};
        // The flag is true in the entries whose names begin with stop, and false in the others, so
        // sob and stopSob share one sound and differ only in the flag.
        t.effects = {{"sob", {SC::SOUND_SOB, false}},     {"stopSob", {SC::SOUND_SOB, true}},
                     {"watch", {SC::SOUND_WATCH, false}}, {"click", {SC::SOUND_CLICK, false}},
                     {"tense", {SC::SOUND_TENSED, false}}, {"cry", {SC::SOUND_CRY, false}},
                     {"stopCry", {SC::SOUND_CRY, true}},   {"drop", {SC::SOUND_DROP, false}},
                     {"stopLaugh", {SC::SOUND_LAUGH, true}}};
        t.placeClips = {"baby", "dad"};
        t.hitAreas = {"hitSpot"};
        addFrameScript(1, [this] { stop(); });
        setScreen();
    }

    // Stays -1 until callEndLevel runs, so a test can tell a level still going from one that ended
    // with result 0.
    int ended = -1;
    int pauses = 0;

protected:
    void initScene() override {
        setCurrent(0, "baby");
        setCurrent(1, "dad");
        show("baby", "normal");
        show("dad", "normal");
        show("dragMc", "blank");
        // With mouse children off, a press on the art reports the clip itself as its target, not
        // something inside it. The null check lets a scene leave one of these clips out.
        for (const char* o : {"toy", "gadgetBox", "baby", "dad"})
            if (auto* c = clip(o)) c->setMouseChildren(false);
    }
    // The first request is fixed, so every test starts with the toy wanted on track 0, with no
    // random choice involved.
    void decideFirstAction() override { post(0, "wantToy"); }
    [[nodiscard]] bool hosted() const override { return true; }
    void callEndLevel(int result) override { ended = result; }
    void callPauseGame() override { ++pauses; }
};

// What every level fixture has: the library with the machinery's shell classes, a player,
// a sound service over recording audio, the level hosted as Container hosts it (press,
// tick, move and out forwarded) and the ways to drive and read it.
class SceneFixture : public ::testing::Test {
protected:
    // The bar, buttons, level-up panel (with its frame scripts) and a plain box.
    void addMachineryClasses() {
        lib.addClip(Def("Bar", 100).d);
        lib.addClip(Def("Btn", 2).shape(40, 40).d);
        lib.addClip(Def("Smiley", 3).d);
        lib.addClip(Def("ScoreBox", 1).text("levelScore").text("bonusScore").clip("mySmiley", "Smiley").d);
        lib.addClip(Def("Panel", 6).clip("scoreBox", "ScoreBox", 300, 200).clip("btnNext", "Btn", 400, 400).d);
        lib.addClip(Def("Box", 1).shape(40, 40).d);
        // The panel waits on frame 1 until something plays it, then runs on and halts at frame 6
        // instead of looping back.
        levels::registerScene(lib, "Panel", [](levels::SceneClip& c) {
            c.on(1, [&c] { c.stop(); });
            c.on(6, [&c] { c.stop(); });
        });
    }
    void startSoundAndPlayer() {
        for (const auto& e : SC::soundTable()) lib.addSound({std::string(e.asset), "/none/" + std::string(e.asset)});
        for (const auto& e : SC::musicTable()) lib.addSound({std::string(e.asset), "/none/" + std::string(e.asset)});
        // The paths registered above lie under /none/ and lead to no files, so the check for files
        // has to be off before anything plays.
        audio.setCheckFiles(false);
        audio.setDefaultLength(platform::RecordingAudio::kEndless);
        // The controller is a static that refers to this fixture's audio and library, which is why
        // TearDown has to clear it before they go.
        shell::MainClass::soundController = std::make_shared<SC>(audio, lib);
        player = std::make_unique<runtime::Player>(lib, random);
    }
    // The order counts: the level is on the stage and on frame 1 when init runs, and the listeners
    // come last, so no event reaches it half set up. The level must already be owned by a
    // shared_ptr, or shared_from_this fails.
    void host(levels::Level& l) {
        hosted = &l;
        player->stage().addChild(l.shared_from_this());
        l.gotoAndStop(1);
        l.init();
        using runtime::EventType;
        l.addEventListener(EventType::MouseDown, this, [&l](runtime::Event& e) { l.onDown(e); });
        l.addEventListener(EventType::EnterFrame, this, [&l](runtime::Event& e) { l.onEnter(e); });
        l.addEventListener(EventType::MouseMove, this, [&l](runtime::Event& e) { l.onMove(e); });
        l.addEventListener(EventType::MouseOut, this, [&l](runtime::Event& e) { l.onOut(e); });
    }
    // Taken down in reverse of the setup: the level goes before the player that made it, and the
    // static controller before the audio and library it refers to. The class fields are reset
    // last, so nothing carries over to the next test.
    void TearDown() override {
        hosted = nullptr;
        dropLevel();
        player.reset();
        shell::MainClass::soundController.reset();
        shell::MainClass::resetClassFields();
    }
    virtual void dropLevel() = 0;

    // Audio time moves with the frames, 40 for each tick, so ticks(25) advances it by 1000.
    void ticks(int n) {
        for (int i = 0; i < n; ++i) {
            player->tick();
            audio.advance(40);
        }
    }
    // The move comes first so that the level knows where the pointer is before it goes down. No
    // tick passes between the three calls.
    void press(double x, double y) {
        player->pointerMove(x, y);
        player->pointerDown(x, y);
        player->pointerUp(x, y);
    }
    // Ticks until the track's request is live (at most `limit` ticks).
    bool untilLive(int track, int limit = 200) {
        // The state is read before each tick, so a request that is already live costs no ticks;
        // the read after the loop catches one that turns live on the very last tick.
        for (int i = 0; i < limit && !hosted->live(track); ++i) ticks(1);
        return hosted->live(track);
    }
    // Counts every play since the fixture was set up, so a test compares it with an earlier count.
    // `sound` is used as an index into the table without a range check.
    int plays(int sound) const {
        return static_cast<int>(audio.playsOf(std::string(SC::soundTable()[static_cast<std::size_t>(sound)].asset)).size());
    }
    bool sounding(int sound) const {
        const std::string name(SC::soundTable()[static_cast<std::size_t>(sound)].asset);
        for (const auto& p : audio.playing())
            if (p == name) return true;
        return false;
    }
    int bar() const { return hosted->clip("gameBar")->currentFrame(); }
    std::string label(const std::string& path) const { return hosted->labelOf(path); }

    runtime::Library lib;
    runtime::SeededRandom random{7};
    platform::RecordingAudio audio;
    std::unique_ptr<runtime::Player> player;
    levels::Level* hosted = nullptr;
};

// The test scene above, hosted.
class LevelFixture : public SceneFixture {
protected:
    // Each pair is both where a clip is placed and where a test presses to hit it. The empty point
    // (300, 420) lies on the room alone: the nearest boxes end at x = 220 (gadget) and begin at x
    // = 380 (the panel's button).
    static constexpr double kToyX = 100, kToyY = 100, kSpotX = 400, kSpotY = 100, kGadgetX = 200, kGadgetY = 300,
                            kBabyX = 600, kBabyY = 300, kDadX = 700, kDadY = 100, kEmptyX = 300, kEmptyY = 420;

    void SetUp() override {
        shell::MainClass::resetClassFields();
        lib.addClip(Def("Place", 16).labels(kMoods).shape(60, 60).d);
        lib.addClip(Def("Hint", 5).labels({"wantToy", "wantGadget", "carryMe", "ThinkC", "wantTap"}).d);
        lib.addClip(Def("Bubble", 3).label("canAct", 3).clip("hint", "Hint").d);
        lib.addClip(Def("Bubble1", 3).label("canAct", 3).clip("hint", "Hint").d);
        lib.addClip(Def("Hand", 3).labels({"blank", "toyLbl", "spotLbl"}).d);
        lib.addClip(Def("Drag", 3).labels({"toy", "gadget", "blank"}).shape(20, 20).d);
        addMachineryClasses();
        // The room is centred on the level's origin, so 1600 by 960 reaches from -800 to 800 and
        // from -480 to 480; the quarter right of and below the origin is the part that takes the
        // presses.
        lib.addClip(Def("TestLevel", 1)
                        .shape(1600, 960)  // the room: every press lands in the level
                        .clip("baby", "Place", kBabyX, kBabyY)
                        .clip("dad", "Place", kDadX, kDadY)
                        .clip("toy", "Box", kToyX, kToyY)
                        .clip("gadgetBox", "Box", kGadgetX, kGadgetY)
                        .clip("hitSpot", "Box", kSpotX, kSpotY)
                        .clip("bubble", "Bubble")
                        .clip("bubble1", "Bubble1")
                        .clip("hand1", "Hand")
                        .clip("dragMc", "Drag", -300, 0)
                        .clip("Dbaby", "Box", -300, 0)
                        .machinery()
                        .d);
        // The behaviour is registered by class name together with a track number, so the two
        // bubbles need two classes though they are built alike. The numbers match the order of
        // t.tracks.
        levels::registerBubble(lib, "Bubble", 0);
        levels::registerBubble(lib, "Bubble1", 1);
        startSoundAndPlayer();
        level = player->make<TestLevel>("TestLevel");
        host(*level);
    }
    void dropLevel() override { level.reset(); }

    std::shared_ptr<TestLevel> level;
};

}  // namespace leveltest
