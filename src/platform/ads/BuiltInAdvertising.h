// Our own advertising: no SDK, no network and no identifiers, so it is child-directed by
// construction. Its banner and interstitial are clips of the asset manifest; they promote
// the publisher's games, and a press on one opens that game's address. The interstitial is
// drawn above the game on the stage and has a close button; presses on it never reach the
// game. The banner lives on a band of its own, a little stage beside the game's that the
// window shows above it, so it covers none of the game; once placed it stays.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Advertising.h"
#include "platform/UrlOpener.h"
#include "runtime/Event.h"
#include "runtime/MovieClip.h"
#include "runtime/Player.h"

namespace platform {

class BuiltInAdvertising final : public Advertising {
public:
    // Manifest classes of the ads; each holds the buttons "offer1".."offer3", and the
    // interstitial "adClose".
    static constexpr const char* kSmartBanner = "AdBannerSmart";
    static constexpr const char* kStandardBanner = "AdBannerStandard";
    static constexpr const char* kInterstitial = "AdInterstitial";
    static constexpr int kOffers = 3;

    explicit BuiltInAdvertising(UrlOpener& urls) : urls_(urls) {}
    ~BuiltInAdvertising() override;
    BuiltInAdvertising(const BuiltInAdvertising&) = delete;
    BuiltInAdvertising& operator=(const BuiltInAdvertising&) = delete;

    [[nodiscard]] bool supported() const override { return true; }
    void attach(runtime::Player& player) override;
    void detach() override;
    void initialise(const std::string& bannerUnit) override { unit_ = bannerUnit; }
    void setListener(AdListener* listener) override { listener_ = listener; }
    // Nothing here could target anyone, so there is nothing to switch.
    void setChildDirected(bool /*childDirected*/) override {}
    void setOffers(std::vector<AdOffer> offers, AddressOf addressOf) override;
    void showBanner(BannerPlacement placement) override;
    void requestInterstitial(const std::string& unit, bool showWhenLoaded) override;

    [[nodiscard]] std::optional<BannerPlacement> banner() const override;
    [[nodiscard]] int interstitialsRequested() const override { return requested_; }
    [[nodiscard]] int interstitialsShown() const override { return shown_; }
    [[nodiscard]] bool interstitialUp() const { return interstitial_ != nullptr; }
    // Whether interstitials load (on by default); without fill each one asked for fails at
    // its loading tick, as an ad network with nothing to show does.
    void setFill(bool fill) { fill_ = fill; }
    // The layer above the game, null before attach().
    [[nodiscard]] runtime::Sprite* layer() const { return layer_.get(); }
    // The banner's band: its own player, whose stage holds the banner at the top left, and
    // its height in stage pixels; null and 0 until a banner is placed.
    [[nodiscard]] runtime::Player* band() const { return banner_ ? band_.get() : nullptr; }
    [[nodiscard]] int bandHeight() const;

private:
    void onEnterFrame();
    void keepOnTop();
    std::shared_ptr<runtime::MovieClip> build(runtime::Player& on, const char* className);
    void onClick(runtime::Event& e, bool isInterstitial);
    void closeInterstitial();

    UrlOpener& urls_;
    runtime::Player* player_ = nullptr;
    std::shared_ptr<runtime::Sprite> layer_;
    AdListener* listener_ = nullptr;
    std::string unit_;
    std::vector<AdOffer> offers_;
    AddressOf addressOf_;
    std::optional<BannerPlacement> placement_;
    std::unique_ptr<runtime::Player> band_;  // outlives the banner it made
    std::shared_ptr<runtime::MovieClip> banner_;
    std::shared_ptr<runtime::MovieClip> interstitial_;
    bool fill_ = true;
    int loading_ = 0;  // interstitials asked for, shown at the next tick
    int requested_ = 0;
    int shown_ = 0;
};

}  // namespace platform
