// The level-up panel, the pause button, the small clips the scenes place, and the shipped
// manifest against what the shell's code looks up.
#include <gtest/gtest.h>

#include "ShellGame.h"
#include "runtime/ManifestLoader.h"
#include "runtime/Stage.h"
#include "shell/Registration.h"
#include "shell/ShellClips.h"

using namespace shelltest;

namespace {
// Starts each test on the first level, reached by real presses. The helpers use ASSERT macros,
// which return from the helper alone, but googletest does not run the test body after a fatal
// failure in SetUp().
class Clips : public ::testing::Test {
protected:
    void SetUp() override {
        g.launch();
        g.toTitle();
        g.toLevel();
    }
    shell::Levelup_520& panel() { return dynamic_cast<shell::Levelup_520&>(g.at("container.step.levelUp")); }
    ShellGame g;
};

// Builds a press by hand so that acceptsNext() can be asked directly, without sending input
// through the player and setting off the button's real effect. Just the type and the target are
// filled in.
runtime::Event pressOn(runtime::DisplayObject* target) {
    runtime::Event e;
    e.type = runtime::EventType::MouseDown;
    e.target = target;
    return e;
}
}  // namespace

TEST_F(Clips, LevelUpPanelTakesItsNextButtonOnlyOnceOpen) {
    shell::Levelup_520& p = panel();
    EXPECT_EQ(p.currentFrame(), 1);
    EXPECT_FALSE(p.isPlaying());
    runtime::DisplayObject* next = g.find("container.step.levelUp.scoreBox.btnNext");
    ASSERT_NE(next, nullptr);
    // The pointer is hidden beforehand so that finding it visible on frame 6 proves the panel
    // showed it.
    g.player.hidePointer();
    p.gotoAndPlay(2);
    // Each pass checks its frame and then ticks, so frames 2 to 5 are all seen closed and the
    // fourth tick lands on frame 6.
    for (int frame = 2; frame <= 5; ++frame) {
        EXPECT_EQ(p.currentFrame(), frame);
        EXPECT_FALSE(p.acceptsNext(pressOn(next))) << "frame " << frame;
        EXPECT_FALSE(g.player.pointerVisible());
        g.tick();
    }
    EXPECT_EQ(p.currentFrame(), 6);
    EXPECT_TRUE(g.player.pointerVisible()) << "the open panel shows the system pointer";
    EXPECT_TRUE(p.acceptsNext(pressOn(next)));
    // Being open is not enough: a press whose target is some other object is still turned down.
    EXPECT_FALSE(p.acceptsNext(pressOn(g.find("container.step.btnPause"))));
    g.tick(5);
    EXPECT_EQ(p.currentFrame(), 6) << "the panel never goes past frame 6";
}

TEST_F(Clips, ClosedPanelLetsPressesThroughAndTheOpenOneCatchesThem) {
    shell::Levelup_520& p = panel();
    // Bounds taken against no object are in the coordinates that targetAt() expects, so a point
    // derived from them can be used as it is.
    const runtime::Rect r = p.getBounds(nullptr);
    const runtime::Point art{r.right() - 5, r.bottom() - 5};  // the panel's own art, no child
    EXPECT_NE(g.player.targetAt(art), &p);
    // Even on frame 1 the closed panel's child can be hit; it is the panel's own art that lets
    // presses through.
    EXPECT_EQ(g.player.targetAt(g.centreOf("container.step.levelUp.scoreBox.btnNext")),
              g.find("container.step.levelUp.scoreBox.btnNext"));
    // This jump skips frames 2 to 5, so catching presses must not depend on having played through
    // them.
    p.gotoAndStop(6);
    EXPECT_EQ(g.player.targetAt(art), &p);
}

TEST_F(Clips, PauseButtonIsTheTargetOfPressesOnItsArt) {
    auto& button = dynamic_cast<shell::Mc_pausebuttoncopy_510&>(g.at("container.step.btnPause"));
    const runtime::Point onArt = g.centreOf("container.step.btnPause.s1");
    // The point is the centre of the child s1, yet the target is the button, so code that compares
    // an event's target with the button works wherever on the art the press falls.
    EXPECT_EQ(g.player.targetAt(onArt), &button);
    EXPECT_TRUE(button.buttonMode());
    // The hand cursor follows from where the pointer is, so the pointer has to be moved onto the
    // art before it is asked for.
    g.player.pointerMove(onArt.x, onArt.y);
    EXPECT_TRUE(g.player.handCursor());
    button.gotoAndStop(2);
    EXPECT_EQ(button.currentFrame(), 2);
}

// The four small clips: which of them stop, and that presses on their art name the clip.
struct SmallClip {
    const char* className;
    // True when the clip must still be on frame 1 after two ticks, false when it must have played
    // on.
    bool stops;
    // Expected mouseChildren(). When it is false, a press on the clip's art has to report the clip
    // itself as its target.
    bool childrenTakeInput;
    bool buttonMode;
};

class SmallClips : public ::testing::TestWithParam<SmallClip> {};

TEST_P(SmallClips, FrameOneScript) {
    ShellGame g;
    g.launch();
    auto holder = g.player.create("SmallClips");
    // The holder goes straight onto the stage beside the root, so the clips run without any screen
    // of the game around them.
    g.player.stage().addChild(holder);
    runtime::MovieClip* clip = nullptr;
    // The clips are recognised by class name, because that is what the parameter carries.
    for (const auto& c : holder->children())
        if (auto* mc = dynamic_cast<runtime::MovieClip*>(c.get()); mc && mc->className() == GetParam().className)
            clip = mc;
    ASSERT_NE(clip, nullptr);
    g.tick(2);
    // Comparing the two truth values checks both directions in one line: a clip that should stop
    // but plays fails, and so does one that should play but stops.
    EXPECT_EQ(clip->currentFrame() == 1, GetParam().stops);
    EXPECT_EQ(clip->mouseChildren(), GetParam().childrenTakeInput);
    EXPECT_EQ(clip->buttonMode(), GetParam().buttonMode);
    const runtime::Point centre = clip->getBounds(nullptr).centre();
    EXPECT_EQ(g.player.targetAt(centre) == clip, !GetParam().childrenTakeInput);
    // The destructor of ShellGame takes just the root off the stage, so the holder is removed here
    // while the player still exists.
    g.player.stage().removeChild(*holder);
}

// Banduk_249 is the one clip here whose children take no input, and so the one that must be the
// target at its own centre.
INSTANTIATE_TEST_SUITE_P(Scenes, SmallClips,
                         ::testing::Values(SmallClip{"Babystnd3_4normalLfordragobject_806", true, false, false},
                                           SmallClip{"Banduk_249", false, false, false},
                                           SmallClip{"Symbol10811_1235", false, true, true},
                                           SmallClip{"door_12_1084", true, false, false}));

// The shipped manifest holds every class, child and frame the shell relies on.
TEST(ShellAssets, RealManifestHasEverythingTheShellNeeds) {
    // No player and no shell object is needed: the manifest is read into a bare library and
    // compared with the names the shell asks for.
    runtime::Library library;
    const runtime::LoadResult loaded = runtime::loadManifest(GAME_ASSET_DIR, library);
    ASSERT_TRUE(loaded.ok) << (loaded.errors.empty() ? "" : loaded.errors.front());
    // Gaps are collected and not asserted one by one, so a single run lists everything that the
    // assets lack.
    std::string report;
    for (const std::string& line : library.check(shell::assetNeeds())) report += "\n  " + line;
    // Each number is a lower limit, so longer art passes. For example, the display must reach
    // frame 20 before its start button works, and the bar must reach frame 12.
    const std::pair<const char*, int> frames[] = {
        {"MainClass", 4},
        {"Mc_Allcharacteranimation_pr_1", 10},
        {"QRM_Brovenkitchen_preloader_animationpre_6", 12},
        {"Vell_preloader_BarDisplay_sg_gfxprecopy_9", 20},
        {"Symbol61_19", 10},
        {"Laylabollthrowcopyforwelcome_252", 52},
        {"Tutorial", 4},
        {"SoundSymbol", 2},
        {"SoundSymbol1", 2},
        {"Levelup_520", 6},
        {"Mc_pausebuttoncopy_510", 2},
    };
    // A class that findClip() does not know is skipped, since this loop judges length alone.
    for (const auto& [cls, least] : frames)
        if (const runtime::ClipDef* def = library.findClip(cls); def && def->totalFrames < least)
            report += "\n  class \"" + std::string(cls) + "\" has " + std::to_string(def->totalFrames) +
                      " frames, needs at least " + std::to_string(least);
    EXPECT_TRUE(report.empty()) << "the manifest in " << GAME_ASSET_DIR << " lacks:" << report;
}

// A whole run through the shipped art: every button the flow needs is pressable there.
TEST(ShellAssets, ARunThroughTheShippedScreens) {
    ShellGame g;
    g.launch(GAME_ASSET_DIR);
    g.toTitle();
    g.click("welcome.BtnInstruction");
    // press() sends no release: these back buttons act on the way down, while the title's buttons
    // are given a full click.
    g.press("instruction.BtnBack");
    g.click("welcome.BtnCredit");
    g.press("creditScreen.BtnBack");
    g.click("welcome.soundBn.s1");
    EXPECT_TRUE(shell::MainClass::musicOff);
    g.toLevel();
    // Four levels are won in a row with two stars added before each end, eight in all. The first
    // three wins lead to a tutorial card whose start button opens the next level; the fourth leads
    // to the winning screen, so no card is pressed then.
    for (int n = 1; n <= 4; ++n) {
        shell::MainClass::starCount += 2;
        g.root().endLevel(1);
        if (n < 4) g.press("tutorial.btnStart");
    }
    ASSERT_EQ(g.root().screenName(), "YouWin");
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("youWin.mySmiley")).currentFrame(), 2);
    g.press("youWin.BtnPlayAgain");
    // toLevel() looks at the current screen name and carries on from either the title or the
    // tutorial card.
    g.toLevel();
    // Losing focus during a level raises the pause screen, which has to be closed again before the
    // level can be ended as lost.
    g.player.deactivate();
    ASSERT_TRUE(g.root().pauseScreenUp());
    g.tick(2);
    g.press("pauseScreen.btnPlay");
    EXPECT_FALSE(g.root().pauseScreenUp());
    g.root().endLevel(0);
    ASSERT_EQ(g.root().screenName(), "YouLose");
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("youLose.mySmiley")).currentFrame(), 4);
    g.press("youLose.btnClose");
    EXPECT_TRUE(g.device.exitRequested());
}
