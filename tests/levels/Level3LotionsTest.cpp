// Level 3's lotions, Liam's chair and the caps on the shipped pool, from the scene as Layla's
// return to her towel leaves it: the lotion drops, the rubbing, their points, and the steps
// played through to Akito's way back to the pool.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "levels/level3/Step3.h"
#include "runtime/Event.h"
#include "ShippedLevel.h"

namespace leveltest {
namespace {

using levels::kFriends;
using levels::kPool;
using levels::Step3;

// Fixture that puts the shipped level into a mid-story scene by hand and then drives it with ticks
// and pointer input. A helper that posts a request leaves its bubble closed, so a test waits with
// liveOn before pressing. The scores checked here count from a fresh level, not from the story's
// earlier steps.
class Level3Lotions : public ShippedLevel<Step3> {
protected:
    Level3Lotions() : ShippedLevel("Step3") {}

    // Pimsy and Layla on their towels in swimsuits, Liam playing ball in the pool, Akito
    // reading by it; nobody asks yet.
    void afterLaylaIsBack() {
        // Keeps the level from posting its own first request, which would otherwise compete with
        // the scene set up here.
        level->canShow = false;
        for (const char* gone : {"baby", "layla"}) {
            level->show(gone, "blank");
            level->setInput(gone, false, false);
        }
        for (const char* cup : {"drinkPimsy", "drinkLayla"}) {
            level->showFrame(cup, 2);
            level->setInput(cup, false, false);
        }
        for (const char* hidden : {"swim1", "swim2", "book", "ball", "ballNew"}) level->setVisible(hidden, false);
        level->show("baby1", "normal1");
        level->setInput("baby1", true, false);
        // The pool track gets Pimsy as its current figure and a placed bubble, so a request can be
        // posted there at once. The friends track is left without either; a test that posts there
        // by hand must first call setCurrent and placeBubble.
        level->setCurrent(kPool, "baby1");
        level->show("layla1", "ExpNormalLD");
        level->setInput("layla1", true, false);
        level->setCurrent(kFriends, "");
        level->show("liam2", "ballplay");
        level->setInput("liam2", true, false);
        level->show("akito", "readingBook");
        level->placeBubble(kPool, 312, 318, -1, 1);
    }
    // Then Pimsy asks for body lotion.
    void pimsyWantsBodyLotion() {
        afterLaylaIsBack();
        level->post(kPool, "wantBabyBodyLotion");
    }

    // Hands out a reference to the track's own string, so a later call sees the current request.
    // It is empty while the track asks for nothing.
    const std::string& request(int track) const { return level->tracks[static_cast<std::size_t>(track)].request; }
    // Waits for the name and the open bubble together, because a request is already on its track
    // some ticks before it goes live. It returns false when the limit runs out, so callers wrap it
    // in ASSERT_TRUE.
    bool liveOn(int track, const std::string& r, int limit = 400) {
        return until([&] { return request(track) == r && level->live(track); }, limit);
    }
    // The middle of the clip's bounding box, in the coordinates the pointer methods are given. The
    // box is read at the moment of the call; a clip that moves later needs a new call.
    runtime::Point centre(const std::string& path) const {
        const runtime::Rect b = level->object(path)->getBounds(nullptr);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
    int frame(const std::string& path) const { return level->clip(path)->currentFrame(); }
    // Moves over a spot, wiggling inside it; with the button held when `held`.
    void rub(const std::string& spot, int moves, bool held) {
        // The centre is read once, before the first move. Moves then alternate 5 to the left and
        // right while y cycles through -1, 0 and 1: (-5,-1), (5,0), (-5,1), (5,-1) and so on.
        // Successive moves therefore differ by 10 in x and each is a real change of position.
        const runtime::Point c = centre(spot);
        if (held) player->pointerDown(c.x, c.y);
        for (int i = 0; i < moves; ++i) player->pointerMove(c.x + (i % 2 == 0 ? -5 : 5), c.y + (i % 3) - 1);
        if (held) player->pointerUp(c.x, c.y);
    }
    // Moves from the first frame of a rub clip to its "end": two frames a move.
    int movesToEnd(const std::string& lotion) const { return level->clip(lotion + ".mc")->frameOf("end") / 2; }
};

// One carried bottle goes through all the misses in turn, so each miss has to put back whatever it
// changed. The final press then succeeds on the same spot, which shows that the misses were
// refused for their own reason and not for a broken scene.
TEST_F(Level3Lotions, ALotionDropNeedsAPressOnAReadySpotWithThePointerInsideIt) {
    pimsyWantsBodyLotion();
    ASSERT_TRUE(liveOn(kPool, "wantBabyBodyLotion"));
    pressOn("hitBodyLotion");
    ASSERT_TRUE(level->carrying("bodyLotion"));
    EXPECT_FALSE(level->object("bodyLotionMc")->visible());
    EXPECT_EQ(label("baby1"), "normalPose");
    EXPECT_EQ(frame("bubble"), 1);
    EXPECT_EQ(frame("condActH1"), 1);
    EXPECT_EQ(frame("condActH2"), 1);
    // The shelf area stops taking input while its bottle is in the hand, so the bottle cannot be
    // picked a second time.
    EXPECT_FALSE(level->object("hitBodyLotion")->mouseEnabled());
    EXPECT_EQ(level->gameScore, 0) << "taking the bottle scores nothing";

    // A name for the failure message and the action itself. std::function lets a miss prepare the
    // scene, press, and restore it.
    struct Miss {
        const char* what;
        std::function<void()> press;
    };
    // Taken before the loop because two of the misses use it while the spot or Pimsy is in a
    // changed state.
    const runtime::Point h1 = centre("hitH1Lotion");
    const Miss misses[] = {
        {"a press off the spots", [&] { pressAt(120, 150); }},
        {"a press reported on the spot with the pointer outside it",
         [&] {
             // The pointer is moved away first and the event is then built by hand and given
             // straight to onDown. Its target names the spot while the pointer is elsewhere, so
             // the target alone must not be enough for a drop.
             player->pointerMove(120, 150);
             runtime::Event e;
             e.type = runtime::EventType::MouseDown;
             e.target = level->object("hitH1Lotion");
             level->onDown(e);
         }},
        {"a press inside the spot while it takes no input",
         [&] {
             // The press lands on the very point that works later; the input switch is the single
             // difference. It is turned on again so the next miss meets a ready spot.
             level->setInput("hitH1Lotion", false, false);
             pressAt(h1.x, h1.y);
             level->setInput("hitH1Lotion", true, false);
         }},
        {"a press on the spot while Pimsy is out of her pose",
         [&] {
             // The spot is ready and pressed in the right place, but the child's label is wrong.
             // The pose must come back afterwards, or the good press at the end would be refused
             // as well.
             level->show("baby1", "normal1");
             pressAt(h1.x, h1.y);
             level->show("baby1", "normalPose");
         }},
    };
    // A miss leaves the bottle in the hand and starts no glide back to the shelf. shmpCount is the
    // number of drops made so far, and condActH1 stays on frame 1 as long as it has no lotion.
    for (const Miss& m : misses) {
        m.press();
        EXPECT_TRUE(level->carrying("bodyLotion")) << m.what;
        EXPECT_FALSE(level->snapBackPlaying()) << m.what;
        EXPECT_EQ(level->shmpCount, 0) << m.what;
        EXPECT_EQ(frame("condActH1"), 1) << m.what;
        EXPECT_EQ(level->gameScore, 0) << m.what;
    }

    // Pimsy has been waiting since the bubble opened; the drop ends that.
    tick(70);
    ASSERT_EQ(label("baby1"), "normalPose") << "the pose is on no rung of her ladder";
    pressAt(h1.x, h1.y);
    EXPECT_EQ(level->shmpCount, 1);
    EXPECT_EQ(frame("condActH1"), 2);
    EXPECT_EQ(frame("condActH2"), 1);
    EXPECT_FALSE(level->object("hitH1Lotion")->mouseEnabled());
    EXPECT_TRUE(level->object("hitH2Lotion")->mouseEnabled()) << "the other spot still waits for its drop";
    EXPECT_EQ(level->dragObject, "");
    // The bottle leaves the hand during the drop animation, so an empty dragObject does not mean
    // that something new may be taken; canPick is what refuses picks meanwhile.
    EXPECT_FALSE(level->canPick);
    // The flag reads the other way round from its name: true means that no waiting count is
    // running. The same reading holds for the other isWaiting checks in these tests.
    EXPECT_TRUE(level->tracks[kPool].isWaiting);
    EXPECT_EQ(level->gameScore, 100);
}

// Follows one bottle through both drops. After the first it returns to the hand by itself, without
// a new press on the shelf; after the last it goes back to the shelf and the request turns into
// the rub.
TEST_F(Level3Lotions, NothingIsPickedWhileADropPlaysAndTheBottleComesBackUntilTheLastDrop) {
    pimsyWantsBodyLotion();
    ASSERT_TRUE(liveOn(kPool, "wantBabyBodyLotion"));
    pressOn("hitBodyLotion");
    pressOn("hitH1Lotion");
    ASSERT_EQ(level->shmpCount, 1);

    pressOn("pimsyCap");
    EXPECT_EQ(level->dragObject, "") << "no pick while the drop animation plays";
    EXPECT_TRUE(level->object("pimsyCap")->visible());

    ASSERT_TRUE(until([&] { return level->carrying("bodyLotion"); }, 100)) << "the bottle never came back";
    EXPECT_TRUE(level->isFirstAttachHand);
    // dragMc is the clip that shows a carried item. Its position is compared before any further
    // pointer move, so the bottle must be placed at the pointer on its return and not at the next
    // move.
    const runtime::DisplayObject* bottle = level->object("dragMc");
    EXPECT_DOUBLE_EQ(bottle->x(), player->mouseX());
    EXPECT_DOUBLE_EQ(bottle->y(), player->mouseY());
    player->pointerMove(600, 420);
    EXPECT_DOUBLE_EQ(bottle->x(), 600) << "carried on the pointer";
    EXPECT_FALSE(level->canPick) << "picks stay refused between the drops";
    pressOn("hitH1Lotion");
    EXPECT_EQ(level->shmpCount, 1) << "a spot takes one drop";
    // The first press was stopped by the spot's input being off. Switching it on by hand gets past
    // that, so the second press tests the other guard, the lotion's own state. The input is turned
    // off again to leave the scene as the level had it.
    level->setInput("hitH1Lotion", true, false);
    pressOn("hitH1Lotion");
    EXPECT_EQ(level->shmpCount, 1) << "not even when it takes presses: its lotion is no longer ready";
    level->setInput("hitH1Lotion", false, false);
    EXPECT_TRUE(level->carrying("bodyLotion"));

    pressOn("hitH2Lotion");
    EXPECT_EQ(level->shmpCount, 2);
    ASSERT_TRUE(until([&] { return request(kPool) == "wantHandRub"; }, 100)) << request(kPool);
    // The count starts over for the next set. Without that, the first drop of Layla's set would be
    // taken for a third one.
    EXPECT_EQ(level->shmpCount, 0);
    // Marks Pimsy's body lotion as done. Layla's set uses the same bottle, and this flag tells the
    // two apart; the parameterised test sets it to true for set 1.
    EXPECT_TRUE(level->isFirstShampoo);
    EXPECT_TRUE(level->canPick);
    EXPECT_TRUE(level->object("bodyLotionMc")->visible());
    for (const char* lotion : {"condActH1", "condActH2"}) {
        EXPECT_EQ(label(lotion), "liq") << lotion;
        EXPECT_EQ(frame(std::string(lotion) + ".mc"), 1) << lotion;
    }
    // The spots were switched off by their drops. They take input again now because the rub uses
    // the same areas.
    for (const char* spot : {"hitH1Lotion", "hitH2Lotion"})
        EXPECT_TRUE(level->object(spot)->mouseEnabled()) << spot;
    tick(40);
    EXPECT_EQ(level->dragObject, "") << "the bottle stays on the shelf after the last drop";
    EXPECT_EQ(frame("condActH1.mc"), 1) << "the lotion rests until it is rubbed";
    EXPECT_EQ(level->gameScore, 200);
}

// Walks the rub through its conditions: request posted but bubble closed, bubble open with
// something in the hand, then free. It ends with the exact move that completes the set.
TEST_F(Level3Lotions, RubbingWaitsForTheLiveBubbleAndStopsWhileSomethingIsCarried) {
    pimsyWantsBodyLotion();
    ASSERT_TRUE(liveOn(kPool, "wantBabyBodyLotion"));
    pressOn("hitBodyLotion");
    pressOn("hitH1Lotion");
    ASSERT_TRUE(until([&] { return level->carrying("bodyLotion"); }, 100));
    pressOn("hitH2Lotion");
    ASSERT_TRUE(until([&] { return request(kPool) == "wantHandRub"; }, 100));
    // The next check needs the gap between posting and opening, so the test stops here if the
    // bubble is already open.
    ASSERT_FALSE(level->live(kPool));

    rub("hitH1Lotion", 4, false);
    EXPECT_EQ(frame("condActH1.mc"), 1) << "the spots take input, but the bubble is not open yet";
    ASSERT_TRUE(liveOn(kPool, "wantHandRub"));
    EXPECT_TRUE(level->tracks[kPool].isWaiting) << "the rub starts no waiting";

    pressOn("pimsyCap");
    ASSERT_TRUE(level->carrying("pimsyCap"));
    rub("hitH1Lotion", 4, false);
    EXPECT_EQ(frame("condActH1.mc"), 1) << "no rubbing while the cap is carried";
    // A press away from any target sends the cap back. dragObject empties when the glide ends, not
    // at the press, so the rub has to wait for it.
    pressAt(120, 150);
    ASSERT_TRUE(until([&] { return level->dragObject.empty(); }, 30)) << "the cap never glided back";

    // Two frames a move, with the button up or held down.
    rub("hitH1Lotion", 1, false);
    EXPECT_EQ(frame("condActH1.mc"), 3);
    // From 3 to 5 is the one move's two frames; the press and release at the centre add nothing.
    rub("hitH1Lotion", 1, true);
    EXPECT_EQ(frame("condActH1.mc"), 5);
    rub("hitH2Lotion", 1, true);
    EXPECT_EQ(frame("condActH2.mc"), 3) << "each spot has its own rub";
    EXPECT_EQ(frame("condActH1.mc"), 5);

    // A spot rubbed past its end stays there; the set waits for the other spot.
    rub("hitH1Lotion", movesToEnd("condActH1") + 4, false);
    EXPECT_EQ(label("condActH1.mc"), "end");
    EXPECT_EQ(frame("condActH1.mc"), level->clip("condActH1.mc")->totalFrames());
    EXPECT_EQ(request(kPool), "wantHandRub");
    // One move was already made on this spot, hence the minus one. With an end on frame 40, for
    // example, 20 moves are needed in all: 1 is done, toGo is 19, the next line makes 18 and
    // leaves frame 39, and one last move finishes.
    const int toGo = movesToEnd("condActH2") - 1;
    rub("hitH2Lotion", toGo - 1, true);
    EXPECT_EQ(request(kPool), "wantHandRub") << "one move short";
    EXPECT_EQ(level->gameScore, 200);

    // No tick is called between this move and the checks, so the answer, the score and Layla's
    // next request all have to come from the pointer move itself.
    rub("hitH2Lotion", 1, false);
    EXPECT_EQ(request(kPool), "") << "done on the very move that finishes it";
    EXPECT_EQ(level->gameScore, 300);
    EXPECT_EQ(frame("bubble"), 1);
    for (const char* spot : {"hitH1Lotion", "hitH2Lotion"})
        EXPECT_FALSE(level->object(spot)->mouseEnabled()) << spot;
    EXPECT_EQ(label("baby1"), "normal1");
    EXPECT_EQ(request(kFriends), "wantLaylaBodyLotion");
    EXPECT_EQ(level->tracks[kFriends].current, "layla1");

    // Both spots are already at their end, which is the condition that completed the set. Rubbing
    // on must not meet it a second time.
    rub("hitH2Lotion", 6, false);
    rub("hitH1Lotion", 6, true);
    EXPECT_EQ(level->gameScore, 300) << "a set completes once";
    EXPECT_EQ(label("condActH1"), "liq") << "the lotion stays on the skin";
}

// Each application from its own start: the bottle, its drops, the rub and what comes next.
struct Application {
    // Index into Step3::rubSets(), which supplies the spots and the name of the rub request.
    std::size_t set;
    int track;
    const char* request;
    const char* place;
    // The area to press is a different object from the bottle clip, which is hidden while carried,
    // and from the item name, which is what carrying() is asked for.
    const char* hitArea;
    const char* bottle;
    const char* item;
    // One hundred for each drop and one hundred for the rub: two spots give 300, three give 400.
    int points;
    int nextTrack;
    const char* next;
    const char* placeAfter;  // the child's label once rubbed
};
// Sets 0 and 2 are Pimsy's on the pool track, 1 and 3 Layla's on the friends track. Only the first
// row hands the story over to the other track; the rest go on where they are.
const Application kApplications[] = {
    {0, kPool, "wantBabyBodyLotion", "baby1", "hitBodyLotion", "bodyLotionMc", "bodyLotion", 300, kFriends,
     "wantLaylaBodyLotion", "normal1"},
    {1, kFriends, "wantLaylaBodyLotion", "layla1", "hitBodyLotion", "bodyLotionMc", "bodyLotion", 300, kFriends,
     "wantLiamChair", "ExpNormalLD"},
    {2, kPool, "wantHairSerum", "baby1", "hitHairLotion", "hairLotionMc", "hairLotion", 400, kPool, "wantPimsyCap",
     "normal1"},
    {3, kFriends, "wantHairSerumLayla", "layla1", "hitHairLotion", "hairLotionMc", "hairLotion", 400, kFriends,
     "wantLaylaCap", "ExpNormalLD"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Application. Failures then show the request instead of the raw bytes of the struct.
void PrintTo(const Application& a, std::ostream* os) { *os << a.request; }

class Level3LotionSets : public Level3Lotions, public ::testing::WithParamInterface<Application> {};

TEST_P(Level3LotionSets, ScoreEachDropAndTheRubAndLeadOn) {
    const Application& a = GetParam();
    afterLaylaIsBack();
    // Layla's applications come after Pimsy's of the same lotion.
    level->isFirstShampoo = a.set == 1;
    // The hair lotion has its own flag with the same role: false leads to Pimsy's set 2, true to
    // Layla's set 3.
    level->isFirstHiarShampoo = a.set == 3;
    // afterLaylaIsBack leaves the friends track with no current figure and no bubble position, so
    // both are set before the request is posted.
    if (a.track == kFriends) {
        level->setCurrent(kFriends, a.place);
        level->placeBubble(kFriends, 434, 312, -1, 1);
        level->post(kFriends, a.request);
    } else {
        level->post(kPool, a.request);
    }
    ASSERT_TRUE(liveOn(a.track, a.request));
    pressOn(a.hitArea);
    ASSERT_TRUE(level->carrying(a.item));
    EXPECT_EQ(label(a.place), "normalPose");
    EXPECT_FALSE(level->object(a.bottle)->visible());

    const auto& spots = Step3::rubSets()[a.set].spots;
    int drops = 0;
    // The wait comes before every press. On the first pass it is met at once, since the bottle was
    // just taken; later it covers the drop animation and the bottle's return.
    for (const auto& [hit, lotion] : spots) {
        ASSERT_TRUE(until([&] { return level->carrying(a.item); }, 100)) << "no bottle for " << hit;
        pressOn(hit);
        ++drops;
        EXPECT_EQ(level->shmpCount, drops) << hit;
        EXPECT_EQ(level->gameScore, 100 * drops) << hit;
    }
    const std::string rubRequest = Step3::rubSets()[a.set].rubRequest;
    ASSERT_TRUE(liveOn(a.track, rubRequest)) << request(a.track);
    EXPECT_EQ(level->dragObject, "");
    EXPECT_TRUE(level->object(a.bottle)->visible());
    EXPECT_EQ(label(a.place), "normalPose") << "posed until rubbed";

    // The assignment inside the call flips the flag first, so the spots are rubbed in turn with
    // the button held, up, held. A set must complete with either kind of move.
    bool held = false;
    for (const auto& [hit, lotion] : spots) {
        ASSERT_EQ(request(a.track), rubRequest) << "done before " << hit << " was rubbed";
        rub(hit, movesToEnd(lotion), held = !held);
    }
    EXPECT_EQ(level->gameScore, a.points);
    // When the next request comes on the same track it has already replaced the rub; otherwise
    // this track falls silent and the other one asks.
    EXPECT_EQ(request(a.track), a.track == a.nextTrack ? a.next : "");
    EXPECT_EQ(request(a.nextTrack), a.next);
    EXPECT_EQ(label(a.place), a.placeAfter);
    EXPECT_EQ(level->shmpCount, 0);
}

// The request becomes part of the test name, so the rows need distinct requests made of letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(, Level3LotionSets, ::testing::ValuesIn(kApplications),
                         [](const ::testing::TestParamInfo<Application>& i) { return std::string(i.param.request); });

// Steps 17 to 26 in story order: what is pressed first ("" none) and what next; a lotion row
// names its set instead, a thought row presses nothing.
struct Row {
    int track;
    const char* request;
    // Expected label of the hint hand while the request is live, and further down while the item
    // is carried; "blank" means no hint is shown.
    const char* liveHint;
    const char* pick;
    const char* carriedHint;
    const char* drop;
    // Zero is a real set, so -1 marks a row without lotion.
    int lotionSet = -1;
};
// A lotion row covers two requests, the lotion and the rub that follows, which is why no rub
// appears as a row. The thought row is waited for but adds no points.
const Row kSteps[] = {
    {kPool, "wantBabyBodyLotion", "blank", "hitBodyLotion", "blank", "", 0},
    {kFriends, "wantLaylaBodyLotion", "blank", "hitBodyLotion", "blank", "", 1},
    {kFriends, "wantLiamChair", "liam2ArwLbl", "liam2", "liam1DropLbl", "chairHit"},
    {kFriends, "wantLiamJuice", "juiceLbl", "juice", "blank", "liam1"},
    {kFriends, "wantSeeOthers", "blank", "layla1", "droplayla2Lbl", "hitlayla2Place"},
    {kFriends, "wantLaylaBall", "blank", "ball", "blank", "layla2"},
    {kPool, "wantHairSerum", "blank", "hitHairLotion", "blank", "", 2},
    {kPool, "wantPimsyCap", "blank", "pimsyCap", "blank", "baby1"},
    {kFriends, "wantPimsyCapAkitoThink", "blank", "", "", ""},
    {kFriends, "wantPimsyCapAkito", "blank", "akito", "pimsyimsyAkitoLbl", "hitNearPimsyPlace"},
    {kPool, "wantAkitoCap", "akitocapLbl", "hitAkitoCapPlace", "blank", "baby1"},
};

// The level runs freely between the rows; each one is played as soon as its request goes live. The
// score is added up alongside, so a missed or doubled answer stops the test at the row where it
// happened.
TEST_F(Level3Lotions, StepsSeventeenToTwentySixPlayThroughToAkitosWayBackToThePool) {
    pimsyWantsBodyLotion();
    int score = 0;
    for (const Row& s : kSteps) {
        ASSERT_TRUE(liveOn(s.track, s.request, 1500)) << "never live: " << s.request << " (now " << requests() << ")";
        // The asker's cloud stands inside the stage, below the top bar, clear of what is pressed.
        const runtime::Rect cloud = level->object(level->table().tracks[s.track].bubble)->getBounds(nullptr);
        // The limits are those of an 800 by 480 stage whose top 70 belong to the bar.
        EXPECT_GE(cloud.x, 0) << s.request;
        EXPECT_GT(cloud.y, 70) << s.request;
        EXPECT_LE(cloud.x + cloud.width, 800) << s.request;
        EXPECT_LE(cloud.y + cloud.height, 480) << s.request;
        std::vector<std::string> pressed = {s.pick, s.drop};
        if (s.lotionSet >= 0)
            for (const auto& spot : Step3::rubSets()[static_cast<std::size_t>(s.lotionSet)].spots)
                pressed.push_back(spot.first);
        for (const std::string& p : pressed) {
            if (p.empty()) continue;
            EXPECT_FALSE(cloud.contains(centre(p))) << s.request << "'s cloud covers " << p;
        }
        EXPECT_EQ(label("hand1"), s.liveHint) << s.request;
        // An empty string has its terminator first, so this skips the thought row after its cloud
        // and hint were checked.
        if (!*s.pick) continue;

        ASSERT_NO_FATAL_FAILURE(pressOn(s.pick));
        ASSERT_NE(level->dragObject, "") << "no pick for " << s.request;
        EXPECT_EQ(label("hand1"), s.carriedHint) << s.request;
        if (s.lotionSet >= 0) {
            const auto set = static_cast<std::size_t>(s.lotionSet);
            // The row does not name the bottle, so the name is read from the carried clip. It has
            // to be read now, because the clip leaves the hand at each drop.
            const std::string item = level->labelOf("dragMc");
            for (const auto& spot : Step3::rubSets()[set].spots) {
                ASSERT_TRUE(until([&] { return level->carrying(item); }, 100)) << s.request;
                pressOn(spot.first);
            }
            ASSERT_TRUE(liveOn(s.track, Step3::rubSets()[set].rubRequest)) << requests();
            for (const auto& spot : Step3::rubSets()[set].spots) rub(spot.first, movesToEnd(spot.second), false);
            // Drops plus the rub: set 0 has two spots and gives 300.
            score += 100 * static_cast<int>(Step3::rubSets()[set].spots.size() + 1);
        } else {
            ASSERT_NO_FATAL_FAILURE(pressOn(s.drop));
            score += 100;
        }
        ASSERT_EQ(level->gameScore, score) << "not answered: " << s.request;
        ASSERT_EQ(level->dragObject, "") << "still carried after " << s.request;
        tick();
    }
    // Two body lotions at 300, one hair lotion at 400 and seven single answers at 100.
    EXPECT_EQ(level->gameScore, 1700);
    EXPECT_EQ(label("baby1"), "laughCap");
    EXPECT_EQ(label("akito1"), "laughCap");
    EXPECT_TRUE(level->isHappy);

    // The laugh has to end by itself first: the happy state is cleared and both figures change
    // back before Akito asks for his place.
    ASSERT_TRUE(liveOn(kFriends, "wantAkitoPoolPlace", 100)) << requests();
    EXPECT_EQ(label("baby1"), "ExpNormalCap");
    EXPECT_EQ(label("akito1"), "normal");
    EXPECT_EQ(level->tracks[kFriends].current, "akito1");
    EXPECT_TRUE(level->object("akito1")->mouseEnabled());
    EXPECT_FALSE(level->isHappy);
    EXPECT_FALSE(sounding(SC::SOUND_LAUGH));
    EXPECT_EQ(plays(SC::SOUND_AKITOLAUGH), 1);
    const runtime::Rect cloud = level->object("bubble1")->getBounds(nullptr);
    EXPECT_GT(cloud.y, 70);
    EXPECT_GE(cloud.x, 0);
    EXPECT_FALSE(cloud.contains(centre("akito1")));
    EXPECT_FALSE(cloud.contains(centre("hitPoolPlace")));
}

// Akito's cap episode between his arrival next to Pimsy and her request to get it back.
TEST_F(Level3Lotions, AkitoTakesTheCapSaysSorryAndTeasesUntilPimsyAsksForIt) {
    afterLaylaIsBack();
    level->show("baby1", "ExpNormalCap");
    level->setCurrent(kFriends, "akito");
    level->show("akito", "normal");
    level->setInput("akito", true, false);
    level->placeBubble(kFriends, 608, 228, -1, 1);
    level->post(kFriends, "wantPimsyCapAkito");
    ASSERT_TRUE(liveOn(kFriends, "wantPimsyCapAkito"));
    pressOn("akito");
    // A figure is carried as a clip of its own, here Dakito, whereas an item is shown in dragMc.
    ASSERT_EQ(level->dragObject, "Dakito");
    pressOn("hitNearPimsyPlace");
    ASSERT_EQ(level->gameScore, 100);
    EXPECT_EQ(label("akito1"), "takeCap");
    EXPECT_EQ(label("baby1"), "blank");

    ASSERT_TRUE(until([&] { return label("akito1") == "capSorry"; }, 200));
    EXPECT_EQ(label("baby1"), "sobbing1");
    EXPECT_EQ(plays(SC::SOUND_SOB), 1);
    ASSERT_TRUE(until([&] { return label("akito1") == "missCapGive"; }, 200));
    EXPECT_EQ(label("baby1"), "cathCap");
    // The sob must be stopped along with the label, or it would play on under the next scene.
    EXPECT_FALSE(sounding(SC::SOUND_SOB));
    ASSERT_TRUE(liveOn(kPool, "wantAkitoCap", 400)) << requests();
    EXPECT_EQ(label("akito1"), "normalWithMask");
    EXPECT_EQ(plays(SC::SOUND_TENSED), 1);
    // She waits from "tense1" on.
    tick(61);
    EXPECT_EQ(label("baby1"), "sobbing1");
}

}  // namespace
}  // namespace leveltest
