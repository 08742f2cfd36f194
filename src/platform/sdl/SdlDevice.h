// The desktop (or SDL mobile) device: screen saver, processor, and the request to quit.
#pragma once

#include <string>

#include "platform/Device.h"

namespace platform {

class SdlDevice final : public Device {
public:
    // Needs SDL's video subsystem (SdlWindow) for keepAwake to reach the screen saver.
    void keepAwake(bool on) override;
    [[nodiscard]] std::string processorArchitecture() const override;
    void exit() override { exitRequested_ = true; }
    [[nodiscard]] bool exitRequested() const override { return exitRequested_; }

    [[nodiscard]] bool awake() const { return awake_; }

private:
    bool awake_ = false;
    bool exitRequested_ = false;
};

}  // namespace platform
