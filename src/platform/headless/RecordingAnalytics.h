// Sends nothing: remembers the tracker and the screen views the game asked for.
#pragma once

#include <string>
#include <vector>

#include "platform/Analytics.h"

namespace platform {

class RecordingAnalytics final : public Analytics {
public:
    explicit RecordingAnalytics(bool supported = true) : supported_(supported) {}
    [[nodiscard]] bool supported() const override { return supported_; }
    // Each call is kept, a repeated account included, so a test can notice a tracker created
    // twice.
    void createTracker(const std::string& account) override { trackers_.push_back(account); }
    void sendScreenView(const std::string& screen) override {
        // A view needs a tracker first: one sent before createTracker() is dropped and does not
        // appear later, once a tracker exists.
        if (!trackers_.empty()) views_.push_back(screen);
    }

    [[nodiscard]] const std::vector<std::string>& trackers() const { return trackers_; }
    [[nodiscard]] const std::vector<std::string>& screenViews() const { return views_; }

private:
    bool supported_;
    std::vector<std::string> trackers_;
    std::vector<std::string> views_;
};

}  // namespace platform
