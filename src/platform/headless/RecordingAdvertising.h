// Shows nothing: remembers what the game asked of advertising, and lets a test play the
// service's notifications.
#pragma once

#include <string>
#include <vector>

#include "platform/Advertising.h"

namespace platform {

// The game's requests end up as text in one list, so a test can check their order across kinds.
// Attaching, detaching, setting the listener and setting offers leave no entry there.
// Notifications come only from the test, which calls the object listener() returns; that is null
// until the game sets one.
class RecordingAdvertising final : public Advertising {
public:
    [[nodiscard]] bool supported() const override { return supported_; }
    void attach(runtime::Player& /*player*/) override {}
    void detach() override {}
    void initialise(const std::string& bannerUnit) override { calls_.push_back("initialise " + bannerUnit); }
    void setListener(AdListener* listener) override { listener_ = listener; }
    void setChildDirected(bool childDirected) override {
        calls_.push_back(childDirected ? "childDirected" : "notChildDirected");
    }
    void setOffers(std::vector<AdOffer> offers, AddressOf addressOf) override {
        offers_ = std::move(offers);
        addressOf_ = std::move(addressOf);
    }
    // Each call counts and replaces the placement, even with a banner already placed: two calls
    // give bannersShown() 2 and banner() the second placement.
    void showBanner(BannerPlacement placement) override {
        calls_.push_back("banner");
        banner_ = placement;
        ++banners_;
    }
    void requestInterstitial(const std::string& unit, bool showWhenLoaded) override {
        // Unit "u1" gives "interstitial u1 autoShow" when it is to show once loaded, otherwise
        // "interstitial u1".
        calls_.push_back(std::string("interstitial ") + unit + (showWhenLoaded ? " autoShow" : ""));
        ++requested_;
    }
    [[nodiscard]] std::optional<BannerPlacement> banner() const override { return banner_; }
    [[nodiscard]] int interstitialsRequested() const override { return requested_; }
    // Stays 0 however many are requested, as nothing is ever presented.
    [[nodiscard]] int interstitialsShown() const override { return 0; }

    void setSupported(bool supported) { supported_ = supported; }
    [[nodiscard]] const std::vector<std::string>& calls() const { return calls_; }
    [[nodiscard]] int bannersShown() const { return banners_; }
    [[nodiscard]] AdListener* listener() const { return listener_; }
    [[nodiscard]] const std::vector<AdOffer>& offers() const { return offers_; }
    [[nodiscard]] std::string addressOf(const std::string& gameId) const {
        // An empty std::function would throw when called, so before setOffers() the answer is an
        // empty string.
        return addressOf_ ? addressOf_(gameId) : std::string();
    }

private:
    bool supported_ = true;
    std::vector<std::string> calls_;
    AdListener* listener_ = nullptr;
    std::vector<AdOffer> offers_;
    AddressOf addressOf_;
    std::optional<BannerPlacement> banner_;
    int banners_ = 0;
    int requested_ = 0;
};

}  // namespace platform
