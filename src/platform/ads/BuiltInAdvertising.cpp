/*
 * Draws the game's own ads in two places: the interstitial on a layer of the attached player's
 * stage, the banner on the stage of a second player made on demand. attach() must come first,
 * since showBanner() does nothing without the layer. Interstitial requests are only counted, and
 * the layer's frame event takes them up one at a time. One helper builds both ads from library
 * clips, and one click handler tells their buttons apart by instance name.
 */
#include "platform/ads/BuiltInAdvertising.h"

#include <cmath>

#include "runtime/Library.h"
#include "runtime/Player.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace platform {

namespace {
constexpr double kStandardWidth = 320;

using runtime::EventType;
}  // namespace

BuiltInAdvertising::~BuiltInAdvertising() { detach(); }

void BuiltInAdvertising::attach(runtime::Player& player) {
    if (player_ == &player) return;
    detach();
    player_ = &player;
    layer_ = std::make_shared<runtime::Sprite>(player);
    layer_->setName("ads");
    // The layer takes no input itself: only the ads on it do, and their presses stop here.
    layer_->setMouseEnabled(false);
    for (EventType t : {EventType::MouseDown, EventType::MouseUp, EventType::Click, EventType::MouseMove})
        layer_->addEventListener(t, this, [](runtime::Event& e) { e.stopPropagation(); });
    layer_->addEventListener(EventType::EnterFrame, this, [this](runtime::Event&) { onEnterFrame(); });
    player.stage().addChild(layer_);
}

// The banner is released before the band whose player created it. Waiting requests are dropped,
// while the requested and shown totals carry on. A second call, such as the destructor's after an
// explicit one, returns at the guard.
void BuiltInAdvertising::detach() {
    if (!player_) return;
    layer_->removeEventListener(EventType::EnterFrame, this);
    if (auto* holder = layer_->parent()) holder->removeChild(*layer_);
    if (banner_) band_->stage().removeChild(*banner_);
    banner_.reset();
    band_.reset();
    interstitial_.reset();
    layer_.reset();
    player_ = nullptr;
    loading_ = 0;
}

// Call this before an ad is built: titles are copied into the clip then, while a click looks the
// offer up afresh.
void BuiltInAdvertising::setOffers(std::vector<AdOffer> offers, AddressOf addressOf) {
    offers_ = std::move(offers);
    addressOf_ = std::move(addressOf);
}

std::optional<BannerPlacement> BuiltInAdvertising::banner() const {
    // placement_ keeps its value after detach(), so banner_ decides whether it counts.
    return banner_ ? placement_ : std::nullopt;
}

int BuiltInAdvertising::bandHeight() const {
    if (!banner_) return 0;
    const runtime::Rect b = banner_->getBounds(nullptr);
    return static_cast<int>(std::ceil(b.y + b.height));
}

std::shared_ptr<runtime::MovieClip> BuiltInAdvertising::build(runtime::Player& on, const char* className) {
    if (!on.library().findClip(className)) return nullptr;
    auto clip = on.create(className);
    clip->stop();
    for (int i = 0; i < kOffers; ++i) {
        auto* tile = clip->child<runtime::MovieClip>("offer" + std::to_string(i + 1));
        if (!tile) continue;
        // Makes the tile itself the target of a press, not the title inside it; onClick() matches
        // the target's name.
        tile->setMouseChildren(false);
        tile->setButtonMode(true);
        const bool has = static_cast<std::size_t>(i) < offers_.size();
        tile->setVisible(has);
        if (auto* title = tile->child<runtime::TextField>("title"); title && has)
            title->setText(offers_[static_cast<std::size_t>(i)].title);
    }
    if (auto* close = clip->child<runtime::MovieClip>("adClose")) {
        close->setMouseChildren(false);
        close->setButtonMode(true);
    }
    return clip;
}

void BuiltInAdvertising::showBanner(BannerPlacement placement) {
    // A banner already up stays as placed, and the listener hears nothing. After a failed build
    // banner_ is still null, so a later call tries again on the same band.
    if (banner_ || !layer_) return;
    if (!band_) band_ = std::make_unique<runtime::Player>(player_->library(), player_->random());
    banner_ = build(*band_, placement.kind == BannerKind::Smart ? kSmartBanner : kStandardBanner);
    if (!banner_) {
        if (listener_) listener_->onAdFailed("no banner art");
        return;
    }
    banner_->setName("adBanner");
    placement_ = placement;
    double x = 0;
    // A smart banner keeps x at 0. On a stage 800 wide, a standard one would sit at 480 for right,
    // 0 for left and 240 for centre.
    if (placement.kind == BannerKind::Standard)
        x = placement.align == BannerAlign::Right ? runtime::Stage::kWidth - kStandardWidth
            : placement.align == BannerAlign::Left ? 0.0
                                                   : (runtime::Stage::kWidth - kStandardWidth) / 2;
    banner_->setX(x);
    banner_->setY(0);
    banner_->addEventListener(EventType::Click, this, [this](runtime::Event& e) { onClick(e, false); });
    band_->stage().addChild(banner_);
    if (listener_) listener_->onAdLoaded();
}

void BuiltInAdvertising::requestInterstitial(const std::string& /*unit*/, bool showWhenLoaded) {
    ++requested_;
    // Our ads are ready at once; one asked for without showing would never be seen.
    if (showWhenLoaded) ++loading_;
}

void BuiltInAdvertising::onEnterFrame() {
    keepOnTop();
    // With two requests waiting, the second stays counted until the first interstitial is closed,
    // then goes up on a following tick.
    if (loading_ == 0 || interstitial_) return;
    // Taken off the count before the outcome is known, so a failed request is reported once and
    // not retried.
    --loading_;
    if (!fill_) {
        if (listener_) listener_->onAdFailed("no fill");
        return;
    }
    interstitial_ = build(*player_, kInterstitial);
    if (!interstitial_) {
        if (listener_) listener_->onAdFailed("no interstitial art");
        return;
    }
    interstitial_->setName("adInterstitial");
    if (listener_) listener_->onAdLoaded();
    interstitial_->addEventListener(EventType::Click, this, [this](runtime::Event& e) { onClick(e, true); });
    layer_->addChild(interstitial_);
    ++shown_;
    if (listener_) listener_->onAdPresented();
}

void BuiltInAdvertising::keepOnTop() {
    runtime::Stage& stage = player_->stage();
    const int last = stage.numChildren() - 1;
    if (stage.getChildIndex(*layer_) != last) stage.setChildIndex(*layer_, last);
}

void BuiltInAdvertising::onClick(runtime::Event& e, bool isInterstitial) {
    const std::string name = e.target ? e.target->name() : std::string();
    if (name == "adClose" && isInterstitial) {
        closeInterstitial();
        return;
    }
    // Slots without an offer match nothing: with two offers, a press on "offer3" falls through the
    // loop.
    for (std::size_t i = 0; i < offers_.size() && i < kOffers; ++i) {
        if (name != "offer" + std::to_string(i + 1)) continue;
        const std::string address = addressOf_ ? addressOf_(offers_[i].gameId) : std::string();
        if (!address.empty() && urls_.open(address) && listener_) listener_->onLeftThroughAd();
        return;
    }
}

void BuiltInAdvertising::closeInterstitial() {
    if (!interstitial_) return;
    layer_->removeChild(*interstitial_);
    interstitial_.reset();
    // Told last, so a listener asking interstitialUp() already gets false.
    if (listener_) listener_->onAdDismissed();
}

}  // namespace platform
