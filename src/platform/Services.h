// The platform services handed to the game, bundled so that the game host can pass them
// on as one table (SDL implementations on a desktop, headless twins in tests).
#pragma once

#include "platform/Audio.h"
#include "platform/Cursor.h"
#include "platform/Device.h"
#include "platform/UrlOpener.h"

namespace platform {

struct Services {
    Audio& audio;
    Device& device;
    Cursor& cursor;
    UrlOpener& urls;
};

}  // namespace platform
