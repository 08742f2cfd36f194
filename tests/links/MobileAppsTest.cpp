// The services object: the order of its start, the banner placed once by the first
// reachability status, the interstitials, and what an unsupported service leaves out.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "host/GameHost.h"
#include "host/GameSetup.h"
#include "links/LinkSettings.h"
#include "links/MobileApps.h"
#include "links/URLHandler.h"
#include "platform/ads/BuiltInAdvertising.h"
#include "platform/headless/HeadlessCursor.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/RecordingAdvertising.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingUrlOpener.h"
#include "platform/headless/ScriptedReachability.h"
#include "runtime/Library.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "shell/MainClass.h"

namespace {

using platform::BannerAlign;
using platform::BannerKind;
using platform::BannerPlacement;

// Services that write every call into one journal, to see the order across them.
struct Journal {
    // Every service holds a reference to the same journal, so the order of the lines is the order
    // of the calls. It has to outlive the services.
    std::vector<std::string> lines;
};

// Answers as a supported service, so that nothing is skipped, but shows nothing: the questions
// about banners and interstitials get empty or zero answers whatever was called.
class JournalAds final : public platform::Advertising {
public:
    explicit JournalAds(Journal& j) : j_(j) {}
    [[nodiscard]] bool supported() const override { return true; }
    void attach(runtime::Player&) override { j_.lines.push_back("ads.attach"); }
    void detach() override {}
    void initialise(const std::string& unit) override { j_.lines.push_back("ads.initialise " + unit); }
    void setListener(platform::AdListener* l) override {
        // Only setting a listener is written down; clearing it with null leaves no line.
        if (l) j_.lines.push_back("ads.listen");
    }
    // The value goes into the line, so a wrong flag shows up as a different text and not just as a
    // call made.
    void setChildDirected(bool c) override { j_.lines.push_back(c ? "ads.childDirected" : "ads.notChildDirected"); }
    void setOffers(std::vector<platform::AdOffer>, platform::AddressOf) override { j_.lines.push_back("ads.offers"); }
    void showBanner(BannerPlacement) override { j_.lines.push_back("ads.banner"); }
    void requestInterstitial(const std::string& unit, bool) override {
        j_.lines.push_back("ads.interstitial " + unit);
    }
    [[nodiscard]] std::optional<BannerPlacement> banner() const override { return std::nullopt; }
    [[nodiscard]] int interstitialsRequested() const override { return 0; }
    [[nodiscard]] int interstitialsShown() const override { return 0; }

private:
    Journal& j_;
};

class JournalAnalytics final : public platform::Analytics {
public:
    explicit JournalAnalytics(Journal& j) : j_(j) {}
    [[nodiscard]] bool supported() const override { return true; }
    void createTracker(const std::string& a) override { j_.lines.push_back("analytics.tracker " + a); }
    void sendScreenView(const std::string& s) override { j_.lines.push_back("analytics.view " + s); }

private:
    Journal& j_;
};

// Keeps the order of calls but never reports a status: the listener is dropped and pump() does
// nothing. That is why the expected list of the order test has no banner line.
class JournalReachability final : public platform::Reachability {
public:
    explicit JournalReachability(Journal& j) : j_(j) {}
    void setListener(Listener l) override { j_.lines.push_back(l ? "reach.listen" : "reach.unlisten"); }
    bool start(const std::string& url) override {
        j_.lines.push_back("reach.start " + url);
        // Claims that the check has started, so the object under test follows its normal path.
        return true;
    }
    [[nodiscard]] bool available() const override { return false; }
    void pump() override {}

private:
    Journal& j_;
};

// The recording services are shared by every object a test makes from the fixture, so a test that
// needs separate counts makes its own recorders.
struct Fixture : testing::Test {
    runtime::Library library;
    runtime::SeededRandom random{5};
    runtime::Player player{library, random};
    platform::RecordingAdvertising ads;
    platform::RecordingAnalytics analytics;
    platform::ScriptedReachability reachability{1};

    // The object gets references to the fixture's player and services, so it must not outlive the
    // fixture; the tests keep it in a local variable.
    std::shared_ptr<links::MobileApps> make(const std::string& place = "SMART") {
        return std::make_shared<links::MobileApps>(player, "PYWillowJaunt", "unit-banner", "unit-popup", place,
                                                   platform::MobileServices{ads, analytics, reachability});
    }
};

TEST(MobileAppsOrder, StartsAdsThenAnalyticsThenReachability) {
    Journal j;
    JournalAds ads(j);
    JournalAnalytics analytics(j);
    JournalReachability reach(j);
    runtime::Library library;
    runtime::SeededRandom random{1};
    runtime::Player player{library, random};
    links::MobileApps apps(player, "PYWillowJaunt", "unit-banner", "unit-popup", "SMART",
                           platform::MobileServices{ads, analytics, reach});
    apps.initApp();
    // Called by the test itself, after the start is complete, so the interstitial line comes last.
    apps.showPopup();
    const std::vector<std::string> want = {
        "ads.attach",
        "ads.initialise unit-banner",
        "ads.listen",
        "ads.childDirected",
        "ads.offers",
        "analytics.tracker " + std::string(links::settings::analyticsAccount),
        "analytics.view PYWillowJaunt",
        "reach.listen",
        "reach.start " + std::string(links::settings::probeURL),
        "ads.interstitial unit-popup",
    };
    // The whole list is compared, so an extra, missing or swapped call fails the test.
    EXPECT_EQ(j.lines, want);
}

using MobileApps = Fixture;

// Four different strings, so that any two crossed over show.
TEST_F(MobileApps, EachSettingIsReadBackAndUsedAsWhatItIs) {
    // RIGHT and not the default SMART, so a placement that was ignored would show.
    auto apps = make("RIGHT");
    EXPECT_EQ(apps->gameId(), "PYWillowJaunt");
    EXPECT_EQ(apps->bannerUnit(), "unit-banner");
    EXPECT_EQ(apps->interstitialUnit(), "unit-popup");
    EXPECT_EQ(apps->placement(), "RIGHT");
    apps->initApp();
    // The banner waits for the first status, so this pump has to come before showPopup for the
    // calls to be in the order expected below.
    reachability.pump();
    apps->showPopup();
    EXPECT_EQ(ads.calls(), (std::vector<std::string>{"initialise " + apps->bannerUnit(), "childDirected", "banner",
                                                     "interstitial " + apps->interstitialUnit() + " autoShow"}));
    // bannerFor maps the keyword to a placement, here RIGHT to a standard banner at the right.
    EXPECT_EQ(ads.banner(), links::bannerFor(apps->placement()));
    EXPECT_EQ(analytics.screenViews(), std::vector<std::string>{apps->gameId()});
    // The game's own id is a row of the link table, whose games the ads promote.
    EXPECT_TRUE(std::any_of(std::begin(links::settings::gameRows), std::end(links::settings::gameRows),
                            [&](const links::settings::GameRow& row) { return apps->gameId() == row.id; }));
}

TEST_F(MobileApps, FirstStatusPlacesTheBannerOnceWhateverItSays) {
    // Once with the network up and once with it down: either status places the banner, and only
    // internetExists differs.
    for (const bool up : {true, false}) {
        // A new monitor and recorder for each round, because the first status is the only one that
        // counts for an object and the banner count has to start at 0.
        platform::ScriptedReachability monitor{1};
        monitor.setNetworkUp(up);
        platform::RecordingAdvertising recorded;
        links::MobileApps apps(player, "PYWillowJaunt", "b", "i", "SMART",
                               platform::MobileServices{recorded, analytics, monitor});
        apps.initApp();
        EXPECT_FALSE(recorded.banner()) << "no banner before a status";
        monitor.pump();
        EXPECT_EQ(recorded.bannersShown(), 1) << "network up " << up;
        EXPECT_EQ(apps.internetExists(), up);
        EXPECT_FALSE(monitor.listening()) << "only the first status counts";
        // The opposite status is sent afterwards. If the object still listened, internetExists
        // would flip or a second banner would appear.
        monitor.sendStatus(!up);
        monitor.pump();
        EXPECT_EQ(recorded.bannersShown(), 1);
        EXPECT_EQ(apps.internetExists(), up);
    }
}

TEST_F(MobileApps, BannerFollowsThePlacementKeyword) {
    struct Row {
        const char* place;
        BannerPlacement want;
    };
    // BOTTOM and an empty keyword give the same centred standard banner; SMART and RIGHT each have
    // a placement of their own.
    for (const Row& r : {Row{"SMART", {BannerKind::Smart, BannerAlign::Left}},
                         Row{"RIGHT", {BannerKind::Standard, BannerAlign::Right}},
                         Row{"BOTTOM", {BannerKind::Standard, BannerAlign::Centre}},
                         Row{"", {BannerKind::Standard, BannerAlign::Centre}}}) {
        platform::RecordingAdvertising recorded;
        platform::ScriptedReachability monitor{1};
        links::MobileApps apps(player, "g", "b", "i", r.place, platform::MobileServices{recorded, analytics, monitor});
        apps.initApp();
        monitor.pump();
        ASSERT_TRUE(recorded.banner()) << r.place;
        EXPECT_EQ(*recorded.banner(), r.want) << r.place;
    }
}

TEST_F(MobileApps, AMonitorThatCannotStartPlacesNoBanner) {
    // Set before initApp, which is where the monitor is started.
    reachability.failToStart();
    auto apps = make();
    apps->initApp();
    // Several pumps, so that a status that merely came late would be noticed too.
    for (int i = 0; i < 3; ++i) reachability.pump();
    EXPECT_FALSE(ads.banner());
}

TEST_F(MobileApps, UnsupportedServicesAreLeftOut) {
    // Has to be set before the object is made and started, as that is when the service is asked
    // for.
    ads.setSupported(false);
    platform::RecordingAnalytics none(false);
    links::MobileApps apps(player, "g", "b", "i", "SMART", platform::MobileServices{ads, none, reachability});
    apps.initApp();
    // With unsupported ads the call makes no request and isn't counted, so interstitialRequests
    // stays 0.
    apps.showPopup();
    // The status does arrive here, yet no banner follows, since the list of ad calls must still be
    // empty.
    reachability.pump();
    EXPECT_TRUE(ads.calls().empty());
    EXPECT_EQ(apps.interstitialRequests(), 0);
    EXPECT_TRUE(none.trackers().empty());
    EXPECT_TRUE(none.screenViews().empty());
    EXPECT_TRUE(reachability.started()) << "the reachability check runs regardless";
}

TEST_F(MobileApps, EachPopupIsOneRequestAndNotificationsOnlyLog) {
    auto apps = make();
    apps->initApp();
    apps->showPopup();
    apps->showPopup();
    EXPECT_EQ(ads.interstitialsRequested(), 2);
    // The screen view belongs to the start and not to the popups: two popups later there is still
    // only one.
    EXPECT_EQ(analytics.screenViews(), std::vector<std::string>{"PYWillowJaunt"});
    // The notices are sent through the listener that initApp registered with the ads, which is how
    // they reach the object's log, in the order sent.
    ads.listener()->onAdFailed("timeout");
    ads.listener()->onLeftThroughAd();
    EXPECT_EQ(apps->logged(), (std::vector<std::string>{"ad failed: timeout", "left through an ad"}));
}

TEST_F(MobileApps, OffersAreThePromotedGamesAtTheCurrentPortal) {
    platform::RecordingUrlOpener urls;
    links::URLHandler handler(urls);
    auto apps = make();
    apps->initApp();
    // The offers are handed over during initApp, before any portal is set on the handler.
    ASSERT_EQ(ads.offers().size(), 3u);
    EXPECT_EQ(ads.offers()[0].gameId, "PYQuillet");
    handler.setPortal("GP");  // after start, as the root's first frame does
    EXPECT_EQ(ads.addressOf("PYQuillet"), "https://play.google.com/store/apps/details?id=com.example.pimsy.garden");
    // The offers are not set again, yet the same id now gives a different address: it is worked
    // out on each call from the portal in force at that moment.
    handler.setPortal("KQW");
    EXPECT_EQ(ads.addressOf("PYQuillet"), "https://babygames.example.com/games/pimsy-garden");
}

TEST_F(MobileApps, AGoneObjectHearsNoMoreStatuses) {
    {
        // The block holds the only owner, so the object is destroyed at its end and takes its
        // listener off the monitor.
        auto apps = make();
        apps->initApp();
    }
    EXPECT_FALSE(reachability.listening());
    reachability.pump();  // must not reach the destroyed object
    EXPECT_EQ(ads.bannersShown(), 0);
}

// The shipped game: one interstitial at launch and one before each tutorial card.
TEST(MobileAppsInTheGame, OneInterstitialAtLaunchAndOneBeforeEachCard) {
    // The services are declared outside the block that holds the game, so they outlive it and can
    // still be called while it shuts down.
    platform::RecordingAudio audio;
    platform::HeadlessDevice device;
    platform::HeadlessCursor cursor;
    platform::RecordingUrlOpener urls;
    platform::RecordingAdvertising ads;
    platform::RecordingAnalytics analytics;
    platform::ScriptedReachability reachability{1};
    {
        host::GameHost game(GAME_ASSET_DIR, platform::Services{audio, device, cursor, urls}, 1,
                            host::gameSetup(platform::MobileServices{ads, analytics, reachability}));
        ASSERT_TRUE(game.load().empty());
        game.start();
        // Starting the game makes the one request of the launch. Shown stays 0 because the
        // recording service only notes the request.
        EXPECT_EQ(game.state()["interstitials"], (nlohmann::json{{"requested", 1}, {"shown", 0}}));
        EXPECT_TRUE(game.state()["banner"].is_null());
        // The banner is absent until this first status arrives; afterwards the state reports the
        // smart one at the left.
        reachability.pump();
        game.tick();
        EXPECT_EQ(game.state()["banner"], (nlohmann::json{{"kind", "smart"}, {"align", "left"}}));
        auto* root = dynamic_cast<shell::MainClass*>(game.root());
        ASSERT_NE(root, nullptr);
        // One request at launch and one for each of the three cards make the 4 expected below,
        // while the screen view is still sent only once.
        for (int i = 0; i < 3; ++i) root->createTutorial();
        EXPECT_EQ(ads.interstitialsRequested(), 4);
        EXPECT_EQ(analytics.screenViews(), std::vector<std::string>{"PYWillowJaunt"});
    }
    // These fields are static and outlast the game, so they are cleared for the tests that follow.
    shell::MainClass::resetClassFields();
}

// The desktop wiring torn down with ads up: the game goes first, its services after it (as
// in main), and nothing reaches the gone game or its stage.
TEST(MobileAppsInTheGame, ShutsDownCleanlyWithTheBuiltInAdsUp) {
    platform::RecordingAudio audio;
    platform::HeadlessDevice device;
    platform::HeadlessCursor cursor;
    platform::RecordingUrlOpener urls;
    platform::BuiltInAdvertising ads(urls);
    platform::RecordingAnalytics analytics;
    platform::ScriptedReachability reachability{1};
    {
        host::GameHost game(GAME_ASSET_DIR, platform::Services{audio, device, cursor, urls}, 1,
                            host::gameSetup(platform::MobileServices{ads, analytics, reachability}));
        ASSERT_TRUE(game.load().empty());
        game.start();
        // The status places the banner, and the tick brings up the interstitial requested at
        // launch, so both are up when the game is destroyed.
        reachability.pump();
        game.tick();
        ASSERT_TRUE(ads.banner().has_value());
        ASSERT_TRUE(ads.interstitialUp());
        ASSERT_NE(ads.layer(), nullptr);
    }
    // The ads object is still alive here but must have let go of the stage it was attached to, so
    // it has no layer and no interstitial left.
    EXPECT_EQ(ads.layer(), nullptr);
    EXPECT_FALSE(ads.interstitialUp());
    // A status is queued and delivered after the game is gone; a listener left behind would be
    // called on a destroyed object.
    reachability.sendStatus(true);
    reachability.pump();  // the gone game no longer listens
    EXPECT_FALSE(reachability.listening());
    shell::MainClass::resetClassFields();
}

}  // namespace
