/*
 * Scales samples in place with integer arithmetic, the gain held as a multiple of 1/65536.
 */
#include "platform/sdl/Amplify.h"

#include <algorithm>
#include <cmath>

#include "platform/Audio.h"

namespace platform {

void amplify(std::span<std::int16_t> samples, double gain) {
    constexpr int kBits = 16;
    constexpr std::int64_t kOne = std::int64_t{1} << kBits;
    const std::int64_t g = std::llround(clampVolume(gain) * static_cast<double>(kOne));
    if (g == kOne) return;
    for (std::int16_t& s : samples) {
        // Adding half before the shift rounds to nearest: at gain 0.5, 3 becomes 2.
        const std::int64_t v = (s * g + kOne / 2) >> kBits;
        s = static_cast<std::int16_t>(std::clamp<std::int64_t>(v, INT16_MIN, INT16_MAX));
    }
}

}  // namespace platform
