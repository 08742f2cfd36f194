// The built-in ads drawn over the game: where the banner sits, the interstitial shown at the
// next tick, closing both, presses kept from the game beneath, and offers that open.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/ads/BuiltInAdvertising.h"
#include "platform/headless/RecordingUrlOpener.h"
#include "runtime/ManifestLoader.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace {

using platform::BannerAlign;
using platform::BannerKind;

std::shared_ptr<const runtime::Graphic> stageRect() {
    auto g = std::make_shared<runtime::Graphic>();
    runtime::ShapeElement e;
    const double w = runtime::Stage::kWidth, h = runtime::Stage::kHeight;
    using Op = runtime::PathCommand::Op;
    e.path = {{Op::Move, {{0, 0}}}, {Op::Line, {{w, 0}}}, {Op::Line, {{w, h}}}, {Op::Line, {{0, h}}}, {Op::Close, {}}};
    e.fill.kind = runtime::Paint::Kind::Solid;
    g->elements.push_back(e);
    g->finalise();
    return g;
}

class BuiltInAds : public testing::Test, public platform::AdListener {
protected:
    void SetUp() override {
        const runtime::LoadResult loaded = runtime::loadManifest(GAME_ASSET_DIR, library);
        ASSERT_TRUE(loaded.ok);
        // The game beneath: a full-stage clip that counts the presses it gets.
        game = std::make_shared<runtime::MovieClip>(player);
        game->addChild(std::make_shared<runtime::Shape>(player, stageRect()));
        player.stage().addChild(game);
        game->addEventListener(runtime::EventType::MouseDown, this, [this](runtime::Event&) { ++gamePresses; });
        ads.attach(player);
        ads.setListener(this);
        ads.setOffers({{"A", "Game A"}, {"B", "Game B"}, {"C", "Game C"}},
                      [](const std::string& id) { return "https://pimsy.example.org/" + id; });
    }

    void click(runtime::Point p) {
        player.pointerDown(p.x, p.y);
        player.pointerUp(p.x, p.y);
    }
    runtime::Point centreOf(const runtime::DisplayObject& o) const { return o.getBounds(nullptr).centre(); }

    void onAdFailed(const std::string& reason) override { events.push_back("failed " + reason); }
    void onAdLoaded() override { events.push_back("loaded"); }
    void onAdPresented() override { events.push_back("presented"); }
    void onAdDismissed() override { events.push_back("dismissed"); }
    void onLeftThroughAd() override { events.push_back("left"); }

    runtime::Library library;
    runtime::SeededRandom random{2};
    runtime::Player player{library, random};
    platform::RecordingUrlOpener urls;
    platform::BuiltInAdvertising ads{urls};
    std::shared_ptr<runtime::MovieClip> game;
    int gamePresses = 0;
    std::vector<std::string> events;
};

TEST_F(BuiltInAds, BannerSitsAtTheTopByPlacement) {
    struct Row {
        platform::BannerPlacement placement;
        double left, right;
    };
    for (const Row& r : {Row{{BannerKind::Smart, BannerAlign::Left}, 0, 800},
                         Row{{BannerKind::Standard, BannerAlign::Right}, 480, 800},
                         Row{{BannerKind::Standard, BannerAlign::Centre}, 240, 560}}) {
        platform::BuiltInAdvertising fresh{urls};
        fresh.attach(player);
        fresh.showBanner(r.placement);
        ASSERT_TRUE(fresh.banner());
        const auto* banner = fresh.layer()->getChildByName("adBanner");
        ASSERT_NE(banner, nullptr);
        const runtime::Rect b = banner->getBounds(nullptr);
        EXPECT_NEAR(b.x, r.left, 0.5);
        EXPECT_NEAR(b.x + b.width, r.right, 0.5);
        EXPECT_NEAR(b.y, 0, 0.5);
    }
}

TEST_F(BuiltInAds, InterstitialShowsAtTheNextTickAndCloses) {
    ads.requestInterstitial("unit", true);
    EXPECT_FALSE(ads.interstitialUp());
    player.tick();
    ASSERT_TRUE(ads.interstitialUp());
    EXPECT_EQ(ads.interstitialsShown(), 1);
    EXPECT_EQ(player.stage().getChildIndex(*ads.layer()), player.stage().numChildren() - 1) << "above the game";
    auto* ad = ads.layer()->getChildByName("adInterstitial");
    ASSERT_NE(ad, nullptr);
    click({400, 460});  // the backdrop
    EXPECT_EQ(gamePresses, 0) << "presses on the ad do not reach the game";
    auto* close = dynamic_cast<runtime::DisplayObjectContainer*>(ad)->getChildByName("adClose");
    ASSERT_NE(close, nullptr);
    click(centreOf(*close));
    EXPECT_FALSE(ads.interstitialUp());
    EXPECT_EQ(events, (std::vector<std::string>{"loaded", "presented", "dismissed"}));
    click({400, 460});
    EXPECT_EQ(gamePresses, 1) << "the game takes presses again";
}

TEST_F(BuiltInAds, PressingAnOfferOpensItsGame) {
    ads.requestInterstitial("unit", true);
    player.tick();
    auto* ad = dynamic_cast<runtime::DisplayObjectContainer*>(ads.layer()->getChildByName("adInterstitial"));
    ASSERT_NE(ad, nullptr);
    click(centreOf(*ad->getChildByName("offer2")));
    EXPECT_EQ(urls.opened(), std::vector<std::string>{"https://pimsy.example.org/B"});
    EXPECT_EQ(events.back(), "left");
    EXPECT_EQ(gamePresses, 0);
}

TEST_F(BuiltInAds, BannerClosesAndKeepsPressesFromTheGame) {
    ads.showBanner({BannerKind::Smart, BannerAlign::Left});
    click({400, 5});
    EXPECT_EQ(gamePresses, 0);
    auto* banner = dynamic_cast<runtime::DisplayObjectContainer*>(ads.layer()->getChildByName("adBanner"));
    ASSERT_NE(banner, nullptr);
    click(centreOf(*banner->getChildByName("adClose")));
    EXPECT_FALSE(ads.banner());
    click({400, 5});
    EXPECT_EQ(gamePresses, 1);
}

TEST_F(BuiltInAds, WithoutFillRequestsFailAndNothingShows) {
    ads.setFill(false);
    ads.requestInterstitial("unit", true);
    player.tick();
    EXPECT_FALSE(ads.interstitialUp());
    EXPECT_EQ(ads.interstitialsRequested(), 1);
    EXPECT_EQ(ads.interstitialsShown(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"failed no fill"});
}

TEST_F(BuiltInAds, SecondInterstitialWaitsForTheFirstToClose) {
    ads.requestInterstitial("unit", true);
    ads.requestInterstitial("unit", true);
    player.tick();
    player.tick();
    EXPECT_EQ(ads.interstitialsShown(), 1);
    auto* ad = dynamic_cast<runtime::DisplayObjectContainer*>(ads.layer()->getChildByName("adInterstitial"));
    click(centreOf(*ad->getChildByName("adClose")));
    player.tick();
    EXPECT_EQ(ads.interstitialsShown(), 2);
}

}  // namespace
