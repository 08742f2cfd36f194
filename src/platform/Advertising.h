// Advertising as the game asks for it: a banner placed by alignment and interstitials shown
// as soon as they have loaded, every request directed at children. Notifications arrive on
// the game's thread.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace runtime {
class Player;
}

namespace platform {

enum class BannerKind { Smart, Standard };
enum class BannerAlign { Left, Centre, Right };

struct BannerPlacement {
    BannerKind kind = BannerKind::Standard;
    BannerAlign align = BannerAlign::Centre;  // always at the top
    bool operator==(const BannerPlacement&) const = default;
};

[[nodiscard]] const char* toString(BannerKind kind);
[[nodiscard]] const char* toString(BannerAlign align);

// One promoted game an ad may show; its address is looked up when it is pressed.
struct AdOffer {
    std::string gameId;
    std::string title;
};
using AddressOf = std::function<std::string(const std::string& gameId)>;

class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void onAdFailed(const std::string& reason) = 0;
    virtual void onAdLoaded() = 0;
    virtual void onAdPresented() = 0;
    virtual void onAdDismissed() = 0;
    virtual void onLeftThroughAd() = 0;
};

class Advertising {
public:
    virtual ~Advertising() = default;
    [[nodiscard]] virtual bool supported() const = 0;
    // Where ads draw: above everything on this player's stage. Services that draw with the
    // system ignore it.
    virtual void attach(runtime::Player& player) = 0;
    virtual void detach() = 0;
    virtual void initialise(const std::string& bannerUnit) = 0;
    // Null stops the notifications.
    virtual void setListener(AdListener* listener) = 0;
    virtual void setChildDirected(bool childDirected) = 0;
    virtual void setOffers(std::vector<AdOffer> offers, AddressOf addressOf) = 0;
    virtual void showBanner(BannerPlacement placement) = 0;
    virtual void requestInterstitial(const std::string& unit, bool showWhenLoaded) = 0;

    // What is up, for the state report and the tests.
    [[nodiscard]] virtual std::optional<BannerPlacement> banner() const = 0;
    [[nodiscard]] virtual int interstitialsRequested() const = 0;
    [[nodiscard]] virtual int interstitialsShown() const = 0;
};

}  // namespace platform
