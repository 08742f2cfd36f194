// The game as shipped, with the mobile services of the platform it runs on.
#pragma once

#include "host/GameHost.h"
#include "platform/MobileServices.h"

namespace host {

// gameSetup() with these ads, analytics and reachability, which must outlive the host.
[[nodiscard]] GameSetup gameSetup(const platform::MobileServices& mobile);

}  // namespace host
