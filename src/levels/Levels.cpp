#include "levels/Levels.h"

#include "levels/level1/Step1.h"

namespace levels {

void registerClasses(runtime::Library& library) { registerLevel1Classes(library); }

std::vector<runtime::ClipNeeds> assetNeeds() { return level1Needs(); }

std::vector<SceneNeeds> sceneNeeds() { return {level1SceneNeeds()}; }

std::vector<std::string> sceneProblems(const runtime::Library& library) {
    std::vector<std::string> out;
    const std::vector<LevelTable> tables = {level1Table()};
    const std::vector<SceneNeeds> needs = sceneNeeds();
    for (std::size_t i = 0; i < needs.size(); ++i)
        for (std::string& p : checkScene(library, needs[i], tables[i])) out.push_back(std::move(p));
    return out;
}

}  // namespace levels
