// The services of the mobile-services object, bundled like platform::Services: built-in
// ads, analytics and reachability on a desktop, headless twins in tests.
#pragma once

#include "platform/Advertising.h"
#include "platform/Analytics.h"
#include "platform/Reachability.h"

namespace platform {

struct MobileServices {
    Advertising& ads;
    Analytics& analytics;
    Reachability& reachability;
};

}  // namespace platform
