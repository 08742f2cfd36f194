// The play length of a sound file read from its headers: never shorter than what the file
// holds, whatever the stream claims, and an error for anything that is not Ogg Vorbis or WAV.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "SoundFixtures.h"
#include "runtime/SoundLength.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;
using test::oggPage;
using test::vorbisFile;
using test::vorbisStart;
using test::wavFile;

class SoundFile : public ::testing::Test {
protected:
    SoundFile() {
        std::random_device rd;
        dir_ = fs::temp_directory_path() / ("sound_length_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(dir_);
    }
    ~SoundFile() override {
        std::error_code ec;
        fs::remove_all(dir_, ec);
    }
    SoundLength lengthOf(const std::string& bytes) {
        const fs::path file = dir_ / "sound";
        std::ofstream(file, std::ios::binary) << bytes;
        return soundLength(file);
    }
    fs::path dir_;
};

struct Measured {
    const char* name;
    std::string bytes;
    double seconds;
};
std::ostream& operator<<(std::ostream& os, const Measured& m) { return os << m.name; }

class SoundLengthOf : public SoundFile, public ::testing::WithParamInterface<Measured> {};

TEST_P(SoundLengthOf, CountsWhatTheFileHolds) {
    const SoundLength got = lengthOf(GetParam().bytes);
    EXPECT_EQ(got.error, "");
    EXPECT_DOUBLE_EQ(got.seconds, GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SoundLengthOf,
    ::testing::Values(
        Measured{"VorbisPacketsEachAtMostHalfALongBlock", vorbisFile(10), 10 * 4.096},
        Measured{"VorbisOverManyPages", vorbisFile(600), 600 * 4.096},
        Measured{"VorbisHeadersOnly", vorbisFile(0), 0},
        // A packet split over two pages ends once.
        Measured{"VorbisPacketAcrossPages",
                 vorbisStart(7, 1000) + oggPage(7, false, 2) + oggPage(7, false, 0) +
                     [] {
                         std::string page = oggPage(7, false, 1, 1);
                         page[27] = '\xff';  // this page's one segment continues on the next
                         return page + std::string(254, '\x55');
                     }() +
                     oggPage(7, false, 1),
                 4.096},
        Measured{"ChainedVorbisStreamsAddUp", vorbisFile(5, 1) + vorbisFile(3, 2), 8 * 4.096},
        // A second stream under a first one's serial does not wipe out what came before.
        Measured{"ChainedStreamsSharingASerial", vorbisFile(5, 1) + vorbisFile(3, 1), 8 * 4.096},
        Measured{"OtherStreamsBesideVorbisAreSkipped",
                 vorbisStart(1, 1000) + oggPage(9, true, 1, 40) + oggPage(1, false, 4) + oggPage(9, false, 200),
                 2 * 4.096},
        Measured{"VorbisAtItsOwnRate", vorbisStart(3, 44100, 11) + oggPage(3, false, 2 + 200) + oggPage(3, false, 241), 441 * 1024 / 44100.0},
        Measured{"WavPcm", wavFile(8000, 1, 8, 160, 160), 160 / 8000.0},
        Measured{"WavStereo16", wavFile(22050, 2, 16, 22050 * 4, 22050 * 4), 1.0},
        // A data chunk may claim more than the file has: only what is there plays.
        Measured{"WavClaimingMoreThanItHolds", wavFile(8000, 1, 8, 0xffffff00u, 800), 0.1},
        // ADPCM packs a sample in four bits, whatever the header's sample size says.
        Measured{"WavAdpcm", wavFile(8000, 1, 16, 4000, 4000, 0x11), 1.0}),
    [](const ::testing::TestParamInfo<Measured>& m) { return std::string(m.param.name); });

struct Refused {
    const char* name;
    std::string bytes;
    const char* says;
};
std::ostream& operator<<(std::ostream& os, const Refused& r) { return os << r.name; }

class SoundLengthRefuses : public SoundFile, public ::testing::WithParamInterface<Refused> {};

TEST_P(SoundLengthRefuses, WithAReason) {
    const SoundLength got = lengthOf(GetParam().bytes);
    EXPECT_EQ(got.error, GetParam().says);
}

INSTANTIATE_TEST_SUITE_P(
    Files, SoundLengthRefuses,
    ::testing::Values(
        Refused{"Empty", "", "not an Ogg Vorbis or WAV file"},
        Refused{"Text", "tone", "not an Ogg Vorbis or WAV file"},
        Refused{"Midi", "MThd" + std::string(10, '\0'), "not an Ogg Vorbis or WAV file"},
        Refused{"OggCutShort", vorbisFile(3).substr(0, 40), "a damaged Ogg file"},
        Refused{"OggWithGarbageAfterAPage", vorbisFile(3) + "garbage that is no page", "a damaged Ogg file"},
        Refused{"OggOfAnotherCodec", oggPage(4, true, 1, 19) + oggPage(4, false, 50), "an Ogg file without Vorbis sound"},
        Refused{"VorbisAtNoRate", vorbisStart(1, 0) + oggPage(1, false, 5), "a damaged Ogg Vorbis header"},
        Refused{"VorbisWithImpossibleBlocks", vorbisStart(1, 1000, 15) + oggPage(1, false, 5),
                "a damaged Ogg Vorbis header"},
        Refused{"RiffThatIsNoWave", "RIFF" + test::le(4, 4) + "AVI ", "a damaged WAV file"},
        Refused{"WavWithoutData", wavFile(8000, 1, 8, 0, 0).substr(0, 36), "a damaged WAV file"},
        Refused{"WavOfMp3", wavFile(8000, 1, 8, 100, 100, 0x55), "a WAV file in an encoding the game does not play"},
        Refused{"WavWithNoChannels", wavFile(8000, 0, 8, 100, 100), "a damaged WAV header"}),
    [](const ::testing::TestParamInfo<Refused>& r) { return std::string(r.param.name); });

TEST_F(SoundFile, AMissingFileCannotBeRead) {
    EXPECT_EQ(soundLength(dir_ / "none.ogg").error, "cannot be read");
}

// The shipped sounds: the count is an upper bound, close to what the streams say they hold.
TEST(SoundLength, OfTheLongestShippedSoundIsAboveItsRealLength) {
    const SoundLength got = soundLength(fs::path(GAME_ASSET_DIR) / "sounds" / "IngameSound1.ogg");
    ASSERT_EQ(got.error, "");
    EXPECT_GE(got.seconds, 15.67);  // the stream's last granule position, 345600 samples at 22050 Hz
    EXPECT_LE(got.seconds, 15.67 * 1.2);
}

}  // namespace
}  // namespace runtime
