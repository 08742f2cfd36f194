// Level 2 on the shipped assets: the ride from Pimsy's water to the parcel game, and the
// drinks' random order.
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "levels/level2/Step2.h"
#include "ShippedLevel.h"

namespace leveltest {
namespace {

using levels::kFriend;
using levels::kPimsy;
using levels::kTeacher;

// One answer: its request, where the hint hand points when it goes live, what is pressed
// first ("" none), where the hand points while that is carried, and what is pressed next.
// A drink row stands for the drink drawn in that place of the order.
struct Answer {
    // Index into the level's tracks, or -1 in a drawn row, which is replaced by a kDrinks row
    // before the index is used.
    int track;
    const char* request;
    const char* liveHint;
    const char* pick;
    const char* carriedHint;
    const char* drop;
};
constexpr const char* kDrawn = "";
// The rows are in story order and each is worth 100 points, so these 25 give the 2500 checked at
// the end. Adding or removing a row moves that total.
const Answer kRide[] = {
    {kPimsy, "wantwaterBottle", "babyBotlLbl", "pimsyBottle", "blank", "baby"},
    {kPimsy, "wantTikTak", "tikTakLbl", "tikTak", "blank", "baby"},
    {kTeacher, "wantCraftBook", "comicBookLbl", "craftBook", "blank", "mam"},
    {kPimsy, "wantLaylaPlace", "baby1Lbl", "baby", "dropBaby1Lbl", "hitBaby1Place"},
    {kPimsy, "wantPenClick", "hitBaby1Lbl", "", "", "baby1"},
    {kPimsy, "wantPimsyPaper1", "hitBaby1Lbl", "", "", "baby1"},
    {kFriend, "wantLaylaPaper1", "hitLayla1Lbl", "", "", "layla"},
    {kPimsy, "wantPimsyPaper2", "hitBaby1Lbl", "", "", "baby1"},
    {kFriend, "wantLaylaPaper2", "hitLayla1Lbl", "", "", "layla"},
    {kPimsy, "wantPimsyPaper3", "hitBaby1Lbl", "", "", "baby1"},
    {kPimsy, "backToSit", "blank", "baby1", "baby1Lbl", "hitBabyPlace"},
    {kFriend, "laylaBackToSit", "blank", "layla", "dropBaby1Lbl", "hitBaby1Place"},
    {kTeacher, "wantBiscutBox", "biscutBoxLbl", "hitChipsbox", "blank", "mam1"},
    {kTeacher, "wantChips1", "chipsBoxLbl", "hitChipsWrap", "akitoLbl", "akito"},
    {kTeacher, "wantChips2", "chipsBoxLbl", "hitChipsWrap", "liamLbl", "liam"},
    {-1, kDrawn, "", "", "", ""},
    {-1, kDrawn, "", "", "", ""},
    {-1, kDrawn, "", "", "", ""},
    {-1, kDrawn, "", "", "", ""},
    {-1, kDrawn, "", "", "", ""},
    {kFriend, "wantAkitoWater", "AkitoBottLbl", "hitAkitoLaBott", "blank", "akito"},
    {kFriend, "wantAiroplane", "planeLbl", "hitPlanePlace", "blank", "akito"},
    {kPimsy, "clickMeFrPlane", "blank", "", "", "baby"},
    {kFriend, "wantPimsyHair", "pimsyHairLbl", "", "", "baby"},
    {kTeacher, "pickMeFroPimsy", "mamSeatLbl", "mam", "dropMam2Lbl", "hitMam2Place"},
};
// Keyed by the request name the level records in drawn; a name that is absent here makes at()
// throw. Pimsy's own water is asked on her track, the other four on the friend track.
const std::map<std::string, Answer> kDrinks = {
    {"wantLalylaWater", {kFriend, "wantLalylaWater", "hitLaylaBottLbl", "hitLalyLaBott", "blank", "layla1"}},
    {"wantLiamWater", {kFriend, "wantLiamWater", "LiamBottLbl", "hitLiamBott", "blank", "liam"}},
    {"wantAndrewWater", {kFriend, "wantAndrewWater", "AndyBottLbl", "hitAndyBott", "blank", "andrew"}},
    {"wantVinaWater", {kFriend, "wantVinaWater", "VinaBottLbl", "hitVinaBott", "blank", "vina"}},
    {"wantPimsyWater", {kPimsy, "wantPimsyWater", "blank", "pimsyBottle", "blank", "baby"}},
};
// Must hold the same names as the keys of kDrinks. The order test also loads it into the level as
// the pool to draw from.
const std::vector<std::string> kDrinkList = {"wantLalylaWater", "wantLiamWater", "wantAndrewWater", "wantVinaWater",
                                             "wantPimsyWater"};

class Level2Play : public ShippedLevel<levels::Step2> {
protected:
    Level2Play() : ShippedLevel("Step2") {}
};

TEST_F(Level2Play, TheRideInStoryOrderReachesTheParcelWith2500Points) {
    int score = 0;
    std::size_t drinks = 0;
    for (const Answer& row : kRide) {
        // The counter holds the drawn rows already used, so with 2 used this waits for a third
        // name in drawn.
        if (!*row.request) {
            ASSERT_TRUE(until([&] { return level->drawn.size() > drinks; }, 3000)) << "no drink drawn (" << requests() << ")";
        }
        const Answer& s = *row.request ? row : kDrinks.at(level->drawn.at(drinks++));
        ASSERT_TRUE(until([&] { return level->tracks[s.track].request == s.request && level->live(s.track); }, 3000))
            << "never live: " << s.request << " (now " << requests() << ")";
        // The cloud of the asker's bubble stands inside the stage, below the top bar.
        const runtime::Rect cloud = level->object(level->table().tracks[s.track].bubble)->getBounds(nullptr);
        // A cloud 150 wide at x 650 ends at 800 and passes. The top check is strict, so y 70
        // fails.
        EXPECT_GE(cloud.x, 0) << s.request;
        EXPECT_GT(cloud.y, 70) << s.request;
        EXPECT_LE(cloud.x + cloud.width, 800) << s.request;
        EXPECT_LE(cloud.y + cloud.height, 480) << s.request;
        EXPECT_EQ(level->labelOf("hand1"), s.liveHint) << s.request;
        if (*s.pick) {
            // A fatal failure inside the helper leaves just the helper, so the wrapper is needed
            // to end the test here instead of carrying on.
            ASSERT_NO_FATAL_FAILURE(pressOn(s.pick));
            ASSERT_NE(level->dragObject, "") << "no pick for " << s.request;
            EXPECT_EQ(level->labelOf("hand1"), s.carriedHint) << s.request;
        }
        ASSERT_NO_FATAL_FAILURE(pressOn(s.drop));
        score += 100;
        // Checked row by row and fatal, because a missed answer would leave the story waiting and
        // the later rows failing for the wrong reason.
        ASSERT_EQ(level->gameScore, score) << "not answered: " << s.request;
        ASSERT_EQ(level->dragObject, "") << "still carried after " << s.request;
        tick();
    }
    EXPECT_EQ(drinks, kDrinkList.size());
    // Five draws with one repeated would pass the count above but leave 4 names in the set.
    EXPECT_EQ(std::set<std::string>(level->drawn.begin(), level->drawn.end()).size(), kDrinkList.size());
    ASSERT_TRUE(until([&] { return level->tracks[kPimsy].request == "wantParcel"; }, 3000)) << requests();
    EXPECT_EQ(level->gameScore, 2500);
    EXPECT_FALSE(level->endGame);
    EXPECT_EQ(level->tracks[kTeacher].current, "mam");
    // Akito and Liam now show on their second place clips while the first ones are blank, so
    // neither child is seen twice.
    EXPECT_TRUE(level->showing("akito1", "normal"));
    EXPECT_TRUE(level->showing("liam1", "normal"));
    EXPECT_TRUE(level->showing("akito", "blank"));
    EXPECT_TRUE(level->showing("liam", "blank"));
    EXPECT_TRUE(level->object("flightOut")->visible());
    EXPECT_FALSE(level->object("plane")->visible());
    EXPECT_EQ(level->clip("tikTak")->currentFrame(), 2);
    // Each draw takes its name out of the pool, so five draws leave it empty.
    EXPECT_TRUE(level->itemArray1.empty());
}

// The five drinks come in every one of their 120 orders, each once, and Akito's after them.
TEST_F(Level2Play, EveryOrderOfTheFiveDrinksCanBeDrawnAndAkitosComesLast) {
    std::set<std::vector<std::string>> orders;
    // Fixed seeds make the run repeatable. If the 5 x 4 x 3 x 2 x 1 = 120 orders come evenly,
    // about 644 seeds on average meet them all, so 5000 leaves ample room; the loop ends as soon
    // as the last order is found.
    for (std::uint64_t seed = 1; seed <= 5000 && orders.size() < 120; ++seed) {
        random.seed(seed);
        // The previous seed emptied the pool, so it is refilled and the record cleared before the
        // draws.
        level->itemArray1 = kDrinkList;
        level->drawn.clear();
        for (std::size_t i = 0; i < kDrinkList.size(); ++i) {
            level->randomOrder2();
            // The reference points into drawn, so it must not be used after the next draw, which
            // may move the strings.
            const std::string& drink = level->drawn.back();
            ASSERT_EQ(level->nextOrder, drink);
            const int track = drink == "wantPimsyWater" ? kPimsy : kFriend;
            ASSERT_EQ(level->tracks[track].request, drink);
        }
        ASSERT_EQ(std::set<std::string>(level->drawn.begin(), level->drawn.end()).size(), 5u) << "seed " << seed;
        // The sixth call finds the pool empty: it adds nothing to drawn and asks for Akito's water
        // instead.
        level->randomOrder2();
        ASSERT_EQ(level->drawn.size(), 5u);
        ASSERT_EQ(level->tracks[kFriend].request, "wantAkitoWater");
        ASSERT_EQ(level->tracks[kFriend].current, "akito");
        orders.insert(level->drawn);
    }
    EXPECT_EQ(orders.size(), 120u);
}

}  // namespace
}  // namespace leveltest
