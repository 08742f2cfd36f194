#include "platform/sdl/SdlDevice.h"

#include <SDL.h>

#if !(defined(__x86_64__) || defined(_M_X64) || defined(__i386__) || defined(_M_IX86) || \
      defined(__aarch64__) || defined(_M_ARM64) || defined(__arm__) || defined(_M_ARM)) && \
    defined(__unix__)
#include <sys/utsname.h>
#endif

namespace platform {

void SdlDevice::keepAwake(bool on) {
    awake_ = on;
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

std::string SdlDevice::processorArchitecture() const {
    // The build target is what the game runs as (a 32-bit build on a 64-bit system is "x86").
#if defined(__x86_64__) || defined(_M_X64)
    return "x64";
#elif defined(__i386__) || defined(_M_IX86)
    return "x86";
#elif defined(__aarch64__) || defined(_M_ARM64)
    return "ARM64";
#elif defined(__arm__) || defined(_M_ARM)
    return "ARM";
#elif defined(__unix__)
    utsname u{};
    return uname(&u) == 0 ? std::string(u.machine) : std::string("unknown");
#else
    return "unknown";
#endif
}

}  // namespace platform
