// The level machinery's rules on a small level built in code.
#include <gtest/gtest.h>

#include "levels/common/LevelState.h"
#include "TestScene.h"

namespace leveltest {
namespace {

using levels::Level;

// Drives a small level by ticks and presses and reads back what its rules leave in the tracks,
// clip labels, score bar, clock and recorded sounds. Many tests first bring the heroine's request
// live, then carry the toy to its spot or to an empty place and check the score or the glide back.
// Others write fields such as levelTime, tempTime or waitingTime so the level stands one tick
// before a threshold, then run that tick. Sounds are compared as play counts before and after a
// step, because the counts add up within a test. Results that outlive the level, such as stars and
// totals, are read from shell::MainClass.
class Machine : public LevelFixture {
protected:
    // The first request ("wantToy") live and the heroine waiting on it.
    void toyLive() {
        // A failed ASSERT returns from this helper only, so the calling test still runs on.
        // isWaiting reads backwards: it is false while the heroine waits for an answer and true
        // once the answer has come.
        ASSERT_TRUE(untilLive(0));
        ASSERT_FALSE(level->tracks[0].isWaiting);
    }
    void pickToy() { press(kToyX, kToyY); }
};

TEST_F(Machine, FirstRequestIsPostedOnTheEighthTickAndItsBubbleOpensOnTheFifthCountedTick) {
    ticks(7);
    EXPECT_EQ(level->tracks[0].request, "");
    ticks(1);
    EXPECT_EQ(level->tracks[0].request, "wantToy");
    // The request is posted on tick 8, which counts as the first of five: ticks 9 to 11 leave the
    // bubble on frame 1 and tick 12 opens it.
    ticks(3);
    EXPECT_EQ(level->clip("bubble")->currentFrame(), 1);
    ticks(1);  // the fifth tick counting the posting one
    EXPECT_EQ(level->clip("bubble")->currentFrame(), 2);
    EXPECT_EQ(label("bubble.hint"), "wantToy");
    // An open bubble is not yet a live request; that takes one more tick, the 13th. The hint hand
    // changes to the toy by then too.
    EXPECT_FALSE(level->live(0));
    ticks(1);
    EXPECT_TRUE(level->live(0));
    EXPECT_FALSE(level->tracks[0].isWaiting);
    EXPECT_EQ(label("hand1"), "toyLbl");
}

TEST_F(Machine, ARequestPostedWhileItsBubbleIsOpenWaitsForItToCloseThenCountsFive) {
    toyLive();
    level->post(0, "ThinkC");
    // Twenty ticks are far more than the five an opening needs, so the old picture still showing
    // proves that the count does not run while the bubble is open.
    ticks(20);
    EXPECT_EQ(label("bubble"), "canAct");  // still open on the old picture
    level->closeBubble(0);
    // closeBubble runs between ticks, so the count needs five whole ticks from here: four leave
    // frame 1, the fifth opens the bubble and the sixth makes the request live.
    ticks(4);
    EXPECT_EQ(level->clip("bubble")->currentFrame(), 1);
    ticks(1);
    EXPECT_EQ(level->clip("bubble")->currentFrame(), 2);
    ticks(1);
    EXPECT_TRUE(level->live(0));
    EXPECT_TRUE(level->tracks[0].isWaiting) << "a thought is never waited on";
}

TEST_F(Machine, ClockShowsFourMinutesThenLosesASecondEveryTwentyFiveTicks) {
    EXPECT_EQ(levels::clockText(240), "04:00");
    EXPECT_EQ(levels::clockText(185), "03:05");
    EXPECT_EQ(levels::clockText(9), "00:09");
    EXPECT_EQ(levels::clockText(0), "00:00");
    auto clock = [&] { return levels::levelState(*level)["clock"].get<std::string>(); };
    EXPECT_EQ(clock(), "04:00");
    ticks(24);
    EXPECT_EQ(clock(), "04:00");
    ticks(1);
    EXPECT_EQ(clock(), "03:59");
    // 240 seconds of 25 ticks make 6000, and 25 ticks have already run.
    ticks(6000 - 25);
    EXPECT_EQ(clock(), "00:00");
    EXPECT_EQ(level->levelTime, 0);
    // ended holds -1 while the level runs, 0 once time has run out and 1 after the next button.
    EXPECT_EQ(level->ended, 0);
    ticks(50);
    EXPECT_EQ(level->levelTime, 0) << "the clock never goes below 0";
}

TEST_F(Machine, TimeOutWhileCarryingDropsTheItemAndStoresThePointsWithoutBonus) {
    toyLive();
    press(kSpotX, kSpotY - 200);  // nothing there: the pointer moves only
    pickToy();
    ASSERT_EQ(level->dragObject, "dragMc");
    level->gameScore = 300;
    // One second left with 24 of its 25 ticks counted: the next tick brings the clock to zero
    // while the toy is still on the pointer.
    level->levelTime = 1;
    level->tempTime = 24;
    ticks(1);
    EXPECT_EQ(level->dragObject, "");
    EXPECT_FALSE(level->canPick);
    EXPECT_TRUE(level->endGame);
    EXPECT_EQ(level->ended, 0);
    EXPECT_EQ(shell::MainClass::totalScore1, 300);
    EXPECT_EQ(shell::MainClass::starCount, 0);
    EXPECT_TRUE(player->pointerVisible());
    EXPECT_DOUBLE_EQ(level->object("bigHand")->x(), Level::kOffStage);
}

TEST_F(Machine, ClockAtZeroDuringTheClosingSceneDoesNotLoseAndTheWinHasNoBonus) {
    // With endFlag set, the clock reaching zero leaves ended at -1, so the closing scene can still
    // lead to the level-up panel.
    level->endFlag = true;
    level->levelTime = 1;
    level->tempTime = 24;
    level->gameScore = 1800;
    ticks(1);
    EXPECT_EQ(level->ended, -1);
    EXPECT_FALSE(level->endGame);
    level->show("baby", "endLaugh");
    level->isHappy = true;
    ticks(20);
    EXPECT_TRUE(level->levelPop);
    // No seconds are left, so the bonus is 7 * 0 and the stored total stays 1800. Zero seconds
    // still earn three stars.
    EXPECT_EQ(level->bonusScore, 0);
    EXPECT_EQ(shell::MainClass::star, 3);
    EXPECT_EQ(shell::MainClass::totalScore1, 1800);
}

TEST_F(Machine, HeroineLadderStepsEverySixtyTicksWithItsSounds) {
    toyLive();
    struct Step {
        int tick;
        const char* label;
        int sound;
    };
    // A step falls on the tick that finds waitingTime at 60, and that tick leaves the count at 1.
    // The first step therefore takes 61 ticks and the later ones 60. Crying is not the end: it
    // falls back to sobbing.
    const Step steps[] = {{61, "watch", SC::SOUND_WATCH},
                          {121, "tense", SC::SOUND_TENSED},
                          {181, "sobbing", SC::SOUND_SOB},
                          {241, "crying", SC::SOUND_CRY},
                          {301, "sobbing", SC::SOUND_SOB}};
    int done = 0;
    std::string prev = "normal";
    for (const Step& s : steps) {
        // Stops one tick short of the step to show that the old label lasts until then. For
        // "tense" that is 121 - 1 - 61 = 59 ticks, and the single tick below makes the step.
        ticks(s.tick - 1 - done);
        EXPECT_EQ(label("baby"), prev) << "tick " << s.tick - 1;
        const int before = plays(s.sound);
        ticks(1);
        done = s.tick;
        EXPECT_EQ(label("baby"), s.label) << "tick " << s.tick;
        EXPECT_EQ(plays(s.sound), before + 1) << s.label;
        prev = s.label;
    }
}

TEST_F(Machine, LadderRulesByLabel) {
    struct Case {
        const char* from;
        const char* to;
        int sound;
    };
    // The "Exp" labels have a shorter ladder that skips watch and swings between tense and
    // sobbing. "laugh" matches no rule, so the label stays, and -1 means there is no sound to
    // check.
    const Case cases[] = {{"normal1", "watch1", SC::SOUND_WATCH}, {"tense1", "sobbing1", SC::SOUND_SOB},
                          {"crying1", "sobbing1", SC::SOUND_SOB}, {"ExpNormalX", "ExpTenseX", SC::SOUND_TENSED},
                          {"ExpTenseX", "ExpSobbingX", SC::SOUND_SOB}, {"ExpSobbingX", "ExpTenseX", SC::SOUND_TENSED},
                          {"laugh", "laugh", -1}};
    toyLive();
    for (const Case& c : cases) {
        level->show("baby", c.from);
        level->tracks[0].waitingTime = 60;
        const int before = c.sound >= 0 ? plays(c.sound) : 0;
        ticks(1);
        EXPECT_EQ(label("baby"), c.to) << c.from;
        if (c.sound >= 0) {
            EXPECT_EQ(plays(c.sound), before + 1) << c.from;
        }
        EXPECT_EQ(level->tracks[0].waitingTime, 1) << "the count starts again, matched or not";
    }
}

TEST_F(Machine, DadTurnsTenseAfterSixtyOneTicksSilentlyAndStaysThere) {
    level->canShow = false;  // the heroine asks nothing
    level->post(1, "wantTap");
    ASSERT_TRUE(untilLive(1));
    // Counts plays of every sound, not just the mood sounds, so any sound started by dad's change
    // would show.
    const auto before = audio.recordsOf(platform::RecordingAudio::Kind::Play).size();
    ticks(60);
    EXPECT_EQ(label("dad"), "normal");
    ticks(1);
    EXPECT_EQ(label("dad"), "tense");
    // More than three further waits of 60 ticks: dad has no step out of tense.
    ticks(200);
    EXPECT_EQ(label("dad"), "tense");
    EXPECT_EQ(audio.recordsOf(platform::RecordingAudio::Kind::Play).size(), before);
}

TEST_F(Machine, StoppersKeepAMoodSoundOnlyWhileItsLabelShows) {
    struct Case {
        const char* playing;  // effect name started
        int sound;
        const char* keeps;    // a label that keeps it
        const char* ends;     // a label that stops it on the next tick
    };
    // The sob is kept by both "sobbing1" and "ExpSobbingX", but another unhappy mood such as
    // "crying" still stops it.
    const Case cases[] = {{"sob", SC::SOUND_SOB, "sobbing1", "normal"},
                          {"sob", SC::SOUND_SOB, "ExpSobbingX", "crying"},
                          {"cry", SC::SOUND_CRY, "crying1", "sobbing"},
                          {"watch", SC::SOUND_WATCH, "watch", "tense"},
                          {"tense", SC::SOUND_TENSED, "ExpTenseX", "normal1"}};
    for (const Case& c : cases) {
        level->show("baby", c.keeps);
        level->playEffects(c.playing);
        ticks(1);
        EXPECT_TRUE(sounding(c.sound)) << c.playing << " on " << c.keeps;
        level->show("baby", c.ends);
        ticks(1);
        EXPECT_FALSE(sounding(c.sound)) << c.playing << " on " << c.ends;
    }
}

TEST_F(Machine, CarryingTheHeroineSilencesHerMoodSoundsAndTheClap) {
    level->show("baby", "sobbing");
    level->playEffects("sob");
    shell::MainClass::soundController->playSound(SC::SOUND_CLAP);
    // The label still reads "sobbing", which would keep the sob by itself, so it is the carry that
    // silences it.
    level->dragObject = "Dbaby";
    ticks(1);
    EXPECT_FALSE(sounding(SC::SOUND_SOB));
    EXPECT_FALSE(sounding(SC::SOUND_CLAP));
}

TEST_F(Machine, RightDropScoresAndFillsTheBarFiveFramesInItsWindow) {
    toyLive();
    pickToy();
    EXPECT_EQ(level->labelOf("dragMc"), "toy");
    EXPECT_FALSE(level->object("toy")->visible());
    EXPECT_EQ(label("hand1"), "spotLbl");
    EXPECT_EQ(plays(SC::SOUND_CLICK), 1);
    EXPECT_FALSE(player->pointerVisible());
    press(kSpotX, kSpotY);
    EXPECT_EQ(level->gameScore, 100);
    EXPECT_EQ(level->dragObject, "");
    EXPECT_EQ(label("hand1"), "blank");
    EXPECT_EQ(level->clip("bubble")->currentFrame(), 1);
    EXPECT_TRUE(level->tracks[0].isWaiting);
    ticks(10);
    // The bar starts on frame 1 and one answer adds five, giving 6. This call comes 10 ticks into
    // the window; were it counted as well, the bar would go past 6.
    level->updateScoreBar();  // a second answer inside the window adds no frames
    ticks(40);
    EXPECT_EQ(bar(), 6);
}

TEST_F(Machine, SnapBackStepsTheWaitingHeroineAndTakesTwoBarFrames) {
    struct Case {
        const char* from;
        const char* to;
        int sound;
        int barBefore, barAfter;
    };
    // A wrong drop uses its own steps: "normal" goes straight to tense, where the timed ladder
    // goes to watch, and "crying" stays. The bar loses two frames but stops at frame 1, so 2
    // becomes 1 and not 0.
    const Case cases[] = {{"watch", "tense", SC::SOUND_TENSED, 10, 8}, {"normal", "tense", SC::SOUND_TENSED, 2, 1},
                          {"tense", "sobbing", SC::SOUND_SOB, 5, 3},   {"sobbing1", "crying1", SC::SOUND_CRY, 5, 3},
                          {"ExpNormalX", "ExpTenseX", SC::SOUND_TENSED, 5, 3}, {"crying", "crying", -1, 5, 3}};
    toyLive();
    for (const Case& c : cases) {
        level->show("baby", c.from);
        level->setBar(c.barBefore);
        // Both tracks get a count other than zero, so the checks below can see that a wrong drop
        // resets the two of them, even the one that asks for nothing.
        level->tracks[0].waitingTime = 30;
        level->tracks[1].waitingTime = 30;
        const int drops = plays(SC::SOUND_DROP);
        const int before = c.sound >= 0 ? plays(c.sound) : 0;
        pickToy();
        press(kEmptyX, kEmptyY);
        EXPECT_EQ(label("baby"), c.to) << c.from;
        if (c.sound >= 0) {
            EXPECT_EQ(plays(c.sound), before + 1) << c.from;
        }
        EXPECT_EQ(plays(SC::SOUND_DROP), drops + 1);
        EXPECT_EQ(bar(), c.barAfter) << c.from;
        EXPECT_EQ(level->tracks[0].waitingTime, 0);
        EXPECT_EQ(level->tracks[1].waitingTime, 0);
        EXPECT_TRUE(level->snapBackPlaying());
        press(kToyX, kToyY);  // ignored while gliding
        // Ten ticks are enough for the glide to end. Only then does the toy show again and the
        // carried clip go off stage, which the next pass needs before it can pick the toy up.
        ticks(10);
        EXPECT_FALSE(level->snapBackPlaying());
        EXPECT_EQ(level->dragObject, "");
        EXPECT_TRUE(level->object("toy")->visible());
        EXPECT_NEAR(level->object("dragMc")->x(), Level::kOffStage, 1e-9);
        EXPECT_EQ(label("hand1"), "toyLbl");
    }
}

TEST_F(Machine, SnapBackWithNobodyWaitingOnlyGlidesAndWithBothWaitingCostsOnePenalty) {
    level->setBar(10);
    pickToy();  // before any request
    press(kEmptyX, kEmptyY);
    EXPECT_EQ(plays(SC::SOUND_DROP), 1);
    EXPECT_EQ(bar(), 10);
    EXPECT_EQ(label("baby"), "normal");
    ticks(10);
    toyLive();
    // Set by hand, without a bubble: an open request with isWaiting false makes dad count as
    // waiting. Both figures turn tense, yet the bar drops only from 10 to 8.
    level->tracks[1].request = "wantTap";
    level->tracks[1].isWaiting = false;
    pickToy();
    press(kEmptyX, kEmptyY);
    EXPECT_EQ(bar(), 8) << "one penalty however many tracks wait";
    EXPECT_EQ(label("baby"), "tense");
    EXPECT_EQ(label("dad"), "tense");
}

TEST_F(Machine, ExemptItemsAndFiguresStayOnThePointer) {
    // Keeps the level from posting its own requests over the ones this test posts.
    level->canShow = false;
    level->setBar(10);
    level->post(0, "wantGadget");
    ASSERT_TRUE(untilLive(0));
    press(kGadgetX, kGadgetY);
    ASSERT_EQ(level->labelOf("dragMc"), "gadget");
    EXPECT_EQ(plays(SC::SOUND_CLICK), 0) << "a tap carry makes no click";
    press(kEmptyX, kEmptyY);
    EXPECT_EQ(level->dragObject, "dragMc");
    EXPECT_FALSE(level->snapBackPlaying());
    EXPECT_EQ(plays(SC::SOUND_DROP), 0);
    EXPECT_EQ(bar(), 10);
    press(kSpotX, kSpotY);
    EXPECT_EQ(level->dragObject, "");
    EXPECT_EQ(level->gameScore, 100);

    level->post(0, "carryMe");
    ASSERT_TRUE(untilLive(0));
    press(kBabyX, kBabyY);
    ASSERT_EQ(level->dragObject, "Dbaby");
    EXPECT_EQ(label("baby"), "blank");
    // The track has no current figure while she is on the pointer; the right drop puts "baby"
    // back.
    EXPECT_EQ(level->tracks[0].current, "");
    press(kEmptyX, kEmptyY);
    EXPECT_EQ(level->dragObject, "Dbaby");
    EXPECT_EQ(plays(SC::SOUND_DROP), 0);
    press(kSpotX, kSpotY);
    EXPECT_EQ(level->dragObject, "");
    EXPECT_EQ(level->tracks[0].current, "baby");
    EXPECT_EQ(level->gameScore, 200);
}

TEST_F(Machine, RightItemBeforeItsBubbleIsLiveGlidesBack) {
    // The request is posted on tick 8 and live on tick 13, so at tick 9 even the right spot counts
    // as a wrong drop.
    ticks(9);  // posted, bubble still closed
    pickToy();
    press(kSpotX, kSpotY);
    EXPECT_EQ(level->gameScore, 0);
    EXPECT_TRUE(level->snapBackPlaying());
}

TEST_F(Machine, PauseButtonPausesOnlyWhenNothingIsCarried) {
    toyLive();
    pickToy();
    press(30, 30);
    EXPECT_EQ(level->pauses, 0);
    EXPECT_FALSE(shell::MainClass::Paused);
    EXPECT_TRUE(level->snapBackPlaying()) << "the press is tested as a drop";
    // Lets the glide finish, so nothing is carried when the button is pressed again.
    ticks(10);
    press(30, 30);
    EXPECT_EQ(level->pauses, 1);
    EXPECT_TRUE(shell::MainClass::Paused);
    EXPECT_EQ(level->clip("btnPause")->currentFrame(), 2);
    const int time = level->levelTime, temp = level->tempTime, wait = level->tracks[0].waitingTime;
    level->gameScore = 400;
    ticks(30);
    // A lost second takes 25 off this sum and each tick adds one until tempTime starts over.
    // Thirty running ticks would change it by -20 or -70, so an equal sum means no tick was
    // counted.
    EXPECT_EQ(level->levelTime * 25 + level->tempTime, time * 25 + temp) << "the clock stands still";
    EXPECT_EQ(level->tracks[0].waitingTime, wait);
    EXPECT_DOUBLE_EQ(level->object("bigHand")->x(), Level::kPausedAway);
    EXPECT_EQ(level->clip("btnPause")->currentFrame(), 2);
    EXPECT_EQ(levels::levelState(*level)["gameScore"], 400);
    shell::MainClass::Paused = false;
    ticks(1);
    EXPECT_EQ(level->clip("btnPause")->currentFrame(), 1);
}

TEST_F(Machine, NextButtonCountsOnlyOnThePanelsSixthFrame) {
    level->show("baby", "endLaugh");
    level->isHappy = true;
    ticks(19);
    EXPECT_FALSE(level->levelPop);
    ticks(1);
    ASSERT_TRUE(level->levelPop);
    EXPECT_TRUE(level->endGame);
    EXPECT_TRUE(shell::MainClass::isLevelUp);
    EXPECT_EQ(plays(SC::SOUND_LEVELUP), 1);
    ticks(1);
    ASSERT_EQ(level->clip("levelUp")->currentFrame(), 3);
    press(400, 400);
    EXPECT_EQ(level->ended, -1);
    EXPECT_EQ(plays(SC::SOUND_SELECTION), 0);
    press(30, 30);
    EXPECT_EQ(level->pauses, 0) << "no pause while the panel is up";
    // The panel is on frame 3 and needs three ticks to reach frame 6, where it stays for the
    // remaining two.
    ticks(5);
    ASSERT_EQ(level->clip("levelUp")->currentFrame(), 6);
    press(400, 400);
    EXPECT_EQ(level->ended, 1);
    EXPECT_EQ(plays(SC::SOUND_SELECTION), 1);
    EXPECT_FALSE(shell::MainClass::isLevelUp);
}

TEST_F(Machine, StarsAndBonusBySecondsLeft) {
    struct Case {
        int seconds, star;
    };
    // 31 against 30 and 16 against 15 lie on either side of the two star limits. At 100 seconds
    // the bonus is 700 and the total 2500.
    for (const Case c : {Case{100, 1}, Case{31, 1}, Case{30, 2}, Case{16, 2}, Case{15, 3}, Case{0, 3}}) {
        // Starting from 1 shows that stars are added to the count and do not replace it: three
        // stars give 4.
        shell::MainClass::starCount = 1;
        level->levelTime = c.seconds;
        level->bonusScore = 0;
        level->gameScore = 1800;
        level->showLevelUp();
        EXPECT_EQ(shell::MainClass::star, c.star) << c.seconds;
        EXPECT_EQ(shell::MainClass::starCount, 1 + c.star);
        EXPECT_EQ(level->clip("levelUp.scoreBox.mySmiley")->currentFrame(), c.star);
        EXPECT_EQ(level->bonusScore, 7 * c.seconds);
        EXPECT_EQ(shell::MainClass::totalScore1, 1800 + 7 * c.seconds);
    }
}

TEST_F(Machine, EffectNamesAreSilentOnceTheLevelHasEndedOrTheClockIsAtZero) {
    level->playEffects("drop");
    EXPECT_EQ(plays(SC::SOUND_DROP), 1);
    level->playEffects("noSuchName");
    level->levelTime = 0;
    level->playEffects("drop");
    EXPECT_EQ(plays(SC::SOUND_DROP), 1);
    // Time is given back so that endGame alone must silence the name; before this, the clock at
    // zero did so with endGame still false.
    level->levelTime = 10;
    level->endGame = true;
    level->playEffects("drop");
    EXPECT_EQ(plays(SC::SOUND_DROP), 1);
}

TEST_F(Machine, HoverOverTheNextButtonSoundsOncePerEntry) {
    runtime::Event e;
    e.type = runtime::EventType::MouseMove;
    e.target = level->object("levelUp.btnNext");
    level->onMove(e);
    level->onMove(e);
    EXPECT_EQ(plays(SC::SOUND_MOUSEOVER), 1);
    e.type = runtime::EventType::MouseOut;
    level->onOut(e);  // leaving the button itself changes nothing
    level->onMove(e);
    EXPECT_EQ(plays(SC::SOUND_MOUSEOVER), 1);
    // Only an out event from something other than the button ends the hover, so the next move onto
    // the button sounds again.
    e.target = level->object("toy");
    level->onOut(e);
    e.target = level->object("levelUp.btnNext");
    level->onMove(e);
    EXPECT_EQ(plays(SC::SOUND_MOUSEOVER), 2);
}

TEST_F(Machine, StateReportNamesTracksCarryAndLabels) {
    toyLive();
    pickToy();
    const auto s = levels::levelState(*level);
    EXPECT_EQ(s["tracks"][0]["request"], "wantToy");
    EXPECT_EQ(s["tracks"][0]["live"], true);
    // The report turns the flag round: "waiting" is true while the track's isWaiting is false.
    EXPECT_EQ(s["tracks"][0]["waiting"], true);
    EXPECT_EQ(s["tracks"][0]["current"], "baby");
    EXPECT_EQ(s["tracks"][1]["request"], "");
    EXPECT_EQ(s["dragging"]["name"], "dragMc");
    EXPECT_EQ(s["dragging"]["label"], "toy");
    EXPECT_EQ(s["labels"]["baby"], "normal");
    EXPECT_EQ(s["hint"], "spotLbl");
    EXPECT_EQ(s["bar"], 1);
    EXPECT_EQ(s["levelUpFrame"], 1);
}

}  // namespace
}  // namespace leveltest
