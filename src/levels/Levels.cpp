#include "levels/Levels.h"

#include "levels/level1/Step1.h"

namespace levels {

void registerClasses(runtime::Library& library) { registerLevel1Classes(library); }

std::vector<runtime::ClipNeeds> assetNeeds() { return level1Needs(); }

}  // namespace levels
