#include "links/MobileApps.h"

#include <utility>

namespace links {

MobileApps::MobileApps(runtime::Player& player, std::string gameId, std::string bannerUnit,
                       std::string interstitialUnit, std::string placement)
    : runtime::MovieClip(player),
      gameId_(std::move(gameId)),
      bannerUnit_(std::move(bannerUnit)),
      interstitialUnit_(std::move(interstitialUnit)),
      placement_(std::move(placement)) {
    setName("mobileApps");
}

void MobileApps::initApp() { ++initCalls_; }

void MobileApps::showPopup() { ++popupCalls_; }

}  // namespace links
