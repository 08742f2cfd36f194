// Level 1 on the shipped assets: what its code needs is there, and the whole chain plays
// from "wantToy" to the level-up panel.
#include <gtest/gtest.h>

#include <string>

#include "levels/Levels.h"
#include "levels/level1/Step1.h"
#include "ShippedLevel.h"

namespace leveltest {
namespace {

using levels::kDad;
using levels::kHeroine;

TEST(Level1Assets, RealManifestHasEverythingLevel1Needs) {
    ShippedAssets a;
    ASSERT_TRUE(a.problems.empty()) << a.problems.front();
    const auto missing = a.lib.check(levels::assetNeeds());
    std::string all;
    for (const auto& m : missing) all += m + "\n";
    EXPECT_TRUE(missing.empty()) << all;

    // The scene: what the table names and the labels the code shows, ladders included.
    const auto scene = levels::sceneProblems(a.lib);
    all.clear();
    for (const auto& m : scene) all += m + "\n";
    EXPECT_TRUE(scene.empty()) << all;
}

// Every answer of the chain in story order: the request, what is pressed first, what next.
struct Answer {
    int track;
    const char* request;
    const char* pick;  // pressed first ("" none)
    const char* drop;  // pressed next
};
const Answer kChain[] = {
    {kHeroine, "wantToy", "toy", "hitTableDollPlace"},
    {kHeroine, "wantMobile", "mobile", "baby.hitBaby"},
    {kHeroine, "wantPackBag", "bagTbl", "hitBagPackPlace"},
    {kHeroine, "wantList", "", "list"},
    {kHeroine, "wantCupBoard", "", "hitCupBoradPlace"},
    {kHeroine, "pickMeFrmTable", "baby.hitBaby", "hitBaby1Place"},
    {kDad, "wantTable", "dad", "hitDad1Place"},
    {kHeroine, "babyWantTable", "baby1", "hitBabyTblPlace"},
    {kDad, "wantSwimBag", "swimBagTbl", "bagPackTbl"},
    {kDad, "wantRedBox", "cupboard.firstAidBox", "bagPackTbl"},
    {kDad, "wantTowel", "cupboard.towel", "bagPackTbl"},
    {kHeroine, "wantTikTac", "tikTacMc", "bagPackTbl"},
    {kHeroine, "wantBottle", "bottle", "bagPackTbl"},
    {kHeroine, "wantPowder", "hitPowderPlace", "bagPackTbl"},
    {kHeroine, "wantBall", "ball", "bagPackTbl"},
    {kHeroine, "wantPackets", "hitPacketPlace", "bagPackTbl"},
    {kHeroine, "wantList1", "", "list"},
    {kDad, "wantOpenBag", "", "bagPackTbl"},
};

class Level1Play : public ShippedLevel<levels::Step1> {
protected:
    Level1Play() : ShippedLevel("Step1") {}

    void beforeLevel() override {
        ASSERT_TRUE(assets.lib.check(levels::assetNeeds()).empty()) << "level 1's art is incomplete";
    }
    void untilLive(const Answer& s) {
        ASSERT_TRUE(until([&] { return level->tracks[s.track].request == s.request && level->live(s.track) && level->canPick; },
                          3000))
            << "never live: " << s.request << " (now " << level->tracks[kHeroine].request << " / "
            << level->tracks[kDad].request << ")";
    }
    // Every point where `path` is drawn goes to it when pressed; else the first object in the way.
    std::string firstCover(const std::string& path) const {
        const runtime::DisplayObject* o = level->object(path);
        if (!o) return "no " + path;
        const runtime::Rect b = o->getBounds(nullptr);
        int drawn = 0;
        for (double y = b.y; y <= b.y + b.height; y += 3)
            for (double x = b.x; x <= b.x + b.width; x += 3) {
                if (!o->hitTestPoint(x, y, true)) continue;
                ++drawn;
                const runtime::DisplayObject* t = player->targetAt({x, y});
                if (t != o) {
                    const auto* c = dynamic_cast<const runtime::MovieClip*>(t);
                    return t->name().empty() ? "an unnamed " + (c ? c->className() : std::string("object")) : t->name();
                }
            }
        return drawn > 0 ? "" : path + " is not drawn";
    }
    // Answers the chain in story order up to the request `stop`, which is left live.
    void answerUpTo(const std::string& stop) {
        for (const Answer& s : kChain) {
            ASSERT_NO_FATAL_FAILURE(untilLive(s));
            if (s.request == stop) return;
            if (*s.pick) pressOn(s.pick);
            pressOn(s.drop);
            tick();
        }
        FAIL() << stop << " is not in the chain";
    }
};

TEST_F(Level1Play, EveryAnswerInStoryOrderReachesTheLevelUpPanelWith1800Points) {
    int score = 0;
    for (const Answer& s : kChain) {
        ASSERT_NO_FATAL_FAILURE(untilLive(s));
        if (*s.pick) {
            pressOn(s.pick);
            ASSERT_NE(level->dragObject, "") << "no pick for " << s.request;
        }
        pressOn(s.drop);
        score += 100;
        ASSERT_EQ(level->gameScore, score) << "not answered: " << s.request;
        tick();
    }
    ASSERT_TRUE(until([&] { return level->clip("levelUp")->currentFrame() == 6; }, 3000));
    EXPECT_EQ(level->gameScore, 1800);
    EXPECT_TRUE(level->endGame);
    EXPECT_EQ(level->bonusScore, 7 * level->levelTime);
    EXPECT_EQ(shell::MainClass::totalScore1, 1800 + level->bonusScore);
    EXPECT_EQ(shell::MainClass::star, levels::starFor(level->levelTime));
    EXPECT_EQ(level->clip("bagPackTbl")->currentFrame(), 1);
    EXPECT_EQ(level->clip("gameBar")->currentFrame(), 100);
}

// The hint hand and the thought bubbles lie over the scene; a press where they are drawn goes
// to what lies beneath, so pressing where the hand points picks the thing it points at.
TEST_F(Level1Play, PressesOnTheWantedThingReachItUnderTheHintHand) {
    ASSERT_NO_FATAL_FAILURE(untilLive(kChain[0]));
    ASSERT_EQ(level->labelOf("hand1"), "toyLbl");
    EXPECT_EQ(firstCover("toy"), "");
    // The tip of the hand lies on the doll: a press there picks it up.
    const runtime::DisplayObject* hand = level->object("hand1");
    const runtime::DisplayObject* toy = level->object("toy");
    const runtime::Rect b = hand->getBounds(nullptr);
    bool pressed = false;
    for (double y = b.y + b.height; y >= b.y && !pressed; y -= 2)
        for (double x = b.x; x <= b.x + b.width && !pressed; x += 2)
            if (hand->hitTestPoint(x, y, true) && toy->hitTestPoint(x, y, true)) {
                player->pointerMove(x, y);
                player->pointerDown(x, y);
                pressed = true;
            }
    ASSERT_TRUE(pressed) << "the hand does not reach the doll";
    EXPECT_EQ(level->dragObject, "dragMc");
    EXPECT_EQ(level->labelOf("dragMc"), "toy");
}

// At the cupboard she is picked up wherever she is drawn, sobbing too, with the swim bag out.
TEST_F(Level1Play, TheHeroineAtTheCupboardCanBePickedUpWhereverSheIsDrawn) {
    ASSERT_NO_FATAL_FAILURE(answerUpTo("babyWantTable"));
    ASSERT_TRUE(level->object("swimBagTbl")->visible());
    EXPECT_EQ(firstCover("baby1"), "") << "on " << level->labelOf("baby1");
    ASSERT_TRUE(until([&] { return level->labelOf("baby1") == "sobbing"; }, 400));
    EXPECT_EQ(firstCover("baby1"), "") << "on " << level->labelOf("baby1");
    pressOn("baby1");
    EXPECT_EQ(level->dragObject, "Dbaby");
}

TEST_F(Level1Play, TheDollPlaysFourPassesBeforeThePhoneRings) {
    ASSERT_TRUE(until([&] { return level->live(kHeroine); }, 100));
    pressOn("toy");
    pressOn("hitTableDollPlace");
    ASSERT_EQ(level->gameScore, 100);
    int passes = 0;
    int last = level->clip("dollTbl")->currentFrame();
    ASSERT_TRUE(until(
        [&] {
            const auto* doll = level->clip("dollTbl");
            if (doll->currentFrame() < last) ++passes;
            last = doll->currentFrame();
            return level->tracks[kHeroine].request == "wantMobile";
        },
        200));
    EXPECT_EQ(passes, 3) << "wraps between four passes";
    EXPECT_EQ(level->clip("mobile")->currentFrame(), 2);
    EXPECT_FALSE(level->object("dollTbl")->visible());
}

}  // namespace
}  // namespace leveltest
