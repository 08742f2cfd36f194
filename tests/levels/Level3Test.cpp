// Level 3 on the shipped assets: the pool from the two drinks to Layla back beside Pimsy,
// with the changing room's clock, the empty cups and the glides of the book and the new ball.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "levels/level3/Step3.h"
#include "ShippedLevel.h"

namespace leveltest {
namespace {

using levels::kFriends;
using levels::kPool;

// One answer: its request, where the hint hand points when it goes live, what is pressed
// first ("" none), what is then carried (a figure on its frame, or the carried item's
// label with frame 0) and where the hand points meanwhile, and what is pressed next.
struct Row {
    int track;
    const char* request;
    const char* liveHint;
    const char* pick;
    const char* carried;
    int frame;
    const char* carriedHint;
    const char* drop;
};
const Row kArrival[] = {
    {kPool, "wantDrinkPimsy", "blank", "drinkPimsy", "drinkPimsy", 0, "blank", "baby"},
    {kFriends, "wantYelwDrink", "blank", "drinkLayla", "drinkLayla", 0, "blank", "layla"},
    {kFriends, "wantAkitoSlide", "blank", "akito2", "Dakito", 1, "dropAndrew1Lbl", "hitSlidePlace"},
    {kFriends, "wantLiamSlide", "blank", "liam", "Dliam", 1, "dropAndrew1Lbl", "hitSlidePlace"},
    {kFriends, "wantLiamBall", "blank", "ball", "ball", 0, "blank", "liam2"},
    {kPool, "wantFloor", "blank", "baby", "Dbaby", 1, "dropBaby1Lbl", "hitBaby1Place"},
    {kFriends, "wantLaylaFloor", "blank", "layla", "Dlayla", 1, "dropLayla1Lbl", "hitLayla11Place"},
    {kPool, "wantPimsyCloth", "blank", "hitSwimDress", "swimHCloth", 0, "blank", "baby1"},
    {kFriends, "wantLaylaCloth", "blank", "hitSwimDress", "swimLCloth", 0, "blank", "layla1"},
    {kPool, "wantChangeRoom", "changeRoomLbl", "", "", 0, "", "door"},
    {kPool, "wantChangeRoomBaby", "blank", "hitBothChar", "Dbaby", 5, "dropBaby4Lbl", "hitBaby4Place"},
    {kFriends, "wantAkitoPool", "blank", "akito3", "Dakito", 1, "poolPlaceLbl", "hitPoolPlace"},
    {kFriends, "wantAkitoBook", "bookLbl", "book", "book", 0, "blank", "akito"},
    {kPool, "wantFloor2", "blank", "baby4", "Dbaby", 2, "dropBaby1Lbl", "hitBaby1Place"},
    {kPool, "wantNewBall", "blank", "ballNew", "ballNew", 0, "liam2ArwLbl", "liam2"},
    {kFriends, "wantLaylaFloor2", "blank", "layla5", "Dlayla", 2, "dropLayla1Lbl", "hitLayla11Place"},
};
constexpr std::size_t kChangingRoom = 10;  // the row that carries both children in
constexpr int kLimit = 3000;

class Level3Play : public ShippedLevel<levels::Step3> {
protected:
    Level3Play() : ShippedLevel("Step3") {}

    [[nodiscard]] runtime::Point centreOf(const std::string& path) const {
        const runtime::Rect b = level->object(path)->getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    [[nodiscard]] runtime::Rect bubbleOf(int track) const {
        return level->object(level->table().tracks[static_cast<std::size_t>(track)].bubble)->getBounds(nullptr);
    }
    void waitLive(const Row& r) {
        ASSERT_TRUE(until([&] { return level->tracks[r.track].request == r.request && level->live(r.track); }, kLimit))
            << "never live: " << r.request << " (now " << requests() << ")";
    }
    // The row's pick, if any: what is carried then and where the hint hand points.
    void pick(const Row& r) {
        if (!*r.pick) return;
        ASSERT_NO_FATAL_FAILURE(pressOn(r.pick));
        if (r.frame == 0) {
            ASSERT_EQ(level->dragObject, "dragMc") << "no pick for " << r.request;
            EXPECT_EQ(label("dragMc"), r.carried) << r.request;
        } else {
            ASSERT_EQ(level->dragObject, r.carried) << "no pick for " << r.request;
            EXPECT_EQ(level->clip(r.carried)->currentFrame(), r.frame) << r.request;
        }
        EXPECT_EQ(label("hand1"), r.carriedHint) << r.request;
    }
    // Plays one row from its going live to its answer.
    void answer(const Row& r) {
        ASSERT_NO_FATAL_FAILURE(waitLive(r));
        // The asker's cloud stands inside the stage, below the top bar, and off what is pressed.
        const runtime::Rect cloud = bubbleOf(r.track);
        EXPECT_GE(cloud.x, 0) << r.request;
        EXPECT_GT(cloud.y, 70) << r.request;
        EXPECT_LE(cloud.x + cloud.width, 800) << r.request;
        EXPECT_LE(cloud.y + cloud.height, 480) << r.request;
        const runtime::Point press = centreOf(*r.pick ? r.pick : r.drop);
        EXPECT_FALSE(press.x > cloud.x && press.x < cloud.x + cloud.width && press.y > cloud.y &&
                     press.y < cloud.y + cloud.height)
            << "the cloud covers what " << r.request << " wants pressed";
        EXPECT_EQ(label("hand1"), r.liveHint) << r.request;
        const int before = level->gameScore;
        ASSERT_NO_FATAL_FAILURE(pick(r));
        ASSERT_NO_FATAL_FAILURE(pressOn(r.drop));
        ASSERT_EQ(level->gameScore, before + 100) << "not answered: " << r.request;
        ASSERT_EQ(level->dragObject, "") << "still carried after " << r.request;
        EXPECT_EQ(label("hand1"), "blank") << r.request;
        tick();
    }
    void playRows(std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) ASSERT_NO_FATAL_FAILURE(answer(kArrival[i]));
    }
};

TEST_F(Level3Play, TheArrivalInStoryOrderWithTheChangingRoomClockHoldingTheChain) {
    for (std::size_t i = 0; i < std::size(kArrival); ++i) {
        ASSERT_NO_FATAL_FAILURE(answer(kArrival[i]));
        ASSERT_EQ(level->gameScore, 100 * static_cast<int>(i + 1));
        if (i != kChangingRoom) continue;

        // The drop in the changing room: the door shuts and the clock runs from frame 2.
        EXPECT_EQ(level->clip("door")->currentFrame(), 1);
        EXPECT_TRUE(level->showing("baby1", "blank"));
        EXPECT_TRUE(level->showing("layla1", "blank"));
        EXPECT_EQ(level->tracks[kPool].current, "baby4");
        EXPECT_EQ(plays(SC::SOUND_CLOCK), 1);
        // One tick has gone since the drop; the clock ends on its 60th, when it reaches frame 62.
        int ticks = 1;
        while (level->object("clockMc")->visible() && ticks < 200) {
            EXPECT_EQ(level->clip("clockMc.clock1")->currentFrame(), ticks + 2);
            EXPECT_FALSE(level->live(kPool));
            EXPECT_FALSE(level->live(kFriends));
            EXPECT_EQ(requests(), "wantChangeRoomBaby / wantLaylaCloth");
            // Nothing the player presses shortens it.
            if (ticks % 10 == 0)
                for (const char* p : {"baby4", "door", "hitBaby4Place", "hitBothChar"}) {
                    pressOn(p);
                    ASSERT_EQ(level->dragObject, "") << p;
                }
            tick();
            ++ticks;
        }
        EXPECT_EQ(ticks, 60) << "the clock runs from frame 2 to frame 62";
        EXPECT_EQ(level->clip("clockMc.clock1")->currentFrame(), 1);
        EXPECT_EQ(level->clip("door")->currentFrame(), 2) << "open for Pimsy to come out";
        EXPECT_TRUE(level->showing("baby4", "comeOut"));
        EXPECT_EQ(level->gameScore, 1100);
        ASSERT_TRUE(until([&] { return level->tracks[kFriends].request == "wantAkitoPool"; }, kLimit)) << requests();
        EXPECT_EQ(level->clip("door")->currentFrame(), 1);
        EXPECT_TRUE(level->showing("baby4", "ExpNormalSwim"));
        EXPECT_TRUE(level->showing("layla5", "blank")) << "Layla stays inside";
        EXPECT_EQ(level->tracks[kFriends].current, "akito3");
    }
    ASSERT_TRUE(until([&] { return level->tracks[kPool].request == "wantBabyBodyLotion"; }, kLimit)) << requests();
    EXPECT_EQ(level->gameScore, 1600);
    EXPECT_TRUE(level->showing("baby1", "normal1"));
    EXPECT_TRUE(level->showing("layla1", "ExpNormalLD"));
    EXPECT_TRUE(level->showing("akito", "readingBook"));
    EXPECT_TRUE(level->showing("liam2", "ballplay"));
    EXPECT_TRUE(level->showing("layla5", "blank"));
    EXPECT_EQ(level->clip("door")->currentFrame(), 1);
    EXPECT_FALSE(level->object("clockMc")->visible());
    for (const char* gone : {"swim1", "swim2", "book", "ballNew", "ball"}) EXPECT_FALSE(level->object(gone)->visible()) << gone;
    EXPECT_EQ(level->tracks[kPool].current, "baby1");
    EXPECT_EQ(level->tracks[kFriends].current, "");
}

TEST_F(Level3Play, AnEmptyCupTakesNoPress) {
    ASSERT_NO_FATAL_FAILURE(playRows(2));
    for (const char* cup : {"drinkPimsy", "drinkLayla"}) {
        ASSERT_TRUE(until([&] { return level->clip(cup)->currentFrame() == 2 && level->object(cup)->visible(); },
                          kLimit))
            << cup << " never shown empty";
    }
    const int clicks = plays(SC::SOUND_CLICK);
    for (const char* cup : {"drinkPimsy", "drinkLayla"}) {
        pressOn(cup);
        EXPECT_EQ(level->dragObject, "") << cup << " picked again";
        EXPECT_TRUE(level->object(cup)->visible()) << cup;
    }
    EXPECT_EQ(plays(SC::SOUND_CLICK), clicks);
    EXPECT_EQ(level->gameScore, 200);
}

// A wrong press with the book or the new ball sends it back, and the hint hand follows.
TEST_F(Level3Play, TheBookAndTheNewBallGlideBackOnAWrongPress) {
    ASSERT_NO_FATAL_FAILURE(playRows(12));
    const Row& book = kArrival[12];
    ASSERT_NO_FATAL_FAILURE(waitLive(book));
    const int akitoTense = plays(SC::SOUND_AKITOTENSE);
    ASSERT_NO_FATAL_FAILURE(pick(book));
    pressAt(760, 450);  // the open water, far from Akito
    EXPECT_TRUE(level->snapBackPlaying());
    EXPECT_TRUE(level->showing("akito", "tense"));
    EXPECT_EQ(plays(SC::SOUND_AKITOTENSE), akitoTense + 1);
    ASSERT_TRUE(until([&] { return level->dragObject.empty(); }, 100));
    EXPECT_TRUE(level->object("book")->visible());
    EXPECT_EQ(label("hand1"), "bookLbl");
    ASSERT_NO_FATAL_FAILURE(answer(book));

    ASSERT_NO_FATAL_FAILURE(answer(kArrival[13]));
    const Row& ball = kArrival[14];
    ASSERT_NO_FATAL_FAILURE(waitLive(ball));
    ASSERT_NO_FATAL_FAILURE(pick(ball));
    const int score = level->gameScore;
    pressOn("baby1");  // given on Pimsy's track, but it goes to Liam
    EXPECT_TRUE(level->snapBackPlaying());
    EXPECT_EQ(level->gameScore, score);
    EXPECT_TRUE(level->showing("baby1", "tense1"));
    ASSERT_TRUE(until([&] { return level->dragObject.empty(); }, 100));
    EXPECT_TRUE(level->object("ballNew")->visible());
    EXPECT_EQ(label("hand1"), "blank");
    ASSERT_NO_FATAL_FAILURE(answer(ball));
}

}  // namespace
}  // namespace leveltest
