#include "host/AssetNeeds.h"

#include "levels/Levels.h"
#include "links/LinkClips.h"
#include "shell/Registration.h"

namespace host {

std::vector<runtime::ClipNeeds> assetNeeds() {
    std::vector<runtime::ClipNeeds> needs;
    // The root of the game: the host builds it by name.
    needs.push_back({"MainClass", {}, {}});
    const auto shellNeeds = shell::assetNeeds();
    needs.insert(needs.end(), shellNeeds.begin(), shellNeeds.end());
    const auto levelNeeds = levels::assetNeeds();
    needs.insert(needs.end(), levelNeeds.begin(), levelNeeds.end());
    const auto linkNeeds = links::assetNeeds();
    needs.insert(needs.end(), linkNeeds.begin(), linkNeeds.end());
    return needs;
}

}  // namespace host
