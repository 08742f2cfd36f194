// GameHost: the manifest and needs check, the root on the stage, ticks, the cursor and
// exit pushed to the platform, and the state document.
#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>

#include "TestScene.h"
#include "host/AssetNeeds.h"
#include "host/GameHost.h"
#include "platform/headless/HeadlessCursor.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingUrlOpener.h"
#include "platform/render/CairoRasterizer.h"
#include "runtime/MovieClip.h"
#include "runtime/Stage.h"

namespace {

using testscene::data;

// The tests read p.cursor after a tick and call p.device.exit() from outside, so the game has to
// work on these very objects. Declare a Platform before the GameHost that takes its services(), so
// that it is destroyed after it.
struct Platform {
    platform::RecordingAudio audio;
    platform::HeadlessDevice device;
    platform::HeadlessCursor cursor;
    platform::RecordingUrlOpener urls;
    platform::Services services() { return {audio, device, cursor, urls}; }
};

// The least setup a host can load with: the root class and nothing asked of it. The lambda copies
// the pointer, not the count, so the int must outlive the setup and the host that takes it.
host::GameSetup rootOnly(int* installs = nullptr) {
    host::GameSetup s;
    s.needs = {{"MainClass", {}, {}}};
    s.install = [installs](host::GameHost&) {
        if (installs) ++*installs;
    };
    return s;
}

// A plain substring search within each line, so a short word also matches inside a longer one.
bool anyMentions(const std::vector<std::string>& lines, const std::string& what) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(what) != std::string::npos; });
}

TEST(AssetNeeds, AskForTheRootClass) {
    const auto needs = host::assetNeeds();
    EXPECT_TRUE(std::any_of(needs.begin(), needs.end(), [](const runtime::ClipNeeds& n) { return n.className == "MainClass"; }));
}

struct BadAssets {
    const char* folder;
    const char* mentioned;  // a problem line names this
};
std::ostream& operator<<(std::ostream& os, const BadAssets& b) { return os << b.folder << " / " << b.mentioned; }

class GameHostLoad : public ::testing::TestWithParam<BadAssets> {};

// "broken" is loaded with two different expectations, so one load() has to collect both problems
// instead of stopping at the first. A single problem is enough to keep install from running.
TEST_P(GameHostLoad, ReportsEveryProblemAndInstallsNothing) {
    Platform p;
    int installs = 0;
    host::GameHost game(data(GetParam().folder), p.services(), 1, rootOnly(&installs));
    const auto problems = game.load();
    ASSERT_FALSE(problems.empty());
    EXPECT_TRUE(anyMentions(problems, GetParam().mentioned)) << ::testing::PrintToString(problems);
    EXPECT_EQ(installs, 0);
    // start() depends on a load() without problems and throws otherwise, so a half-loaded game
    // cannot run.
    EXPECT_THROW(game.start(), std::logic_error);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, GameHostLoad,
                         ::testing::Values(BadAssets{"broken", "scene.json"}, BadAssets{"broken", "NoSuchToy"},
                                           BadAssets{"nomain", "MainClass"}, BadAssets{"no-such-folder", "library.json"}));

TEST(GameHost, ChecksTheNeedsOfTheSetup) {
    Platform p;
    host::GameSetup setup = rootOnly();
    // Of the three things asked of Panel, the scene has just btnNext. The other two must be
    // reported and btnNext must not, which shows that each name is checked by itself.
    setup.needs.push_back({"Panel", {"open"}, {"btnNext", "btnBack"}});
    host::GameHost game(data("scene"), p.services(), 1, setup);
    const auto problems = game.load();
    EXPECT_TRUE(anyMentions(problems, "open")) << ::testing::PrintToString(problems);
    EXPECT_TRUE(anyMentions(problems, "btnBack")) << ::testing::PrintToString(problems);
    EXPECT_FALSE(anyMentions(problems, "btnNext")) << ::testing::PrintToString(problems);
}

class GameHostStarted : public ::testing::Test {
protected:
    // load() must come before start(). The ASSERT ends SetUp on a problem, and gtest then skips
    // the test body. The count is read before start(), so install has to run within load().
    void SetUp() override {
        ASSERT_EQ(game.load(), std::vector<std::string>{});
        EXPECT_EQ(installs, 1);
        game.start(&rasterizer);
    }
    // The order of these members matters: game is built from p and from the address of installs,
    // and start() gets the address of rasterizer. Being last, game is destroyed first.
    Platform p;
    int installs = 0;
    platform::CairoRasterizer rasterizer;
    host::GameHost game{data("scene"), p.services(), 1, rootOnly(&installs)};
};

TEST_F(GameHostStarted, PutsTheRootClipOnTheStageWithFocus) {
    ASSERT_NE(game.root(), nullptr);
    EXPECT_EQ(game.root()->className(), "MainClass");
    EXPECT_EQ(game.root()->parent(), &game.player().stage());
    EXPECT_EQ(game.player().stage().focus(), game.root());
    EXPECT_EQ(game.player().rasterizer(), &rasterizer);
    EXPECT_NE(game.root()->getChildByName("levelUp"), nullptr);
}

TEST_F(GameHostStarted, CountsTicksInTheState) {
    EXPECT_EQ(game.state()["tick"], 0);
    for (int i = 0; i < 7; ++i) game.tick();
    EXPECT_EQ(game.player().tickCount(), 7u);
    const auto s = game.state();
    EXPECT_EQ(s["tick"], 7);
    EXPECT_EQ(s["exited"], false);
}

TEST_F(GameHostStarted, PushesThePointerLookAfterEachTick) {
    game.player().hidePointer();
    // hidePointer() changes the player alone; the platform cursor stays as it was until the next
    // tick() passes the look on.
    EXPECT_TRUE(p.cursor.visible());
    game.tick();
    EXPECT_FALSE(p.cursor.visible());
    EXPECT_EQ(game.state()["cursor"]["visible"], false);
    game.player().showPointer();
    game.tick();
    EXPECT_TRUE(p.cursor.visible());
}

TEST_F(GameHostStarted, ExitsAtOnceWhenTheDeviceIsAsked) {
    game.tick();
    EXPECT_FALSE(game.exited());
    p.device.exit();  // a close button or the back key, between two ticks
    // No tick() stands between the request and this check, so the exit must not wait for the next
    // one.
    EXPECT_TRUE(game.exited());
    EXPECT_EQ(game.state()["exited"], true);
    game.tick();
    EXPECT_EQ(game.state()["tick"], 1) << "no tick runs once the game has exited";
}

TEST_F(GameHostStarted, StateProvidersAddReplaceAndDropKeys) {
    int calls = 0;
    // The counter goes up on each call, so a cached document would show 1 twice. The value lands
    // under the provider's name, here level.score.
    game.addStateProvider("level", [&calls] { return nlohmann::json{{"score", ++calls}}; });
    EXPECT_EQ(game.state()["level"]["score"], 1);
    EXPECT_EQ(game.state()["level"]["score"], 2) << "asked afresh each time";
    game.addStateProvider("level", [] { return nlohmann::json("replaced"); });
    EXPECT_EQ(game.state()["level"], "replaced");
    game.removeStateProvider("level");
    EXPECT_FALSE(game.state().contains("level"));
    EXPECT_TRUE(game.state().contains("tick"));
}

TEST_F(GameHostStarted, StateFieldsComeFromOneCallAndMergeAtTheTop) {
    int calls = 0;
    // Unlike addStateProvider(), this spreads the keys of the returned object over the top level,
    // so the test reads s["screen"] and not s["shell"]["screen"].
    game.addStateFields("shell", [&calls] {
        ++calls;
        return nlohmann::json{{"screen", "Welcome"}, {"paused", false}};
    });
    const auto s = game.state();
    EXPECT_EQ(calls, 1) << "one look at the game for all its keys";
    EXPECT_EQ(s["screen"], "Welcome");
    EXPECT_EQ(s["paused"], false);
    EXPECT_TRUE(s.contains("tick"));
    // The new provider returns no "paused", and the key goes away with the old one: nothing is
    // kept from earlier documents.
    game.addStateFields("shell", [] { return nlohmann::json{{"screen", "Level"}}; });
    EXPECT_EQ(game.state()["screen"], "Level");
    EXPECT_FALSE(game.state().contains("paused")) << "the same name replaces the provider";
}

}  // namespace
