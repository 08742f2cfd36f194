// The parts of the device the game asks for directly. Lifecycle events (activate,
// deactivate, back key, orientation) reach the game as runtime events on the stage.
#pragma once

#include <string>

namespace platform {

class Device {
public:
    virtual ~Device() = default;
    // Keeps the screen from dimming while the game runs.
    virtual void keepAwake(bool on) = 0;
    // "x86", "x64", "ARM" or "ARM64" (anything else as the platform names it).
    [[nodiscard]] virtual std::string processorArchitecture() const = 0;
    // Ends the game: no tick runs after the one in progress.
    virtual void exit() = 0;
    [[nodiscard]] virtual bool exitRequested() const = 0;
};

}  // namespace platform
