/*
 * Runs the game's ads, analytics and reachability check through three services, either passed in
 * or owned by the clip. initApp sets up the ads, sends a screen view and then starts the check;
 * the first status that comes back asks for the banner. Unsupported ads or analytics are skipped
 * while the rest goes on. The destructor takes back the listeners left on the services.
 */
#include "links/MobileApps.h"

#include <utility>

#include "links/LinkSettings.h"
#include "links/URLHandler.h"
#include "platform/headless/RecordingAdvertising.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/ScriptedReachability.h"

namespace links {

namespace {
constexpr std::size_t kMaxLog = 64;
}

struct MobileApps::OwnServices {
    platform::RecordingAdvertising ads;
    platform::RecordingAnalytics analytics{false};
    platform::ScriptedReachability reachability{0};
};

// Any text other than "RIGHT" or "SMART", empty or lower case included, gives the centred standard
// banner.
platform::BannerPlacement bannerFor(const std::string& logoPlace) {
    using platform::BannerAlign;
    using platform::BannerKind;
    if (logoPlace == "RIGHT") return {BannerKind::Standard, BannerAlign::Right};
    if (logoPlace == "SMART") return {BannerKind::Smart, BannerAlign::Left};
    return {BannerKind::Standard, BannerAlign::Centre};
}

MobileApps::MobileApps(runtime::Player& player, std::string gameId, std::string bannerUnit,
                       std::string interstitialUnit, std::string placement)
    : MobileApps(player, std::move(gameId), std::move(bannerUnit), std::move(interstitialUnit), std::move(placement),
                 std::make_unique<OwnServices>()) {}

// The parameter keeps the services alive while the delegated constructor stores references to
// them; moving the pointer into own_ afterwards leaves the objects where they are, so the
// references hold.
MobileApps::MobileApps(runtime::Player& player, std::string gameId, std::string bannerUnit,
                       std::string interstitialUnit, std::string placement, std::unique_ptr<OwnServices> own)
    : MobileApps(player, std::move(gameId), std::move(bannerUnit), std::move(interstitialUnit), std::move(placement),
                 platform::MobileServices{own->ads, own->analytics, own->reachability}) {
    own_ = std::move(own);
}

MobileApps::MobileApps(runtime::Player& player, std::string gameId, std::string bannerUnit,
                       std::string interstitialUnit, std::string placement, platform::MobileServices services)
    : runtime::MovieClip(player),
      services_(services),
      gameId_(std::move(gameId)),
      bannerUnit_(std::move(bannerUnit)),
      interstitialUnit_(std::move(interstitialUnit)),
      placement_(std::move(placement)) {
    setName("mobileApps");
}

MobileApps::~MobileApps() {
    // The services may outlive this game (a test's, the replay tool's).
    if (listening_) services_.reachability.setListener({});
    // The ads are attached only in initApp, so a clip that never ran it leaves them alone. own_ is
    // still alive here, since members are destroyed after this body.
    if (initCalls_ > 0 && services_.ads.supported()) {
        services_.ads.setListener(nullptr);
        services_.ads.detach();
    }
}

void MobileApps::initApp() {
    ++initCalls_;
    platform::Advertising& ads = services_.ads;
    if (ads.supported()) {
        ads.attach(player());
        ads.initialise(bannerUnit_);
        ads.setListener(this);
        ads.setChildDirected(true);
        std::vector<platform::AdOffer> offers;
        // Offers follow the order of promotedGames, and an identifier with no row in gameRows is
        // left out.
        for (const char* id : settings::promotedGames)
            for (const settings::GameRow& row : settings::gameRows)
                if (std::string(row.id) == id) offers.push_back({row.id, row.title});
        // Looked up when pressed: the portal is set after start-up.
        ads.setOffers(std::move(offers), [](const std::string& gameId) {
            const URLHandler* handler = URLHandler::current();
            return handler ? handler->gameLink(gameId) : std::string();
        });
    }
    platform::Analytics& analytics = services_.analytics;
    if (analytics.supported()) {
        analytics.createTracker(settings::analyticsAccount);
        analytics.sendScreenView(gameId_);
    }
    (void)checkInternet();
}

bool MobileApps::checkInternet() {
    platform::Reachability& monitor = services_.reachability;
    // Raised before start, so that onFirstStatus does not ignore a status sent during that call.
    listening_ = true;
    monitor.setListener([this](bool available) { onFirstStatus(available); });
    // A monitor that cannot start sends no status, so no banner: nothing else to do.
    (void)monitor.start(settings::probeURL);
    return monitor.available();
}

// Takes one status per check: the flag drops first, so later ones return at once. Either value
// leads to showLogo, and a new checkInternet raises the flag again.
void MobileApps::onFirstStatus(bool available) {
    if (!listening_) return;
    listening_ = false;
    services_.reachability.setListener({});
    internetExists_ = available;
    showLogo();
}

void MobileApps::showLogo() {
    if (services_.ads.supported()) services_.ads.showBanner(bannerFor(placement_));
}

// Counts only requests handed to the ads; where they are unsupported the count stays put.
void MobileApps::showPopup() {
    if (!services_.ads.supported()) return;
    services_.ads.requestInterstitial(interstitialUnit_, true);
    ++popupRequests_;
}

void MobileApps::log(const std::string& text) {
    // At 64 entries the oldest goes before the new one is added, so the 65th text pushes out the
    // first.
    if (logged_.size() == kMaxLog) logged_.erase(logged_.begin());
    logged_.push_back(text);
}

}  // namespace links
