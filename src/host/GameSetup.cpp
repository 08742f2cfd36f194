// The game as shipped: which needs are checked and which code is installed after loading.
#include "host/AssetNeeds.h"
#include "host/GameHost.h"

namespace host {

GameSetup gameSetup() {
    GameSetup setup;
    setup.needs = assetNeeds();
    // Each layer registers its clip classes and state providers here once it exists.
    setup.install = [](GameHost&) {};
    return setup;
}

}  // namespace host
