// Level 3 on the shipped assets from Akito's return to the level-up panel: the book, Layla's
// hair lotion, cap and goggles, the teacher's group, Mia and Andrew into the water, Layla's
// talk with Pimsy, the two slide rides and the water play; then the whole level.
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "levels/level3/Step3.h"
#include "ShippedLevel.h"

namespace leveltest {
namespace {

using levels::kFriends;
using levels::kPool;
using levels::Step3;

// One request and how the player answers it. An answer: what is pressed first ("" none),
// what is then carried (a figure on its frame, or the carried item's label with frame 0)
// with the hint hand meanwhile, and what is pressed next. A lotion: the bottle's hit area,
// then a drop on each spot of the set. A rub: pointer moves over the set's spots.
struct Row {
    // Decides how play() treats the row. Lotion and Rub are separate rows here because each has a
    // request of its own.
    enum class Kind { Answer, Lotion, Rub };
    Kind kind;
    int track;
    const char* request;
    const char* liveHint;
    const char* pick = "";
    const char* carried = "";
    // Also tells the two ways of carrying apart. Zero means an item, compared by the label of
    // dragMc; any other number is the frame expected on the carried figure's own clip.
    int frame = 0;
    const char* carriedHint = "";
    const char* drop = "";
    std::size_t set = 0;  // Lotion, Rub
};
// Fills the fields in declaration order, so a field added to Row in the middle would shift the
// values in all four of these helpers.
Row answer(int track, const char* request, const char* liveHint, const char* pick, const char* carried, int frame,
           const char* carriedHint, const char* drop) {
    return {Row::Kind::Answer, track, request, liveHint, pick, carried, frame, carriedHint, drop, 0};
}
// Nothing is picked up: pick stays empty and the pressed object goes into drop. play() chooses its
// path by that empty pick.
Row tap(int track, const char* request, const char* liveHint, const char* on) {
    return {Row::Kind::Answer, track, request, liveHint, "", "", 0, "", on, 0};
}
// Drop stays empty because the targets come from the set's spots. The bottle is an item, hence
// frame 0.
Row lotion(int track, const char* request, const char* hitArea, const char* item, std::size_t set) {
    return {Row::Kind::Lotion, track, request, "blank", hitArea, item, 0, "blank", "", set};
}
Row rub(int track, const char* request, std::size_t set) {
    return {Row::Kind::Rub, track, request, "blank", "", "", 0, "", "", set};
}

// Steps 27 to 40.
const std::vector<Row> kSlides = {
    answer(kFriends, "wantAkitoPoolPlace", "blank", "akito1", "Dakito", 1, "poolPlaceLbl", "hitPoolPlace"),
    answer(kFriends, "wantAkitoBook1", "bookLbl", "book", "book", 0, "blank", "akito"),
    answer(kFriends, "wantPimsyFloor", "droplayla2Lbl", "layla2", "Dlayla", 2, "dropLayla1Lbl", "hitLayla11Place"),
    lotion(kFriends, "wantHairSerumLayla", "hitHairLotion", "hairLotion", 3),
    rub(kFriends, "wantHandRubOnHeadLayla", 3),
    answer(kFriends, "wantLaylaCap", "blank", "laylaCap", "laylaCap", 0, "blank", "layla1"),
    answer(kPool, "wantPimsyGogles", "blank", "hGogles", "hGogles", 0, "blank", "baby1"),
    answer(kFriends, "wantLaylaGogles", "blank", "lGogles", "lGogles", 0, "blank", "layla1"),
    answer(kFriends, "wantMiaSwim", "blank", "mia", "Dmia", 1, "dropMia1Lbl", "hitMia1Place"),
    answer(kFriends, "wantSlide", "blank", "andrew", "Dandrew", 1, "dropAndrew1Lbl", "hitSlidePlace"),
    answer(kFriends, "wantAndrewSwim", "blank", "andrew1", "Dandrew", 1, "dropAndrew2Lbl", "hitAndrew2Place"),
    answer(kFriends, "wantLaylaSlide", "blank", "layla1", "Dlayla", 3, "dropAndrew1Lbl", "hitSlidePlace"),
    answer(kPool, "wantPimsySlide", "blank", "baby1", "Dbaby", 3, "dropbaby2Lbl", "hitSlidePlace"),
    tap(kFriends, "clickLylaFrSlide", "blank", "layla3"),
    tap(kPool, "clickPmsyFrSlide", "blank", "baby2"),
};
// Steps 1 to 26.
const std::vector<Row> kBefore = {
    answer(kPool, "wantDrinkPimsy", "blank", "drinkPimsy", "drinkPimsy", 0, "blank", "baby"),
    answer(kFriends, "wantYelwDrink", "blank", "drinkLayla", "drinkLayla", 0, "blank", "layla"),
    answer(kFriends, "wantAkitoSlide", "blank", "akito2", "Dakito", 1, "dropAndrew1Lbl", "hitSlidePlace"),
    answer(kFriends, "wantLiamSlide", "blank", "liam", "Dliam", 1, "dropAndrew1Lbl", "hitSlidePlace"),
    answer(kFriends, "wantLiamBall", "blank", "ball", "ball", 0, "blank", "liam2"),
    answer(kPool, "wantFloor", "blank", "baby", "Dbaby", 1, "dropBaby1Lbl", "hitBaby1Place"),
    answer(kFriends, "wantLaylaFloor", "blank", "layla", "Dlayla", 1, "dropLayla1Lbl", "hitLayla11Place"),
    answer(kPool, "wantPimsyCloth", "blank", "hitSwimDress", "swimHCloth", 0, "blank", "baby1"),
    answer(kFriends, "wantLaylaCloth", "blank", "hitSwimDress", "swimLCloth", 0, "blank", "layla1"),
    tap(kPool, "wantChangeRoom", "changeRoomLbl", "door"),
    answer(kPool, "wantChangeRoomBaby", "blank", "hitBothChar", "Dbaby", 5, "dropBaby4Lbl", "hitBaby4Place"),
    answer(kFriends, "wantAkitoPool", "blank", "akito3", "Dakito", 1, "poolPlaceLbl", "hitPoolPlace"),
    answer(kFriends, "wantAkitoBook", "bookLbl", "book", "book", 0, "blank", "akito"),
    answer(kPool, "wantFloor2", "blank", "baby4", "Dbaby", 2, "dropBaby1Lbl", "hitBaby1Place"),
    answer(kPool, "wantNewBall", "blank", "ballNew", "ballNew", 0, "liam2ArwLbl", "liam2"),
    answer(kFriends, "wantLaylaFloor2", "blank", "layla5", "Dlayla", 2, "dropLayla1Lbl", "hitLayla11Place"),
    lotion(kPool, "wantBabyBodyLotion", "hitBodyLotion", "bodyLotion", 0),
    rub(kPool, "wantHandRub", 0),
    lotion(kFriends, "wantLaylaBodyLotion", "hitBodyLotion", "bodyLotion", 1),
    rub(kFriends, "wantHandRubLayla", 1),
    answer(kFriends, "wantLiamChair", "liam2ArwLbl", "liam2", "Dliam", 1, "liam1DropLbl", "chairHit"),
    answer(kFriends, "wantLiamJuice", "juiceLbl", "juice", "juice", 0, "blank", "liam1"),
    answer(kFriends, "wantSeeOthers", "blank", "layla1", "Dlayla", 2, "droplayla2Lbl", "hitlayla2Place"),
    answer(kFriends, "wantLaylaBall", "blank", "ball", "ball", 0, "blank", "layla2"),
    lotion(kPool, "wantHairSerum", "hitHairLotion", "hairLotion", 2),
    rub(kPool, "wantHandRubOnHead", 2),
    answer(kPool, "wantPimsyCap", "blank", "pimsyCap", "pimsyCap", 0, "blank", "baby1"),
    answer(kFriends, "wantPimsyCapAkito", "blank", "akito", "Dakito", 1, "pimsyimsyAkitoLbl", "hitNearPimsyPlace"),
    answer(kPool, "wantAkitoCap", "akitocapLbl", "hitAkitoCapPlace", "capAkito", 0, "blank", "baby1"),
};
// Upper bound for one wait. It has to cover the longest stretch without input, including scenes
// such as Layla's thought that have no row to wait for.
constexpr int kLimit = 3000;
// The 23 plain answers and taps give 2300, and the three lotions with their rubs 300, 300 and 400.
// The rows from step 27 on add 1700, which makes the final 5000.
constexpr int kScoreBefore = 3300;  // steps 1 to 26: 33 answers

// The place clips whose labels tell the story from step 27 on, by the labels they show.
const std::map<std::string, std::vector<std::string>> kStory = {
    {"akito1", {"normal", "blank"}},
    {"akito", {"blank", "normal", "readingBook"}},
    {"layla2", {"ballPlayP", "ExpNormalLD", "blank"}},
    {"layla1",
     {"blank", "ExpNormalLD", "normalPose", "ExpNormalLD", "ExpNormalCap", "ExpNormalGog", "lookAtPimsy",
      "watHappnSay", "listingPimsy", "thinkSwim", "lylaOkSay", "ExpNormalGog", "blank"}},
    {"baby1",
     {"ExpNormalCap", "ExpNormalGog", "sliderShaking", "ExpNormalGog", "sliderShaking", "nothingSay", "ExpNormalGog",
      "noFearSay", "ExpNormalGog", "blank"}},
    {"mam", {"blank", "teacherCome", "normal", "thumUpAnim", "normal"}},
    {"mia", {"blank", "miaCome", "normal", "blank"}},
    {"andrew", {"blank", "andrewCome", "normal", "blank"}},
    {"mia1.mia", {"blank", "normal"}},
    {"andrew1", {"blank", "slideRide", "normal", "blank"}},
    {"andrew2.andrew", {"blank", "normal"}},
    {"layla3", {"blank", "pimsycalling", "normal", "dntWrrySay", "normal", "goSlideRide", "blank"}},
    {"baby2", {"blank", "ExpNormalUp", "shaking", "ExpNormalUp", "goPimsySlideRide", "blank"}},
    {"layla4", {"blank", "inWaterLayla", "youCanSay", "inWaterLayla", "waterPlayLayla", "ending"}},
    {"baby3", {"blank", "meHappy", "waterPlayPmy", "EndLaugh"}},
};
// The letter names the track, P for the pool and F for the friends. The request for Akito's return
// is absent because watching starts after it was posted, and thinkLaylaSwim is here although the
// player does not answer it.
const std::vector<std::string> kRequests = {
    "F wantAkitoBook1",   "F wantPimsyFloor",  "F wantHairSerumLayla", "F wantHandRubOnHeadLayla",
    "F wantLaylaCap",     "P wantPimsyGogles", "F wantLaylaGogles",    "F wantMiaSwim",
    "F wantSlide",        "F wantAndrewSwim",  "F thinkLaylaSwim",     "F wantLaylaSlide",
    "P wantPimsySlide",   "F clickLylaFrSlide", "P clickPmsyFrSlide",
};

// Plays table rows against the level and, once watch() was called, keeps a log of what the story
// shows. The log is fed from the hooks after ticks and presses, so a test plays its rows first and
// compares the whole history at the end.
class Level3Slides : public ShippedLevel<Step3> {
protected:
    Level3Slides() : ShippedLevel("Step3") {}

    // The pool as step 26 leaves it: the cap laugh is over and Akito, beside Pimsy, asks to
    // go back to his place by the pool.
    void afterTheCaps() {
        Step3& l = *level;
        l.canShow = false;  // no first request: the story starts at Akito's return
        for (const char* gone : {"baby", "layla", "akito", "liam2", "akito2", "akito3"}) {
            l.show(gone, "blank");
            l.setInput(gone, false, false);
        }
        l.show("baby1", "ExpNormalCap");
        l.setInput("baby1", true, false);
        l.show("layla2", "ballPlayP");
        l.setInput("layla2", true, false);
        l.show("liam1", "juiceDrikNew");
        l.show("akito1", "normal");
        l.setInput("akito1", true, false);
        for (const char* cup : {"drinkPimsy", "drinkLayla"}) l.showFrame(cup, 2);
        for (const char* used : {"ball", "juice", "pimsyCap", "ballNew", "swim1", "swim2"}) l.setVisible(used, false);
        l.setInput("book", false, false);
        // The first three sets count as rubbed in, with lotion on the skin and each rub at its
        // end. Set 3, Layla's hair, is left out because it is still to be played.
        for (std::size_t set = 0; set < 3; ++set)
            for (const auto& [hit, lotion] : Step3::rubSets()[set].spots) {
                l.show(lotion, "liq");
                l.show(lotion + ".mc", "end");
            }
        // These flags choose between the two children for a bottle both use. With
        // isFirstHiarShampoo set, the next hair lotion goes to Layla's set 3.
        l.isFirstShampoo = l.isFirstHiarShampoo = l.isFirstAttachHand = l.isFirstAttachHair = true;
        l.gameScore = kScoreBefore;
        l.setBar(60);
        l.setCurrent(kPool, "baby1");
        // Written straight to the track instead of posted: it is the request already answered, so
        // no bubble may open for it.
        l.tracks[kPool].request = "wantAkitoCap";
        l.setCurrent(kFriends, "akito1");
        l.placeBubble(kPool, 348, 296, -1, 1);
        l.placeBubble(kFriends, 170, 322, 1, 1);
        l.post(kFriends, "wantAkitoPoolPlace");
        // Comes last so that none of the setup above enters the log.
        watch();
    }

    // --- what the story shows ---
    void watch() {
        watching = true;
        // Each history begins with the label shown now, which is why the lists in kStory start
        // with the state before step 27.
        for (const auto& [path, labels] : kStory) seen[path] = {label(path)};
        // Filled in the order pool, friends and later indexed by track, so it relies on kPool
        // being 0 and kFriends 1.
        lastRequest = {level->tracks[kPool].request, level->tracks[kFriends].request};
    }
    void afterTick() override {
        // Counted before observing, so a change is stamped with the tick that caused it.
        ++ticks;
        observe();
    }
    // May run several times between two ticks without harm, since only differences from the last
    // look are stored. A label that comes and goes between two looks is not recorded.
    void observe() {
        if (!watching) return;
        for (auto& [path, labels] : seen) {
            const std::string now = label(path);
            // Comparing with the last entry alone lets a label return later as a new entry. baby1
            // shows ExpNormalGog four times in this way.
            if (now != labels.back()) {
                labels.push_back(now);
                changedAt[path + " " + now].push_back(ticks);
            }
        }
        for (int t : {kPool, kFriends}) {
            const std::string& r = level->tracks[t].request;
            // Empty requests are not logged but are still remembered below, so the same request
            // posted again after a silence would count as a second one.
            if (r != lastRequest[t] && !r.empty()) posted.push_back((t == kPool ? "P " : "F ") + r);
            lastRequest[t] = r;
        }
        // Mia and Andrew in the water take input, but neither may become the figure the friends
        // track waits on. The name is kept so that a failure says which one did.
        for (const char* swimmer : {"mia1", "andrew2"})
            if (level->tracks[kFriends].current == swimmer) becameCurrent = swimmer;
        // Kept from the first sighting on; -1 means the panel has not come up yet.
        if (level->levelPop && panelAt < 0) panelAt = ticks;
        if (level->tracks[kFriends].request == "thinkLaylaSwim" && level->live(kFriends)) {
            thoughtShown = true;
            // A cleared isWaiting means that a waiting count is running, which a mere thought must
            // not start.
            if (!level->tracks[kFriends].isWaiting) thoughtWaited = true;
        }
    }

    // A press can change labels and requests before the next tick, and these changes would
    // otherwise be seen late or not at all.
    void afterPress() override { observe(); }
    [[nodiscard]] runtime::Rect cloudOf(int track) const {
        return level->object(level->table().tracks[static_cast<std::size_t>(track)].bubble)->getBounds(nullptr);
    }
    // The asker's cloud stands inside the stage, below the top bar, and off what is pressed.
    void checkCloud(const Row& r, const std::vector<std::string>& pressed) {
        const runtime::Rect c = cloudOf(r.track);
        // The stage is 800 by 480 and the bar takes the top 70.
        EXPECT_TRUE(c.x >= 0 && c.y > 70 && c.x + c.width <= 800 && c.y + c.height <= 480)
            << r.request << ": the cloud stands at " << c.x << ", " << c.y << " (" << c.width << " x " << c.height
            << ")";
        for (const std::string& p : pressed) {
            // Uses the point where a press would reach the object, not its centre, because part of
            // the object may be covered. A point exactly on the cloud's edge still passes.
            const auto at = reachable(p);
            if (!at) continue;  // the press itself reports it
            EXPECT_FALSE(at->x > c.x && at->x < c.x + c.width && at->y > c.y && at->y < c.y + c.height)
                << "the cloud of " << r.request << " covers " << p;
        }
    }

    void waitLive(const Row& r) {
        // Name and open bubble are both needed: a request sits on its track for a while before it
        // can be answered.
        ASSERT_TRUE(until([&] { return level->tracks[r.track].request == r.request && level->live(r.track); }, kLimit))
            << "never live: " << r.request << " (now " << requests() << ")";
    }
    void pick(const Row& r) {
        // A tap row has nothing to pick up.
        if (!*r.pick) return;
        ASSERT_NO_FATAL_FAILURE(pressReached(r.pick));
        // Items share the clip dragMc and differ by label. A figure has its own clip, and the
        // frame shows which of its looks is being carried.
        if (r.frame == 0) {
            ASSERT_EQ(level->dragObject, "dragMc") << "no pick for " << r.request;
            EXPECT_EQ(label("dragMc"), r.carried) << r.request;
        } else {
            ASSERT_EQ(level->dragObject, r.carried) << "no pick for " << r.request;
            EXPECT_EQ(level->clip(r.carried)->currentFrame(), r.frame) << r.request;
        }
        EXPECT_EQ(label("hand1"), r.carriedHint) << r.request;
    }
    void dropLotion(const Row& r) {
        const auto& spots = Step3::rubSets()[r.set].spots;
        for (std::size_t i = 0; i < spots.size(); ++i) {
            // The bottle leaves the hand during each drop, so the next press must wait for its
            // return. The score is read after that wait and then has to rise by exactly 100.
            ASSERT_TRUE(until([&] { return level->dragObject == "dragMc"; }, kLimit))
                << "the bottle never came back for drop " << i + 1 << " of " << r.request;
            const int before = level->gameScore;
            ASSERT_NO_FATAL_FAILURE(pressReached(spots[i].first));
            ASSERT_EQ(level->gameScore, before + 100) << "no drop on " << spots[i].first;
        }
    }
    void rubIn(const Row& r) {
        const int before = level->gameScore;
        // One move on each spot in turn, so the spots advance together and the request ends within
        // the last round. The 200 rounds are a stop for a rub that never finishes.
        for (int moves = 0; moves < 200 && level->tracks[r.track].request == r.request; ++moves)
            for (const auto& [hit, lotion] : Step3::rubSets()[r.set].spots) {
                const auto p = reachable(hit);
                ASSERT_TRUE(p) << "no move reaches " << hit;
                // The one-pixel shift changes the position from round to round, even for a set
                // with a single spot.
                player->pointerMove(p->x + (moves % 2), p->y);
                // The move may have completed the set, and its spots then stop taking input. Going
                // on to the next spot could find no reachable point and fail a rub that succeeded.
                if (level->tracks[r.track].request != r.request) break;
            }
        ASSERT_NE(level->tracks[r.track].request, r.request) << r.request << " never rubbed in";
        ASSERT_EQ(level->gameScore, before + 100) << r.request;
        // Pointer moves run neither of the two hooks, so the answer is logged here by hand.
        observe();
    }

    // Plays one row from its going live to its answer.
    void play(const Row& r) {
        ASSERT_NO_FATAL_FAILURE(waitLive(r));
        EXPECT_EQ(label("hand1"), r.liveHint) << r.request;
        const int before = level->gameScore;
        switch (r.kind) {
            case Row::Kind::Answer:
                // Only the first press is checked: the picked object, or the target itself for a
                // tap.
                checkCloud(r, {*r.pick ? r.pick : r.drop});
                ASSERT_NO_FATAL_FAILURE(pick(r));
                if (*r.pick) {
                    ASSERT_NO_FATAL_FAILURE(pressInside(r.drop));
                } else {
                    ASSERT_NO_FATAL_FAILURE(pressReached(r.drop));
                }
                // One answer is worth exactly 100, so this catches both a refused and a doubled
                // one.
                ASSERT_EQ(level->gameScore, before + 100) << "not answered: " << r.request;
                ASSERT_EQ(level->dragObject, "") << "still carried after " << r.request;
                EXPECT_EQ(label("hand1"), "blank") << r.request;
                break;
            case Row::Kind::Lotion: {
                // The cloud has to stay clear of the bottle and of every spot, since all of them
                // are pressed for this one request.
                std::vector<std::string> pressed = {r.pick};
                for (const auto& spot : Step3::rubSets()[r.set].spots) pressed.push_back(spot.first);
                checkCloud(r, pressed);
                ASSERT_NO_FATAL_FAILURE(pick(r));
                ASSERT_NO_FATAL_FAILURE(dropLotion(r));
                break;
            }
            case Row::Kind::Rub: {
                std::vector<std::string> pressed;
                for (const auto& spot : Step3::rubSets()[r.set].spots) pressed.push_back(spot.first);
                checkCloud(r, pressed);
                ASSERT_NO_FATAL_FAILURE(rubIn(r));
                break;
            }
        }
        answered.push_back(r.request);
        // Lets the level move on by one tick, so the next row does not look at the state of the
        // press itself.
        tick();
    }
    // Plays the first n rows; n must not exceed the table. Passing rowOf(x) stops just before row
    // x.
    void playRows(const std::vector<Row>& rows, std::size_t n) {
        for (std::size_t i = 0; i < n; ++i) ASSERT_NO_FATAL_FAILURE(play(rows[i]));
    }
    // Looks rows up by name so that the tests do not depend on positions in the table. An unknown
    // name is reported as a failure and gives the row count.
    [[nodiscard]] std::size_t rowOf(const std::string& request) const {
        for (std::size_t i = 0; i < kSlides.size(); ++i)
            if (kSlides[i].request == request) return i;
        ADD_FAILURE() << "no row " << request;
        return kSlides.size();
    }
    void toThePanel() {
        // The test takes frame 6 of levelUp as the opened panel. This is later than levelPop
        // turning true, which is what panelAt records.
        ASSERT_TRUE(until([&] { return level->clip("levelUp")->currentFrame() == 6; }, kLimit))
            << "no level-up panel (" << requests() << ")";
    }

    // Runs from the start of the fixture, not from watch(), so only differences between two stamps
    // mean anything.
    int ticks = 0;
    bool watching = false;
    std::map<std::string, std::vector<std::string>> seen;
    // Keyed by path and label with a space between, such as "baby3 EndLaugh"; one label can have
    // several stamps.
    std::map<std::string, std::vector<int>> changedAt;
    std::vector<std::string> posted;
    std::array<std::string, 2> lastRequest;
    std::string becameCurrent;
    bool thoughtShown = false, thoughtWaited = false;
    int panelAt = -1;
    std::vector<std::string> answered;
};

// The main run of the second half: plays each row, then compares every watched clip's history, the
// order of requests, two exact delays, the sounds and the final score.
TEST_F(Level3Slides, GogglesTeachersGroupAndLastSlidesReachTheLevelUpPanel) {
    afterTheCaps();
    for (const Row& r : kSlides) {
        ASSERT_NO_FATAL_FAILURE(play(r));
        // Converted to std::string because comparing two char pointers would compare addresses.
        if (std::string(r.request) == "wantMiaSwim") {
            EXPECT_TRUE(level->object("mia1")->mouseEnabled());
            EXPECT_TRUE(level->showing("mia", "blank"));
        }
        if (std::string(r.request) == "wantAndrewSwim") {
            EXPECT_TRUE(level->object("andrew2")->mouseEnabled());
            EXPECT_EQ(level->tracks[kFriends].current, "") << "nobody waits while Layla talks";
        }
    }
    EXPECT_FALSE(level->canPick) << "no pick once Pimsy is on her way down";
    ASSERT_NO_FATAL_FAILURE(toThePanel());

    for (const auto& [path, labels] : kStory) EXPECT_EQ(seen[path], labels) << path;
    EXPECT_EQ(posted, kRequests);
    EXPECT_TRUE(thoughtShown) << "Layla's thought never opened";
    EXPECT_FALSE(thoughtWaited) << "Layla's thought started a waiting count";
    EXPECT_EQ(becameCurrent, "") << "a swimmer became the waiting place";
    // Ten ticks after Layla's ride she calls up to Pimsy.
    ASSERT_EQ(changedAt["layla4 inWaterLayla"].size(), 2u);
    // inWaterLayla occurs twice, before and after the call, so the first stamp is the start of the
    // wait. The size checks guard the indexing below.
    ASSERT_EQ(changedAt["layla4 youCanSay"].size(), 1u);
    EXPECT_EQ(changedAt["layla4 youCanSay"][0] - changedAt["layla4 inWaterLayla"][0], 10);
    // The closing laugh lasts the happy pause's 20 ticks.
    ASSERT_EQ(changedAt["baby3 EndLaugh"].size(), 1u);
    EXPECT_EQ(panelAt - changedAt["baby3 EndLaugh"][0], 20);

    EXPECT_EQ(plays(SC::SOUND_APPEARSOUND), 1);
    EXPECT_EQ(plays(SC::SOUND_PIMSYHURRAY), 1);
    EXPECT_EQ(plays(SC::SOUND_LAUGH), 1);
    EXPECT_EQ(level->gameScore, 5000);
    EXPECT_EQ(bar(), 100);
    EXPECT_TRUE(level->endFlag);
    EXPECT_TRUE(level->endGame);
    EXPECT_TRUE(level->levelPop);
    EXPECT_GT(level->levelTime, 0);
    // Ten points for each unit of time left; the total for the level is the score with this bonus
    // added.
    EXPECT_EQ(level->bonusScore, 10 * level->levelTime);
    EXPECT_EQ(shell::MainClass::totalScore3, 5000 + level->bonusScore);
    EXPECT_TRUE(player->pointerVisible());
}

// A wrong press with Akito's book sends it back; he grows tense, and the hint hand points at
// the book again.
TEST_F(Level3Slides, TheBookGlidesBackOnAWrongPressAndTheHintFollows) {
    afterTheCaps();
    ASSERT_NO_FATAL_FAILURE(playRows(kSlides, 1));
    const Row& book = kSlides[1];
    ASSERT_NO_FATAL_FAILURE(waitLive(book));
    EXPECT_EQ(level->tracks[kFriends].current, "akito");
    const int barBefore = bar();
    ASSERT_NO_FATAL_FAILURE(pick(book));
    pressAt(760, 450);  // the open water, far from Akito
    EXPECT_TRUE(level->snapBackPlaying());
    EXPECT_TRUE(level->showing("akito", "tense"));
    EXPECT_EQ(plays(SC::SOUND_AKITOTENSE), 1);
    // A wrong press costs two on the bar.
    EXPECT_EQ(bar(), barBefore - 2);
    // The book counts as carried until the glide is over; only then can it be picked again.
    ASSERT_TRUE(until([&] { return level->dragObject.empty(); }, 100));
    EXPECT_TRUE(level->object("book")->visible());
    EXPECT_EQ(label("hand1"), "bookLbl");
    const int score = level->gameScore;
    ASSERT_NO_FATAL_FAILURE(pick(book));
    pressInside("akito");
    EXPECT_EQ(level->gameScore, score + 100);
    EXPECT_TRUE(level->showing("akito", "readingBook"));
}

// Taps on Layla and Pimsy at the top of the slide count only while their bubble is open; the
// wait before Layla's call stands still while the game is paused.
TEST_F(Level3Slides, SlideTapsCountOnlyWhenLiveAndThePauseHoldsLaylasCall) {
    afterTheCaps();
    ASSERT_NO_FATAL_FAILURE(playRows(kSlides, rowOf("wantLaylaSlide")));
    // Layla on the slide, calling: nothing on the slide answers yet.
    ASSERT_NO_FATAL_FAILURE(waitLive(kSlides[rowOf("wantLaylaSlide")]));
    const Row& laylaUp = kSlides[rowOf("wantLaylaSlide")];
    // Done by hand instead of through play(), whose closing tick would already move the scene on
    // before the label is checked.
    ASSERT_NO_FATAL_FAILURE(pick(laylaUp));
    pressInside(laylaUp.drop);
    ASSERT_TRUE(level->showing("layla3", "pimsycalling"));
    int score = level->gameScore;
    for (int i = 0; i < 3; ++i) {
        pressReached("layla3");
        tick(5);
    }
    EXPECT_EQ(level->gameScore, score);
    EXPECT_EQ(level->dragObject, "");

    ASSERT_NO_FATAL_FAILURE(play(kSlides[rowOf("wantPimsySlide")]));
    score = level->gameScore;
    // Posted, its bubble still closed.
    ASSERT_EQ(level->tracks[kFriends].request, "clickLylaFrSlide");
    // The presses below are meant for the gap between posting and opening, so the test stops if
    // the bubble is already open.
    ASSERT_FALSE(level->live(kFriends));
    pressReached("layla3");
    pressReached("baby2");
    EXPECT_EQ(level->gameScore, score);
    EXPECT_TRUE(level->showing("layla3", "normal"));
    EXPECT_TRUE(level->showing("baby2", "ExpNormalUp"));

    ASSERT_NO_FATAL_FAILURE(play(kSlides[rowOf("clickLylaFrSlide")]));
    score = level->gameScore;
    // Pimsy pressed all through Layla's ride: nothing until her own bubble opens.
    ASSERT_TRUE(until(
        [&] {
            // Presses at every look of the wait, so Pimsy is tried throughout the ride and not at
            // one chosen moment.
            pressReached("baby2");
            return level->showing("layla4", "inWaterLayla");
        },
        kLimit));
    EXPECT_EQ(level->gameScore, score);
    EXPECT_TRUE(level->showing("baby2", "shaking"));
    // Shows that the wait before Layla's call has begun, so the pause falls inside it.
    ASSERT_TRUE(level->isCan[2]);
    shell::MainClass::Paused = true;
    // Four times the length of the wait, so a count that ignored the pause would be long over.
    tick(40);
    EXPECT_TRUE(level->showing("layla4", "inWaterLayla")) << "the wait went on while paused";
    // The flag is static and outlives this test, so it must be cleared again; the ticks below also
    // need it off.
    shell::MainClass::Paused = false;
    // The wait is 10 ticks and began at the moment the loop above ended. Nine leave her as she is
    // and the tenth starts the call, so the 40 paused ticks counted for nothing.
    tick(9);
    EXPECT_TRUE(level->showing("layla4", "inWaterLayla"));
    tick(1);
    EXPECT_TRUE(level->showing("layla4", "youCanSay"));
    ASSERT_TRUE(until(
        [&] {
            // Looked at before pressing. Once the bubble is open a press would count, and that one
            // is left to play() below.
            if (level->live(kPool)) return true;
            pressReached("baby2");
            return false;
        },
        kLimit));
    EXPECT_EQ(level->gameScore, score);
    EXPECT_EQ(level->tracks[kPool].request, "clickPmsyFrSlide");
    ASSERT_NO_FATAL_FAILURE(play(kSlides[rowOf("clickPmsyFrSlide")]));
    EXPECT_TRUE(level->showing("baby2", "goPimsySlideRide"));
}

// The clock running out during the closing laugh loses nothing; the win has no time bonus.
TEST_F(Level3Slides, TheClockAtZeroAfterTheWaterPlayStillWinsWithoutBonus) {
    afterTheCaps();
    ASSERT_NO_FATAL_FAILURE(playRows(kSlides, kSlides.size()));
    ASSERT_TRUE(until([&] { return level->showing("baby3", "EndLaugh"); }, kLimit));
    ASSERT_TRUE(level->endFlag);
    // With tempTime at 24 the next tick completes a unit and takes levelTime from 1 to 0, while
    // the laugh is still running.
    level->levelTime = 1;
    level->tempTime = 24;
    tick();
    ASSERT_EQ(level->levelTime, 0);
    // A lost level would have moved bigHand off the stage, so its position tells that the win
    // stands.
    EXPECT_NE(level->object("bigHand")->x(), levels::Level::kOffStage) << "the level was lost";
    EXPECT_FALSE(level->endGame);
    ASSERT_NO_FATAL_FAILURE(toThePanel());
    // No time is left, so ten times zero is added to the 5000 points.
    EXPECT_EQ(level->bonusScore, 0);
    EXPECT_EQ(shell::MainClass::totalScore3, 5000);
    EXPECT_EQ(shell::MainClass::star, 3);
}

// Steps 1 to 40 as the player plays them.
TEST_F(Level3Slides, TheWholeLevelPlaysFromTheDrinksToThePanelWith5000Points) {
    std::vector<Row> all = kBefore;
    all.insert(all.end(), kSlides.begin(), kSlides.end());
    for (const Row& r : all) ASSERT_NO_FATAL_FAILURE(play(r));
    ASSERT_NO_FATAL_FAILURE(toThePanel());
    EXPECT_EQ(answered.size(), all.size());
    EXPECT_EQ(level->gameScore, 5000);
    EXPECT_EQ(bar(), 100);
    EXPECT_FALSE(level->canPick);
    EXPECT_EQ(level->bonusScore, 10 * level->levelTime);
    EXPECT_EQ(shell::MainClass::totalScore3, 5000 + level->bonusScore);
}

}  // namespace
}  // namespace leveltest
