// Level 2's own rules on the shipped bus: the moods and their sounds, the stoppers, the
// snap-back over three tracks, the jolt and the level-up.
#include <gtest/gtest.h>

#include "levels/level2/Step2.h"
#include "ShippedLevel.h"

namespace leveltest {
namespace {

using levels::kFriend;
using levels::kPimsy;
using levels::kTeacher;
using levels::Step2;

// Fixture for rules tried on the real level: its tests silence the story with quiet() first, so no
// request of the ride gets in between, and those about waiting place their tracks with waitsOn().
class Level2Rules : public ShippedLevel<Step2> {
protected:
    Level2Rules() : ShippedLevel("Step2") {}

    // The track waits on `place` showing `mood`, its count just started.
    void waitsOn(int track, const std::string& place, const std::string& mood) {
        level->setCurrent(track, place);
        level->show(place, mood);
        // The flag reads the other way round from its name: false marks a track whose count runs,
        // and the teacher, who never waits, holds true.
        level->tracks[static_cast<std::size_t>(track)].isWaiting = false;
        level->tracks[static_cast<std::size_t>(track)].waitingTime = 0;
    }
    void quiet() {
        level->canShow = false;  // no first request: the tests set the scene themselves
        level->isCan = {};
    }
};

TEST_F(Level2Rules, MoodsStepEverySixtyTicksThroughTheParcelFramesWithTheirSounds) {
    quiet();
    waitsOn(kPimsy, "baby", "normalParcel");
    waitsOn(kFriend, "akito1", "normalParcel");
    level->show("akito1", "normalParcel");
    struct Step {
        int ticks;
        const char* pimsy;
        const char* akito;
    };
    // The first change needs 61 ticks from a zero count and the later ones 60 each, so they are
    // due by ticks 61, 121, 181 and 241. After the first change the mood swings between tense and
    // sobbing without returning to normal.
    const Step steps[] = {{61, "tenseParcel", "tenseParcel"},
                          {60, "sobbingParcel", "sobbingParcel"},
                          {60, "tenseParcel", "tenseParcel"},
                          {60, "sobbingParcel", "sobbingParcel"}};
    // Expected plays so far, one per change: after the third step tense stands at 2 and sobbing at
    // 1. Exact counts also catch a sound played twice.
    int pimsyTense = 0, pimsySob = 0, akitoTense = 0, akitoSob = 0;
    for (const Step& s : steps) {
        tick(s.ticks);
        EXPECT_EQ(label("baby"), s.pimsy);
        EXPECT_EQ(label("akito1"), s.akito);
        (std::string(s.pimsy) == "tenseParcel" ? pimsyTense : pimsySob)++;
        (std::string(s.akito) == "tenseParcel" ? akitoTense : akitoSob)++;
        EXPECT_EQ(plays(SC::SOUND_TENSED), pimsyTense);
        EXPECT_EQ(plays(SC::SOUND_SOB), pimsySob);
        EXPECT_EQ(plays(SC::SOUND_AKITOTENSE), akitoTense);
        EXPECT_EQ(plays(SC::SOUND_AKITOSOB), akitoSob);
    }

    // A classmate moving with the music turns tense with that classmate's own sound.
    const int laylaTense = plays(SC::SOUND_LAYLATENSE);
    // Layla takes over the friend track from Akito and its count restarts, hence 61 ticks again.
    // Pimsy's track keeps counting meanwhile, so the check is confined to Layla's sound.
    waitsOn(kFriend, "layla1", "moveWithMusic");
    tick(61);
    EXPECT_EQ(label("layla1"), "tense");
    EXPECT_EQ(plays(SC::SOUND_LAYLATENSE), laylaTense + 1);
}

TEST_F(Level2Rules, ASnapBackWhileTwoTracksWaitCostsTheBarTwiceAndStepsBoth) {
    quiet();
    level->setBar(50);
    waitsOn(kPimsy, "baby", "watch");
    waitsOn(kFriend, "layla1", "moveWithMusic");
    level->setInput("pimsyBottle", true, false);
    pressOn("pimsyBottle");
    ASSERT_EQ(level->dragObject, "dragMc");
    EXPECT_EQ(label("dragMc"), "pimsyBottle");
    EXPECT_EQ(plays(SC::SOUND_CLICK), 0) << "a pick makes no sound in the bus";
    // Carrying works by two presses, one to pick and one to drop. Nothing at this point takes the
    // bottle, so it flies back.
    pressAt(700, 120);
    EXPECT_TRUE(level->snapBackPlaying());
    // Each of the two waiting tracks costs 2: 50 - 2 - 2 = 46. Both moods step at once, without
    // waiting for their 60 ticks.
    EXPECT_EQ(bar(), 46);
    EXPECT_EQ(label("baby"), "tense");
    EXPECT_EQ(label("layla1"), "tense");
    EXPECT_EQ(plays(SC::SOUND_TENSED), 1);
    EXPECT_EQ(plays(SC::SOUND_LAYLATENSE), 1);
    EXPECT_EQ(plays(SC::SOUND_DROP), 1);
    EXPECT_EQ(level->tracks[kTeacher].isWaiting, true) << "the teacher never waits";
}

TEST_F(Level2Rules, StoppersKeepAMoodSoundOnlyOnTheLabelsItBelongsTo) {
    quiet();
    struct Case {
        int track;
        const char* place;
        const char* label;
        int sound;
        bool kept;
    };
    const Case cases[] = {
        {kPimsy, "baby", "tenseWithPlane", SC::SOUND_TENSED, true},
        {kPimsy, "baby1", "tenseLaugh", SC::SOUND_TENSED, true},
        {kPimsy, "baby", "hold", SC::SOUND_TENSED, true},  // held on at the jolt's end
        {kPimsy, "baby", "normal", SC::SOUND_TENSED, false},
        {kPimsy, "baby", "lookAtLalyla", SC::SOUND_WATCH, true},
        {kPimsy, "baby", "sobbingParcel", SC::SOUND_SOB, true},
        {kPimsy, "baby", "tense", SC::SOUND_SOB, false},
        {kFriend, "layla", "tenseAfterGame", SC::SOUND_LAYLATENSE, true},
        {kFriend, "layla", "normal", SC::SOUND_LAYLATENSE, false},
        // The five of a kind go together, whoever is current.
        {kFriend, "layla1", "sobbingParcel", SC::SOUND_VINASOB, true},
        {kFriend, "layla1", "tense", SC::SOUND_VINASOB, false},
    };
    for (const Case& c : cases) {
        level->setCurrent(c.track, c.place);
        level->show(c.place, c.label);
        startSound(c.sound);
        tick();
        EXPECT_EQ(sounding(c.sound), c.kept) << c.place << " on " << c.label;
        // A kept sound is still playing here. Left on, it would carry over into the next case, and
        // the first four cases share one sound.
        shell::MainClass::soundController->stopSound(c.sound);
    }
}

TEST_F(Level2Rules, TheJoltTakesNoPressPauseIncludedWhileTheClockGoesOn) {
    quiet();
    level->gotoAndStop(2);
    ASSERT_NE(level->object("jerkMcMain"), nullptr);
    const int before = level->levelTime;
    pressOn("btnPause");
    EXPECT_FALSE(shell::MainClass::Paused);
    level->setInput("pimsyBottle", true, false);
    // The press falls on an enabled bottle and still picks nothing, so the refusal comes from the
    // jolt.
    pressOn("pimsyBottle");
    EXPECT_EQ(level->dragObject, "");
    // Thirty ticks are one step of the level clock, which the jolt does not hold.
    tick(30);
    EXPECT_EQ(level->levelTime, before - 1);
    level->gotoAndStop(1);
    EXPECT_EQ(level->object("jerkMcMain"), nullptr);
    pressOn("pimsyBottle");
    EXPECT_EQ(level->dragObject, "dragMc") << "the ride takes presses again";
}

TEST_F(Level2Rules, TheLevelUpStopsTheSceneryOnItsFirstFrame) {
    quiet();
    tick(7);
    // Scenery still on frame 1 would pass the frame checks below even if the level-up never
    // rewound it, so it must have moved first.
    ASSERT_GT(level->clip("tree1")->currentFrame(), 1);
    level->showLevelUp();
    for (const char* s : {"tree1", "tree2", "road1", "road2"}) {
        EXPECT_EQ(level->clip(s)->currentFrame(), 1) << s;
        EXPECT_FALSE(level->clip(s)->isPlaying()) << s;
    }
    // Each unit of time left is worth 10 points, so 40 left would give 400.
    EXPECT_EQ(level->bonusScore, 10 * level->levelTime);
}

}  // namespace
}  // namespace leveltest
