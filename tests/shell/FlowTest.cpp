// The screen flow, the seven transitions, the level host and the level-end contract.
#include <gtest/gtest.h>

#include "ShellGame.h"
#include "links/MobileApps.h"
#include "runtime/TextField.h"
#include "shell/Container.h"
#include "shell/Screens.h"
#include "shell/Step.h"

using namespace shelltest;
using shell::MainClass;
using SC = sound::SoundController;

namespace {

// A level that remembers what its host passed it.
class RecordingStep final : public shell::Step {
public:
    RecordingStep(const runtime::ClipDef& def, runtime::Player& player) : Step(def, player) {}
    void init() override {
        ++inits;
        // Read inside init, because a later look would show whatever frame the level has moved on
        // to since.
        frameAtInit = currentFrame();
        // False both for a level without a parent and for one whose parent is off the stage, so
        // the null check comes first and a detached level can't crash here.
        hostOnStageAtInit = parent() && parent()->onStage();
    }
    // Stores the name of the innermost object hit, not of the level that listens, so a press on a
    // button inside the level is logged under the button's name. An event without a target is
    // logged as "?".
    void onDown(runtime::Event& e) override { downs.push_back(e.target ? e.target->name() : "?"); }
    void onMove(runtime::Event&) override { ++moves; }
    void onEnter(runtime::Event&) override { ++ticks; }
    void onOut(runtime::Event&) override { ++outs; }
    int inits = 0, frameAtInit = 0, moves = 0, ticks = 0, outs = 0;
    // Starts as true, the opposite of what the host test expects, so that a false reading can only
    // come from init having run.
    bool hostOnStageAtInit = true;
    std::vector<std::string> downs;
};

// Puts one factory behind both level class names, so that levels built afterwards are
// RecordingSteps whichever of the two names is asked for. The lambda captures nothing and can
// safely outlive this call.
void installRecordingLevels(ShellGame& g) {
    auto factory = [](const runtime::ClipDef& def, runtime::Player& player) {
        // The cast to the base pointer fixes the lambda's return type, which would otherwise be
        // deduced as a pointer to RecordingStep.
        return std::static_pointer_cast<runtime::MovieClip>(std::make_shared<RecordingStep>(def, player));
    };
    g.library.registerClass(shell::kEmptyLevelClass, factory);
    g.library.registerClass("Step3", factory);
}

// Gives a borrowed pointer to the running level. It is null when no level host is up, when the
// host holds no step, or when the step is of another class, so callers assert on it first. It does
// not keep the level alive.
RecordingStep* level(ShellGame& g) {
    return g.root().container() ? dynamic_cast<RecordingStep*>(g.root().container()->step.get()) : nullptr;
}

// Fills the static run results with values other than zero, so that a later zero shows a real
// reset and not a field nobody had touched.
void setRunResults() {
    MainClass::totalScore1 = 1000;
    MainClass::totalScore2 = 2000;
    MainClass::totalScore3 = 300;
    MainClass::totalScore4 = 40;
    MainClass::starCount = 7;
    MainClass::star = 2;
}

class Flow : public ::testing::Test {
protected:
    // The recording levels are registered before the title is reached, so any level a test opens
    // from there is already a RecordingStep. Each test starts on the title with the run zeroed.
    void SetUp() override {
        g.launch();
        installRecordingLevels(g);
        g.toTitle();
    }
    ShellGame g;
};

}  // namespace

TEST_F(Flow, TitleZeroesTheRunAndLiesBelowTheServices) {
    setRunResults();
    // The title is already up when the results are set, so it has to be left and entered again:
    // the zeroing belongs to its entry.
    g.click("welcome.BtnInstruction");
    g.press("instruction.BtnBack");
    EXPECT_EQ(MainClass::totalScore1 + MainClass::totalScore2 + MainClass::totalScore3 + MainClass::totalScore4, 0);
    EXPECT_EQ(MainClass::starCount, 0);
    EXPECT_EQ(MainClass::star, 0);
    EXPECT_EQ(g.root().getChildIndex(*g.root().welcome()), 0);
    EXPECT_GT(g.root().getChildIndex(g.root().mobileApps()), 0);
    EXPECT_EQ(g.root().numChildren(), 2) << "one screen and the services object";
}

TEST_F(Flow, InstructionsAndCreditsKeepTheTitleMusicAndBringTheRainBack) {
    // Taken before the trip through the two screens. The music index alone would look the same
    // after a restart, so the number of plays is what shows that the music ran on.
    const int musicPlays = g.playsOf("WelcomeSound");
    ASSERT_EQ(musicPlays, 1);
    g.click("welcome.BtnInstruction");
    EXPECT_EQ(g.root().screenName(), "Instruction");
    EXPECT_FALSE(g.effectSounding(SC::SOUND_RAIN));
    EXPECT_TRUE(g.effectSounding(SC::SOUND_SELECTION));
    g.press("instruction.BtnBack");
    g.click("welcome.BtnCredit");
    EXPECT_EQ(g.root().screenName(), "CreditScreen");
    // Each of these two buttons opens one address and leaves the credits screen up, which gives
    // two opened addresses in all.
    g.press("creditScreen.btnPYWUrl");
    g.press("creditScreen.btnKQWUrl");
    EXPECT_EQ(g.root().screenName(), "CreditScreen");
    EXPECT_EQ(g.urls.opened().size(), 2u);
    g.press("creditScreen.BtnBack");
    EXPECT_EQ(g.root().screenName(), "Welcome");
    EXPECT_EQ(g.sc().currentMusicIndex(), SC::MUSIC_WELCOME);
    EXPECT_EQ(g.playsOf("WelcomeSound"), musicPlays) << "the title music was restarted";
    EXPECT_TRUE(g.effectSounding(SC::SOUND_RAIN));
    EXPECT_EQ(g.root().numChildren(), 2);
}

TEST_F(Flow, TitleButtonsActOnClicksOnly) {
    // A press on the button and a release 150 pixels below it have different targets, so no click
    // arises and the title stays. The full click afterwards shows that the button does work.
    const runtime::Point p = g.centreOf("welcome.BtnPlay");
    g.player.pointerDown(p.x, p.y);
    g.player.pointerUp(p.x, p.y + 150);  // released elsewhere
    EXPECT_EQ(g.root().screenName(), "Welcome");
    g.click("welcome.BtnPlay");
    EXPECT_EQ(g.root().screenName(), "Tutorial");
}

TEST_F(Flow, PlaySilencesTheTitleAndOpensTheCardWithItsLevelMusic) {
    // Counted from frame 2, where the loop begins, 30 ticks lead to frame 32: past the start of
    // the laugh and well short of the jump back at 52.
    g.tick(30);  // the ball-throw animation laughs from its frame 28
    ASSERT_TRUE(g.effectSounding(SC::SOUND_LAUGH));
    const int popups = g.root().mobileApps().interstitialRequests();
    // Hidden by hand so that the visibility check below proves the card brings the pointer back.
    g.player.hidePointer();
    g.click("welcome.BtnPlay");
    EXPECT_FALSE(g.effectSounding(SC::SOUND_LAUGH));
    EXPECT_FALSE(g.effectSounding(SC::SOUND_RAIN));
    EXPECT_EQ(g.root().screenName(), "Tutorial");
    EXPECT_EQ(g.root().tutorial()->currentFrame(), 1);
    EXPECT_TRUE(g.player.pointerVisible());
    // The level's music belongs to the card: it is already current here, before the start button
    // has been pressed.
    EXPECT_EQ(g.sc().currentMusicIndex(), SC::MUSIC_INGAME1);
    EXPECT_EQ(g.root().mobileApps().interstitialRequests(), popups + 1);
}

// While a tutorial card is up, the level behind it is built apart for the renderer: never
// on the stage, never initialised or run, and gone once the level starts.
TEST_F(Flow, TheLevelBehindTheCardIsBuiltApartWhileTheCardIsUp) {
    EXPECT_EQ(g.root().upcomingScene(), nullptr) << "the title";
    g.click("welcome.BtnPlay");
    const auto* next = dynamic_cast<const RecordingStep*>(g.root().upcomingScene());
    ASSERT_NE(next, nullptr);
    // Asking a second time has to return the same object. A renderer may ask on every frame, and a
    // fresh level each time would also lose whatever state the first one had.
    EXPECT_EQ(g.root().upcomingScene(), next) << "built once";
    EXPECT_EQ(next->parent(), nullptr);
    // Frames pass while the card is up. The counters stay at zero because a level without a parent
    // is not on the stage and gets no frame events.
    g.tick(10);
    EXPECT_EQ(next->inits, 0);
    EXPECT_EQ(next->ticks, 0);
    g.press("tutorial.btnStart");
    // From here on the pointer taken above must not be followed: it owns nothing, and the scene it
    // pointed to has been let go. The level is looked up afresh instead.
    EXPECT_EQ(g.root().upcomingScene(), nullptr);
    ASSERT_NE(level(g), nullptr);
    EXPECT_EQ(level(g)->inits, 1) << "the level itself is built as before";

    g.root().endLevel(1);
    ASSERT_EQ(g.root().screenName(), "Tutorial");
    EXPECT_NE(g.root().upcomingScene(), nullptr) << "the next card's level";
}

TEST_F(Flow, TitleAnimationThrowsTwiceAndLaughsInALoop) {
    // The reference stays good through the loop because the title screen remains up throughout.
    auto& baby = dynamic_cast<runtime::MovieClip&>(g.at("welcome.animBaby.baby"));
    EXPECT_TRUE(baby.isPlaying());
    int throw3 = 0;
    for (int i = 0; i < 50; ++i) {  // one loop, frames 2 to 52
        g.tick();
        // The test audio does not end by itself, so the sound would count on many frames. Tying it
        // to frame 7, which one round passes once, makes the total exactly 1.
        if (baby.currentFrame() == 7 && g.effectSounding(SC::SOUND_BALLTHROW3)) ++throw3;
        if (baby.currentFrame() == 21) {
            EXPECT_TRUE(g.effectSounding(SC::SOUND_BALLTHROW4));
        }
        // Frame 52 is left out because the animation jumps from it to frame 2 and does not rest
        // there, so the laugh is checked from 28 to 51.
        if (baby.currentFrame() >= 28 && baby.currentFrame() < 52) {
            EXPECT_TRUE(g.effectSounding(SC::SOUND_LAUGH));
        }
        // This also covers the last tick, which lands on frame 2 after the jump, so the laugh has
        // to stop when the loop starts over and not merely be absent the first time.
        if (baby.currentFrame() < 28) {
            EXPECT_FALSE(g.effectSounding(SC::SOUND_LAUGH)) << baby.currentFrame();
        }
    }
    EXPECT_EQ(throw3, 1);
    EXPECT_EQ(baby.currentFrame(), 2) << "frame 52 plays on from frame 2";
    // Presses on the title's art pass through the animations.
    EXPECT_FALSE(dynamic_cast<runtime::DisplayObjectContainer&>(g.at("welcome.animBaby")).mouseChildren());
    EXPECT_FALSE(g.at("welcome.fooga_89").mouseEnabled());
}

TEST_F(Flow, LevelHostPassesTicksAndPointerEventsUntilTheLevelEnds) {
    g.toLevel();
    RecordingStep* step = level(g);
    ASSERT_NE(step, nullptr);
    EXPECT_EQ(step->inits, 1);
    EXPECT_EQ(step->frameAtInit, 1);
    EXPECT_FALSE(step->hostOnStageAtInit) << "the host is shown after the level's init";
    // Index 0 puts the level host at the bottom, under the services object, which is the second of
    // the two children.
    EXPECT_EQ(g.root().getChildIndex(*g.root().container()), 0);
    EXPECT_EQ(g.root().numChildren(), 2);
    g.tick(3);
    EXPECT_EQ(step->ticks, 3);
    g.press("container.step.btnPause");
    ASSERT_EQ(step->downs.size(), 1u);
    EXPECT_EQ(step->downs[0], "btnPause");
    // The pointer goes from one button to another within the level, which yields both moves and
    // outs. How many depends on the objects crossed, so the checks ask for more than zero and not
    // for a fixed number.
    g.moveTo("container.step.soundBn");
    EXPECT_GT(step->moves, 0);
    EXPECT_GT(step->outs, 0);

    // Shares ownership of the level past its end. Without this copy the raw pointer would dangle
    // once the host is gone, and reading its counters below would be undefined.
    auto keep = g.root().container()->step;
    g.root().endLevel(1);
    EXPECT_EQ(g.root().container(), nullptr);
    // Read after the level has ended, so that events delivered during the ending itself don't
    // matter. The ticks and the press that follow must leave both numbers as they are.
    const int ticks = step->ticks;
    const auto downs = step->downs.size();
    g.tick(3);
    g.player.pointerDown(30, 30);
    EXPECT_EQ(step->ticks, ticks);
    EXPECT_EQ(step->downs.size(), downs);
}

TEST_F(Flow, LevelThreeIsItsOwnClassOnFrameOneBeforeInit) {
    // Set before the level is opened, since the choice of class is made from this number when the
    // level is built.
    MainClass::currentLevel = 3;
    g.toLevel();
    RecordingStep* step = level(g);
    ASSERT_NE(step, nullptr);
    // Both registered names lead to the same C++ type, so the class name is what tells that level
    // 3 asked for its own entry.
    EXPECT_EQ(step->className(), "Step3");
    EXPECT_EQ(step->frameAtInit, 1);
    EXPECT_EQ(g.root().tutorial(), nullptr);
}

// Ending levels 1 to 4 in turn: a card with an interstitial and the level's music after
// each of the first three, the win screen after the fourth.
TEST_F(Flow, CompletedLevelsLeadThroughTheCardsToTheWinScreen) {
    // Indexed by level minus one: level 1 reads entry 0 and level 4 reads entry 3.
    const int musics[] = {SC::MUSIC_INGAME1, SC::MUSIC_INGAME2, SC::MUSIC_INGAME3, SC::MUSIC_INGAME4};
    g.toLevel();
    for (int n = 1; n <= 4; ++n) {
        ASSERT_EQ(MainClass::currentLevel, n);
        ASSERT_EQ(g.sc().currentMusicIndex(), musics[n - 1]);
        const int popups = g.root().mobileApps().interstitialRequests();
        MainClass::starCount += 1;
        g.root().endLevel(1);
        if (n < 4) {
            EXPECT_EQ(g.root().screenName(), "Tutorial");
            // The card's frame is the number of the level it announces. Ending level 1 shows frame
            // 2, and ending level 3 shows frame 4.
            EXPECT_EQ(g.root().tutorial()->currentFrame(), n + 1);
            EXPECT_EQ(g.root().mobileApps().interstitialRequests(), popups + 1);
            g.press("tutorial.btnStart");
        }
    }
    EXPECT_EQ(g.root().screenName(), "YouWin");
    // The level number goes back to 1 as soon as the win screen is up, without waiting for a new
    // run to be started.
    EXPECT_EQ(MainClass::currentLevel, 1);
    EXPECT_EQ(g.sc().currentMusicIndex(), SC::MUSIC_YOUWIN);
    EXPECT_TRUE(g.effectSounding(SC::SOUND_RAIN));
    EXPECT_EQ(g.root().numChildren(), 2);
}

// One row of the rating table: the stars collected in the run, the rating they must give, and the
// frame the face on the win screen must show for it.
struct StarCase {
    int starCount;
    double star;
    int smiley;
};

class WinRating : public ::testing::TestWithParam<StarCase> {};

// The rating is a quarter of the collected stars, rounded up: 4 stars give 1, 5 give 1.25 and so
// 2, 8 give exactly 2, and 9 give 2.25 and so 3. The face's frame equals the rating.
TEST_P(WinRating, QuarterOfTheStarsRoundedUp) {
    ShellGame g;
    g.launch();
    g.toTitle();
    // Completing level 4 leads to the win screen; completing an earlier one would lead to the next
    // card.
    MainClass::currentLevel = 4;
    g.toLevel();
    // The four totals add up to 13000.4. The odd 0.4 is there to show that the final score is
    // displayed as a whole number, "13000".
    MainClass::totalScore1 = 1800.4;
    MainClass::totalScore2 = 3700;
    MainClass::totalScore3 = 5000;
    MainClass::totalScore4 = 2500;
    MainClass::starCount = GetParam().starCount;
    g.root().endLevel(1);
    ASSERT_EQ(g.root().screenName(), "YouWin");
    EXPECT_EQ(MainClass::star, GetParam().star);
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("youWin.mySmiley")).currentFrame(), GetParam().smiley);
    EXPECT_EQ(dynamic_cast<runtime::TextField&>(g.at("youWin.finalScore")).text(), "13000");
}

// The cases sit on both sides of each step, 4 and 5, then 8 and 9, with 12 as the top of the range
// tried.
INSTANTIATE_TEST_SUITE_P(Stars, WinRating,
                         ::testing::Values(StarCase{4, 1, 1}, StarCase{5, 2, 2}, StarCase{8, 2, 2},
                                           StarCase{9, 3, 3}, StarCase{12, 3, 3}));

TEST_F(Flow, ClockOutShowsTheRunsTotalsAndTheLoseFace) {
    MainClass::currentLevel = 3;
    g.toLevel();
    // Three totals add up to the displayed score, 2100 + 4300 + 1200 = 7600. The fourth is still
    // zero from the title.
    MainClass::totalScore1 = 2100;
    MainClass::totalScore2 = 4300;
    MainClass::totalScore3 = 1200;  // points without bonus
    MainClass::star = 2;
    g.player.hidePointer();
    g.root().endLevel(0);
    ASSERT_EQ(g.root().screenName(), "YouLose");
    EXPECT_EQ(dynamic_cast<runtime::TextField&>(g.at("youLose.finalScore")).text(), "7600");
    // Frames 1 to 3 of the face go with the win ratings, and frame 4 is the one for a lost run.
    EXPECT_EQ(dynamic_cast<runtime::MovieClip&>(g.at("youLose.mySmiley")).currentFrame(), 4);
    EXPECT_EQ(MainClass::star, 2) << "the lose screen leaves the star alone";
    EXPECT_EQ(MainClass::currentLevel, 1);
    EXPECT_TRUE(g.player.pointerVisible());
    EXPECT_EQ(g.sc().currentMusicIndex(), SC::MUSIC_GAMEOVER);
    EXPECT_FALSE(g.effectSounding(SC::SOUND_RAIN));
    EXPECT_EQ(g.root().container(), nullptr);
}

TEST_F(Flow, PlayAgainStartsANewRunAtLevelOne) {
    MainClass::currentLevel = 2;
    g.toLevel();
    // Gives the run a score to lose, so that the zero checked on the title comes from the reset.
    MainClass::totalScore1 = 500;
    g.root().endLevel(0);
    g.press("youLose.BtnPlayAgain");
    EXPECT_EQ(g.root().screenName(), "Welcome");
    EXPECT_EQ(MainClass::totalScore1, 0);
    EXPECT_EQ(g.sc().currentMusicIndex(), SC::MUSIC_WELCOME);
    EXPECT_TRUE(g.effectSounding(SC::SOUND_RAIN));
    g.click("welcome.BtnPlay");
    // The lost run was on level 2, so frame 1 of the card shows that the level number was reset as
    // well.
    EXPECT_EQ(g.root().tutorial()->currentFrame(), 1);
}

TEST_F(Flow, NothingHappensForUnknownTransitionsOrWithNothingToClear) {
    // Only a cast from a stray number makes one outside the enumeration.
    using Transition = MainClass::Transition;
    // The two casts try the values just outside the range, one below zero and one past YouLose.
    // Neither may remove the current screen or add another.
    g.root().playTransition(static_cast<Transition>(-1));
    g.root().playTransition(static_cast<Transition>(static_cast<int>(Transition::YouLose) + 1));
    EXPECT_EQ(g.root().screenName(), "Welcome");
    EXPECT_EQ(g.root().numChildren(), 2);
    // Takes away the screen and leaves the services object, so the count falls from 2 to 1. The
    // second call finds no screen and must leave that last child alone.
    g.root().clearGraphics();
    EXPECT_EQ(g.root().numChildren(), 1);
    g.root().clearGraphics();
    EXPECT_EQ(g.root().numChildren(), 1);
}

// Hover sound on every screen: once coming onto a hover button from elsewhere on the
// screen, not again while on it, again after the background (leaving which stops it).
struct HoverCase {
    // Serves both to choose the way there and as the first part of the button's path, so it has to
    // match the screen's instance name exactly.
    const char* screen;  // reached from the title
    const char* button;
};

class Hover : public ::testing::TestWithParam<HoverCase> {};

TEST_P(Hover, PlaysOncePerArrival) {
    ShellGame g;
    g.launch();
    g.toTitle();
    const std::string screen = GetParam().screen;
    if (screen == "instruction") g.click("welcome.BtnInstruction");
    if (screen == "tutorial") g.click("welcome.BtnPlay");
    if (screen == "youWin") {
        MainClass::currentLevel = 4;
        g.toLevel();
        g.root().endLevel(1);
    }
    const std::string button = screen + "." + GetParam().button;
    const auto hovers = [&] { return g.playsOf("MouseOver"); };
    g.player.pointerMove(790, 470);  // the screen's background
    g.player.pointerMove(785, 465);
    // Clicking through to the screen may already have played the hover sound, so the checks below
    // compare with this number and not with zero.
    const int before = hovers();
    g.moveTo(button);
    EXPECT_EQ(hovers(), before + 1);
    EXPECT_TRUE(g.effectSounding(SC::SOUND_MOUSEOVER));
    // Two pixels right and one down is still on the same button, so this move is no new arrival.
    g.player.pointerMove(g.centreOf(button).x + 2, g.centreOf(button).y + 1);
    EXPECT_EQ(hovers(), before + 1);
    g.player.pointerMove(790, 470);  // leaving the button lets the sound play out
    EXPECT_TRUE(g.effectSounding(SC::SOUND_MOUSEOVER));
    g.player.pointerMove(785, 465);
    g.moveTo(button);
    EXPECT_EQ(hovers(), before + 2);
}

INSTANTIATE_TEST_SUITE_P(Screens, Hover,
                         ::testing::Values(HoverCase{"welcome", "BtnPlay"},
                                           HoverCase{"welcome", "BtnMoreGame.BtnMoreGame"},
                                           HoverCase{"instruction", "BtnBack"}, HoverCase{"tutorial", "btnStart"},
                                           HoverCase{"youWin", "BtnPlayAgain"}));

TEST_F(Flow, HoverSoundIsNotRepeatedFromOneHoverButtonToTheNext) {
    g.player.pointerMove(790, 470);
    g.player.pointerMove(785, 465);
    g.moveTo("welcome.BtnPlay");
    const int once = g.playsOf("MouseOver");
    // The pointer goes straight across without a stop on the background, so nothing has opened the
    // latch again and the second button stays silent.
    g.moveTo("welcome.BtnInstruction");  // left a hover button: the latch stays set
    EXPECT_EQ(g.playsOf("MouseOver"), once);
    EXPECT_TRUE(g.effectSounding(SC::SOUND_MOUSEOVER)) << "the sound plays out";
}

// Leaving the title by any button silences every sound of its animation and the rain; the
// title music goes on.
class LeavingTheTitle : public ::testing::TestWithParam<const char*> {};

TEST_P(LeavingTheTitle, SilencesTheBallThrowAndTheRain) {
    ShellGame g;
    g.launch();
    g.toTitle();
    g.tick(30);  // both throws have sounded (the test audio never ends) and the laugh runs
    const int sounds[] = {SC::SOUND_BALLTHROW3, SC::SOUND_BALLTHROW4, SC::SOUND_LAUGH, SC::SOUND_RAIN};
    for (int s : sounds) ASSERT_TRUE(g.effectSounding(s)) << SC::soundName(s);
    g.click(std::string("welcome.") + GetParam());
    for (int s : sounds) EXPECT_FALSE(g.effectSounding(s)) << SC::soundName(s);
    // The selection sound is started by the same click that silences the title, so the silencing
    // must spare it.
    EXPECT_TRUE(g.effectSounding(SC::SOUND_SELECTION));
    // Play is the exception because it opens the card, which has already switched to the level's
    // music. The string is built so that text is compared and not two addresses.
    if (std::string(GetParam()) != "BtnPlay") {
        EXPECT_EQ(g.sc().currentMusicIndex(), SC::MUSIC_WELCOME);
    }
}

INSTANTIATE_TEST_SUITE_P(Buttons, LeavingTheTitle, ::testing::Values("BtnPlay", "BtnInstruction", "BtnCredit"));

TEST_F(Flow, CardMusicIsUnchangedForALevelOutsideOneToFour) {
    for (int outside : {0, 5}) {
        MainClass::currentLevel = outside;
        g.root().decideSound();
        EXPECT_EQ(g.sc().currentMusicIndex(), SC::MUSIC_WELCOME) << outside;
        EXPECT_FALSE(g.effectSounding(SC::SOUND_RAIN)) << outside;
        // Turned on again so that the next round has rain to stop; otherwise its check would pass
        // without the call doing anything.
        g.sc().playSound(SC::SOUND_RAIN);
    }
    // The level number is static and outlives the fixture, so it is put back for whatever runs
    // next in the same process.
    MainClass::currentLevel = 1;
}
