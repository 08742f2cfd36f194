#include "host/AssetNeeds.h"

namespace host {

std::vector<runtime::ClipNeeds> assetNeeds() {
    std::vector<runtime::ClipNeeds> needs;
    // The root of the game: the host builds it by name.
    needs.push_back({"MainClass", {}, {}});
    // Later layers append theirs here, e.g.:
    //   const auto shellNeeds = shell::assetNeeds();
    //   needs.insert(needs.end(), shellNeeds.begin(), shellNeeds.end());
    return needs;
}

}  // namespace host
