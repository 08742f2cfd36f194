// The recording audio twin as tests of the game use it: what it records, and how its
// pretend sounds start, run out, stop and refuse like the mixer's.
#include <gtest/gtest.h>

#include "SoundFiles.h"
#include "platform/headless/RecordingAudio.h"

namespace platform {
namespace {

using Kind = RecordingAudio::Kind;

// Runs a pretend audio player on a hand-moved clock: advance() is what moves time here, so ends
// and positions are checked to the unit without waiting. The fixture loads two sounds and gives
// them lengths of 100 and 1000, and these loads already stand in the records when a test body
// starts. Tests keep the handles that play() returns and ask about them later, or read the calls
// back from the records. The last test builds its own object, because it needs the file check that
// the fixture turns off.
class RecordingAudioTest : public testing::Test {
protected:
    RecordingAudioTest() {
        // With the check on, a path without a file loads as -1, so this has to come before the
        // loads.
        audio.setCheckFiles(false);
        click = audio.load("Click", "sounds/click.mp3");
        music = audio.load("Music", "sounds/music.mp3");
        audio.setLength("Click", 100);
        audio.setLength("Music", 1000);
    }
    RecordingAudio audio;
    int click = -1;
    int music = -1;
};

TEST_F(RecordingAudioTest, RecordsEveryCallWithTheClockAndBothVolumes) {
    audio.advance(40);
    const int ch = audio.play(click, 2, 1.7);
    audio.advance(40);
    audio.setVolume(ch, -0.5);
    audio.advance(40);
    audio.stop(ch);

    const auto& r = audio.records();
    ASSERT_EQ(r.size(), 5U);  // two loads, play, setVolume, stop
    EXPECT_EQ(r[0].kind, Kind::Load);
    EXPECT_EQ(r[0].name, "Click");
    EXPECT_EQ(r[0].id, click);

    EXPECT_EQ(r[2].kind, Kind::Play);
    EXPECT_EQ(r[2].time, 40);
    EXPECT_EQ(r[2].name, "Click");
    EXPECT_EQ(r[2].id, click);
    EXPECT_EQ(r[2].channel, ch);
    EXPECT_EQ(r[2].loops, 2);
    EXPECT_EQ(r[2].askedVolume, 1.7);
    EXPECT_EQ(r[2].volume, 1.7) << "above 1 is louder, not clamped";

    EXPECT_EQ(r[3].kind, Kind::SetVolume);
    EXPECT_EQ(r[3].time, 80);
    EXPECT_EQ(r[3].name, "Click");
    EXPECT_EQ(r[3].askedVolume, -0.5);
    // The record keeps both sides: -0.5 as it was asked, and 0 as the volume that took effect.
    EXPECT_EQ(r[3].volume, 0.0);

    EXPECT_EQ(r[4].kind, Kind::Stop);
    EXPECT_EQ(r[4].time, 120);
    EXPECT_EQ(r[4].channel, ch);
    EXPECT_EQ(r[4].name, "Click");
}

TEST_F(RecordingAudioTest, ASoundPlaysForItsLengthTimesItsPasses) {
    const int once = audio.play(click, 0, 1);
    // The loop count is the number of repeats after the first pass: 2 gives three passes of 100,
    // ending at 300.
    const int thrice = audio.play(click, 2, 1);
    const int negative = audio.play(click, -5, 1);  // plays once, as the mixer does
    audio.advance(99);
    EXPECT_TRUE(audio.isPlaying(once));
    EXPECT_EQ(audio.position(once), 99);
    // The end is exclusive: at 99 the sound still plays, at 100 it is over and its position falls
    // back to 0.
    audio.advance(1);
    EXPECT_FALSE(audio.isPlaying(once));
    EXPECT_FALSE(audio.isPlaying(negative));
    EXPECT_EQ(audio.position(once), 0);
    EXPECT_TRUE(audio.isPlaying(thrice));
    audio.advance(199);
    EXPECT_TRUE(audio.isPlaying(thrice));
    EXPECT_EQ(audio.position(thrice), 299);  // time since the start, across passes
    audio.advance(1);
    EXPECT_FALSE(audio.isPlaying(thrice));
}

TEST_F(RecordingAudioTest, LengthsDefaultAndCanBeEndless) {
    const int tone = audio.load("Tone", "sounds/tone.mp3");
    // Tone has no length of its own, so this default holds for it even though it was loaded
    // before.
    audio.setDefaultLength(RecordingAudio::kEndless);
    const int ch = audio.play(tone, 0, 1);
    audio.advance(1e7);
    EXPECT_TRUE(audio.isPlaying(ch));
    audio.stop(ch);
    EXPECT_FALSE(audio.isPlaying(ch));
    EXPECT_EQ(audio.position(ch), 0);
}

TEST_F(RecordingAudioTest, VolumeFollowsSetVolumeWhilePlaying) {
    const int ch = audio.play(music, 0, 0.25);
    EXPECT_EQ(audio.volume(ch), 0.25);
    audio.setVolume(ch, 3);
    EXPECT_EQ(audio.volume(ch), 3.0);
    audio.setVolume(ch, 1000);
    EXPECT_EQ(audio.volume(ch), kMaxVolume);
    audio.advance(1000);
    audio.setVolume(ch, 0.5);  // after the end: recorded, heard by nobody
    EXPECT_EQ(audio.volume(ch), 0.0);
    // The call after the end counts too: 3, 1000 and 0.5.
    EXPECT_EQ(audio.recordsOf(Kind::SetVolume).size(), 3U);
}

TEST_F(RecordingAudioTest, HandlesAreNeverReused) {
    const int first = audio.play(click, 0, 1);
    audio.advance(100);
    const int second = audio.play(click, 0, 1);
    EXPECT_NE(first, second);
    audio.stop(first);  // over already: must not touch the new play
    EXPECT_TRUE(audio.isPlaying(second));
}

TEST_F(RecordingAudioTest, ChannelLimitRefusesPlaysWhileFull) {
    audio.setChannelLimit(2);
    const int a = audio.play(music, 0, 1);
    const int b = audio.play(click, 0, 1);
    EXPECT_EQ(audio.play(click, 0, 1), -1);
    // The refused play adds no third name.
    EXPECT_EQ(audio.playing(), (std::vector<std::string>{"Music", "Click"}));
    audio.advance(100);  // the click ends and frees its channel
    EXPECT_FALSE(audio.isPlaying(b));
    EXPECT_GE(audio.play(click, 0, 1), 0);
    // Both channels are taken again here, and the music has 900 left to play, so only a stop makes
    // room for the next click.
    audio.stop(a);
    EXPECT_GE(audio.play(click, 0, 1), 0);

    const auto plays = audio.playsOf("Click");
    // Four clicks: the one in b, the refused one, and the two that found a free channel.
    ASSERT_EQ(plays.size(), 4U);
    EXPECT_EQ(plays[1].channel, -1);  // the refused one is recorded, with no channel
}

TEST_F(RecordingAudioTest, UnknownIdsPlayNothing) {
    EXPECT_EQ(audio.play(-1, 0, 1), -1);
    // No load handed out 99; it is refused just like the -1 of a failed load.
    EXPECT_EQ(audio.play(99, 0, 1), -1);
    EXPECT_FALSE(audio.isPlaying(-1));
    EXPECT_EQ(audio.position(-1), 0);
    audio.stop(-1);
    audio.setVolume(-1, 1);
    EXPECT_TRUE(audio.playing().empty());
}

TEST(RecordingAudioFiles, MissingFilesLoadAsMinusOneLikeTheMixer) {
    test::TempDir dir;
    test::writeWav(dir.path() / "here.wav", 10);
    RecordingAudio audio;
    const int here = audio.load("Here", dir.path() / "here.wav");
    EXPECT_GE(here, 0);
    EXPECT_EQ(audio.load("Here", dir.path() / "here.wav"), here);  // a name loads once
    EXPECT_EQ(audio.load("Gone", dir.path() / "gone.wav"), -1);
    // The folder exists, but existing is not enough: it has to be a file.
    EXPECT_EQ(audio.load("Folder", dir.path()), -1);

    audio.setCheckFiles(false);
    // With the check off, a load fails only for a path marked like this.
    audio.markMissing("sounds/broken.mp3");
    EXPECT_GE(audio.load("Any", "sounds/any.mp3"), 0);
    EXPECT_EQ(audio.load("Broken", "sounds/broken.mp3"), -1);
    EXPECT_EQ(audio.play(-1, 0, 1), -1);
}

}  // namespace
}  // namespace platform
