// Launch, the preloader chain to the title screen, the back key and the orientation veto.
#include <gtest/gtest.h>

#include "ShellGame.h"
#include "links/MobileApps.h"
#include "links/URLHandler.h"
#include "runtime/Stage.h"
#include "shell/ShellClips.h"

using namespace shelltest;
using runtime::Orientation;
using SC = sound::SoundController;

namespace {
// The cast is to a reference, so a path that leads to an object of another class throws
// std::bad_cast, and at() itself throws when nothing is there. A wrong scene therefore ends the
// test at once, with no null pointer for the callers to check.
shell::Vell_preloader_BarDisplay_sg_gfxprecopy_9& display(ShellGame& g, const char* path) {
    return dynamic_cast<shell::Vell_preloader_BarDisplay_sg_gfxprecopy_9&>(g.at(path));
}
}  // namespace

// No tick has run before the first group of checks, so they describe what creating the root and
// adding it to the stage leave behind.
TEST(Preloader, LaunchWaitsOnFrameOneWithTheServicesRunningAndNoSound) {
    ShellGame g;
    g.launch();
    EXPECT_EQ(g.root().currentFrame(), 1);
    EXPECT_FALSE(g.root().isPlaying());
    EXPECT_EQ(g.root().urlHandler().portal(), "GP");
    EXPECT_EQ(g.root().mobileApps().initCalls(), 1);
    EXPECT_EQ(g.root().mobileApps().interstitialRequests(), 1);
    EXPECT_EQ(g.root().mobileApps().gameId(), "PYWillowJaunt");
    EXPECT_EQ(g.root().mobileApps().placement(), "SMART");
    ASSERT_TRUE(g.root().clipRect().has_value());
    EXPECT_EQ(g.root().clipRect()->width, 800);
    EXPECT_EQ(g.root().clipRect()->height, 480);
    EXPECT_EQ(g.root().screenName(), "Preloader");
    // While this pointer is null, sc() must not be called, because it dereferences it.
    EXPECT_EQ(shell::MainClass::soundController, nullptr);
    // The bar waits on frame 1 until the characters' animation reaches its frame 10.
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("bar")).currentFrame(), 1);
    // The characters start on frame 1, so eight ticks bring them to frame 9 and the bar still
    // waits. The ninth tick reaches frame 10 and moves the bar on within that same tick.
    g.tick(8);
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("bar")).currentFrame(), 1);
    g.tick(1);  // frame 10 of the characters
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("bar")).currentFrame(), 2);
}

TEST(Preloader, OnlyStartTwoOnFrameTwentyOpensTheTitleWithItsMusicAndRain) {
    ShellGame g;
    g.launch();
    g.tick(25);  // the displays are playing, not yet on frame 20
    // The two bounds prove that the clicks below fall inside the window before frame 20. If the
    // timing of the chain changed, the test would stop here and not click at a meaningless moment.
    ASSERT_GT(display(g, "bar.bar").currentFrame(), 1);
    ASSERT_LT(display(g, "bar.bar").currentFrame(), 20);
    // Both buttons are tried too early, and the five ticks afterwards give a wrongly started game
    // time to leave frame 1.
    g.click("bar.bar.start2");
    g.click("bar.bar.start1");
    g.tick(5);
    EXPECT_EQ(g.root().currentFrame(), 1);
    while (!display(g, "bar.bar").armed()) g.tick();
    // The loop ends on the first tick at which armed() holds, so this ties that state to frame 20
    // exactly and not to some later frame.
    EXPECT_EQ(display(g, "bar.bar").currentFrame(), 20);
    g.click("bar.bar.start1");
    g.tick(5);
    EXPECT_EQ(g.root().screenName(), "Preloader");
    // The records have not been cleared since launch, so a size of zero covers the whole preloader
    // and not just the last click.
    EXPECT_EQ(g.audio.recordsOf(platform::RecordingAudio::Kind::Play).size(), 0u);

    // The loop above watched the display under bar, while this click goes to the one under bar1.
    // It works because both have reached their armed state by now.
    g.click("bar.bar1.start2");  // either display starts the game
    g.tick(3);
    EXPECT_EQ(g.root().currentFrame(), 4);
    EXPECT_FALSE(g.root().isPlaying());
    EXPECT_EQ(g.root().screenName(), "Welcome");
    EXPECT_EQ(g.player.stage().focus(), &g.root());
    // sc() is usable from here on, since the sound controller exists once the title is up.
    EXPECT_EQ(g.sc().currentMusicIndex(), SC::MUSIC_WELCOME);
    EXPECT_TRUE(g.effectSounding(SC::SOUND_RAIN));
    EXPECT_EQ(g.find("bar"), nullptr) << "the preloader is gone after frame 1";
}

TEST(Preloader, StartUpArtEmptiesItselfOnItsFrameTen) {
    ShellGame g;
    g.launch();
    // The clip is fetched by its position among the root's children, so the class name is checked
    // before anything else is read from it. A reordered scene then fails clearly.
    auto* sym = dynamic_cast<runtime::MovieClip*>(g.root().getChildAt(2).get());
    ASSERT_NE(sym, nullptr);
    ASSERT_EQ(sym->className(), "Symbol61_19");
    EXPECT_EQ(sym->numChildren(), 2);
    // Nine ticks from frame 1 land on frame 10, where the clip drops its two children and stops
    // but stays on the stage itself.
    g.tick(9);
    EXPECT_EQ(sym->currentFrame(), 10);
    EXPECT_EQ(sym->numChildren(), 0);
    EXPECT_FALSE(sym->isPlaying());
}

TEST(Preloader, DeviceEventsBeforeTheTitleChangeNothing) {
    ShellGame g;
    g.launch();
    // Both events arrive while the sound controller is still null, so a handler that used it
    // without a check would crash here.
    g.player.deactivate();
    g.player.activate();
    g.tick(3);
    EXPECT_EQ(shell::MainClass::soundController, nullptr);
    EXPECT_FALSE(g.device.awake());
    EXPECT_EQ(g.root().screenName(), "Preloader");
}

// The back key exits wherever the game is, and is kept from the system.
class BackKey : public ::testing::TestWithParam<const char*> {};

TEST_P(BackKey, ExitsAtOnce) {
    ShellGame g;
    g.launch();
    // A std::string makes the comparisons below compare text; two const char pointers would be
    // compared by address.
    const std::string where = GetParam();
    if (where != "preloader") g.toTitle();
    if (where == "level") g.toLevel();
    ASSERT_FALSE(g.device.exitRequested());
    // The result of keyDown() tells whether the game kept the key. The other key has to come
    // first, because an exit request, once made, would hide whether that key had caused one too.
    EXPECT_FALSE(g.player.keyDown(runtime::Key::Other));
    EXPECT_FALSE(g.device.exitRequested());
    EXPECT_TRUE(g.player.keyDown(runtime::Key::Back));
    EXPECT_TRUE(g.device.exitRequested());
}

INSTANTIATE_TEST_SUITE_P(Everywhere, BackKey, ::testing::Values("preloader", "title", "level"));

// One question to refusesOrientationChange() with its expected answer. The last case repeats the
// second one's turn with wide set to false, and the refusal disappears.
struct TurnCase {
    bool wide;
    Orientation current, after;
    bool refused;
};

class OrientationVeto : public ::testing::TestWithParam<TurnCase> {};

TEST_P(OrientationVeto, RefusesOnlyLandscapeToPortrait) {
    const TurnCase c = GetParam();
    EXPECT_EQ(shell::refusesOrientationChange(c.wide, c.current, c.after), c.refused);
}

// The four refused cases pair each rotated orientation with each upright one. The others turn
// between the two rotated ones, between the two upright ones, away from Unknown, or are not wide.
INSTANTIATE_TEST_SUITE_P(
    Turns, OrientationVeto,
    ::testing::Values(TurnCase{true, Orientation::RotatedRight, Orientation::UpsideDown, true},
                      TurnCase{true, Orientation::RotatedRight, Orientation::Default, true},
                      TurnCase{true, Orientation::RotatedLeft, Orientation::Default, true},
                      TurnCase{true, Orientation::RotatedLeft, Orientation::UpsideDown, true},
                      TurnCase{true, Orientation::RotatedRight, Orientation::RotatedLeft, false},
                      TurnCase{true, Orientation::RotatedLeft, Orientation::RotatedRight, false},
                      TurnCase{true, Orientation::Default, Orientation::UpsideDown, false},
                      TurnCase{true, Orientation::UpsideDown, Orientation::Default, false},
                      TurnCase{true, Orientation::Unknown, Orientation::Default, false},
                      TurnCase{false, Orientation::RotatedRight, Orientation::Default, false}));

TEST(OrientationVeto, IsRegisteredOnArmOnly) {
    {
        // Each game lives in its own block so that the first is destroyed, and the class-wide
        // fields of MainClass reset, before the second is built.
        ShellGame g("x64");
        g.launch();
        EXPECT_FALSE(g.player.orientationChanging(Orientation::RotatedRight, Orientation::Default));
    }
    {
        ShellGame g("ARM");
        g.launch();
        // True means that the turn was refused. The second turn stays within landscape and is
        // allowed even with the veto registered.
        EXPECT_TRUE(g.player.orientationChanging(Orientation::RotatedRight, Orientation::UpsideDown));
        EXPECT_FALSE(g.player.orientationChanging(Orientation::RotatedRight, Orientation::RotatedLeft));
    }
}

// The chain calls the root only from where the art puts it; placed one level deeper its
// clips just stop, and the root's own steps do nothing once the preloader is gone.
TEST(Preloader, ClipsAwayFromTheirPlaceOnlyStop) {
    ShellGame g;
    g.launch();
    g.tick(30);  // the root's own chain is past its bar's frame 12
    auto holder = std::make_shared<runtime::MovieClip>(g.player);
    g.root().addChild(holder);
    auto characters = std::dynamic_pointer_cast<runtime::MovieClip>(g.player.create("Mc_Allcharacteranimation_pr_1"));
    auto bar = std::dynamic_pointer_cast<runtime::MovieClip>(g.player.create("QRM_Brovenkitchen_preloader_animationpre_6"));
    ASSERT_TRUE(characters && bar);
    // With the holder in between, the parent of both clips is the holder and no longer the root,
    // and the grandparent of the display inside the bar is the holder too.
    holder->addChild(characters);
    holder->addChild(bar);
    // Nothing starts these copies for the test, so the bar and its display are both set going by
    // hand from frame 2.
    bar->gotoAndPlay(2);
    auto& away = dynamic_cast<shell::Vell_preloader_BarDisplay_sg_gfxprecopy_9&>(*bar->getChildByName("bar"));
    away.gotoAndPlay(2);
    // Enough for all three: the characters need 9 ticks to frame 10, the bar 10 from frame 2 to
    // 12, and the display 18 from frame 2 to 20.
    g.tick(24);
    EXPECT_FALSE(characters->isPlaying());
    EXPECT_EQ(characters->currentFrame(), 10);
    EXPECT_FALSE(bar->isPlaying());
    EXPECT_EQ(bar->currentFrame(), 12);
    // The bar in the holder reached frame 12 ten ticks into the wait. A restart of the root's
    // display at frame 2 would have left it fourteen ticks, enough for frame 16 and not for 20.
    EXPECT_EQ(display(g, "bar.bar").currentFrame(), 20) << "the root's chain was started over";
    ASSERT_TRUE(away.armed());
    // The holder was given no instance name, so click() has no path to this button and the press
    // is made by hand with the same target check.
    const runtime::Point p = away.getChildByName("start2")->getBounds(nullptr).centre();
    ASSERT_EQ(g.player.targetAt(p), away.getChildByName("start2"));
    g.player.pointerDown(p.x, p.y);
    g.player.pointerUp(p.x, p.y);
    g.tick(3);
    EXPECT_EQ(g.root().currentFrame(), 1) << "a display whose grandparent is not the root starts nothing";

    // The holder was added on top of the root's own clips, so it goes first; otherwise its copies
    // could take the press that toTitle() aims at the real button.
    g.root().removeChild(*holder);
    g.toTitle();
    // The bars these two calls would start left with frame 1, so the calls have to find nothing
    // and return.
    g.root().playBar();
    g.root().playBar1();
    EXPECT_EQ(g.root().screenName(), "Welcome");
}
