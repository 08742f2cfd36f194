#include "platform/sdl/SdlUrlOpener.h"

#include <SDL.h>

namespace platform {

bool SdlUrlOpener::open(const std::string& url) {
    // SDL would hand anything to the system, files and custom schemes included.
    if (!isWebAddress(url)) return false;
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace platform
