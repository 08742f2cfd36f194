// The levels' entry points for the game host: their code classes, what they need from the
// manifest, and their part of the state report.
#pragma once

#include <string>
#include <vector>

#include "levels/common/LevelState.h"
#include "levels/common/SceneNeeds.h"
#include "runtime/Library.h"

namespace levels {

// Registers the code classes of every level built so far.
void registerClasses(runtime::Library& library);

// Every class, label and child the levels look up by name.
[[nodiscard]] std::vector<runtime::ClipNeeds> assetNeeds();

// What each level's scene must hold, from its table and what its code shows.
[[nodiscard]] std::vector<SceneNeeds> sceneNeeds();

// Every problem of the levels' scenes in `library` (empty when none).
[[nodiscard]] std::vector<std::string> sceneProblems(const runtime::Library& library);

}  // namespace levels
