// The mobile services object the root clip owns as a child: child-directed ads (a banner
// placed once the first reachability status has arrived, interstitials on request), the one
// analytics screen view, and the reachability check. It shows nothing of its own.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Advertising.h"
#include "platform/MobileServices.h"
#include "runtime/MovieClip.h"

namespace links {

class MobileApps final : public runtime::MovieClip, private platform::AdListener {
public:
    // `gameId` is the game's row in the link table, also its analytics screen name; the
    // two units are the ad units of the banner and of the interstitials; `placement` is
    // the banner's keyword (see bannerFor). Against headless services of its own: ads that
    // record and show nothing, no analytics and a monitor that never reports.
    MobileApps(runtime::Player& player, std::string gameId, std::string bannerUnit, std::string interstitialUnit,
               std::string placement);
    MobileApps(runtime::Player& player, std::string gameId, std::string bannerUnit, std::string interstitialUnit,
               std::string placement, platform::MobileServices services);
    ~MobileApps() override;

    // Advertising where supported, analytics where supported, then the reachability check.
    void initApp();
    // Asks for an interstitial that shows itself once loaded.
    void showPopup();
    // Starts the reachability check; the monitor's availability at that moment.
    bool checkInternet();
    // Places the banner by the placement keyword.
    void showLogo();
    // The services' log: kept in memory only, never written anywhere.
    void log(const std::string& text);

    [[nodiscard]] int initCalls() const { return initCalls_; }
    [[nodiscard]] int interstitialRequests() const { return popupRequests_; }
    [[nodiscard]] const std::string& gameId() const { return gameId_; }
    [[nodiscard]] const std::string& bannerUnit() const { return bannerUnit_; }
    [[nodiscard]] const std::string& interstitialUnit() const { return interstitialUnit_; }
    [[nodiscard]] const std::string& placement() const { return placement_; }
    [[nodiscard]] bool internetExists() const { return internetExists_; }
    [[nodiscard]] const std::vector<std::string>& logged() const { return logged_; }
    [[nodiscard]] platform::Advertising& ads() const { return services_.ads; }

private:
    struct OwnServices;
    MobileApps(runtime::Player& player, std::string gameId, std::string bannerUnit, std::string interstitialUnit,
               std::string placement, std::unique_ptr<OwnServices> own);

    void onFirstStatus(bool available);
    void onAdFailed(const std::string& reason) override { log("ad failed: " + reason); }
    void onAdLoaded() override { log("ad loaded"); }
    void onAdPresented() override { log("ad presented"); }
    void onAdDismissed() override { log("ad dismissed"); }
    void onLeftThroughAd() override { log("left through an ad"); }

    std::unique_ptr<OwnServices> own_;
    platform::MobileServices services_;
    std::string gameId_;
    std::string bannerUnit_;
    std::string interstitialUnit_;
    std::string placement_;
    bool internetExists_ = false;
    bool listening_ = false;
    int initCalls_ = 0;
    int popupRequests_ = 0;
    std::vector<std::string> logged_;
};

// The placement keyword's banner: "SMART" a smart banner at the top left, "RIGHT" a
// standard one at the top right, anything else a standard one at the top centre.
[[nodiscard]] platform::BannerPlacement bannerFor(const std::string& logoPlace);

}  // namespace links
