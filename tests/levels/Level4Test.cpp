// Level 4 on the shipped assets: the water park played to the level-up panel in both
// episode orders, and the rules its story adds to the machinery.
#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levels/level4/Step4.h"
#include "ShippedLevel.h"

namespace leveltest {
namespace {

using levels::kPark;
using levels::kPlayers;
using levels::Step4;

// One request and how the player answers it: the hint hand when it goes live, what is
// pressed first ("" none: a tap), what is then carried (a figure on its frame, or the
// carried item's label with frame 0) with the hint hand meanwhile, and what is pressed next.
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
Row tapRow(int track, const char* request, const char* liveHint, const char* on) {
    return {track, request, liveHint, "", "", 0, "", on};
}

const std::vector<Row> kOpening = {
    {kPark, "wantBall", "blank", "ball", "ball", 0, "blank", "baby"},
    {kPlayers, "wantUpSlideLiam", "liamUpSlide", "liam2", "Dliam", 1, "dropUpSlideLbl", "hitUpSlidePlace"},
    {kPlayers, "pickLiamBoatPlace", "hitAndrew1Lbl", "hitAndrew1Place", "Dliam", 1, "tubeAndyLbl", "hitPrevPlaceLiam"},
    {kPlayers, "wantUpSlideAkito", "akitoUpSlide", "akito2", "Dakito", 1, "dropUpSlideLbl", "hitUpSlidePlace"},
    {kPlayers, "pickAkitoBoatPlace", "hitAndrew1Lbl", "hitAndrew1Place", "Dakito", 1, "mia1Lbl", "hitAkitoTubePlace"},
};
const std::vector<Row> kFloorSlide = {
    {kPark, "wantFloorSlider", "babyPlacLbl", "baby", "Dbaby", 1, "floorSlideLbl", "hitFloorPlace"},
    {kPlayers, "wantFloorSliderLyla", "laylaPlacLbl", "layla", "Dlayla", 1, "floorSlideLbl", "hitFloorPlace"},
};
const std::vector<Row> kWaterGuns = {
    {kPark, "pickMeFrShoot", "blank", "baby", "Dbaby", 1, "baby2Lbl", "hitBaby2Place"},
    {kPark, "wantPimsyGun", "blank", "pimsyGun", "pimsyGun", 0, "blank", "baby2"},
    {kPlayers, "pickMeFrShootLayla", "blank", "layla", "Dlayla", 1, "layla2Lbl", "hitLayla2Place"},
    {kPlayers, "wantLaylaGun", "blank", "laylaGun", "laylaGun", 0, "blank", "layla2"},
    tapRow(kPark, "wantShootGun", "blank", "baby2"),
};
const std::vector<Row> kWaterPlay = {
    {kPlayers, "waterPlayLiam", "blank", "liam3", "Dliam", 1, "liamWateLbl", "hitLiamWaterPlay"},
    {kPlayers, "waterPlayAkito", "blank", "akito3", "Dakito", 1, "akitoPlaceLbl", "hitAkitoPlace"},
    {kPlayers, "wantRainDanceMia", "mia2Lbl", "mia2", "Dmia", 1, "dropMia1Lbl", "hitMia1Place"},
    {kPlayers, "wantBoatMia", "dropMia1Lbl", "hitMia1Place", "Dmia", 1, "mia1Lbl", "hitPrevPlaceMia"},
    {kPlayers, "wantBallMia", "blank", "ball", "ball", 0, "blank", "mia"},
    {kPark, "wantWaterShower", "blank", "hitAllDrag", "Dbaby", 3, "showerLbl", "hitShowerPlace"},
    {kPlayers, "wantUpSlideAndy", "mia2Lbl", "andrew2", "Dandrew", 1, "dropUpSlideLbl", "hitUpSlidePlace"},
    {kPlayers, "wantBoatAndy", "hitAndrew1Lbl", "hitAndrew1Place", "Dandrew", 1, "tubeAndyLbl", "hitPrevPlaceAndrew"},
    {kPlayers, "wantPlaceOneLayla", "blank", "hitShowerLayla1", "Dlayla", 1, "laylaPlacLbl", "hitLaylaPlace"},
    {kPlayers, "wantLaylaBall", "blank", "ball", "ball", 0, "blank", "layla"},
    {kPark, "wantUpSlidePimsy", "showrBabyLbl", "hitShowerBaby1", "Dbaby", 1, "dropUpSlideLbl", "hitUpSlidePlace"},
    {kPark, "wantPlaceOne2", "hitAndrew1Lbl", "hitAndrew1Place", "Dbaby", 1, "babyPlacLbl", "hitBabyPlace"},
    {kPark, "wantBall1", "blank", "ball", "ball", 0, "blank", "baby"},
};
const std::map<std::string, const std::vector<Row>*> kEpisodes = {{"wantWhilteSlide", &kFloorSlide},
                                                                   {"wantShooterSlide", &kWaterGuns}};
constexpr int kLimit = 3000;
constexpr int kMood = levels::Level::kMoodStep;

// A seed whose first number sends the first draw to `index` of the two episodes.
std::uint64_t seedDrawingFirst(std::size_t index) {
    for (std::uint64_t s = 1;; ++s) {
        runtime::SeededRandom r(s);
        if (static_cast<std::size_t>(r.next() * 2) == index) return s;
    }
}

class Level4 : public ShippedLevel<Step4> {
protected:
    Level4() : ShippedLevel("Step4") {}

    // The asker's cloud stands inside the stage, below the top bar, and off what is pressed.
    void checkCloud(const Row& r) {
        const auto* b = level->object(level->table().tracks[static_cast<std::size_t>(r.track)].bubble);
        const runtime::Rect c = b->getBounds(nullptr);
        EXPECT_TRUE(c.x >= 0 && c.y > 70 && c.x + c.width <= 800 && c.y + c.height <= 480)
            << r.request << ": the cloud stands at " << c.x << ", " << c.y << " (" << c.width << " x " << c.height
            << ")";
        const auto at = reachable(*r.pick ? r.pick : r.drop);
        if (!at) return;  // the press itself reports it
        EXPECT_FALSE(at->x > c.x && at->x < c.x + c.width && at->y > c.y && at->y < c.y + c.height)
            << "the cloud of " << r.request << " covers " << (*r.pick ? r.pick : r.drop);
    }

    void waitLive(const Row& r) {
        ASSERT_TRUE(until([&] { return level->tracks[r.track].request == r.request && level->live(r.track); }, kLimit))
            << "never live: " << r.request << " (now " << requests() << ")";
    }
    void pick(const Row& r) {
        ASSERT_NO_FATAL_FAILURE(pressReached(r.pick));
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
    void play(const Row& r) {
        ASSERT_NO_FATAL_FAILURE(waitLive(r));
        EXPECT_EQ(label("hand1"), r.liveHint) << r.request;
        checkCloud(r);
        const int before = level->gameScore;
        if (*r.pick) {
            ASSERT_NO_FATAL_FAILURE(pick(r));
            ASSERT_NO_FATAL_FAILURE(pressInside(r.drop));
        } else {
            ASSERT_NO_FATAL_FAILURE(pressReached(r.drop));
        }
        ASSERT_EQ(level->gameScore, before + 100) << "not answered: " << r.request;
        ASSERT_EQ(level->dragObject, "") << "still carried after " << r.request;
        EXPECT_EQ(label("hand1"), "blank") << r.request;
        tick();
    }
    void playRows(const std::vector<Row>& rows) {
        for (const Row& r : rows) ASSERT_NO_FATAL_FAILURE(play(r));
    }
    // The episode the last draw began.
    void playDrawn(std::size_t draw) {
        ASSERT_TRUE(until([&] { return level->drawn.size() > draw; }, kLimit)) << "no episode drawn (" << requests() << ")";
        ASSERT_NO_FATAL_FAILURE(playRows(*kEpisodes.at(level->drawn[draw])));
    }
    void playUpTo(const std::string& request) {
        ASSERT_NO_FATAL_FAILURE(playRows(kOpening));
        ASSERT_NO_FATAL_FAILURE(playDrawn(0));
        for (const Row& r : kWaterPlay) {
            if (r.request == request) return waitLive(r);
            ASSERT_NO_FATAL_FAILURE(play(r));
        }
        FAIL() << "no row " << request;
    }
    [[nodiscard]] const Row& waterRow(const std::string& request) const {
        for (const Row& r : kWaterPlay)
            if (r.request == request) return r;
        return kWaterPlay.front();
    }
    void playWholeLevel(const std::vector<std::string>& order);
    // Presses where nothing of the scene takes it: the open water at the bottom right.
    void pressNowhere() { pressAt(790, 475); }
};

// The first draw decides the order, the second gives the other episode; the level ends on
// the level-up panel with 25 answers and the time bonus, and no pick after the last one.
void Level4::playWholeLevel(const std::vector<std::string>& order) {
    random.seed(seedDrawingFirst(order[0] == "wantWhilteSlide" ? 0 : 1));
    ASSERT_NO_FATAL_FAILURE(playRows(kOpening));
    ASSERT_NO_FATAL_FAILURE(playDrawn(0));
    // Set only when Layla's water throw after the episode's last answer ends.
    EXPECT_FALSE(level->liamEntry);
    ASSERT_TRUE(until([&] { return level->liamEntry; }, kLimit)) << "the first water throw never ended";
    EXPECT_TRUE(level->canPick) << "the first episode switched picks off";
    ASSERT_NO_FATAL_FAILURE(playRows(kWaterPlay));
    ASSERT_NO_FATAL_FAILURE(playDrawn(1));
    EXPECT_EQ(level->drawn, order);
    EXPECT_TRUE(level->itemArray1.empty());

    // Past the last answer nothing is picked up, though the ball stands there.
    EXPECT_FALSE(level->canPick);
    ASSERT_TRUE(level->object("ball")->visible());
    pressReached("ball");
    EXPECT_EQ(level->dragObject, "");

    ASSERT_TRUE(until([&] { return level->clip("levelUp")->currentFrame() == 6; }, kLimit))
        << "no level-up panel (" << requests() << ")";
    EXPECT_EQ(level->gameScore, 2500);
    EXPECT_EQ(bar(), 100);
    EXPECT_TRUE(level->endFlag);
    EXPECT_TRUE(level->endGame);
    EXPECT_GT(level->levelTime, 0);
    EXPECT_EQ(level->bonusScore, 8 * level->levelTime);
    EXPECT_EQ(shell::MainClass::totalScore4, 2500 + level->bonusScore);
    EXPECT_EQ(level->clip("musicBox")->currentFrame(), 2);
    EXPECT_EQ(plays(SC::SOUND_MUSICONBTN), 1);
}

TEST_F(Level4, TheWholeLevelWithTheFloorSliderFirstReaches2500Points) {
    playWholeLevel({"wantWhilteSlide", "wantShooterSlide"});
}

TEST_F(Level4, TheWholeLevelWithTheWaterGunsFirstReaches2500Points) {
    playWholeLevel({"wantShooterSlide", "wantWhilteSlide"});
}

// Pimsy waits at the slide's foot on the friends' track: the slide clip steps with her own
// sounds, and a wrong drop costs the bar once.
TEST_F(Level4, AtTheSlideFootTheSlideClipCarriesPimsysMoodAndAWrongDropCostsOnce) {
    random.seed(seedDrawingFirst(0));
    ASSERT_NO_FATAL_FAILURE(playUpTo("wantPlaceOne2"));
    EXPECT_EQ(level->tracks[kPark].current, "");
    EXPECT_EQ(level->tracks[kPlayers].current, "andrew1");
    EXPECT_FALSE(level->tracks[kPlayers].isWaiting);
    ASSERT_TRUE(level->showing("andrew1", "ExpNormalSlideH"));
    const int tense = plays(SC::SOUND_TENSED);
    tick(kMood + 1);
    EXPECT_TRUE(level->showing("andrew1", "ExpTenseSlideH"));
    EXPECT_EQ(plays(SC::SOUND_TENSED), tense + 1);

    level->setBar(50);
    const int sob = plays(SC::SOUND_SOB);
    pressReached("ball");
    ASSERT_EQ(level->dragObject, "dragMc");
    EXPECT_EQ(label("hand1"), "hitAndrew1Lbl") << "a pick moved the hint hand";
    pressNowhere();
    EXPECT_TRUE(level->snapBackPlaying());
    EXPECT_EQ(bar(), 48);
    EXPECT_TRUE(level->showing("andrew1", "ExpSobbingSlideH"));
    EXPECT_EQ(plays(SC::SOUND_SOB), sob + 1);
    ASSERT_TRUE(until([&] { return level->dragObject.empty(); }, 100));
    EXPECT_EQ(label("hand1"), "hitAndrew1Lbl") << "a glide moved the hint hand";
    EXPECT_TRUE(level->object("ball")->visible());

    // Carried from there, she still goes down on her place.
    ASSERT_NO_FATAL_FAILURE(play(waterRow("wantPlaceOne2")));
    EXPECT_EQ(level->tracks[kPlayers].current, "");
    EXPECT_EQ(level->tracks[kPark].current, "baby");
}

// Her sob at the slide's foot loops: it stops once she is tense again there, as it does on
// her own track (her stopper looks only at her own track, empty while she waits there).
TEST_F(Level4, AtTheSlideFootPimsysSobStopsWhenSheIsNoLongerSobbing) {
    random.seed(seedDrawingFirst(0));
    ASSERT_NO_FATAL_FAILURE(playUpTo("wantPlaceOne2"));
    ASSERT_TRUE(until([&] { return level->showing("andrew1", "ExpSobbingSlideH"); }, 4 * kMood));
    tick();
    EXPECT_TRUE(sounding(SC::SOUND_SOB));
    ASSERT_TRUE(until([&] { return level->showing("andrew1", "ExpTenseSlideH"); }, 2 * kMood));
    tick();
    EXPECT_FALSE(sounding(SC::SOUND_SOB)) << "her sob goes on while she is tense";
    ASSERT_NO_FATAL_FAILURE(play(waterRow("wantPlaceOne2")));
    EXPECT_FALSE(sounding(SC::SOUND_SOB));
}

// The shot at Layla never starts a waiting count: Pimsy's mood stays however long she waits.
TEST_F(Level4, TheShootRequestNeverWaits) {
    random.seed(seedDrawingFirst(1));
    ASSERT_NO_FATAL_FAILURE(playRows(kOpening));
    ASSERT_TRUE(until([&] { return !level->drawn.empty(); }, kLimit));
    ASSERT_EQ(level->drawn[0], "wantShooterSlide");
    ASSERT_NO_FATAL_FAILURE(playRows({kWaterGuns.begin(), kWaterGuns.end() - 1}));
    ASSERT_NO_FATAL_FAILURE(waitLive(kWaterGuns.back()));
    const int tense = plays(SC::SOUND_TENSED);
    tick(4 * kMood);
    EXPECT_TRUE(level->tracks[kPark].isWaiting);
    EXPECT_TRUE(level->showing("baby2", "normalGun"));
    EXPECT_EQ(plays(SC::SOUND_TENSED), tense);
    ASSERT_NO_FATAL_FAILURE(play(kWaterGuns.back()));
    EXPECT_TRUE(level->showing("baby2", "shootOnLyla"));
}

// Mia at her place and the two boats carry the mood on the character inside, swinging
// between tense and sobbing with the friend's own sounds.
TEST_F(Level4, TheBoatsAndMiasPlaceStepTheirInnerClips) {
    struct Case {
        const char* place;
        const char* inner;
        int tense, sob;
    };
    const std::map<std::string, Case> cases = {
        {"waterPlayLiam", {"liam3", "liam3.liam", SC::SOUND_LIAMTENSE, SC::SOUND_LIAMSOB}},
        {"waterPlayAkito", {"akito3", "akito3.akito", SC::SOUND_AKITOTENSE, SC::SOUND_AKITOSOB}},
        {"wantBallMia", {"mia", "mia.mia", SC::SOUND_VINATENSE, SC::SOUND_VINASOB}},
    };
    random.seed(seedDrawingFirst(0));
    ASSERT_NO_FATAL_FAILURE(playRows(kOpening));
    ASSERT_NO_FATAL_FAILURE(playDrawn(0));
    for (const Row& r : kWaterPlay) {
        const auto it = cases.find(r.request);
        if (it == cases.end()) {
            ASSERT_NO_FATAL_FAILURE(play(r));
            continue;
        }
        if (it->first == "wantBallMia") break;  // the last case is played below
        SCOPED_TRACE(r.request);
        const Case& c = it->second;
        ASSERT_NO_FATAL_FAILURE(waitLive(r));
        EXPECT_EQ(level->tracks[kPlayers].current, c.place);
        ASSERT_TRUE(level->showing(c.inner, "normal"));
        const std::string placeLabel = label(c.place);
        const int tense = plays(c.tense), sob = plays(c.sob);
        tick(kMood + 1);
        EXPECT_TRUE(level->showing(c.inner, "tense"));
        EXPECT_EQ(plays(c.tense), tense + 1);
        tick(kMood);
        EXPECT_TRUE(level->showing(c.inner, "sobbing"));
        EXPECT_EQ(plays(c.sob), sob + 1);
        tick(kMood);
        EXPECT_TRUE(level->showing(c.inner, "tense"));
        EXPECT_EQ(plays(c.tense), tense + 2);
        EXPECT_EQ(label(c.place), placeLabel) << "the place itself stepped";
        ASSERT_NO_FATAL_FAILURE(play(r));
    }
    // Mia: a wrong drop of her ball steps her inner clip too.
    const Case& c = cases.at("wantBallMia");
    ASSERT_NO_FATAL_FAILURE(waitLive(waterRow("wantBallMia")));
    EXPECT_EQ(level->tracks[kPlayers].current, "mia");
    ASSERT_TRUE(level->showing(c.inner, "normal"));
    const int tense = plays(c.tense);
    pressReached("ball");
    pressNowhere();
    EXPECT_TRUE(level->showing(c.inner, "tense"));
    EXPECT_EQ(plays(c.tense), tense + 1);
    ASSERT_TRUE(until([&] { return level->dragObject.empty(); }, 100));
    tick(kMood + 1);
    EXPECT_TRUE(level->showing(c.inner, "sobbing"));
    EXPECT_EQ(plays(c.sob), 1);
    ASSERT_NO_FATAL_FAILURE(play(waterRow("wantBallMia")));
    EXPECT_TRUE(level->showing(c.inner, "ballPlay"));
}

// The opening ball game runs until Akito is in his boat; the last one ends by itself after
// its passes and draws the other episode.
TEST_F(Level4, OnlyTheLastBallGameEndsByItself) {
    random.seed(seedDrawingFirst(0));
    ASSERT_NO_FATAL_FAILURE(play(kOpening[0]));
    ASSERT_TRUE(level->showing("layla", "ballThrow"));
    tick(kLimit);
    EXPECT_TRUE(level->showing("layla", "ballThrow")) << "the opening ball game ended by itself";
    EXPECT_TRUE(level->drawn.empty());
    EXPECT_GT(plays(SC::SOUND_BALLTHROW3), 4);
    ASSERT_NO_FATAL_FAILURE(playRows({kOpening.begin() + 1, kOpening.end()}));
    EXPECT_TRUE(level->showing("layla", "letsGoSlide")) << "the ball game goes on past Akito's boat";

    ASSERT_NO_FATAL_FAILURE(playRows(kFloorSlide));
    ASSERT_NO_FATAL_FAILURE(playRows(kWaterPlay));
    EXPECT_TRUE(level->isBallPlay);
    ASSERT_TRUE(level->showing("layla", "ballThrow"));
    ASSERT_TRUE(until([&] { return !level->showing("layla", "ballThrow"); }, kLimit)) << "the last ball game never ended";
    EXPECT_EQ(level->drawn, (std::vector<std::string>{"wantWhilteSlide", "wantShooterSlide"}));
    EXPECT_TRUE(level->showing("baby", "lookAtShooter"));
    EXPECT_TRUE(level->object("ball")->visible());
}

// Over many seeds the first draw gives either episode and the second always the other; a
// third draw finds the list empty and does nothing.
TEST_F(Level4, TheSecondDrawAlwaysGivesTheOtherEpisode) {
    std::map<std::string, int> firsts;
    for (std::uint64_t s = 1; s <= 40; ++s) {
        random.seed(s);
        level->itemArray1 = {"wantWhilteSlide", "wantShooterSlide"};
        level->drawn.clear();
        level->randomOrder2();
        ASSERT_EQ(level->drawn.size(), 1u);
        EXPECT_EQ(level->nextOrder, level->drawn[0]);
        EXPECT_EQ(level->m1, level->drawn[0] == "wantWhilteSlide" ? 0 : 1);
        level->randomOrder2();
        ASSERT_EQ(level->drawn.size(), 2u);
        EXPECT_NE(level->drawn[0], level->drawn[1]) << "seed " << s;
        EXPECT_EQ(level->m1, 0);
        level->randomOrder2();
        EXPECT_EQ(level->drawn.size(), 2u);
        ++firsts[level->drawn[0]];
    }
    EXPECT_GT(firsts["wantWhilteSlide"], 0);
    EXPECT_GT(firsts["wantShooterSlide"], 0);
    EXPECT_TRUE(level->showing("layla", "letsGoSlide"));
    EXPECT_TRUE(level->showing("baby", "lookAtShooter"));
}

}  // namespace
}  // namespace leveltest
