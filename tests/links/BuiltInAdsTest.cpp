// The built-in ads: the banner on a band of its own, where it sits and that it stays, the
// interstitial drawn over the game at the next tick and closed, presses kept from the game
// beneath, and offers that open.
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

// Its corner is at the origin, so a shape at (0, 0) covers the whole stage and any press on the
// stage can hit it.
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

// The fixture is itself the ads' listener and writes each notice to `events`, so a test can check
// both which notices came and in what order.
class BuiltInAds : public testing::Test, public platform::AdListener {
protected:
    void SetUp() override {
        const runtime::LoadResult loaded = runtime::loadManifest(GAME_ASSET_DIR, library);
        ASSERT_TRUE(loaded.ok);
        // The game beneath: a full-stage clip that counts the presses it gets.
        game = std::make_shared<runtime::MovieClip>(player);
        // A clip without art has nothing to hit, so this shape is what lets the game count presses
        // anywhere on the stage.
        game->addChild(std::make_shared<runtime::Shape>(player, stageRect()));
        player.stage().addChild(game);
        game->addEventListener(runtime::EventType::MouseDown, this, [this](runtime::Event&) { ++gamePresses; });
        ads.attach(player);
        ads.setListener(this);
        // The function turns an offer's id into its address: id B gives one that ends in /B, which
        // is how the tests tell which offer was opened.
        ads.setOffers({{"A", "Game A"}, {"B", "Game B"}, {"C", "Game C"}},
                      [](const std::string& id) { return "https://pimsy.example.org/" + id; });
    }

    void click(runtime::Point p) {
        player.pointerDown(p.x, p.y);
        player.pointerUp(p.x, p.y);
    }
    // Bounds taken against nullptr are in stage coordinates, so the centre can be passed straight
    // to the pointer calls of the player whose stage holds the object.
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
    // Built on `urls` and attached to `player`, so it is declared after both and destroyed before
    // them.
    platform::BuiltInAdvertising ads{urls};
    std::shared_ptr<runtime::MovieClip> game;
    int gamePresses = 0;
    std::vector<std::string> events;
};

TEST_F(BuiltInAds, BannerSitsAtTheTopOfItsBandByPlacement) {
    struct Row {
        platform::BannerPlacement placement;
        double left, right;
        int band;
    };
    // The smart banner fills the width of 800 and is 32 high. The standard one is 320 by 50: at
    // the right it starts at 800 - 320 = 480, and centred at (800 - 320) / 2 = 240, ending at 560.
    for (const Row& r : {Row{{BannerKind::Smart, BannerAlign::Left}, 0, 800, 32},
                         Row{{BannerKind::Standard, BannerAlign::Right}, 480, 800, 50},
                         Row{{BannerKind::Standard, BannerAlign::Centre}, 240, 560, 50}}) {
        // A banner is placed once per object, so each row needs a fresh one; reusing `ads` would
        // keep the first row's placement.
        platform::BuiltInAdvertising fresh{urls};
        fresh.attach(player);
        EXPECT_EQ(fresh.band(), nullptr);
        EXPECT_EQ(fresh.bandHeight(), 0);
        fresh.showBanner(r.placement);
        ASSERT_TRUE(fresh.banner());
        ASSERT_NE(fresh.band(), nullptr);
        EXPECT_EQ(fresh.bandHeight(), r.band);
        // The banner is looked up on the band's own stage, and its top edge is measured from
        // there.
        const auto* banner = fresh.band()->stage().getChildByName("adBanner");
        ASSERT_NE(banner, nullptr);
        EXPECT_EQ(fresh.layer()->getChildByName("adBanner"), nullptr) << "nothing of it on the game's stage";
        const runtime::Rect b = banner->getBounds(nullptr);
        EXPECT_NEAR(b.x, r.left, 0.5);
        EXPECT_NEAR(b.x + b.width, r.right, 0.5);
        EXPECT_NEAR(b.y, 0, 0.5);
        EXPECT_EQ(dynamic_cast<const runtime::DisplayObjectContainer*>(banner)->getChildByName("adClose"), nullptr)
            << "placed once, it stays: there is nothing to close";
    }
}

TEST_F(BuiltInAds, InterstitialShowsAtTheNextTickAndCloses) {
    ads.requestInterstitial("unit", true);
    // The request alone shows nothing; the loaded and presented notices and the ad itself come by
    // the next tick.
    EXPECT_FALSE(ads.interstitialUp());
    player.tick();
    ASSERT_TRUE(ads.interstitialUp());
    EXPECT_EQ(ads.interstitialsShown(), 1);
    // The last child is drawn on top, so the ad layer has to be at index numChildren() - 1 to
    // cover the game.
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
    // The same point as the press on the backdrop: it was held back while the ad was up and gets
    // through now, so the ad alone made the difference.
    click({400, 460});
    EXPECT_EQ(gamePresses, 1) << "the game takes presses again";
}

TEST_F(BuiltInAds, PressingAnOfferOpensItsGame) {
    ads.requestInterstitial("unit", true);
    player.tick();
    auto* ad = dynamic_cast<runtime::DisplayObjectContainer*>(ads.layer()->getChildByName("adInterstitial"));
    ASSERT_NE(ad, nullptr);
    // Offer names count from 1 and follow the order given to setOffers, so offer2 is the second
    // entry, B.
    click(centreOf(*ad->getChildByName("offer2")));
    EXPECT_EQ(urls.opened(), std::vector<std::string>{"https://pimsy.example.org/B"});
    // Only the last notice is checked, because loaded and presented came before it.
    EXPECT_EQ(events.back(), "left");
    EXPECT_EQ(gamePresses, 0);
}

TEST_F(BuiltInAds, TheBannerCoversNothingOfTheGameAndItsOffersOpen) {
    ads.showBanner({BannerKind::Smart, BannerAlign::Left});
    ads.showBanner({BannerKind::Standard, BannerAlign::Right});  // placed once: a second changes nothing
    EXPECT_EQ(*ads.banner(), (platform::BannerPlacement{BannerKind::Smart, BannerAlign::Left}));
    // All three points have y below 32, so a smart banner lying on the game's stage would cover
    // them.
    for (const runtime::Point p : {runtime::Point{400, 5}, runtime::Point{782, 16}, runtime::Point{5, 31}}) {
        click(p);
    }
    EXPECT_EQ(gamePresses, 3) << "the top of the stage is the game's";
    // The band is a player with its own stage and pointer, so presses on an offer go to it and not
    // to the game's player.
    runtime::Player& band = *ads.band();
    auto* banner = dynamic_cast<runtime::DisplayObjectContainer*>(band.stage().getChildByName("adBanner"));
    ASSERT_NE(banner, nullptr);
    const runtime::Point offer = centreOf(*banner->getChildByName("offer3"));
    band.pointerDown(offer.x, offer.y);
    band.pointerUp(offer.x, offer.y);
    EXPECT_EQ(urls.opened(), std::vector<std::string>{"https://pimsy.example.org/C"});
    EXPECT_EQ(events.back(), "left");
    // Presses at x = 2, 8 and so on up to 794, halfway down the 32-high band. Some of them may
    // open offers, so only the banner's staying and the game's count are checked afterwards.
    for (double x = 2; x < 800; x += 6) {  // anywhere on the band
        band.pointerDown(x, 16);
        band.pointerUp(x, 16);
    }
    EXPECT_TRUE(ads.banner()) << "it stays";
    EXPECT_EQ(gamePresses, 3);
}

TEST_F(BuiltInAds, WithoutFillRequestsFailAndNothingShows) {
    ads.setFill(false);
    ads.requestInterstitial("unit", true);
    player.tick();
    EXPECT_FALSE(ads.interstitialUp());
    // A request that finds no ad still counts as requested, but not as shown, and the listener
    // hears of a single failure.
    EXPECT_EQ(ads.interstitialsRequested(), 1);
    EXPECT_EQ(ads.interstitialsShown(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"failed no fill"});
}

TEST_F(BuiltInAds, SecondInterstitialWaitsForTheFirstToClose) {
    ads.requestInterstitial("unit", true);
    ads.requestInterstitial("unit", true);
    player.tick();
    // The second tick proves that the waiting ad is held back by the open one, not merely a tick
    // late.
    player.tick();
    EXPECT_EQ(ads.interstitialsShown(), 1);
    auto* ad = dynamic_cast<runtime::DisplayObjectContainer*>(ads.layer()->getChildByName("adInterstitial"));
    click(centreOf(*ad->getChildByName("adClose")));
    // Closing the first ad does not bring up the second at once; it takes one more tick.
    player.tick();
    EXPECT_EQ(ads.interstitialsShown(), 2);
}

}  // namespace
