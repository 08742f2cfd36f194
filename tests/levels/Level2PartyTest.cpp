// Level 2 on the shipped assets from the parcel to the level-up panel: the three parcel games,
// Layla's song and the bus jolt, Akito's funny faces and Pimsy's dance; then the whole level.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "levels/level2/Step2.h"
#include "ShippedLevel.h"

namespace leveltest {
namespace {

using levels::kFriend;
using levels::kPimsy;
using levels::kTeacher;

// How the player answers a request: its track, what is pressed first ("" none), what next.
struct Press {
    int track;
    const char* pick;
    const char* drop;
};
const std::map<std::string, Press> kParty = {
    {"wantParcel", {kPimsy, "hitParcelPlace", "baby"}},
    {"wantMusic", {kTeacher, "", "mam"}},
    {"wantLaylaAction", {kTeacher, "", "mam"}},
    {"wantLaylaStage", {kFriend, "layla1", "hitStagePlace"}},
    {"laylaBackToSit2", {kFriend, "layla2", "hitBaby1Place"}},
    {"laylaWantParcel", {kFriend, "parcelChairMc", "layla1"}},
    {"wantAkitoAction", {kTeacher, "", "mam"}},
    {"pickMeFrmChair", {kFriend, "akito1", "hitStagePlace"}},
    {"akitoBackToSit", {kFriend, "akito2", "hitAkito1Place"}},
    {"akitoWantParcel", {kFriend, "parcelChairMc", "akito1"}},
    {"wantPimsyAction", {kTeacher, "", "mam"}},
    {"babyPickForStage", {kPimsy, "baby", "hitStagePlace"}},
};
const std::vector<std::string> kPartyOrder = {
    "wantParcel",      "wantMusic",       "wantLaylaAction", "wantLaylaStage", "laylaBackToSit2",  "laylaWantParcel",
    "wantAkitoAction", "pickMeFrmChair",  "akitoBackToSit",  "akitoWantParcel", "wantPimsyAction", "babyPickForStage"};
// The ride before it, the drinks in whatever order they are drawn.
const std::map<std::string, Press> kRide = {
    {"wantwaterBottle", {kPimsy, "pimsyBottle", "baby"}},
    {"wantTikTak", {kPimsy, "tikTak", "baby"}},
    {"wantCraftBook", {kTeacher, "craftBook", "mam"}},
    {"wantLaylaPlace", {kPimsy, "baby", "hitBaby1Place"}},
    {"wantPenClick", {kPimsy, "", "baby1"}},
    {"wantPimsyPaper1", {kPimsy, "", "baby1"}},
    {"wantLaylaPaper1", {kFriend, "", "layla"}},
    {"wantPimsyPaper2", {kPimsy, "", "baby1"}},
    {"wantLaylaPaper2", {kFriend, "", "layla"}},
    {"wantPimsyPaper3", {kPimsy, "", "baby1"}},
    {"backToSit", {kPimsy, "baby1", "hitBabyPlace"}},
    {"laylaBackToSit", {kFriend, "layla", "hitBaby1Place"}},
    {"wantBiscutBox", {kTeacher, "hitChipsbox", "mam1"}},
    {"wantChips1", {kTeacher, "hitChipsWrap", "akito"}},
    {"wantChips2", {kTeacher, "hitChipsWrap", "liam"}},
    {"wantLalylaWater", {kFriend, "hitLalyLaBott", "layla1"}},
    {"wantLiamWater", {kFriend, "hitLiamBott", "liam"}},
    {"wantAndrewWater", {kFriend, "hitAndyBott", "andrew"}},
    {"wantVinaWater", {kFriend, "hitVinaBott", "vina"}},
    {"wantPimsyWater", {kPimsy, "pimsyBottle", "baby"}},
    {"wantAkitoWater", {kFriend, "hitAkitoLaBott", "akito"}},
    {"wantAiroplane", {kFriend, "hitPlanePlace", "akito"}},
    {"clickMeFrPlane", {kPimsy, "", "baby"}},
    {"wantPimsyHair", {kFriend, "", "baby"}},
    {"pickMeFroPimsy", {kTeacher, "mam", "hitMam2Place"}},
};

// The catch clips of the circle, by the place clip that catches.
const std::map<std::string, std::string> kCatchLabels = {
    {"baby", "catchParcelBaby"},
    {"layla1", "catchParcelLayla"},
    {"akito1", "parcelCatchAkito"},
    {"liam1", "catchParcelLiam"},
};

class Level2Party : public ShippedLevel<levels::Step2> {
protected:
    Level2Party() : ShippedLevel("Step2") {}

    void beforeLevel() override {
        sound = shell::MainClass::soundController;
        sound->playMusic(SC::MUSIC_INGAME2);  // the level's own music, as the host starts it
    }

    // The scene as the ride leaves it when the teacher has sat down after the okay.
    void startAtTheParcel() {
        levels::Step2& l = *level;
        l.canShow = false;  // no first request: the story starts at the parcel
        for (const char* gone : {"baby1", "layla", "akito", "liam", "mam1", "mam2"}) {
            l.show(gone, "blank");
            l.setInput(gone, false, false);
        }
        l.show("layla1", "normal");
        l.setInput("layla1", true, false);
        l.show("akito1", "normal");
        l.show("liam1", "normal");
        l.show("andrew", "lookAtMiddle");
        l.show("vina", "lookAtMiddle");
        l.showFrame("tikTak", 2);
        l.setInput("tikTak", false, false);
        l.setInput("craftBook", false, false);
        for (const char* used : {"plane", "chips1", "chips2", "chpisBx1", "chpisBx2"}) l.setVisible(used, false);
        l.setVisible("flightOut", true);
        l.firstFront = false;
        l.setCurrent(kPimsy, "baby");
        l.setCurrent(kFriend, "liam");
        l.show("mam", "normal");
        l.setCurrent(kTeacher, "mam");
        l.setInput("mam", true, false);
        l.placeBubble(kPimsy, 388, 322, 1, 1);
        l.placeBubble(kFriend, 440, 232, -1, 1);
        l.placeBubble(kTeacher, 614, 292, -1, 1);
        l.post(kPimsy, "wantParcel");
    }

    void afterTick() override {
        ++ticks;
        observe();
    }

    // What the story shows, tick by tick: catches as they end, the teacher starting to switch
    // the radio, the music changes.
    void observe() {
        for (const auto& [place, catching] : kCatchLabels) {
            const std::string label = level->labelOf(place);
            if (last[place] == catching && label != catching) events += place + " ";
            last[place] = label;
        }
        const std::string mam = level->labelOf("mam");
        if (mam == "redioOn" && last["mam"] != "redioOn") events += "| ";
        last["mam"] = mam;
        const int now = sound->currentMusicIndex();
        if (music.empty() ? now != SC::MUSIC_INGAME2 : now != music.back()) {
            music.push_back(now);
            musicAt.push_back(ticks);
        }
        if (level->showing("layla1", "catchParcelLayla") && firstCatchAt < 0) firstCatchAt = ticks;
        for (int t : {kPimsy, kFriend, kTeacher}) {
            const std::string& request = level->tracks[t].request;
            if (request.empty() || postedAt.count(request)) continue;
            postedAt[request] = ticks;
            for (const char* keeper : {"layla1", "akito1", "baby"})
                if (level->labelOf(keeper) == "normalParcel" && request.find("Action") != std::string::npos)
                    heldAtAct[request] = std::string(keeper) + " normalParcel";
        }
    }

    [[nodiscard]] bool reaches(const runtime::DisplayObject* o, double x, double y) const {
        for (const runtime::DisplayObject* t = player->targetAt({x, y}); t; t = t->parent())
            if (t == o) return true;
        return false;
    }
    // Presses inside an instance of the scene, where a press reaches it and, with `cloud`,
    // where that bubble's drawing does not hide it.
    void pressOn(const std::string& path, const runtime::DisplayObject* cloud = nullptr) {
        const runtime::DisplayObject* o = level->object(path);
        ASSERT_NE(o, nullptr) << path;
        const auto ok = [&](double x, double y) {
            return reaches(o, x, y) && !(cloud && cloud->hitTestPoint(x, y, true));
        };
        const runtime::Rect b = o->getBounds(nullptr);
        double x = b.x + b.width / 2, y = b.y + b.height / 2;
        bool found = ok(x, y);
        for (double py = b.y; py <= b.y + b.height && !found; py += 3)
            for (double px = b.x; px <= b.x + b.width && !found; px += 3)
                if (ok(px, py)) x = px, y = py, found = true;
        ASSERT_TRUE(found) << "no press reaches " << path << (cloud ? " outside the bubble" : "");
        player->pointerMove(x, y);
        player->pointerDown(x, y);
        player->pointerUp(x, y);
    }

    // Answers whatever request of `presses` goes live until the level-up panel stands.
    void playToThePanel(const std::map<std::string, Press>& presses) {
        for (;;) {
            const bool done = until(
                [&] {
                    if (level->clip("levelUp")->currentFrame() == 6) return true;
                    for (int t : {kPimsy, kFriend, kTeacher})
                        if (level->live(t) && presses.count(level->tracks[t].request)) return true;
                    return false;
                },
                4000);
            ASSERT_TRUE(done) << "stuck at tick " << ticks << " on " << requests();
            if (level->clip("levelUp")->currentFrame() == 6) return;
            ASSERT_NO_FATAL_FAILURE(answerLive(presses));
            tick();
        }
    }
    void answerLive(const std::map<std::string, Press>& presses) {
        for (int t : {kPimsy, kFriend, kTeacher}) {
            const std::string request = level->tracks[t].request;
            if (!level->live(t) || !presses.count(request)) continue;
            const Press& p = presses.at(request);
            ASSERT_EQ(p.track, t) << request;
            const runtime::DisplayObject* bubble = level->object(level->table().tracks[t].bubble);
            const runtime::Rect cloud = bubble->getBounds(nullptr);
            EXPECT_TRUE(cloud.x >= 0 && cloud.y > 70 && cloud.x + cloud.width <= 800 && cloud.y + cloud.height <= 480)
                << request << ": the bubble stands at " << cloud.x << ", " << cloud.y << " (" << cloud.width << " x "
                << cloud.height << ")";
            const int score = level->gameScore;
            if (*p.pick) {
                ASSERT_NO_FATAL_FAILURE(pressOn(p.pick, bubble));
                ASSERT_NE(level->dragObject, "") << "no pick for " << request;
            }
            ASSERT_NO_FATAL_FAILURE(pressOn(p.drop, *p.pick ? nullptr : bubble));
            ASSERT_EQ(level->gameScore, score + 100) << "not answered: " << request;
            ASSERT_EQ(level->dragObject, "") << "still carried after " << request;
            answered.push_back(request);
            answeredAt[request] = ticks;
            return;
        }
    }

    std::shared_ptr<SC> sound;

    int ticks = 0;
    std::map<std::string, std::string> last;
    std::string events;
    std::vector<int> music, musicAt;
    int firstCatchAt = -1;
    std::vector<std::string> answered;
    std::map<std::string, int> answeredAt, postedAt;
    std::map<std::string, std::string> heldAtAct;
};

TEST_F(Level2Party, ThreeParcelGamesSongJoltFacesAndDanceReachTheLevelUpPanel) {
    startAtTheParcel();
    ASSERT_NO_FATAL_FAILURE(playToThePanel(kParty));

    EXPECT_EQ(answered, kPartyOrder);
    // Game 1: radio on, Layla keeps after five catches, the radio going off at Pimsy's.
    // Game 2: Akito keeps after five, the radio off at Layla's. Game 3: Pimsy keeps after
    // six, the radio off at Liam's second. "|": the teacher reaches for the radio.
    EXPECT_EQ(events,
              "| layla1 akito1 liam1 baby | layla1 "
              "akito1 liam1 baby layla1 | akito1 "
              "liam1 baby layla1 akito1 liam1 | baby ");
    // Each keeper holds the parcel as the teacher is asked for that child's act.
    EXPECT_EQ(heldAtAct["wantLaylaAction"], "layla1 normalParcel");
    EXPECT_EQ(heldAtAct["wantAkitoAction"], "akito1 normalParcel");
    EXPECT_EQ(heldAtAct["wantPimsyAction"], "baby normalParcel");
    EXPECT_EQ(music, (std::vector<int>{SC::MUSIC_MUSICPLAYER1, SC::MUSIC_INGAME2, SC::MUSIC_MUSICPLAYER2,
                                       SC::MUSIC_INGAME2, SC::MUSIC_MUSICPLAYER3, SC::MUSIC_INGAME2}));
    ASSERT_FALSE(musicAt.empty());
    EXPECT_EQ(firstCatchAt - musicAt.front(), 20) << "Pimsy's first throw comes 20 ticks after the radio";
    // Laughing, then clapping: two happy pauses before Akito is to go back.
    EXPECT_EQ(postedAt["akitoBackToSit"] - answeredAt["pickMeFrmChair"], 40);

    EXPECT_EQ(level->gameScore, 1200);
    EXPECT_FALSE(level->canPick);
    EXPECT_TRUE(level->endFlag);
    EXPECT_TRUE(level->endGame);
    EXPECT_EQ(level->clip("gameBar")->currentFrame(), 100);
    EXPECT_TRUE(level->showing("baby2", "endLaugh"));
    EXPECT_TRUE(level->object("parcelChairMc")->visible()) << "the parcel stays on Pimsy's chair";
    EXPECT_EQ(level->clip("musicBox")->currentFrame(), 1);
    EXPECT_EQ(shell::MainClass::totalScore2, 1200 + level->bonusScore);
    EXPECT_EQ(level->bonusScore, 10 * level->levelTime);
}

// The jolt takes every press, the pause button's too, and is over on its second pass.
TEST_F(Level2Party, TheBusJoltRefusesEveryPressAndEndsOnItsSecondPass) {
    startAtTheParcel();
    for (const char* request : {"wantParcel", "wantMusic", "wantLaylaAction", "wantLaylaStage"}) {
        const int track = kParty.at(request).track;
        ASSERT_TRUE(until([&] { return level->live(track) && level->tracks[track].request == request; }, 3000))
            << "never live: " << request << " (" << requests() << ")";
        ASSERT_NO_FATAL_FAILURE(answerLive(kParty));
        tick();
    }
    ASSERT_TRUE(until([&] { return level->currentFrame() == 2; }, 1000)) << "no jolt";
    EXPECT_EQ(level->labelOf("layla2"), "blank");
    const int score = level->gameScore;
    bool firstPass = false;
    int joltTicks = 0;
    while (level->currentFrame() == 2 && joltTicks < 200) {
        for (const char* where : {"btnPause", "layla2", "mam", "parcelChairMc", "baby"}) {
            const runtime::Rect b = level->object(where)->getBounds(nullptr);
            const double x = b.x + b.width / 2, y = b.y + b.height / 2;
            player->pointerMove(x, y);
            player->pointerDown(x, y);
            player->pointerUp(x, y);
        }
        EXPECT_FALSE(shell::MainClass::Paused);
        EXPECT_EQ(level->dragObject, "");
        EXPECT_EQ(level->gameScore, score);
        if (level->jurkCount == 1) firstPass = true;
        tick();
        ++joltTicks;
    }
    EXPECT_EQ(level->currentFrame(), 1);
    EXPECT_TRUE(firstPass) << "the jolt ended on its first pass";
    EXPECT_EQ(level->jurkCount, 0);
    // The bus after the jolt: Layla frightened on the stage, asking to go back.
    EXPECT_EQ(level->tracks[kFriend].request, "laylaBackToSit2");
    EXPECT_EQ(level->tracks[kFriend].current, "layla2");
    EXPECT_TRUE(level->showing("layla2", "tense"));
    EXPECT_TRUE(level->showing("baby", "hold"));
    EXPECT_TRUE(level->showing("liam1", "sobbing"));
    for (const char* gone : {"plane", "chips1", "chips2", "parcelMc", "chpisBx1", "chpisBx2"})
        EXPECT_FALSE(level->object(gone)->visible()) << gone;
    EXPECT_TRUE(level->object("parcelChairMc")->visible());
    ASSERT_TRUE(until([&] { return level->live(kFriend); }, 100));
    pressOn("layla2");
    EXPECT_EQ(level->dragObject, "Dlayla") << "the bus takes presses again";
}

// Steps 1 to 39 as the player plays them, the drinks in the drawn order.
TEST_F(Level2Party, TheWholeLevelPlaysFromTheWaterToThePanelWith3700Points) {
    std::map<std::string, Press> all = kRide;
    all.insert(kParty.begin(), kParty.end());
    ASSERT_NO_FATAL_FAILURE(playToThePanel(all));
    EXPECT_EQ(answered.size(), 37u);
    EXPECT_EQ(level->gameScore, 3700);
    EXPECT_EQ(shell::MainClass::totalScore2, 3700 + level->bonusScore);
    EXPECT_FALSE(level->canPick);
    EXPECT_EQ(level->clip("gameBar")->currentFrame(), 100);
    EXPECT_EQ(music.size(), 6u);
}

}  // namespace
}  // namespace leveltest
