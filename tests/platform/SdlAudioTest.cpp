// The SDL2_mixer backend on SDL's dummy audio driver (which mixes in real time and plays
// nowhere). Sounds that must still be playing when checked are long; the few waits are for
// a short sound to end or a few buffers to be mixed, and only bound how long a broken build
// hangs.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "SoundFiles.h"
#include "platform/sdl/SdlAudio.h"

namespace platform {
namespace {

class SdlAudioTest : public testing::Test {
protected:
    void SetUp() override {
        test::writeWav(dir.path() / "long.wav", 20000, 8000);
        test::writeWav(dir.path() / "short.wav", 30);
        ASSERT_TRUE(audio.hasDevice()) << "the dummy audio driver should open";
        longSound = audio.load("Long", dir.path() / "long.wav");
        shortSound = audio.load("Short", dir.path() / "short.wav");
        ASSERT_GE(longSound, 0);
        ASSERT_GE(shortSound, 0);
    }

    // Waits until the play ends; false when it has not after a generous while.
    bool waitUntilOver(int channel) const {
        for (int i = 0; i < 1000 && audio.isPlaying(channel); ++i) SDL_Delay(10);
        return !audio.isPlaying(channel);
    }

    test::TempDir dir;
    SdlAudio audio;
    int longSound = -1;
    int shortSound = -1;
};

TEST_F(SdlAudioTest, VolumesUpToOneAreTheMixersAndAboveOneScaleTheSamples) {
    struct Case {
        double asked;
        int mixer;
        double gain;
    };
    for (const Case c : {Case{1.0, MIX_MAX_VOLUME, 1}, Case{0.5, MIX_MAX_VOLUME / 2, 1}, Case{0.0, 0, 1},
                         Case{2.4, MIX_MAX_VOLUME, 2.4}, Case{4.0, MIX_MAX_VOLUME, 4}, Case{-1.0, 0, 1},
                         Case{std::nan(""), 0, 1}, Case{1e6, MIX_MAX_VOLUME, kMaxVolume}}) {
        const int ch = audio.play(longSound, 0, c.asked);
        ASSERT_GE(ch, 0);
        EXPECT_EQ(audio.mixerVolume(ch), c.mixer) << "play at " << c.asked;
        EXPECT_DOUBLE_EQ(audio.sampleGain(ch), c.gain) << "play at " << c.asked;
        audio.setVolume(ch, 0.25);
        EXPECT_EQ(audio.mixerVolume(ch), MIX_MAX_VOLUME / 4);
        EXPECT_DOUBLE_EQ(audio.sampleGain(ch), 1);
        audio.setVolume(ch, c.asked);
        EXPECT_EQ(audio.mixerVolume(ch), c.mixer) << "setVolume to " << c.asked;
        EXPECT_DOUBLE_EQ(audio.sampleGain(ch), c.gain) << "setVolume to " << c.asked;
        audio.stop(ch);
        EXPECT_EQ(audio.sampleGain(ch), -1);
    }
}

// The loudest sample the mixer takes from one play, after the game's own effects.
struct Peak {
    std::atomic<int> loudest{0};
    std::atomic<int> buffers{0};
    static void effect(int, void* stream, int len, void* peak) {
        auto& p = *static_cast<Peak*>(peak);
        const auto* s = static_cast<const std::int16_t*>(stream);
        for (int i = 0; i < len / 2; ++i) p.loudest = std::max(p.loudest.load(), std::abs(int{s[i]}));
        ++p.buffers;
    }
};

TEST_F(SdlAudioTest, AVolumeAboveOneIsHeardLouderInProportion) {
    const auto peakAt = [&](double volume, double setTo) {
        Peak peak;
        const int ch = audio.play(longSound, 0, volume);
        if (setTo >= 0) audio.setVolume(ch, setTo);
        // Registered after the play's own effect, so it sees the samples that one made.
        Mix_RegisterEffect(audio.mixerChannel(ch), &Peak::effect, nullptr, &peak);
        for (int i = 0; i < 500 && peak.buffers < 3; ++i) SDL_Delay(10);
        audio.stop(ch);
        EXPECT_GE(peak.buffers.load(), 3) << "the mixer never ran";
        return peak.loudest.load();
    };
    const int plain = peakAt(1.0, -1);
    ASSERT_GT(plain, 1000);  // the tone's amplitude, 2000
    EXPECT_NEAR(peakAt(2.4, -1), 2.4 * plain, 2);
    EXPECT_NEAR(peakAt(0.5, 4.0), 4.0 * plain, 2) << "raised while it plays";
    EXPECT_EQ(peakAt(3.0, 0.5), plain) << "lowered below 1, the samples are left as they are";
}

TEST_F(SdlAudioTest, ManySoundsAtOnceEachOnItsOwnChannel) {
    // Far more than SDL_mixer's default of 8 channels.
    std::set<int> handles;
    std::set<int> mixerChannels;
    for (int i = 0; i < 40; ++i) {
        const int ch = audio.play(longSound, 0, 0.1);
        ASSERT_GE(ch, 0) << "play " << i << " was refused";
        handles.insert(ch);
        mixerChannels.insert(audio.mixerChannel(ch));
    }
    EXPECT_EQ(handles.size(), 40U);
    EXPECT_EQ(mixerChannels.size(), 40U);
    EXPECT_GE(Mix_AllocateChannels(-1), 40);
    for (const int ch : handles) EXPECT_TRUE(audio.isPlaying(ch)) << ch;
}

TEST_F(SdlAudioTest, BeyondTheChannelLimitPlaysAreRefusedSilently) {
    for (int i = 0; i < Audio::kMaxChannels; ++i) ASSERT_GE(audio.play(longSound, 0, 0), 0) << i;
    EXPECT_EQ(audio.play(longSound, 0, 0), -1);
    EXPECT_EQ(Mix_AllocateChannels(-1), Audio::kMaxChannels);
}

TEST_F(SdlAudioTest, StopEndsOnlyItsOwnSound) {
    const int a = audio.play(longSound, 0, 1);
    const int b = audio.play(longSound, 0, 1);
    ASSERT_TRUE(audio.isPlaying(a));
    EXPECT_GE(audio.position(a), 0.0);

    audio.stop(a);
    EXPECT_FALSE(audio.isPlaying(a));
    EXPECT_EQ(audio.position(a), 0.0);
    EXPECT_TRUE(audio.isPlaying(b));

    // -1 means "every channel" to the mixer; to us it is no sound at all.
    audio.stop(-1);
    audio.setVolume(-1, 0);
    audio.stop(12345);
    EXPECT_TRUE(audio.isPlaying(b));
    EXPECT_EQ(audio.mixerVolume(b), MIX_MAX_VOLUME);
}

TEST_F(SdlAudioTest, AnOldHandleDoesNotReachTheNextSoundOnItsChannel) {
    const int old = audio.play(shortSound, 0, 1);
    const int mixerChannel = audio.mixerChannel(old);
    ASSERT_TRUE(waitUntilOver(old));
    const int next = audio.play(longSound, 0, 1);
    ASSERT_EQ(audio.mixerChannel(next), mixerChannel) << "the freed channel should be reused";

    audio.stop(old);
    audio.setVolume(old, 0);
    EXPECT_FALSE(audio.isPlaying(old));
    EXPECT_EQ(audio.position(old), 0.0);
    EXPECT_TRUE(audio.isPlaying(next));
    EXPECT_EQ(audio.mixerVolume(next), MIX_MAX_VOLUME);
}

// Counts the bytes the mixer takes from a channel's sound, through one full play.
struct Tap {
    std::atomic<long> bytes{0};
    std::atomic<bool> done{false};
    static void effect(int, void*, int len, void* tap) { static_cast<Tap*>(tap)->bytes += len; }
    static void finished(int, void* tap) { static_cast<Tap*>(tap)->done = true; }
};

TEST_F(SdlAudioTest, LoopsRepeatTheWholeSound) {
    const auto bytesPlayed = [&](int loops) {
        Tap tap;
        // The effect must be on the channel before the first samples are mixed, so it goes
        // on every free one; the mixer drops it from the channel that plays when it ends.
        const int channels = Mix_AllocateChannels(-1);
        for (int c = 0; c < channels; ++c) Mix_RegisterEffect(c, &Tap::effect, &Tap::finished, &tap);
        const int ch = audio.play(shortSound, loops, 1);
        const bool over = waitUntilOver(ch);
        for (int c = 0; c < channels; ++c) Mix_UnregisterAllEffects(c);
        EXPECT_TRUE(over && tap.done) << "loops " << loops;
        return tap.bytes.load();
    };
    const long once = bytesPlayed(0);
    ASSERT_GT(once, 0);
    EXPECT_EQ(bytesPlayed(3), 4 * once);
    EXPECT_EQ(bytesPlayed(-2), once);  // never endless by accident
}

TEST_F(SdlAudioTest, MissingOrBrokenFilesAreSilentWithOneMessage) {
    std::ofstream(dir.path() / "broken.wav") << "not a sound at all";
    for (const char* file : {"missing.wav", "broken.wav"}) {
        testing::internal::CaptureStderr();
        const int id = audio.load(file, dir.path() / file);
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_EQ(id, -1) << file;
        EXPECT_NE(err.find(file), std::string::npos) << "message should name the file: " << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
    EXPECT_EQ(audio.play(-1, 0, 1), -1);
    EXPECT_EQ(audio.play(99, 0, 1), -1);
    EXPECT_FALSE(audio.isPlaying(-1));
    EXPECT_EQ(audio.position(-1), 0.0);
}

// A sound is decoded when first played: a file that only looks like a sound is told then,
// once, and stays silent.
TEST_F(SdlAudioTest, ASoundIsDecodedOnItsFirstPlay) {
    const std::string hollow("RIFF\x04\x00\x00\x00WAVEnothing after", 25);
    std::ofstream(dir.path() / "hollow.wav", std::ios::binary) << hollow;
    testing::internal::CaptureStderr();
    const int id = audio.load("Hollow", dir.path() / "hollow.wav");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "") << "decoded at load";
    ASSERT_GE(id, 0);
    testing::internal::CaptureStderr();
    EXPECT_EQ(audio.play(id, 0, 1), -1);
    EXPECT_EQ(audio.play(id, 0, 1), -1);
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_NE(err.find("hollow.wav"), std::string::npos) << err;
    EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    EXPECT_GE(audio.play(shortSound, 0, 1), 0) << "a good sound still plays";
}

TEST(SdlAudioNoDevice, EverythingAnswersAndNothingPlays) {
    test::TempDir dir;
    test::writeWav(dir.path() / "tone.wav", 100);
    // A driver name SDL does not know is as good as no sound card.
    const std::string before = std::getenv("SDL_AUDIODRIVER") != nullptr ? std::getenv("SDL_AUDIODRIVER") : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    testing::internal::CaptureStderr();
    {
        SdlAudio audio;
        EXPECT_FALSE(audio.hasDevice());
        const int id = audio.load("Tone", dir.path() / "tone.wav");
        EXPECT_GE(id, 0) << "the game's sound tables still fill in";
        EXPECT_EQ(audio.load("Gone", dir.path() / "gone.wav"), -1);
        const int ch = audio.play(id, 0, 1);
        EXPECT_EQ(ch, -1);
        audio.stop(ch);
        audio.setVolume(ch, 1);
        EXPECT_FALSE(audio.isPlaying(ch));
        EXPECT_EQ(audio.position(ch), 0.0);
    }
    const std::string err = testing::internal::GetCapturedStderr();
    if (before.empty()) {
        unsetenv("SDL_AUDIODRIVER");
    } else {
        setenv("SDL_AUDIODRIVER", before.c_str(), 1);
    }
    EXPECT_NE(err.find("without sound"), std::string::npos) << err;
}

}  // namespace
}  // namespace platform
