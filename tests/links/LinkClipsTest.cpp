// The link clips: when they take clicks, which part of them counts, and what they open
// under the build's portal code.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "links/LinkClips.h"
#include "links/LinkSettings.h"
#include "links/URLHandler.h"
#include "platform/headless/RecordingUrlOpener.h"
#include "runtime/ManifestLoader.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "runtime/Stage.h"

namespace {

namespace s = links::settings;

// The clips are never handed the URL handler: registerClasses gets only the library, and the
// fixture keeps the handler alive beside it. Every address asked for ends up in `urls`, which adds
// up over a test.
class LinkClips : public testing::Test {
protected:
    void SetUp() override {
        const runtime::LoadResult loaded = runtime::loadManifest(LINKS_TEST_DATA, library);
        // The check for an empty list is needed because front() on an empty vector is undefined.
        ASSERT_TRUE(loaded.ok) << (loaded.errors.empty() ? "" : loaded.errors.front());
        // Has to come before place(), so that the clips are created with their link behaviour.
        links::registerClasses(library);
        handler.setPortal("GP");
    }

    // The clip on the stage at (100, 100), built as a screen would place it.
    runtime::MovieClip& place(const std::string& className) {
        // The reference returned stays good because the stage shares ownership of the clip; after
        // removeChildren() it must not be used.
        auto clip = player.create(className);
        clip->setX(100);
        clip->setY(100);
        player.stage().addChild(clip);
        return *clip;
    }

    // Both halves are sent, so it makes no difference whether a clip acts on the press or on the
    // release.
    void click(double x, double y) {
        player.pointerDown(x, y);
        player.pointerUp(x, y);
    }

    platform::RecordingUrlOpener urls;
    links::URLHandler handler{urls};
    runtime::Library library;
    runtime::SeededRandom random{3};
    runtime::Player player{library, random};
};

TEST_F(LinkClips, StoreButtonTakesClicksFromItsSecondFrame) {
    runtime::MovieClip& gp = place("gp_142");
    click(100, 100);
    EXPECT_TRUE(urls.asked().empty()) << "a click on frame 1 does nothing";
    // The tick takes the clip to frame 2, and the same click that did nothing before now opens the
    // store.
    player.tick();
    EXPECT_EQ(gp.currentFrame(), 2);
    click(100, 100);
    EXPECT_EQ(urls.asked(),
              std::vector<std::string>{"https://play.google.com/store/apps/details?id=com.example.pimsy.dayout"});
    player.tick();
    EXPECT_EQ(gp.currentFrame(), 2) << "it stops on frame 2";
}

TEST_F(LinkClips, PassingTheRegisteringFrameAgainDoesNotOpenTwice) {
    runtime::MovieClip& more = place("moregames_146");
    player.tick();
    // Entering frame 2 a second time runs its script again. One click must still give exactly one
    // address, which would fail if the listener had been added twice.
    more.gotoAndStop(1);
    more.gotoAndStop(2);
    click(100, 100);
    EXPECT_EQ(urls.asked(), std::vector<std::string>{s::GPMore});
}

TEST_F(LinkClips, LogoOpensOnlyForClicksOnItsButton) {
    runtime::MovieClip& logo = place("PYLogo");
    // The logo stands at (100, 100), so this point is 40 to the left of its centre.
    click(60, 100);  // the logo's own art, beside btnLogo
    EXPECT_TRUE(urls.asked().empty());
    click(100, 100);  // deep inside btnLogo's art: the button is still the target
    EXPECT_EQ(urls.asked(), std::vector<std::string>{s::PYWLogo});
    player.tick();
    EXPECT_EQ(logo.currentFrame(), 1) << "it stops on frame 1";
}

TEST_F(LinkClips, TileOpensItsGameFromAnyPart) {
    place("Symbol51_116");
    // One click beside the centre and one on it, so the address is expected twice.
    click(60, 100);
    click(100, 100);
    const std::string garden = "https://play.google.com/store/apps/details?id=com.example.pimsy.garden";
    EXPECT_EQ(urls.asked(), (std::vector<std::string>{garden, garden}));
}

TEST_F(LinkClips, UnderGpMoreGamesOpensTheMainSiteAndAddGamesNothing) {
    place("PyWel_112");
    click(100, 100);
    EXPECT_EQ(urls.asked(), std::vector<std::string>{s::PYWLogo});
    // The first clip is removed so that it can't take the click meant for the next one at the same
    // point. The count below stays at 1 because `urls` still holds the first address.
    player.stage().removeChildren();
    place("AddGames_272");
    click(100, 100);
    EXPECT_EQ(urls.asked().size(), 1u);
}

TEST_F(LinkClips, SeriesBadgeOpensTheSeriesHomeItself) {
    runtime::MovieClip& badge = place("Symbol105_5");
    EXPECT_TRUE(badge.buttonMode());
    click(100, 100);
    EXPECT_EQ(urls.asked(), std::vector<std::string>{s::PYWLogo});
}

TEST_F(LinkClips, MakersLogoShowsAHandAndOpensNothing) {
    runtime::MovieClip& logo = place("Tolvane_1236");
    player.pointerMove(100, 100);
    EXPECT_TRUE(player.handCursor());
    // Shows that the click really lands on the logo, so the empty list below means that it opens
    // nothing, not that the click missed.
    EXPECT_EQ(player.targetAt({100, 100}), &logo);
    click(100, 100);
    EXPECT_TRUE(urls.asked().empty());
}

// Every link clip as the game's art draws it, clicked on its button once it takes clicks:
// what it opens under the build's portal code.
struct ShippedCase {
    const char* className;
    const char* button;  // "" for a clip without one
    std::vector<std::string> opened;
};

class ShippedLinkClips : public testing::TestWithParam<ShippedCase> {};

// Each case builds its own library, player and opener, so `asked` holds only what this one clip
// opened.
TEST_P(ShippedLinkClips, OpenUnderGp) {
    const ShippedCase& c = GetParam();
    runtime::Library library;
    ASSERT_TRUE(runtime::loadManifest(GAME_ASSET_DIR, library).ok);
    links::registerClasses(library);
    runtime::SeededRandom random{4};
    runtime::Player player{library, random};
    platform::RecordingUrlOpener urls;
    links::URLHandler handler{urls};
    handler.setPortal("GP");
    auto clip = player.create(c.className);
    clip->setX(400);
    clip->setY(240);
    player.stage().addChild(clip);
    // Two ticks, because some clips take clicks only from a later frame: gp_142 does so from frame
    // 2.
    player.tick();
    player.tick();
    // Reading the first character tells whether a button is named; with an empty name the clip as
    // a whole is the target.
    const runtime::DisplayObject* target = *c.button ? clip->getChildByName(c.button) : clip.get();
    ASSERT_NE(target, nullptr) << c.button;
    const runtime::Point p = target->getBounds(nullptr).centre();
    // Several rows expect no address at all, and they would pass just as well if the click hit
    // nothing; this rules that out.
    ASSERT_NE(player.targetAt(p), nullptr);
    player.pointerDown(p.x, p.y);
    player.pointerUp(p.x, p.y);
    EXPECT_EQ(urls.asked(), c.opened);
}

const std::string kGarden = "https://play.google.com/store/apps/details?id=com.example.pimsy.garden";

// The class name also becomes the test's name, so each row needs a different one, made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(
    Art, ShippedLinkClips,
    testing::Values(
        ShippedCase{"gp_142", "", {"https://play.google.com/store/apps/details?id=com.example.pimsy.dayout"}},
        ShippedCase{"applebtn_144", "", {"https://apps.apple.com/app/id0000000001"}},
        ShippedCase{"moregames_146", "", {s::GPMore}},
        ShippedCase{"PyWel_112", "BtnMoreGame", {s::PYWLogo}},
        ShippedCase{"AddGames_272", "BtnAddGame", {}},
        ShippedCase{"Symbol51_116", "btnGame1", {kGarden}},
        ShippedCase{"Symbol52_114", "btnGame2", {"https://play.google.com/store/apps/details?id=com.example.pimsy.doctor"}},
        ShippedCase{"Symbol53_118", "btnGame3",
                    {"https://play.google.com/store/apps/details?id=com.example.pimsy.birthday"}},
        ShippedCase{"Welcome_128", "button_FB", {}},
        ShippedCase{"welcoMel_ink_135", "quillnest", {s::PYWLogo}},
        ShippedCase{"PYLogo", "btnLogo", {s::PYWLogo}},
        ShippedCase{"Symbol105_5", "", {s::PYWLogo}},
        ShippedCase{"babypimsytext_pr_2", "", {s::PYWLogo}},
        ShippedCase{"Tolvane_1236", "", {}}),
    [](const testing::TestParamInfo<ShippedCase>& p) { return std::string(p.param.className); });

}  // namespace
