// Level 2's clip scripts on the shipped art: which pass of an animation acts, what it resets
// and stops, the effects and boards its frames move, and the clips that end themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "levels/level2/Step2.h"
#include "ShippedLevel.h"

namespace leveltest {
namespace {

using levels::Step2;
using runtime::MovieClip;
using SC = sound::SoundController;

class Level2Clips : public ShippedLevel<Step2> {
protected:
    Level2Clips() : ShippedLevel("Step2", false) {}

    // The scripted clip that `place` plays under `label`, built afresh.
    std::shared_ptr<MovieClip> playing(const std::string& place, const std::string& label, const std::string& cls) {
        MovieClip* p = level->clip(place);
        if (!p) return nullptr;
        if (p->currentLabel() == label) p->gotoAndStop(p->currentFrame() == 1 ? 2 : 1);
        level->show(place, label);
        return findClass(*p, cls);
    }
};

// A counting frame, reached pass after pass: the passes before the acting one only count;
// the acting one resets the counter and stops where it says.
struct Counting {
    const char* cls;
    const char* place;
    const char* label;
    int Step2::*counter;
    int frame;
    int acts;        // the pass that acts
    bool stops;
    bool fromStart;  // a pass that does not act plays again from frame 1
};
constexpr int Step2::*kLoop = &Step2::loopCnt;
const Counting kCounting[] = {
    {"Babystnd3_4drink_971", "baby", "drinkWater", kLoop, 9, 2, false, false},
    {"Babystnd3_4touchfinger_976", "baby1", "touchFinger", kLoop, 7, 2, false, false},
    {"Babystnd3_4penthink_980", "baby1", "thinkingGame", kLoop, 13, 1, true, false},
    {"Babystnd3_4thinkforoksayingok_1004", "baby", "okSayAll", &Step2::okCount, 11, 2, true, false},
    {"Babystnd3_4humm_1001", "baby", "humm", kLoop, 11, 1, false, false},
    {"Babystnd3_4thinkparcl_1003", "baby", "thinkganGumStyle", kLoop, 9, 2, true, false},
    {"Laylashaking_1013", "layla", "shaking", &Step2::loopLaylaCnt, 17, 1, false, false},
    {"Laylapenthink_1018", "layla", "thinkingPen", kLoop, 11, 1, true, false},
    {"Layladrink_774", "layla1", "drinkWater", &Step2::loopLaylaCnt, 11, 2, true, false},
    {"Japni_drink_894", "akito", "drinkWater", &Step2::loopAkitoCnt, 11, 2, true, false},
    {"Japni_think_895", "akito", "thinkFrAiroplane", &Step2::loopAkitoCnt, 11, 1, true, false},
    {"Mc_Liamdrink_919", "liam", "drinkWater", &Step2::loopLiamCnt, 11, 2, true, false},
    {"Mc_Liampullhair_920", "liam", "pullHair", &Step2::loopLiamCnt, 13, 4, false, true},
    {"Mc_Liamhide_921", "liam", "hide", &Step2::loopLiamCnt, 11, 2, true, false},
    {"Mc_Liamyeahh_917", "liam1", "hurrayLiam", &Step2::hurrayLiamCount, 7, 2, true, false},
    {"Mc_Andrewdrink_836", "andrew", "drinkWater", &Step2::loopAndrewCnt, 11, 2, true, false},
    {"vinadrink_849", "vina", "drinkWater", &Step2::loopVinaCnt, 11, 2, true, false},
    {"rumna_withchips_01_no_934", "mam2", "no", kLoop, 13, 1, true, false},
};

TEST_F(Level2Clips, CountingClipsActOnTheirPassAndResetAndStopAsTheySay) {
    for (const Counting& k : kCounting) {
        SCOPED_TRACE(k.cls);
        auto clip = playing(k.place, k.label, k.cls);
        ASSERT_NE(clip, nullptr) << k.place << " \"" << k.label << "\" plays no " << k.cls;
        const MovieClip* place = level->clip(k.place);
        for (int pass = 1; pass < k.acts; ++pass) {
            SCOPED_TRACE("pass " + std::to_string(pass));
            arrive(*clip, k.frame);
            EXPECT_EQ((*level).*k.counter, pass);
            EXPECT_TRUE(clip->isPlaying());
            EXPECT_EQ(clip->parent(), place);
            EXPECT_EQ(clip->currentFrame(), k.fromStart ? 1 : k.frame);
        }
        arrive(*clip, k.frame);
        EXPECT_EQ((*level).*k.counter, 0);
        EXPECT_EQ(clip->isPlaying(), !k.stops);
    }
}

// The dance and the song call on their first pass only, and play on while later passes count.
TEST_F(Level2Clips, TheDanceAndTheSongCallOnceAndPlayOn) {
    struct Once {
        const char* cls;
        const char* place;
        const char* label;
        int Step2::*counter;
        int frame;
        const char* called;       // the place clip that the callback moves
        const char* calledLabel;  // ... and where to
    };
    for (const Once& o : {Once{"Babydance_968", "baby2", "dancingAnim", kLoop, 14, "mam", "amageingPimsy"},
                          Once{"LaylaTwinkleTwinkle_952", "layla2", "twinkleSong", &Step2::loopLaylaCnt, 13, "baby",
                               "humm"}}) {
        SCOPED_TRACE(o.cls);
        auto clip = playing(o.place, o.label, o.cls);
        ASSERT_NE(clip, nullptr);
        for (int pass = 1; pass <= 3; ++pass) {
            SCOPED_TRACE("pass " + std::to_string(pass));
            level->show(o.called, "normal");
            arrive(*clip, o.frame);
            EXPECT_EQ((*level).*o.counter, pass);
            EXPECT_EQ(level->labelOf(o.called) == o.calledLabel, pass == 1);
            EXPECT_TRUE(clip->isPlaying());
            EXPECT_EQ(clip->parent(), level->clip(o.place));
        }
        (*level).*o.counter = 0;
    }
}

// The jolt plays its first six frames twice: on the tenth tick after the level shows its
// frame 2 it resets its count and calls, and the level's frame 1 removes it.
TEST_F(Level2Clips, TheJoltCountsItsFirstPassAndCallsOnItsSecond) {
    level->gotoAndStop(2);
    ASSERT_NE(findClass(*level, "Mc_jerkBus_1060"), nullptr);
    for (int tick = 1; tick <= 10; ++tick) {
        player->tick();
        assets.audio.advance(40);
        EXPECT_EQ(level->jurkCount, tick >= 5 && tick < 10 ? 1 : 0) << "tick " << tick;
        EXPECT_EQ(level->currentFrame(), tick < 10 ? 2 : 1) << "tick " << tick;
    }
    EXPECT_EQ(findClass(*level, "Mc_jerkBus_1060"), nullptr);
}

// The clips that end their own animation: the place clip goes on to its next label, and a
// drink puts its bottle back.
struct Ending {
    const char* cls;
    const char* place;
    const char* label;
    int frame;
    int passes;
    bool secondDrink;
    const char* bottle;  // "" none
    const char* next;
};
const Ending kEndings[] = {
    {"Layladrink_774", "layla1", "drinkWater", 11, 2, false, "laylaBottle", "normal"},
    {"Mc_Liamdrink_919", "liam", "drinkWater", 11, 2, false, "liamBottle", "normal"},
    {"Mc_Andrewdrink_836", "andrew", "drinkWater", 11, 2, false, "andrewBottle", "normal"},
    {"vinadrink_849", "vina", "drinkWater", 11, 2, false, "vinaBottle", "normal"},
    {"Babystnd3_4drink_971", "baby", "drinkWater", 9, 2, true, "pimsyBottle", "normal"},
    {"Babystnd3_4takeBiscuit_985", "baby", "takeBiscuit", 11, 1, false, "", "eatBiscuit"},
    {"Laylabiscutegive_1022", "layla1", "takeBiscuit", 11, 1, false, "", "eat"},
};

TEST_F(Level2Clips, ClipsThatEndThemselvesMoveTheirPlaceOnAndPutTheBottleBack) {
    for (const Ending& e : kEndings) {
        SCOPED_TRACE(e.cls);
        level->secTimeDrink = e.secondDrink;
        if (*e.bottle) level->setVisible(e.bottle, false);
        if (e.secondDrink) level->playEffects("drinkWater");
        auto clip = playing(e.place, e.label, e.cls);
        ASSERT_NE(clip, nullptr);
        for (int pass = 1; pass < e.passes; ++pass) {
            arrive(*clip, e.frame);
            EXPECT_EQ(level->labelOf(e.place), e.label) << "ends early";
        }
        arrive(*clip, e.frame);
        EXPECT_EQ(level->labelOf(e.place), e.next);
        EXPECT_EQ(clip->parent(), nullptr) << "the ended clip is gone";
        if (*e.bottle) {
            EXPECT_TRUE(level->object(e.bottle)->visible());
        }
        if (e.secondDrink) {
            EXPECT_FALSE(sounding(SC::SOUND_DRINKWATER));
        }
    }
}

// Effects played on a frame of each pass (and stopped on a later one where the clip does).
struct Effect {
    const char* cls;
    const char* place;
    const char* label;
    int playFrame;
    int stopFrame;  // 0 none
    int sound;
};
const Effect kEffects[] = {
    {"Babystnd3_4eatBiscuit_986", "baby", "eatBiscuit", 7, 17, SC::SOUND_EATING},
    {"Babystnd3_4D3_977", "baby1", "talkLookHere", 3, 18, SC::SOUND_TALK},
    {"Mc_Liamsoryy_922", "liam", "srySay", 3, 0, SC::SOUND_LIAMSORRY},
    {"rumna_withchips_01_no_934", "mam2", "no", 3, 0, SC::SOUND_TEACHERNO},
    {"rumna_sit_Redioon_869", "mam", "redioOn", 6, 0, SC::SOUND_MUSICONBTN},
    {"rumna_sit_Redioforreapeaterd_870", "mam", "redioOnForLoop", 6, 0, SC::SOUND_MUSICONBTN},
    {"Japni_Airplanethrow_214", "akito", "airplaneThrow", 4, 0, SC::SOUND_PLANESOUND},
};

TEST_F(Level2Clips, EffectFramesPlayOnEveryPassAndStopWhereTheySay) {
    for (const Effect& e : kEffects) {
        SCOPED_TRACE(e.cls);
        auto clip = playing(e.place, e.label, e.cls);
        ASSERT_NE(clip, nullptr);
        const int before = plays(e.sound);
        for (int pass = 1; pass <= 2; ++pass) {
            arrive(*clip, e.playFrame);
            EXPECT_EQ(plays(e.sound), before + pass);
            if (e.stopFrame) {
                arrive(*clip, e.stopFrame);
                EXPECT_FALSE(sounding(e.sound));
            }
        }
        level->stopSound(e.sound);
    }
    // Once the clock is out the effect names are silent.
    level->levelTime = 0;
    auto plane = playing("akito", "airplaneThrow", "Japni_Airplanethrow_214");
    const int before = plays(SC::SOUND_PLANESOUND);
    arrive(*plane, 4);
    EXPECT_EQ(plays(SC::SOUND_PLANESOUND), before);
}

// The boards of the game: a drawing frame moves the board by the pair of moves being drawn.
struct Board {
    const char* cls;
    const char* place;
    const char* label;
    int frame;
    int cross;          // 0 neither pair, 1 cross1, 2 cross2
    const char* board;  // from the level
    int shows;
};
const Board kBoards[] = {
    {"Babystnd3_413crossmark_981", "baby1", "drawfirstCross", 7, 1, "baby1.drawmc.innertikTacMc", 2},
    {"Babystnd3_413crossmark_981", "baby1", "drawfirstCross", 7, 2, "baby1.drawmc.innertikTacMc", 4},
    {"Babystnd3_413crossmark_981", "baby1", "drawfirstCross", 7, 0, "baby1.drawmc.innertikTacMc", 1},
    {"Babystnd3_413crossmarksad_982", "baby1", "drawLastCrossTense", 7, 0, "baby1.drawInTense.pad", 6},
    {"Laylazeromark_1019", "layla", "drawZeroMark", 8, 1, "baby1.normalWithPad.pad", 3},
    {"Laylazeromark_1019", "layla", "drawZeroMark", 8, 2, "baby1.normalWithPad.pad", 5},
};

TEST_F(Level2Clips, DrawingFramesMoveTheBoardOfThePairBeingDrawn) {
    for (const Board& b : kBoards) {
        SCOPED_TRACE(std::string(b.cls) + " cross " + std::to_string(b.cross));
        level->cross1 = b.cross == 1;
        level->cross2 = b.cross == 2;
        level->show("baby1", "lookingPaper");  // Pimsy looks on while Layla draws
        auto clip = playing(b.place, b.label, b.cls);
        ASSERT_NE(clip, nullptr);
        level->showFrame(b.board, 1);
        arrive(*clip, b.frame);
        ASSERT_NE(level->clip(b.board), nullptr);
        EXPECT_EQ(level->clip(b.board)->currentFrame(), b.shows);
    }
}

// Each bubble tells its own track when it stands open; the teacher's starts no waiting.
TEST_F(Level2Clips, EachBubbleMakesItsOwnTracksRequestLive) {
    struct Bubble {
        int track;
        const char* bubble;
        bool startsWaiting;
    };
    for (const Bubble b : {Bubble{levels::kPimsy, "bubble", true}, Bubble{levels::kFriend, "bubble1", true},
                           Bubble{levels::kTeacher, "bubble2", false}}) {
        SCOPED_TRACE(b.bubble);
        for (int t = 0; t < 3; ++t) level->post(t, "wantSomething");
        level->playFrom(b.bubble, 2);
        player->tick();
        EXPECT_EQ(level->labelOf(b.bubble), "canAct");
        EXPECT_FALSE(level->clip(b.bubble)->isPlaying());
        for (int t = 0; t < 3; ++t)
            EXPECT_EQ(level->tracks[static_cast<std::size_t>(t)].isWaiting, !(t == b.track && b.startsWaiting))
                << "track " << t;
        level->closeBubble(b.track);
    }
}

// The radio, the bottle and Pimsy carried with her pad rest, and a press on them reports
// the clip itself.
TEST_F(Level2Clips, RestingClipsTakeNoPressesOnTheirChildren) {
    level->showFrame("Dbaby", 2);
    auto carried = findClass(*level->clip("Dbaby"), "Babynormalffordragobject_1048");
    ASSERT_NE(carried, nullptr);
    EXPECT_FALSE(carried->isPlaying());
    EXPECT_FALSE(carried->mouseChildren());
    EXPECT_FALSE(level->clip("pimsyBottle")->mouseChildren());
    MovieClip* radio = level->clip("musicBox");
    for (int frame = 1; frame <= 2; ++frame) {
        radio->gotoAndStop(3 - frame);
        radio->setMouseChildren(true);
        radio->gotoAndPlay(frame);
        EXPECT_FALSE(radio->isPlaying()) << "frame " << frame;
        EXPECT_FALSE(radio->mouseChildren()) << "frame " << frame;
    }
}

// Shown anywhere but in the bus, the plane throw plays no sound and ends on its host's
// "happy look pmy".
TEST_F(Level2Clips, ThePlaneThrowOutsideTheBusSendsItsHostToItsHappyLook) {
    runtime::ClipDef host;
    host.className = "ThrowHost";
    host.totalFrames = 2;
    host.labels = {{"airplaneThrow", 1}, {"happy look pmy", 2}};
    runtime::Placement throwing;
    throwing.kind = runtime::Placement::Kind::Clip;
    throwing.className = "Japni_Airplanethrow_214";
    host.placements.push_back(throwing);
    assets.lib.addClip(host);
    // Under the level, but one clip deeper than a place clip.
    auto wrapper = std::make_shared<MovieClip>(*player);
    level->addChild(wrapper);
    auto shown = player->create("ThrowHost");
    shown->gotoAndStop(1);
    wrapper->addChild(shown);
    auto clip = findClass(*shown, "Japni_Airplanethrow_214");
    ASSERT_NE(clip, nullptr);
    const int before = plays(SC::SOUND_PLANESOUND);
    arrive(*clip, 4);
    EXPECT_EQ(plays(SC::SOUND_PLANESOUND), before);
    arrive(*clip, 15);
    EXPECT_EQ(shown->currentLabel(), "happy look pmy");
}

}  // namespace
}  // namespace leveltest
