// The device for tests and the replay tool: every request is only remembered.
#pragma once

#include <string>
#include <utility>

#include "platform/Device.h"

namespace platform {

class HeadlessDevice final : public Device {
public:
    explicit HeadlessDevice(std::string architecture = "x64") : architecture_(std::move(architecture)) {}

    void keepAwake(bool on) override { awake_ = on; }
    [[nodiscard]] std::string processorArchitecture() const override { return architecture_; }
    void exit() override { exitRequested_ = true; }
    [[nodiscard]] bool exitRequested() const override { return exitRequested_; }

    void setArchitecture(std::string architecture) { architecture_ = std::move(architecture); }
    // Whether the game last asked the screen to stay on.
    [[nodiscard]] bool awake() const { return awake_; }

private:
    std::string architecture_;
    bool awake_ = false;
    bool exitRequested_ = false;
};

}  // namespace platform
