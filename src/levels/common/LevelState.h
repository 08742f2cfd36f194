// The level's part of the replay state report: score, clock, tracks, carry, bar, hint hand
// and the labels of the place clips.
#pragma once

#include <nlohmann/json.hpp>

#include "shell/Step.h"

namespace levels {

// The `level` object of the state report; null when the step is not a level of ours.
[[nodiscard]] nlohmann::json levelState(const shell::Step& step);

}  // namespace levels
