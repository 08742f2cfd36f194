// The replay interpreter in-process: targets by name and point, outcomes with line numbers,
// state checks, includes, shots and determinism, against the fixture scene:
//   panel, levelUp: a Panel with btnNext at (120,110) and (520,110), 100x50 each
//   hidden: a Panel that is not visible; box.inner.deep: a Button at (110,310)
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "TestScene.h"
#include "replay/Script.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/DisplayPath.h"
#include "runtime/Library.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"

namespace {

using replay::Outcome;
using testscene::data;

// Binary mode keeps the bytes as they are, which the PNG comparison needs. A file that cannot be
// opened gives an empty string, not an error, so a caller must rule that out before comparing two
// results.
std::string readAll(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One session serves a whole test: the first use opens it, and later run() calls go on with the
// same game, tick count and recorder. Messages and output pile up in err and out until a test
// clears them.
class ReplayScene : public ::testing::Test {
protected:
    replay::Options options() const {
        replay::Options o;
        o.assetDir = data("scene");
        o.outDir = scratch.path();
        // This name is the prefix of messages about the main script, as in "t:4: ".
        o.scriptName = "t";
        o.scriptFile = scriptFile;
        return o;
    }
    // Opening waits for the first call, so that a test or a derived SetUp() can set scriptFile
    // first. options() is read at that moment; a scriptFile set later would come too late for this
    // session.
    replay::Session& session() {
        if (!session_) {
            session_ = std::make_unique<replay::Session>(options(), testscene::recordingSetup(rec), out, err);
            // EXPECT and not ASSERT, since gtest's fatal checks return without a value and this
            // function must return a reference.
            EXPECT_EQ(session_->open(), Outcome::Ok) << err.str();
        }
        return *session_;
    }
    // Each call counts its lines from 1 again, while the game keeps the state the previous call
    // left.
    Outcome run(const std::string& script) {
        std::istringstream in(script);
        return session().run(in);
    }
    nlohmann::json state() { return session().game().state(); }
    // Gives null both when nothing matches and when several objects do; the error text that tells
    // the two apart is dropped.
    runtime::DisplayObject* shown(const std::string& path) {
        return runtime::findShown(session().game().player().stage(), path).object;
    }

    testscene::ScratchDir scratch;
    std::filesystem::path scriptFile;
    std::shared_ptr<testscene::Recorder> rec = std::make_shared<testscene::Recorder>();
    std::ostringstream out, err;
    // Last on purpose: the session writes to out and err and is destroyed before them.
    std::unique_ptr<replay::Session> session_;
};

struct Aim {
    const char* command;
    // Just the last two names are kept, so both "box.deep" and "box.inner.deep" are heard as
    // "inner.deep".
    const char* hit;  // parent.name of the clicked object
};
std::ostream& operator<<(std::ostream& os, const Aim& a) { return os << '"' << a.command << '"'; }

class ReplayAim : public ReplayScene, public ::testing::WithParamInterface<Aim> {};

// The recorder tells which object really got the click. levelUp.btnNext starts at (520,110) and is
// 100x50, so its centre is (520+50, 110+25) = (570,135), the same point one case gives as numbers.
// The point (121.5,111) lies just inside the top left corner of panel.btnNext and shows that
// fractions are taken.
TEST_P(ReplayAim, ClicksTheCentreOfTheNamedObjectOrThePoint) {
    ASSERT_EQ(run(GetParam().command), Outcome::Ok) << err.str();
    // The whole array is compared, so a second click, or one on another object as well, fails too.
    EXPECT_EQ(state()["heard"]["clicks"], nlohmann::json::array({GetParam().hit}));
}

INSTANTIATE_TEST_SUITE_P(Targets, ReplayAim,
                         ::testing::Values(Aim{"click levelUp.btnNext", "levelUp.btnNext"},
                                           Aim{"click panel.btnNext", "panel.btnNext"},
                                           Aim{"click box.deep", "inner.deep"},  // below direct children
                                           Aim{"click box.inner.deep", "inner.deep"},
                                           Aim{"click 570 135", "levelUp.btnNext"},
                                           Aim{"click 121.5 111", "panel.btnNext"}));

struct BadAim {
    const char* target;
    // A part of the message, searched for anywhere in err.
    const char* says;
};
std::ostream& operator<<(std::ostream& os, const BadAim& a) { return os << '"' << a.target << '"'; }

class ReplayBadAim : public ReplayScene, public ::testing::WithParamInterface<BadAim> {};

TEST_P(ReplayBadAim, IsAScriptErrorOnItsLine) {
    EXPECT_EQ(run(std::string("tick 1\n\n# aim\nclick ") + GetParam().target + "\ntick 1\n"), Outcome::BadScript);
    EXPECT_NE(err.str().find("t:4: "), std::string::npos) << err.str();
    EXPECT_NE(err.str().find(GetParam().says), std::string::npos) << err.str();
    EXPECT_TRUE(rec->clicks.empty());
    EXPECT_EQ(state()["tick"], 1) << "the script stops at the bad line";
}

INSTANTIATE_TEST_SUITE_P(Targets, ReplayBadAim,
                         ::testing::Values(BadAim{"btnNext", "2 shown objects named \"btnNext\""},  // hidden one not counted
                                           BadAim{"nothing", "no shown object named \"nothing\""},
                                           BadAim{"hidden", "no shown object named \"hidden\""},
                                           BadAim{"hidden.btnNext", "\"hidden\""},
                                           BadAim{"panel.deep", "no shown object named \"deep\" below \"panel\""},
                                           BadAim{"levelUp..btnNext", "empty name"},
                                           BadAim{"1 2 3", "expected \"X Y\""},
                                           BadAim{"1 y", "expected \"X Y\""},
                                           // Numbers to the parser, but no place on the stage.
                                           BadAim{"nan nan", "X and Y must be finite numbers, got \"nan nan\""},
                                           BadAim{"inf -inf", "X and Y must be finite numbers, got \"inf -inf\""},
                                           BadAim{"120 NaN", "must be finite"},
                                           BadAim{"-infinity 110", "must be finite"}));

// Every pointer command aims the same way.
TEST_F(ReplayScene, NoPointerCommandTakesANonFinitePoint) {
    // One coordinate that is not finite is enough to refuse the point, whichever of the two it is.
    for (const char* line : {"press nan nan", "release 1 inf", "move -inf 0", "click inf -inf"}) {
        // Without this, the message of an earlier round would satisfy the search below. The round
        // after it also shows that a session goes on working after a bad script.
        err.str("");
        EXPECT_EQ(run(std::string(line) + "\n"), Outcome::BadScript) << line;
        EXPECT_NE(err.str().find("t:1: X and Y must be finite numbers"), std::string::npos) << err.str();
    }
    EXPECT_TRUE(rec->clicks.empty());
}

// A lookup goes by the tree as it is at that moment. Hiding levelUp leaves one shown btnNext, so
// the bare name that was ambiguous before now finds the one in panel.
TEST_F(ReplayScene, NamesFollowVisibilityAsTheGameChangesIt) {
    runtime::DisplayObject* const levelUp = shown("levelUp");
    ASSERT_NE(levelUp, nullptr);
    EXPECT_EQ(shown("btnNext"), nullptr) << "two are shown";
    levelUp->setVisible(false);
    EXPECT_EQ(shown("levelUp.btnNext"), nullptr);
    EXPECT_EQ(shown("btnNext"), shown("panel.btnNext"));
    auto* hidden = shown("hidden");
    EXPECT_EQ(hidden, nullptr);
    // findShown() cannot reach a hidden object, so the test goes up from panel to the common
    // parent and takes the child by name, which works whether it is visible or not.
    runtime::findShown(session().game().player().stage(), "panel").object->parent()->getChildByName("hidden")->setVisible(true);
    EXPECT_NE(shown("hidden.btnNext"), nullptr);
    // A named object taken off the stage is not found.
    auto& root = *session().game().root();
    root.removeChild(*root.getChildByName("box"));
    EXPECT_EQ(shown("box.deep"), nullptr);
}

// The search rule on a tree of plain sprites, every one shown but `hidden`:
//   menu.BtnAdd.BtnAdd; left.twin, right.twin; hidden.ghost, room.corner.ghost;
//   level.mia, level.mia1.mia, level.shelf.cup, level.shelf.lid, level.cart.lid, level.cart.tray.cup
struct PathCase {
    const char* path;
    // Kept apart from `path` so that the expected object is found by the strict childAt() and not
    // by the search under test.
    const char* object;  // the strict path from the stage of what it finds; "" for none
    const char* says;    // the error when nothing is found
};
std::ostream& operator<<(std::ostream& os, const PathCase& c) { return os << '"' << c.path << '"'; }

// These cases need no assets and no session: the tree is built by hand on the stage of a bare
// Player.
class ReplayPathRule : public ::testing::TestWithParam<PathCase> {
protected:
    ReplayPathRule() {
        for (const char* path : {"menu.BtnAdd.BtnAdd", "left.twin", "right.twin", "hidden.ghost", "room.corner.ghost",
                                 "level.mia", "level.mia1.mia", "level.shelf.cup", "level.shelf.lid", "level.cart.lid",
                                 "level.cart.tray.cup"})
            add(path);
        // Hiding the parent is enough to take hidden.ghost out of the search, though the ghost
        // itself stays visible. That leaves room.corner.ghost, one level deeper, as the match for
        // "ghost".
        runtime::childAt(player.stage(), "hidden")->setVisible(false);
    }
    // Walks down the path and makes a sprite just where a name is missing, so paths with a common
    // start share their parents. After "level.mia", adding "level.mia1.mia" reuses level, then
    // creates mia1 and a second mia inside it.
    void add(std::string_view path) {
        runtime::DisplayObjectContainer* at = &player.stage();
        for (const std::string_view name : runtime::splitPath(path)) {
            auto* next = dynamic_cast<runtime::DisplayObjectContainer*>(runtime::childAt(*at, name));
            if (!next) {
                auto sprite = std::make_shared<runtime::Sprite>(player);
                sprite->setName(std::string(name));
                // Take the raw pointer before the move below, which gives the shared pointer away.
                // The parent then keeps the sprite alive.
                next = sprite.get();
                at->addChild(std::move(sprite));
            }
            at = next;
        }
    }
    // The player is built from the library and the random source, so both must be declared before
    // it.
    runtime::Library library;
    runtime::SeededRandom random{1};
    runtime::Player player{library, random};
};

TEST_P(ReplayPathRule, FindsTheNearestShownObjectOfEachName) {
    const runtime::ShownLookup found = runtime::findShown(player.stage(), GetParam().path);
    if (*GetParam().object) {
        // Resolved name by name from the stage. If the fixture lacked the object this would be
        // null, and a failed search would then look right; the ASSERT rules that out.
        runtime::DisplayObject* const want = runtime::childAt(player.stage(), GetParam().object);
        ASSERT_NE(want, nullptr) << "the fixture lacks " << GetParam().object;
        EXPECT_EQ(found.object, want) << found.error;
        EXPECT_EQ(found.error, "");
    } else {
        EXPECT_EQ(found.object, nullptr);
        // The whole message is compared here, not a part of it, so its wording and the scope it
        // names are fixed by the table.
        EXPECT_EQ(found.error, GetParam().says);
    }
}

// Depth decides between objects of one name. Below level, shelf.cup is two levels down and
// cart.tray.cup three, so "level.cup" finds the first. Both shelf.lid and cart.lid are two levels
// down, so "level.lid" is refused as ambiguous. Each further name is searched below the object
// found for the one before, which is why "cart.cup" reaches the other cup and "level.twin" finds
// nothing.
INSTANTIATE_TEST_SUITE_P(
    Paths, ReplayPathRule,
    ::testing::Values(PathCase{"BtnAdd", "menu.BtnAdd", ""},               // the shallowest of the name
                      PathCase{"BtnAdd.BtnAdd", "menu.BtnAdd.BtnAdd", ""},  // then its direct child
                      PathCase{"mia", "level.mia", ""},
                      PathCase{"level.mia", "level.mia", ""},               // not mia1.mia, one deeper
                      PathCase{"mia1.mia", "level.mia1.mia", ""},
                      PathCase{"cup", "level.shelf.cup", ""},
                      PathCase{"level.cup", "level.shelf.cup", ""},         // no direct child: the shallowest below
                      PathCase{"cart.cup", "level.cart.tray.cup", ""},
                      PathCase{"left.twin", "left.twin", ""},
                      PathCase{"ghost", "room.corner.ghost", ""},           // the nearer one is hidden
                      PathCase{"twin", "", "2 shown objects named \"twin\" on the stage"},
                      PathCase{"level.lid", "", "2 shown objects named \"lid\" below \"level\""},
                      PathCase{"hidden.ghost", "", "no shown object named \"hidden\" on the stage"},
                      PathCase{"level.twin", "", "no shown object named \"twin\" below \"level\""},
                      PathCase{"cup.x", "", "no shown object named \"x\" below \"cup\""},
                      PathCase{"level..mia", "", "empty name in \"level..mia\""}));

struct Case {
    const char* script;
    Outcome outcome;
    const char* says;  // in the messages; "" when nothing is said
};
// gtest prints a std::string quoted and with its line breaks escaped, so a script of several lines
// stays on one line in the test's output.
std::ostream& operator<<(std::ostream& os, const Case& c) { return os << ::testing::PrintToString(std::string(c.script)); }

class ReplayOutcome : public ReplayScene, public ::testing::WithParamInterface<Case> {};

// An empty `says` is a demand too: err must then stay empty, so a script that passes may not print
// a warning.
TEST_P(ReplayOutcome, EndsWithTheRightOutcomeAndMessage) {
    EXPECT_EQ(run(GetParam().script), GetParam().outcome) << err.str();
    if (*GetParam().says) EXPECT_NE(err.str().find(GetParam().says), std::string::npos) << err.str();
    else EXPECT_EQ(err.str(), "");
}

// Failed means that a check did not hold, BadScript that a line could not be carried out. `until`
// tests for equality: after "tick 3", "until tick 2 5" never meets 2, uses up its 5 ticks and
// reports 3 + 5 = 8. A last number is the limit and not part of the value, so "until label hello
// world 0" compares "hello world" and may run no tick. Numbers may differ by rounding:
// 2.0000000000001 passes for 2, and 2.001 does not.
INSTANTIATE_TEST_SUITE_P(
    Scripts, ReplayOutcome,
    ::testing::Values(
        Case{"tick 2\nexpect tick 2\n", Outcome::Ok, ""},
        Case{"  # comment\n\n\t\ntick 2  \r\n", Outcome::Ok, ""},
        Case{"tick 2\nexpect tick 3\n", Outcome::Failed, "t:2: expect tick 3: found 2"},
        Case{"expect nosuch.key 1\n", Outcome::Failed, "t:1: expect nosuch.key 1: found nothing"},
        Case{"expect tick \"0\"\n", Outcome::Failed, "found 0"},  // a string is not a number
        Case{"tick 2\nexpect tick 2.0000000000001\n", Outcome::Ok, ""},  // numbers within rounding
        Case{"tick 2\nexpect tick 2.001\n", Outcome::Failed, "found 2"},
        Case{"expect exited false\nexpect cursor {\"hand\": false, \"visible\": true}\n", Outcome::Ok, ""},
        Case{"expect label hello world\nexpect label \"hello world\"\n", Outcome::Ok, ""},
        Case{"expect list.1 5\nexpect list.2.x true\nexpect list [4,5,{\"x\":true}]\n", Outcome::Ok, ""},
        Case{"expect list.3 5\n", Outcome::Failed, "t:1:"},
        Case{"expect list.x 5\n", Outcome::Failed, "t:1:"},
        Case{"until tick 10\nexpect tick 10\n", Outcome::Ok, ""},
        Case{"tick 3\nuntil tick 2 5\n", Outcome::Failed, "t:2: until tick 2: still 8 after 5 ticks"},
        Case{"until label hello world 0\n", Outcome::Ok, ""},
        Case{"tick 2\n# x\n\njump 3\n", Outcome::BadScript, "t:4: unknown command \"jump\""},
        Case{"tick\n", Outcome::BadScript, "t:1: tick needs a count"},
        Case{"tick -1\n", Outcome::BadScript, "t:1:"},
        Case{"tick 1\ntick 2x\n", Outcome::BadScript, "t:2:"},
        Case{"expect tick\n", Outcome::BadScript, "t:1: expect needs a KEY and a VALUE"},
        Case{"until\n", Outcome::BadScript, "t:1:"},
        Case{"leave now\n", Outcome::BadScript, "t:1: \"leave\" takes no arguments"},
        Case{"state 1\n", Outcome::BadScript, "t:1:"},
        Case{"shot\n", Outcome::BadScript, "t:1: shot needs a file name"},
        Case{"press\n", Outcome::BadScript, "t:1:"}));

// Include: the scripts beside the including one in the scratch folder.
struct IncludeCase {
    const char* script;  // of main.replay
    Outcome outcome;
    const char* says;    // in the messages; "" when nothing is said
    // The game's tick count after the run, which shows how far the main script and its includes
    // got before they stopped.
    int ticks;           // run in the end
};
std::ostream& operator<<(std::ostream& os, const IncludeCase& c) {
    return os << ::testing::PrintToString(std::string(c.script));
}

class ReplayInclude : public ReplayScene, public ::testing::WithParamInterface<IncludeCase> {
protected:
    // An include is looked up beside the file that names it: steps.replay finds more.replay in
    // sub, where main.replay has none. pong and ping include each other across two folders, so a
    // cycle has to be noticed although the paths are written differently.
    void SetUp() override {
        std::filesystem::create_directories(scratch.path() / "sub");
        write("sub/steps.replay", "tick 2\ninclude more.replay\n");  // beside steps.replay, not main.replay
        write("sub/more.replay", "tick 1\nstate\n");
        write("sub/bad.replay", "tick 1\n# x\nexpect tick 99\ntick 5\n");
        write("self.replay", "include self.replay\n");
        write("pong.replay", "tick 1\ninclude sub/ping.replay\n");
        write("sub/ping.replay", "include ../pong.replay\n");
        // Set before the test body makes the first session() call, which hands it over in the
        // options.
        scriptFile = scratch.path() / "main.replay";
        write("main.replay", GetParam().script);
    }
    // The temporary stream is closed at the end of the statement, so the text is on disk before a
    // script reads it. The folder must exist already.
    void write(const std::string& name, const std::string& text) { std::ofstream(scratch.path() / name) << text; }
};

// The main script comes in as a stream. The session knows which file it belongs to from scriptFile
// alone, and needs that to find its includes and to see when it includes itself.
TEST_P(ReplayInclude, RunsTheFileInPlace) {
    std::ifstream in(scriptFile);
    EXPECT_EQ(session().run(in), GetParam().outcome) << err.str();
    if (*GetParam().says) EXPECT_NE(err.str().find(GetParam().says), std::string::npos) << err.str();
    else EXPECT_EQ(err.str(), "");
    EXPECT_EQ(state()["tick"], GetParam().ticks);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, ReplayInclude,
    ::testing::Values(IncludeCase{"tick 1\ninclude sub/steps.replay\nexpect tick 4\n", Outcome::Ok, "", 4},
                      IncludeCase{"include sub/bad.replay\ntick 5\n", Outcome::Failed,
                                  "/sub/bad.replay:3: expect tick 99: found 1", 1},
                      IncludeCase{"tick 1\ninclude nothing.replay\n", Outcome::BadScript, "t:2: cannot read ", 1},
                      IncludeCase{"include\n", Outcome::BadScript, "t:1: include needs a file name", 0},
                      IncludeCase{"include self.replay\n", Outcome::BadScript, "/self.replay:1: include cycle", 0},
                      IncludeCase{"include pong.replay\n", Outcome::BadScript, "/sub/ping.replay:1: include cycle", 1},
                      IncludeCase{"tick 2\ninclude main.replay\n", Outcome::BadScript, "t:2: include cycle: t -> ", 2}));

// The include adds its 2 ticks to the 1 before it and prints at tick 3; the main script's own
// `state` then prints at tick 3 as well. Two lines and no third means that the include leaves no
// trace in the output.
TEST_F(ReplayScene, IncludedLinesPrintAsIfTheyStoodInTheScript) {
    std::ofstream(scratch.path() / "part.replay") << "tick 2\nstate\n";
    scriptFile = scratch.path() / "main.replay";
    ASSERT_EQ(run("tick 1\ninclude part.replay\nstate\n"), Outcome::Ok) << err.str();
    std::istringstream lines(out.str());
    std::string first, second, rest;
    ASSERT_TRUE(std::getline(lines, first));
    ASSERT_TRUE(std::getline(lines, second));
    EXPECT_FALSE(std::getline(lines, rest));
    EXPECT_EQ(nlohmann::json::parse(first)["tick"], 3);
    EXPECT_EQ(nlohmann::json::parse(second)["tick"], 3);
}

TEST_F(ReplayScene, StopsAtTheFirstLineThatDoesNotPass) {
    EXPECT_EQ(run("tick 1\nexpect tick 5\ntick 5\n"), Outcome::Failed);
    EXPECT_EQ(state()["tick"], 1);
}

// The second run starts at tick 4 and needs exactly the 5 ticks it is allowed, so the value must
// be checked once more after the last of them.
TEST_F(ReplayScene, UntilRunsNoMoreTicksThanNeeded) {
    ASSERT_EQ(run("tick 4\nuntil tick 4\n"), Outcome::Ok);
    EXPECT_EQ(state()["tick"], 4) << "already true: no tick";
    ASSERT_EQ(run("until tick 9 5\n"), Outcome::Ok);
    EXPECT_EQ(state()["tick"], 9);
}

// No tick stands between the click and the second `state`, so a click has to reach the game while
// its own line runs.
TEST_F(ReplayScene, StatePrintsOneLineOfJson) {
    ASSERT_EQ(run("tick 3\nstate\nclick levelUp.btnNext\nstate\n"), Outcome::Ok);
    std::istringstream lines(out.str());
    std::string first, second, rest;
    ASSERT_TRUE(std::getline(lines, first));
    ASSERT_TRUE(std::getline(lines, second));
    EXPECT_FALSE(std::getline(lines, rest));
    const auto a = nlohmann::json::parse(first);
    EXPECT_EQ(a["tick"], 3);
    EXPECT_EQ(a["exited"], false);
    EXPECT_EQ(a["heard"]["clicks"].size(), 0u);
    EXPECT_EQ(nlohmann::json::parse(second)["heard"]["clicks"], nlohmann::json::array({"levelUp.btnNext"}));
}

// The button may stay down over several ticks and still click. In the second script the release
// lands on another button, so the count stays at 1.
TEST_F(ReplayScene, PressAndReleaseApartClickOnlyOnTheSameObject) {
    ASSERT_EQ(run("press panel.btnNext\ntick 2\nrelease panel.btnNext\n"), Outcome::Ok) << err.str();
    EXPECT_EQ(rec->clicks, std::vector<std::string>{"panel.btnNext"});
    ASSERT_EQ(run("press panel.btnNext\nrelease levelUp.btnNext\n"), Outcome::Ok) << err.str();
    EXPECT_EQ(rec->clicks.size(), 1u);
}

TEST_F(ReplayScene, DeviceCommandsReachTheStage) {
    ASSERT_EQ(run("deactivate\nactivate\n"), Outcome::Ok);
    EXPECT_EQ(rec->device, (std::vector<std::string>{"deactivate", "activate"}));
}

// The first script leaves the game at tick 1. The second adds one tick, and `back` then ends the
// game, so "tick 5" passes without effect and the count stays 2. `until` cannot reach its value
// any more and fails, with a message that mentions the exit.
TEST_F(ReplayScene, BackLeavesTheGameAtOnceUnlessTheGameTakesIt) {
    // The recorder is shared with the running game, so a change here works between two scripts of
    // one session.
    rec->takeBack = true;
    ASSERT_EQ(run("back\ntick 1\nexpect exited false\n"), Outcome::Ok) << err.str();
    rec->takeBack = false;
    ASSERT_EQ(run("tick 1\nback\nexpect exited true\ntick 5\nexpect tick 2\n"), Outcome::Ok)
        << err.str();
    EXPECT_EQ(rec->device, (std::vector<std::string>{"back", "back"}));
    EXPECT_EQ(run("until tick 10 20\n"), Outcome::Failed) << "no tick runs after the exit";
    EXPECT_NE(err.str().find("exited"), std::string::npos) << err.str();
}

TEST_F(ReplayScene, MovingOverAButtonShowsTheHand) {
    // shown() returns the base type, and the button mode belongs to Sprite.
    auto* button = dynamic_cast<runtime::Sprite*>(shown("levelUp.btnNext"));
    ASSERT_NE(button, nullptr);
    button->setButtonMode(true);
    // No tick stands between `move` and `expect`, so the hand must follow the pointer at once.
    ASSERT_EQ(run("move levelUp.btnNext\nexpect cursor.hand true\nmove 50 50\nexpect cursor.hand false\n"), Outcome::Ok)
        << err.str();
}

// The test makes no sub folder, so `shot` has to create it. The button pixels are centres:
// panel.btnNext starts at (120,110), so (170,135) is its middle. Its right edge is at 220, so at
// 230 the backdrop must show.
TEST_F(ReplayScene, ShotShowsTheStage) {
    ASSERT_EQ(run("tick 1\nshot sub/stage.png\n"), Outcome::Ok) << err.str();
    const testscene::Png png(scratch.path() / "sub" / "stage.png");
    ASSERT_TRUE(png.ok());
    EXPECT_EQ(png.width(), 800);
    EXPECT_EQ(png.height(), 480);
    EXPECT_EQ(png.rgb(50, 50), 0x3366ccu) << "backdrop";
    EXPECT_EQ(png.rgb(170, 135), 0xff0000u) << "panel.btnNext";
    EXPECT_EQ(png.rgb(570, 135), 0xff0000u) << "levelUp.btnNext";
    EXPECT_EQ(png.rgb(160, 335), 0xff0000u) << "box.inner.deep";
    EXPECT_EQ(png.rgb(370, 335), 0x3366ccu) << "the hidden panel is not drawn";
    EXPECT_EQ(png.rgb(230, 135), 0x3366ccu) << "right of the button";
}

// The object is hidden directly and no tick follows, so the picture must be drawn from the tree as
// it is now, not from an earlier frame.
TEST_F(ReplayScene, ShotFollowsTheGame) {
    shown("levelUp")->setVisible(false);
    ASSERT_EQ(run("shot a.png\n"), Outcome::Ok) << err.str();
    EXPECT_EQ(testscene::Png(scratch.path() / "a.png").rgb(570, 135), 0x3366ccu);
}

// The system would stop the name at the NUL and write "a" instead.
TEST_F(ReplayScene, AFileNameWithANulIsAScriptError) {
    // The lengths are given because a string made from the bare literal would end at the NUL.
    // "shot a" is 6 characters, the NUL 1 and ".png" 4, which makes 11; the include line comes to
    // 17 in the same way.
    for (const std::string& line : {std::string("shot a\0.png", 11), std::string("include a\0.replay", 17)}) {
        // Serves as bait for both commands: a shot cut short would overwrite it, and an include
        // cut short would run its 5 ticks.
        std::ofstream(scratch.path() / "a") << "tick 5\n";
        err.str("");
        EXPECT_EQ(run("tick 1\n" + line + "\ntick 1\n"), Outcome::BadScript);
        EXPECT_NE(err.str().find("t:2: a file name must not contain a NUL character"), std::string::npos) << err.str();
        EXPECT_EQ(readAll(scratch.path() / "a"), "tick 5\n") << "nothing written over \"a\"";
    }
    // One tick from each of the two rounds; the tick after the bad line does not run.
    EXPECT_EQ(state()["tick"], 2) << "nothing of \"a\" ran";
}

TEST_F(ReplayScene, LineNumbersPastTwoToTheThirtyFirstStayRight) {
    // runLine() takes the line number as given, so no huge script is needed. 5,000,000,000 does
    // not fit in 32 bits either and would come out as 705,032,704 if it were cut down on the way.
    EXPECT_EQ(session().runLine("jump", 5'000'000'000ULL), Outcome::BadScript);
    EXPECT_NE(err.str().find("t:5000000000: unknown command \"jump\""), std::string::npos) << err.str();
}

TEST_F(ReplayScene, ShotIntoAnUnwritablePlaceIsAnError) {
    // A plain file stands where the path needs a folder, so neither the folder nor the picture can
    // be made. This ends as BadScript and not as Failed, which is kept for checks that do not
    // hold.
    std::ofstream(scratch.path() / "file") << "x";
    EXPECT_EQ(run("shot file/inside.png\n"), Outcome::BadScript);
    EXPECT_NE(err.str().find("t:1: cannot write"), std::string::npos) << err.str();
}

TEST_F(ReplayScene, SameScriptAndSeedGiveTheSameOutput) {
    const std::string script = "tick 3\nstate\nclick levelUp.btnNext\nshot a.png\ntick 40\nstate\n";
    ASSERT_EQ(run(script), Outcome::Ok) << err.str();
    const std::string firstOut = out.str();
    const std::string firstPng = readAll(scratch.path() / "a.png");
    // readAll() also returns an empty string for a missing file, and two missing pictures would
    // compare equal.
    ASSERT_FALSE(firstPng.empty());

    // The second session gets its own folder, streams and recorder. With a shared recorder the
    // first run's click would show up in its state, and a shared folder would let it write over
    // the first picture.
    testscene::ScratchDir again;
    replay::Options o = options();
    o.outDir = again.path();
    std::ostringstream out2, err2;
    replay::Session second(o, testscene::recordingSetup(std::make_shared<testscene::Recorder>()), out2, err2);
    ASSERT_EQ(second.open(), Outcome::Ok);
    std::istringstream in(script);
    ASSERT_EQ(second.run(in), Outcome::Ok) << err2.str();
    EXPECT_EQ(out2.str(), firstOut);
    EXPECT_EQ(readAll(again.path() / "a.png"), firstPng);
}

// Both faults of the folder must show up after one open(). A session that failed to open stays
// usable to the extent that runLine() answers BadScript, though there is no game to run on.
TEST(ReplaySession, BrokenAssetsAreReportedWithTheFile) {
    replay::Options o;
    o.assetDir = data("broken");
    std::ostringstream out, err;
    replay::Session session(o, testscene::recordingSetup(std::make_shared<testscene::Recorder>()), out, err);
    EXPECT_EQ(session.open(), Outcome::BadScript);
    EXPECT_NE(err.str().find("scene.json"), std::string::npos) << err.str();
    EXPECT_NE(err.str().find("NoSuchToy"), std::string::npos) << err.str();
    EXPECT_EQ(session.runLine("tick 1", 1), Outcome::BadScript) << "nothing runs without a game";
}

// The shipped game needs its root class in several layers: a manifest without it says so
// once, at its index.
TEST(ReplaySession, AMissingRootClassIsOneLineNamingTheManifest) {
    replay::Options o;
    o.assetDir = data("nomain");
    std::ostringstream out, err;
    // No setup is passed, so the session checks the manifest against its own needs instead of the
    // recording setup's.
    replay::Session session(o, out, err);
    EXPECT_EQ(session.open(), Outcome::BadScript);
    std::istringstream lines(err.str());
    std::vector<std::string> mentions;
    // Collects each line that quotes the class name. Comparing the whole list then checks the
    // wording and the count together, so a second complaint about the same class fails the test.
    for (std::string line; std::getline(lines, line);)
        if (line.find("\"MainClass\"") != std::string::npos) mentions.push_back(line);
    EXPECT_EQ(mentions, std::vector<std::string>{"  nomain/library.json: class \"MainClass\" is missing"}) << err.str();
}

TEST(ReplayJson, DottedPathsIndexObjectsAndArrays) {
    // "level" holds both an array and a key that looks like an index, so the kind of value
    // reached, not the look of the name, has to decide how a digit is read.
    const auto doc = nlohmann::json::parse(R"({"level": {"tracks": [{"live": true}, {"live": false}], "0": "key"}, "n": 3})");
    // Compared with a JSON false on purpose: finding the value false is not the same as finding
    // nothing, which the EXPECT_FALSE lines below stand for.
    EXPECT_EQ(replay::jsonAt(doc, "level.tracks.1.live"), nlohmann::json(false));
    EXPECT_EQ(replay::jsonAt(doc, "level.0"), nlohmann::json("key")) << "a digit key of an object";
    EXPECT_EQ(replay::jsonAt(doc, "n"), nlohmann::json(3));
    // From here on nothing is found: index 2 is past the two tracks, a negative index does not
    // count from the end, a number has no members, and a trailing dot asks for an empty name.
    EXPECT_FALSE(replay::jsonAt(doc, "level.tracks.2"));
    EXPECT_FALSE(replay::jsonAt(doc, "level.tracks.-1"));
    EXPECT_FALSE(replay::jsonAt(doc, "n.x"));
    EXPECT_FALSE(replay::jsonAt(doc, "level."));
}

// Quotes are the way to ask for a string that looks like a number. Text that does not parse, such
// as a bare word or the unclosed "[1, 2", is taken whole as a string and is no error.
TEST(ReplayJson, ValuesAreJsonWhenTheyParseElseStrings) {
    EXPECT_EQ(replay::scriptValue("5"), nlohmann::json(5));
    EXPECT_EQ(replay::scriptValue("5"), nlohmann::json(5.0)) << "numbers compare by value";
    EXPECT_EQ(replay::scriptValue("true"), nlohmann::json(true));
    EXPECT_EQ(replay::scriptValue("\"5\""), nlohmann::json("5"));
    EXPECT_EQ(replay::scriptValue("Level2"), nlohmann::json("Level2"));
    EXPECT_EQ(replay::scriptValue("[1, 2"), nlohmann::json("[1, 2"));
}

}  // namespace
