// Holds one SDL subsystem open for the lifetime of its owner (SDL counts the holders).
#pragma once

#include <SDL.h>

namespace platform {

class SdlSubsystem final {
public:
    explicit SdlSubsystem(Uint32 flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {}
    ~SdlSubsystem() {
        if (ok_) SDL_QuitSubSystem(flags_);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    [[nodiscard]] bool ok() const { return ok_; }

private:
    Uint32 flags_;
    bool ok_;
};

}  // namespace platform
