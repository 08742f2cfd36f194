// Volumes above 1 on 16-bit samples: the mixer's own volume stops at full scale, so the rest
// is applied to the samples themselves.
#pragma once

#include <cstdint>
#include <span>

namespace platform {

// Scales the samples by `gain` (as clampVolume() bounds it), rounding to the nearest and
// saturating at the 16-bit range: a loud sound clips, it never wraps round.
void amplify(std::span<std::int16_t> samples, double gain);

}  // namespace platform
