// The levels' entry points for the game host: their code classes, what they need from the
// manifest, and their part of the state report.
#pragma once

#include <vector>

#include "levels/common/LevelState.h"
#include "runtime/Library.h"

namespace levels {

// Registers the code classes of every level built so far.
void registerClasses(runtime::Library& library);

// Every class, label and child the levels look up by name.
[[nodiscard]] std::vector<runtime::ClipNeeds> assetNeeds();

}  // namespace levels
