// Analytics as the game asks for it: a tracker for an account and screen views. No device
// or personal identifier is ever part of what is sent.
#pragma once

#include <string>

namespace platform {

class Analytics {
public:
    virtual ~Analytics() = default;
    [[nodiscard]] virtual bool supported() const = 0;
    virtual void createTracker(const std::string& account) = 0;
    // Sent in the background; never blocks the game. Ignored without a tracker.
    virtual void sendScreenView(const std::string& screen) = 0;
};

}  // namespace platform
