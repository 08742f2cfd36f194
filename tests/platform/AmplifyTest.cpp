// Volumes above 1 scale the samples themselves: in proportion, rounded, and clipped at the
// 16-bit range instead of wrapping round into the opposite sign.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "platform/Audio.h"
#include "platform/sdl/Amplify.h"

namespace platform {
namespace {

TEST(Amplify, ScalesSaturatesAndNeverWraps) {
    struct Case {
        double gain;
        std::int16_t in, out;
    };
    for (const Case c : {
             Case{1.0, 12345, 12345},
             Case{2.4, 1000, 2400},
             Case{2.4, -1000, -2400},
             Case{4.0, 8000, 32000},
             Case{4.0, 8192, 32767},     // exactly 32768: one past the top
             Case{4.0, -8192, -32768},   // the bottom itself is reachable
             Case{4.0, 20000, 32767},    // would wrap to -45536 + 65536 in 16 bits
             Case{4.0, -20000, -32768},
             Case{2.0, 32767, 32767},
             Case{2.0, -32768, -32768},
             Case{1.5, 3, 5},            // 4.5 rounds up
             Case{0.5, 100, 50},
             Case{0.0, 30000, 0},
             Case{-3.0, 30000, 0},       // a negative volume is silence, not a flipped wave
             Case{std::nan(""), 30000, 0},
             Case{1e9, 1, static_cast<std::int16_t>(kMaxVolume)},  // bounded as every volume is
             Case{1e9, 3000, 32767},
         }) {
        std::vector<std::int16_t> samples{c.in};
        amplify(samples, c.gain);
        EXPECT_EQ(samples[0], c.out) << c.in << " at gain " << c.gain;
    }
}

TEST(Amplify, KeepsTheRatiosOfAWholeBuffer) {
    std::vector<std::int16_t> wave;
    for (int i = -300; i <= 300; ++i) wave.push_back(static_cast<std::int16_t>(i * 100));
    std::vector<std::int16_t> loud = wave;
    amplify(loud, 3.0);
    for (std::size_t i = 0; i < wave.size(); ++i) {
        const long want = std::clamp<long>(3L * wave[i], std::numeric_limits<std::int16_t>::min(),
                                           std::numeric_limits<std::int16_t>::max());
        ASSERT_EQ(loud[i], want) << "sample " << wave[i];
        // Clipping keeps the sign: no sample turns over.
        ASSERT_FALSE((wave[i] > 0 && loud[i] < 0) || (wave[i] < 0 && loud[i] > 0)) << wave[i];
    }
    amplify(std::span<std::int16_t>{}, 4.0);  // an empty buffer is fine
}

}  // namespace
}  // namespace platform
