// Installs the shell's code classes in the asset library, so that the root clip and the
// shell clips the manifest places are built with their behaviour.
#pragma once

#include <optional>
#include <vector>

#include "platform/MobileServices.h"
#include "platform/Services.h"
#include "runtime/Library.h"

namespace shell {

// "MainClass" (with the platform services it needs), the preloader clips, the title
// animation, the switches, the level-up panel, the pause button, the small level clips and
// the empty level, and the link clips. `mobile`, when given, must outlive the game.
void registerClasses(runtime::Library& library, platform::Services services,
                     std::optional<platform::MobileServices> mobile = std::nullopt);

// Every class, label and child the shell looks up by name in the manifest.
[[nodiscard]] std::vector<runtime::ClipNeeds> assetNeeds();

}  // namespace shell
