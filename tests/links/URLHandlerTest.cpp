// The link rules: what each operation opens under each portal code.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "links/LinkSettings.h"
#include "links/URLHandler.h"
#include "platform/headless/RecordingUrlOpener.h"

namespace {

namespace s = links::settings;
using Op = std::function<void(links::URLHandler&)>;

// One row of the rule table: the portal codes to set, the one operation to run, and the addresses
// that must then have been requested. A row holds only data and a callable, so a new rule needs a
// new row and no new test body.
struct Case {
    const char* name;
    std::vector<std::string> portals;  // set in turn
    // The rows pass generic lambdas; storing them in Op fixes their argument to
    // links::URLHandler&.
    Op op;
    // In order of request; an empty list means the operation must ask for nothing at all.
    std::vector<std::string> opened;
};

// Holds no state: each case builds its own opener and handler in the test body, so a portal set by
// one row can't reach the next.
class URLHandlerRules : public testing::TestWithParam<Case> {};

TEST_P(URLHandlerRules, OpensWhatThePortalChose) {
    const Case& c = GetParam();
    platform::RecordingUrlOpener urls;
    links::URLHandler handler(urls);
    // Order matters, as a later portal replaces only some addresses. After KQW then GP, the main
    // site is PYWLogo, but add-games is still KQWAddGames, while GP alone opens nothing there.
    // With no portals the loop is skipped and the operation meets a handler that has just been
    // built.
    for (const std::string& p : c.portals) handler.setPortal(p);
    c.op(handler);
    // Compares the whole list, so an extra or repeated request fails as well as a wrong address.
    EXPECT_EQ(urls.asked(), c.opened);
}

const std::string kGameGP = "https://play.google.com/store/apps/details?id=com.example.pimsy.dayout";
const std::string kGameApps = "https://apps.apple.com/app/id0000000001";

// The lambda at the end turns each row's name into the test's suffix, so names must be unique and
// use only letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Cases, URLHandlerRules,
    testing::Values(
        Case{"GpMoreGames", {"GP"}, [](auto& h) { h.openAPKMoreGames(); }, {s::GPMore}},
        Case{"GpTiles", {"GP"}, [](auto& h) { h.getGameLink("PYTressel"); },
             {"https://play.google.com/store/apps/details?id=com.example.pimsy.birthday"}},
        Case{"GpCategoryGoesToMainSite", {"GP"}, [](auto& h) { h.openPlayMoreGames("baby-pimsy"); }, {s::PYWLogo}},
        Case{"KqwHeroineCategory", {"KQW"}, [](auto& h) { h.openPlayMoreGames("baby-pimsy"); }, {s::KQWMore}},
        Case{"PywEmptyCategoryEntry", {"PYW"}, [](auto& h) { h.openPlayMoreGames("baby-pimsy"); }, {s::PYWLogo}},
        Case{"KqwEmptyCategoryGoesHome", {"KQW"}, [](auto& h) { h.openPlayMoreGames("doctor"); }, {s::KQWLogo}},
        Case{"PywCategory", {"PYW"}, [](auto& h) { h.openPlayMoreGames("doctor"); },
             {"https://pimsy.example.org/category/doctor"}},
        Case{"UnknownCategory", {"PYW"}, [](auto& h) { h.openPlayMoreGames("space"); }, {s::PYWLogo}},
        Case{"AppsMissingEntryGoesToMoreGames", {"APPS"}, [](auto& h) { h.getGameLink("PYTressel"); },
             {s::APPSMore}},
        Case{"UnknownGameGoesToMoreGames", {"AZS"}, [](auto& h) { h.getGameLink("Nope"); }, {s::AZSMore}},
        Case{"GpNoAddGames", {"GP"}, [](auto& h) { h.openAddMoreGames(); }, {}},
        Case{"GpNoSocialPage", {"GP"}, [](auto& h) { h.openFBURL(); }, {}},
        Case{"KqwThenGpKeepsAddGames", {"KQW", "GP"}, [](auto& h) { h.openAddMoreGames(); }, {s::KQWAddGames}},
        Case{"KqwThenGpKeepsSocialPage", {"KQW", "GP"}, [](auto& h) { h.openFBURL(); }, {s::KQWFBLogo}},
        Case{"KqwThenGpMainSite", {"KQW", "GP"}, [](auto& h) { h.openMainSiteURL(); }, {s::PYWLogo}},
        Case{"UnknownPortalChangesNothing", {"PYW", "XYZ"}, [](auto& h) { h.openAPKMoreGames(); }, {s::PYWMore}},
        Case{"MainSiteBeforeAnyPortalHasNoRequest", {}, [](auto& h) { h.openMainSiteURL(); }, {}},
        Case{"CorporateSite", {"GP"}, [](auto& h) { h.openSiteURL(); }, {s::siteURL}},
        Case{"AppleButton", {"GP"}, [](auto& h) { h.openApplePlayBtn("PYWillowJaunt"); }, {kGameApps}},
        Case{"AppleButtonEmptyEntry", {"GP"}, [](auto& h) { h.openApplePlayBtn("PYQuillet"); }, {}},
        Case{"StoreButtonUnknownGame", {"GP"}, [](auto& h) { h.openGooglePlayBtn("PYWillowTrip"); }, {}}),
    [](const testing::TestParamInfo<Case>& p) { return std::string(p.param.name); });

// This game's Google Play page whatever the portal.
TEST(URLHandler, GooglePlayButtonIgnoresThePortal) {
    for (const char* portal : {"KQW", "PYW", "GP", "APPS", "AZS", "other"}) {
        // A new opener and handler per portal keep the list at one entry and rule out anything
        // left by the code before. "other" stands for a code the handler doesn't know.
        platform::RecordingUrlOpener urls;
        links::URLHandler handler(urls);
        handler.setPortal(portal);
        handler.openGooglePlayBtn("PYWillowJaunt");
        EXPECT_EQ(urls.asked(), std::vector<std::string>{kGameGP}) << portal;
    }
}

TEST(URLHandler, OpensOnlyWebAddressesOfTheSettings) {
    platform::RecordingUrlOpener urls;
    links::URLHandler handler(urls);
    // A well-formed https address is refused too: the scheme alone is not enough, the address must
    // be among the settings.
    EXPECT_FALSE(handler.open("https://elsewhere.example.net/"));
    EXPECT_FALSE(handler.open("file:///etc/passwd"));
    EXPECT_FALSE(handler.open(""));
    // Checked before the accepted call below, which may add a request of its own.
    EXPECT_TRUE(urls.asked().empty());
    EXPECT_TRUE(handler.open(s::seriesSiteURL));
}

TEST(URLHandler, ARefusedNavigationIsIgnored) {
    platform::RecordingUrlOpener urls;
    // Must come before the operation, since the refusal applies when the request is made.
    urls.setSystemRefuses(true);
    links::URLHandler handler(urls);
    handler.setPortal("GP");
    handler.openAPKMoreGames();
    // asked() counts the attempt and opened() only what went through, so one against none shows a
    // single try with no retry.
    EXPECT_EQ(urls.asked().size(), 1u);
    EXPECT_TRUE(urls.opened().empty());
}

TEST(URLHandler, TablesHoldEveryPortalForEveryRow) {
    platform::RecordingUrlOpener urls;
    const links::URLHandler handler(urls);
    for (const auto& [id, row] : handler.gameURLS().gamesurls) {
        EXPECT_EQ(row.size(), 5u) << id;
        // An empty address is a valid entry; the operations have to cope with it, by a fallback or
        // by opening nothing.
        for (const auto& [portal, address] : row)
            EXPECT_TRUE(address.empty() || platform::isWebAddress(address)) << id << " " << portal;
    }
    for (const char* id : {"PYWillowJaunt", "PYQuillet", "PYMornava", "PYTressel"})
        EXPECT_EQ(handler.gameURLS().gamesurls.count(id), 1u) << id;
    EXPECT_EQ(handler.categoryArray().size(), 10u);
}

TEST(URLHandler, CurrentIsTheLatestHandlerWhileItLives) {
    platform::RecordingUrlOpener urls;
    {
        // The inner block ends the handler's life before the last check, while the opener it was
        // given lives on outside.
        links::URLHandler handler(urls);
        EXPECT_EQ(links::URLHandler::current(), &handler);
    }
    EXPECT_EQ(links::URLHandler::current(), nullptr);
}

}  // namespace
