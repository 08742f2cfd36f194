// The mobile services object (advertising, analytics, reachability) that the root clip owns
// as a child. On this platform there is no advertising SDK: the object records the requests
// so the state report and the tests can see when interstitials were asked for.
#pragma once

#include <string>

#include "runtime/MovieClip.h"

namespace links {

class MobileApps final : public runtime::MovieClip {
public:
    MobileApps(runtime::Player& player, std::string gameId, std::string bannerUnit, std::string interstitialUnit,
               std::string placement);

    // Starts advertising, analytics and the reachability check.
    void initApp();
    // Asks for an interstitial.
    void showPopup();

    [[nodiscard]] int initCalls() const { return initCalls_; }
    [[nodiscard]] int interstitialRequests() const { return popupCalls_; }
    [[nodiscard]] const std::string& gameId() const { return gameId_; }
    [[nodiscard]] const std::string& bannerUnit() const { return bannerUnit_; }
    [[nodiscard]] const std::string& interstitialUnit() const { return interstitialUnit_; }
    [[nodiscard]] const std::string& placement() const { return placement_; }

private:
    std::string gameId_;
    std::string bannerUnit_;
    std::string interstitialUnit_;
    std::string placement_;
    int initCalls_ = 0;
    int popupCalls_ = 0;
};

}  // namespace links
