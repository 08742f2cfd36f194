// Pause and resume, the exit buttons, and the two sound switches across screens.
#include <gtest/gtest.h>

#include "ShellGame.h"
#include "shell/PauseScreen.h"
#include "shell/Screens.h"

using namespace shelltest;
using shell::MainClass;
using SC = sound::SoundController;

namespace {
class Pause : public ::testing::Test {
protected:
    void SetUp() override {
        g.launch();
        g.toTitle();
    }
    ShellGame g;
};
}  // namespace

TEST_F(Pause, OnTheTitleOnlySilencesAndActivationRestores) {
    g.player.deactivate();
    EXPECT_FALSE(g.root().pauseScreenUp());
    EXPECT_FALSE(MainClass::Paused);
    // Zero is set outright, so an exact comparison works here. The restored 0.4 is compared with a
    // tolerance for rounding.
    EXPECT_EQ(g.sc().musicFactor(), 0);
    EXPECT_EQ(g.sc().soundFactor(), 0);
    g.player.activate();
    EXPECT_TRUE(g.device.awake());
    EXPECT_DOUBLE_EQ(g.sc().musicFactor(), 0.4);
    EXPECT_DOUBLE_EQ(g.sc().soundFactor(), 1.0);
    // The volume heard is a product: the music factor of 0.4 times a further 0.4 gives 0.16.
    EXPECT_DOUBLE_EQ(g.sc().currentMusicVolume(), 0.4 * 0.4);
}

TEST_F(Pause, InALevelThePauseScreenLiesOverAPictureUntilPlay) {
    g.toLevel();
    g.player.deactivate();
    ASSERT_TRUE(g.root().pauseScreenUp());
    EXPECT_TRUE(MainClass::Paused);
    // The last child is drawn on top, so the pause screen covers the level and the services
    // object.
    EXPECT_EQ(g.root().getChildIndex(*g.root().pauseScreen()), g.root().numChildren() - 1);
    ASSERT_NE(g.root().snapshot(), nullptr);
    // The picture lies lowest within the pause screen, so that the buttons and the hand are drawn
    // over it.
    EXPECT_EQ(g.root().pauseScreen()->getChildIndex(*g.root().snapshot()), 0);
    EXPECT_EQ(g.rasterizer.draws, 1);
    // The system pointer is hidden because the pause screen shows a hand in its place.
    EXPECT_FALSE(g.player.pointerVisible());
    EXPECT_EQ(g.sc().musicFactor(), 0);

    g.player.activate();  // the device is back, the game stays silent
    EXPECT_EQ(g.sc().musicFactor(), 0);
    EXPECT_EQ(g.sc().soundFactor(), 0);
    EXPECT_TRUE(g.root().pauseScreenUp());

    g.tick(2);  // the hand follows the pointer and lets presses through
    g.press("pauseScreen.btnPlay");
    EXPECT_FALSE(g.root().pauseScreenUp());
    EXPECT_FALSE(MainClass::Paused);
    // The picture is dropped on resume, so the next pause has to make its own.
    EXPECT_EQ(g.root().snapshot(), nullptr);
    EXPECT_DOUBLE_EQ(g.sc().musicFactor(), 0.4);
    EXPECT_DOUBLE_EQ(g.sc().soundFactor(), 1.0);
    EXPECT_TRUE(g.effectSounding(SC::SOUND_CLICK));
    EXPECT_EQ(g.sc().currentMusicIndex(), SC::MUSIC_INGAME1);
}

TEST_F(Pause, TheHandCursorFollowsThePointerWithoutTakingPresses) {
    g.toLevel();
    g.player.deactivate();
    g.player.pointerMove(123, 234);
    // The position is checked after a frame has passed, not straight after the move.
    g.tick();
    const auto& hand = dynamic_cast<runtime::DisplayObjectContainer&>(g.at("pauseScreen.bighand"));
    EXPECT_EQ(hand.x(), 123);
    EXPECT_EQ(hand.y(), 234);
    // Both flags are needed: one takes the hand itself out of hit testing, the other its children.
    // The hand lies right under the pointer and would otherwise catch the presses meant for the
    // buttons.
    EXPECT_FALSE(hand.mouseEnabled());
    EXPECT_FALSE(hand.mouseChildren());
}

TEST_F(Pause, TwoDeactivationsMakeOnePauseScreenAndOneSnapshot) {
    g.toLevel();
    g.player.deactivate();
    // Kept for comparing identity: a second deactivation has to reuse this very object and must
    // not stack another picture on top.
    const runtime::Bitmap* first = g.root().snapshot();
    const int children = g.root().pauseScreen()->numChildren();
    g.player.deactivate();
    EXPECT_EQ(g.root().snapshot(), first);
    EXPECT_EQ(g.root().pauseScreen()->numChildren(), children);
    EXPECT_EQ(g.rasterizer.draws, 2) << "the second pause draws over the same picture";
    // Counted by type over all children of the root, since the accessor returns a single screen
    // and would hide a second one.
    int pauseScreens = 0;
    for (const auto& c : g.root().children()) pauseScreens += dynamic_cast<shell::PauseScreen*>(c.get()) ? 1 : 0;
    EXPECT_EQ(pauseScreens, 1);
    g.press("pauseScreen.btnPlay");
    g.player.deactivate();  // the next pause makes a new picture
    // Checked against null and not against the first picture, whose address may be used again once
    // it has been freed.
    EXPECT_NE(g.root().snapshot(), nullptr);
    EXPECT_EQ(g.root().pauseScreen()->getChildIndex(*g.root().snapshot()), 0);
}

TEST_F(Pause, WithTheLevelUpPanelUpThereIsNoPauseScreen) {
    g.toLevel();
    // Set by hand to stand for an open level-up panel. A deactivation then silences the game
    // without pausing it, so activation alone restores the sound, as on the title.
    MainClass::isLevelUp = true;
    g.player.deactivate();
    EXPECT_FALSE(g.root().pauseScreenUp());
    EXPECT_FALSE(MainClass::Paused);
    EXPECT_EQ(g.sc().soundFactor(), 0);
    g.player.activate();
    EXPECT_DOUBLE_EQ(g.sc().soundFactor(), 1.0);
    // Cleared before the level ends, and also because the flag is static and would otherwise reach
    // later tests.
    MainClass::isLevelUp = false;
    g.root().endLevel(1);  // the panel's next button still leads on
    EXPECT_EQ(g.root().screenName(), "Tutorial");
}

TEST_F(Pause, ResumeKeepsASwitchedOffKindSilent) {
    g.click("welcome.soundBn.s1");
    ASSERT_TRUE(MainClass::musicOff);
    g.toLevel();
    g.player.deactivate();
    g.press("pauseScreen.btnPlay");
    EXPECT_EQ(g.sc().musicFactor(), 0);
    EXPECT_DOUBLE_EQ(g.sc().soundFactor(), 1.0);
    // A second round, then a pause followed by activation alone. The music factor has to stay at
    // zero each time, so resuming must follow the switch and not a fixed default.
    g.player.deactivate();
    g.press("pauseScreen.btnPlay");
    g.player.deactivate();
    g.player.activate();
    EXPECT_EQ(g.sc().musicFactor(), 0);
}

TEST_F(Pause, PlayDoesNothingWhileNotPaused) {
    g.toLevel();
    g.player.deactivate();
    // Clears the flag while the screen stays up, a mismatch that shows the button goes by the
    // flag: the screen remains and the sound stays off.
    MainClass::Paused = false;
    g.press("pauseScreen.btnPlay");
    EXPECT_TRUE(g.root().pauseScreenUp());
    EXPECT_EQ(g.sc().musicFactor(), 0);
}

// Every close button exits without a sound, and the deactivation that follows the exit does
// not pause the game again.
class CloseButton : public ::testing::TestWithParam<const char*> {};

TEST_P(CloseButton, ExitsWithoutPausingAgain) {
    ShellGame g;
    g.launch();
    g.toTitle();
    const std::string where = GetParam();
    if (where == "pauseScreen") {
        g.toLevel();
        g.player.deactivate();
    } else if (where == "youWin" || where == "youLose") {
        // Level 4 matters for the win screen, since completing an earlier level would open a card.
        // A result of 0 gives the lose screen.
        MainClass::currentLevel = 4;
        g.toLevel();
        g.root().endLevel(where == "youWin" ? 1 : 0);
    }
    const auto playsBefore = g.audio.recordsOf(platform::RecordingAudio::Kind::Play).size();
    // This is zero when the pause screen is up and not zero on the other screens, so the check at
    // the end compares with it and not with a constant.
    const double musicBefore = g.sc().musicFactor();
    g.press(where + ".btnClose");
    // The title's buttons act on a click, so the press needs a release on the same spot. On the
    // other screens the press is enough.
    if (where == "welcome") g.player.pointerUp(g.centreOf("welcome.btnClose").x, g.centreOf("welcome.btnClose").y);
    EXPECT_TRUE(g.root().goingToClose);
    EXPECT_TRUE(g.device.exitRequested());
    EXPECT_EQ(g.audio.recordsOf(platform::RecordingAudio::Kind::Play).size(), playsBefore);
    // True in the pause screen case and false in the others. The deactivation after the exit must
    // change neither this nor the music factor.
    const bool pausedBefore = g.root().pauseScreenUp();
    g.player.deactivate();
    EXPECT_EQ(g.root().pauseScreenUp(), pausedBefore);
    EXPECT_EQ(g.sc().musicFactor(), musicBefore);
}

INSTANTIATE_TEST_SUITE_P(Screens, CloseButton, ::testing::Values("welcome", "youWin", "youLose", "pauseScreen"));

// --- the switches ---

TEST(Switches, MusicOffOnTheTitleCarriesIntoTheCardAndTheLevel) {
    ShellGame g;
    g.launch();
    g.toTitle();
    g.click("welcome.soundBn.s1");
    EXPECT_TRUE(MainClass::musicOff);
    // Frame 2 of a switch is its off state and frame 1 its on state. Each new screen has to set
    // its own switch from the shared flag.
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("welcome.soundBn")).currentFrame(), 2);
    EXPECT_EQ(g.sc().currentMusicVolume(), 0);
    g.click("welcome.BtnPlay");
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("tutorial.soundBn")).currentFrame(), 2);
    EXPECT_EQ(g.sc().currentMusicIndex(), SC::MUSIC_INGAME1) << "the level music starts, silently";
    EXPECT_EQ(g.sc().currentMusicVolume(), 0);
    // Counted while the music is silent, so that an unchanged number after switching on shows it
    // was made audible and not started again.
    const int plays = g.playsOf("IngameSound1");
    g.click("tutorial.soundBn.s2");
    EXPECT_FALSE(MainClass::musicOff);
    EXPECT_DOUBLE_EQ(g.sc().currentMusicVolume(), 0.4 * 0.4);
    EXPECT_EQ(g.playsOf("IngameSound1"), plays) << "heard from where it has got to";
    g.press("tutorial.btnStart");
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("container.step.soundBn")).currentFrame(), 1);
}

TEST(Switches, EffectsOffLetsEffectsStartSilentlyAndOnMakesThemHeard) {
    ShellGame g;
    g.launch();
    g.toTitle();
    g.click("welcome.soundBnEffects.s3");
    EXPECT_TRUE(MainClass::soundOff);
    EXPECT_FALSE(MainClass::musicOff);
    ASSERT_TRUE(g.effectSounding(SC::SOUND_RAIN));
    // The rain keeps running with its channel at zero volume. Being off therefore means silent,
    // not stopped.
    EXPECT_EQ(g.sc().sound(SC::SOUND_RAIN)->channelVolume(), 0);
    g.click("welcome.BtnInstruction");
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("instruction.soundBnEffects")).currentFrame(), 2);
    // The pointer first rests on the background, so that moving onto the button counts as a new
    // arrival and starts the hover sound.
    g.player.pointerMove(790, 470);
    g.player.pointerMove(785, 465);
    g.moveTo("instruction.BtnBack");
    ASSERT_TRUE(g.effectSounding(SC::SOUND_MOUSEOVER));
    EXPECT_EQ(g.sc().sound(SC::SOUND_MOUSEOVER)->channelVolume(), 0);
    g.click("instruction.soundBnEffects.s4");
    EXPECT_FALSE(MainClass::soundOff);
    // The sound that began silently is heard as soon as the switch is on, so the change has to
    // reach channels already playing.
    EXPECT_GT(g.sc().sound(SC::SOUND_MOUSEOVER)->channelVolume(), 0);
    EXPECT_DOUBLE_EQ(g.sc().soundFactor(), 1.0);
}

TEST(Switches, FlagsSurvivePlayAgain) {
    ShellGame g;
    g.launch();
    g.toTitle();
    g.click("welcome.soundBn.s1");
    g.click("welcome.soundBnEffects.s3");
    g.toLevel();
    g.root().endLevel(0);
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("youLose.soundBn")).currentFrame(), 2);
    // Entering the title zeroes the run's scores but must leave both switch flags alone, and the
    // new title has to show both switches on frame 2.
    g.press("youLose.BtnPlayAgain");
    EXPECT_TRUE(MainClass::musicOff);
    EXPECT_TRUE(MainClass::soundOff);
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("welcome.soundBn")).currentFrame(), 2);
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("welcome.soundBnEffects")).currentFrame(), 2);
}
