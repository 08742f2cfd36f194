/*
 * Gathers the four levels' class registrations, manifest needs and scene needs into single lists
 * for the host, always in the order level 1 to level 4. sceneProblems() then checks the scenes
 * against the levels' tables.
 */
#include "levels/Levels.h"

#include "levels/level1/Step1.h"
#include "levels/level2/Step2.h"
#include "levels/level3/Step3.h"
#include "levels/level4/Step4.h"

namespace levels {

void registerClasses(runtime::Library& library) {
    registerLevel1Classes(library);
    registerLevel2Classes(library);
    registerLevel3Classes(library);
    registerLevel4Classes(library);
}

std::vector<runtime::ClipNeeds> assetNeeds() {
    std::vector<runtime::ClipNeeds> n = level1Needs();
    for (runtime::ClipNeeds& c : level2Needs()) n.push_back(std::move(c));
    for (runtime::ClipNeeds& c : level3Needs()) n.push_back(std::move(c));
    for (runtime::ClipNeeds& c : level4Needs()) n.push_back(std::move(c));
    return n;
}

std::vector<SceneNeeds> sceneNeeds() {
    return {level1SceneNeeds(), level2SceneNeeds(), level3SceneNeeds(), level4SceneNeeds()};
}

std::vector<std::string> sceneProblems(const runtime::Library& library) {
    std::vector<std::string> out;
    // Tables and needs are paired by index, so both lists must keep the same order and length:
    // needs[2] is level 3 and is checked against tables[2].
    const std::vector<LevelTable> tables = {level1Table(), level2Table(), level3Table(), level4Table()};
    const std::vector<SceneNeeds> needs = sceneNeeds();
    for (std::size_t i = 0; i < needs.size(); ++i)
        for (std::string& p : checkScene(library, needs[i], tables[i])) out.push_back(std::move(p));
    return out;
}

}  // namespace levels
