// What the game's code relies on in the asset manifest, checked once at load so that a
// broken or outdated manifest is reported in full before anything is built.
#pragma once

#include <vector>

#include "runtime/Library.h"

namespace host {

// Every class, label and child the code looks up by name. Each layer adds its own list in
// AssetNeeds.cpp.
[[nodiscard]] std::vector<runtime::ClipNeeds> assetNeeds();

}  // namespace host
