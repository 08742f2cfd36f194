// Level 4's clip scripts on the shipped art: which pass of a looping animation acts and
// whether it stops, the ball game that counts only in the last ball request, the shot at
// Layla whose middle repeats, the shot targets, the effect and call frames, Andrew's twin
// that calls only in the water park, and the bubbles and boats that keep presses to
// themselves.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/level4/Step4.h"
#include "ShippedLevel.h"

namespace leveltest {
namespace {

using levels::Step4;
using runtime::MovieClip;
using SC = sound::SoundController;

// Every scripted class with the last frame its scripts use: the art must reach it, or the
// script is left out.
struct Scripted {
    const char* cls;
    int lastFrame;
};
const Scripted kScripted[] = {
    {"hint_animation_4_513", 3},
    {"hint_animation_forotherchar_516", 3},
    {"LIMENTRYcopy_415", 5},
    {"miacome_408", 5},
    {"jakecome_01_430", 6},
    {"jakecome_01forstep3dup_431", 6},
    {"pimsygononplace_479", 6},
    {"Mc_Andrewslideridecopy2_316", 19},
    {"Mc_AKITOslideridecopy3_329", 16},
    {"Mc_Andrewslideridecopy_313", 16},
    {"Babystnd3_4slideridecopy3_321", 16},
    {"Babystnd3_4slideridecopy2_463", 21},
    {"Babystnd3_4forstep4444444_478", 5},
    {"LaylanormalmaskGcopy5_491", 15},
    {"Laylanormalmaskstep4444444444_504", 17},
    {"Laylalipsingcopy4_490", 34},
    {"Babystnd3_4LDcopy3_462", 27},
    {"Japni_D1copy_386", 33},
    {"Babystnd3_4LDcopy2_461", 24},
    // Laylalipsingcopy5_502 (80) is not drawn: no label of the scene shows it.
    {"Babystnd3_4nlookshstergame_464", 11},
    {"Babystnd3_4ngunshoot_469", 18},
    {"Laylagunshoot_497", 22},
    {"Babystnd3_4gunthink_471", 10},
    {"Babystnd3_4ngunshootlayla_474", 18},
    {"Babystnd3_4ngunshootendActivity_470", 18},
    {"Laylagunshooteachothershoot_498", 6},
    {"L4HBollBar", 4},
    {"L4LBollBar", 4},
    {"Laylawtrthrow_493", 20},
    {"Babystnd3_4nwtrthrowcopy_477", 3},
    // Babystnd3_4nwtrthrow_476 (3) is not drawn: no label of the scene shows it.
    {"Mc_Liamthrowwtrpimsy_442", 3},
    {"Japni_throwwtr_387", 4},
    {"Laylawtrthrforotehanimation_495", 7},
    {"Laylawtrthrforotehanimationcopy_507", 24},
    {"Laylabollthrow_489", 30},
    {"Laylabollplay_503", 8},
    {"Mc_boatAKTO_358", 1},
    {"Mc_boatLIYAM_351", 1},
};

TEST(Level4Art, EveryScriptedClassIsCodedAndDrawnAsLongAsItsScripts) {
    ShippedAssets assets;
    ASSERT_TRUE(assets.problems.empty()) << assets.problems.front();
    for (const Scripted& s : kScripted) {
        SCOPED_TRACE(s.cls);
        EXPECT_NE(assets.lib.findFactory(s.cls), nullptr) << "no code class";
        const runtime::ClipDef* def = assets.lib.findClip(s.cls);
        ASSERT_NE(def, nullptr) << "not drawn";
        EXPECT_GE(def->totalFrames, s.lastFrame);
    }
    // The repeated middle of the shot at Layla starts before its counting frame.
    const runtime::ClipDef* shot = assets.lib.findClip("Babystnd3_4ngunshootlayla_474");
    ASSERT_NE(shot, nullptr);
    const auto middle = shot->frameOfLabel("middleStart");
    ASSERT_TRUE(middle.has_value()) << "no label \"middleStart\"";
    EXPECT_LT(*middle, 15);
}

class Level4Clips : public ShippedLevel<Step4> {
protected:
    Level4Clips() : ShippedLevel("Step4", false) {}

    // The scripted clip that `place` plays under `label`, built afresh.
    std::shared_ptr<MovieClip> playing(const std::string& place, const std::string& label, const std::string& cls) {
        MovieClip* p = level->clip(place);
        if (!p) return nullptr;
        if (p->currentLabel() == label) p->gotoAndStop(p->currentFrame() == 1 ? 2 : 1);
        level->show(place, label);
        return findClass(*p, cls);
    }
    // A clip of class `cls` held the way a place clip of the scene holds it (null when not drawn).
    std::shared_ptr<MovieClip> held(const std::string& cls) {
        if (!assets.lib.findClip(cls)) return nullptr;
        auto holder = std::make_shared<MovieClip>(*player);
        level->addChild(holder);
        auto clip = player->create(cls);
        holder->addChild(clip);
        return clip;
    }
};

// Where the scene shows each scripted clip.
struct Shown {
    const char* place;
    const char* label;
    const char* cls;
};
const Shown kShown[] = {
    {"liam2", "comeInpool", "LIMENTRYcopy_415"},
    {"mia2", "miaComeFrPool", "miacome_408"},
    {"andrew2", "andrewComePool", "jakecome_01_430"},
    {"baby2", "backToPlace", "pimsygononplace_479"},
    {"andrew1", "slideRideLiam", "Mc_Andrewslideridecopy2_316"},
    {"andrew1", "slideRideAkito", "Mc_AKITOslideridecopy3_329"},
    {"andrew1", "slideRide", "Mc_Andrewslideridecopy_313"},
    {"andrew1", "slideRidePimsy", "Babystnd3_4slideridecopy3_321"},
    {"baby", "slideRideFloor", "Babystnd3_4slideridecopy2_463"},
    {"baby", "flashingExtra", "Babystnd3_4forstep4444444_478"},
    {"layla", "slideRideFloorLayla", "LaylanormalmaskGcopy5_491"},
    {"layla", "flashingExtra", "Laylanormalmaskstep4444444444_504"},
    {"layla", "letsGoSlide", "Laylalipsingcopy4_490"},
    {"baby", "okLayla", "Babystnd3_4LDcopy3_462"},
    {"akito", "goInRainDance", "Japni_D1copy_386"},
    {"baby", "okAkito", "Babystnd3_4LDcopy2_461"},
    {"baby", "lookAtShooter", "Babystnd3_4nlookshstergame_464"},
    {"baby2", "shootBall", "Babystnd3_4ngunshoot_469"},
    {"layla2", "shootBallL", "Laylagunshoot_497"},
    {"baby2", "thinkGun", "Babystnd3_4gunthink_471"},
    {"baby2", "shootOnLyla", "Babystnd3_4ngunshootlayla_474"},
    {"baby", "shootEachOther", "Babystnd3_4ngunshootendActivity_470"},
    {"layla", "shootEachOther", "Laylagunshooteachothershoot_498"},
    {"layla", "waterOnPimsy", "Laylawtrthrow_493"},
    {"layla", "ballThrow", "Laylabollthrow_489"},
    {"layla", "ballPlayLayla", "Laylabollplay_503"},
};

TEST_F(Level4Clips, EachLabelShowsItsScriptedClipAndTheSceneHoldsItsScriptedInstances) {
    for (const Shown& s : kShown) {
        SCOPED_TRACE(std::string(s.place) + " \"" + s.label + "\"");
        EXPECT_NE(playing(s.place, s.label, s.cls), nullptr) << "shows no " << s.cls;
    }
    // Each water-play label shows one of the sound-only water throws.
    const std::vector<std::string> throws = {"Babystnd3_4nwtrthrowcopy_477",   "Babystnd3_4nwtrthrow_476",
                                             "Mc_Liamthrowwtrpimsy_442",       "Japni_throwwtr_387",
                                             "Laylawtrthrforotehanimation_495", "Laylawtrthrforotehanimationcopy_507"};
    for (const Shown& s : {Shown{"baby", "waterOnLiam", ""}, Shown{"layla", "playWithWater", ""},
                           Shown{"liam", "playWithWater", ""}, Shown{"akito", "playWithWater", ""},
                           Shown{"layla", "loopwtrboth", ""}}) {
        SCOPED_TRACE(std::string(s.place) + " \"" + s.label + "\"");
        bool found = false;
        for (const std::string& cls : throws) found = found || playing(s.place, s.label, cls) != nullptr;
        EXPECT_TRUE(found) << "shows no water throw";
    }
    for (const Shown& s : {Shown{"hBollBar", "", "L4HBollBar"}, Shown{"LBollBar", "", "L4LBollBar"},
                           Shown{"liam3", "", "Mc_boatAKTO_358"}, Shown{"akito3", "", "Mc_boatLIYAM_351"},
                           Shown{"bubble", "", "hint_animation_4_513"},
                           Shown{"bubble1", "", "hint_animation_forotherchar_516"}}) {
        const MovieClip* c = level->clip(s.place);
        ASSERT_NE(c, nullptr) << s.place;
        EXPECT_EQ(c->className(), s.cls) << s.place;
    }
}

// A counting frame, reached pass after pass on the shared counter: the passes before the
// acting one only count and play on; the acting one resets the counter, stops where it says
// so, and calls the level, whose callback sends the place clip on.
struct Counting {
    const char* cls;
    const char* place;
    const char* label;
    int frame;
    int acts;  // the pass that acts
    bool stops;
    const char* after;  // the place clip's label once the callback has run
};
const Counting kCounting[] = {
    {"Laylanormalmaskstep4444444444_504", "layla", "flashingExtra", 17, 3, false, "waterOnPimsy"},
    {"Babystnd3_4nlookshstergame_464", "baby", "lookAtShooter", 11, 3, true, "ExpNormalGog"},
    {"Babystnd3_4gunthink_471", "baby2", "thinkGun", 10, 2, true, "normalGun"},
    {"Babystnd3_4ngunshootendActivity_470", "baby", "shootEachOther", 18, 3, true, "ExpNormalGog"},
};

TEST_F(Level4Clips, CountingClipsActOnTheirPassAndResetAndStopAsTheySay) {
    for (const Counting& k : kCounting) {
        SCOPED_TRACE(k.cls);
        level->loopCnt = 0;
        auto clip = playing(k.place, k.label, k.cls);
        if (!clip) {
            ADD_FAILURE() << k.place << " \"" << k.label << "\" plays no " << k.cls;
            continue;
        }
        const MovieClip* place = level->clip(k.place);
        for (int pass = 1; pass < k.acts; ++pass) {
            SCOPED_TRACE("pass " + std::to_string(pass));
            arrive(*clip, k.frame);
            EXPECT_EQ(level->loopCnt, pass);
            EXPECT_TRUE(clip->isPlaying());
            EXPECT_EQ(clip->currentFrame(), k.frame);
            EXPECT_EQ(clip->parent(), place) << "called early";
        }
        arrive(*clip, k.frame);
        EXPECT_EQ(level->loopCnt, 0);
        EXPECT_EQ(clip->isPlaying(), !k.stops);
        EXPECT_EQ(label(k.place), k.after) << "the callback did not run";
    }
}

// In the first ball request Layla's throws never count; in the last one (`isBallPlay`) the
// fourth pass of frame 30 resets the counter and ends the game without stopping the clip.
TEST_F(Level4Clips, TheBallGameCountsOnlyInTheLastBallRequest) {
    for (const bool last : {false, true}) {
        SCOPED_TRACE(last ? "last ball request" : "first ball request");
        level->isBallPlay = last;
        level->loopCnt = 0;
        level->itemArray1.clear();  // no episode left to draw: the end of the game shows alone
        level->show("baby", "blank");
        auto clip = playing("layla", "ballThrow", "Laylabollthrow_489");
        ASSERT_NE(clip, nullptr);
        const int ball3 = plays(SC::SOUND_BALLTHROW3);
        const int ball4 = plays(SC::SOUND_BALLTHROW4);
        for (int pass = 1; pass <= 6; ++pass) {
            SCOPED_TRACE("pass " + std::to_string(pass));
            level->stopSound(SC::SOUND_BALLTHROW3);
            level->stopSound(SC::SOUND_BALLTHROW4);
            arrive(*clip, 7);
            arrive(*clip, 20);
            EXPECT_EQ(plays(SC::SOUND_BALLTHROW3), ball3 + pass);
            EXPECT_EQ(plays(SC::SOUND_BALLTHROW4), ball4 + pass);
            arrive(*clip, 30);
            EXPECT_TRUE(clip->isPlaying());
            if (!last) {
                EXPECT_EQ(level->loopCnt, 0);
                EXPECT_EQ(label("layla"), "ballThrow");
                continue;
            }
            if (pass < 4) {
                EXPECT_EQ(level->loopCnt, pass);
                EXPECT_EQ(label("layla"), "ballThrow") << "ends early";
                continue;
            }
            EXPECT_EQ(level->loopCnt, 0);
            EXPECT_EQ(label("layla"), "ExpNormalGog") << "the game did not end";
            EXPECT_EQ(label("baby"), "ExpNormalGog");
            break;
        }
        level->stopSound(SC::SOUND_BALLTHROW3);
        level->stopSound(SC::SOUND_BALLTHROW4);
    }
}

// The shot at Layla plays its middle again from "middleStart" until frame 15 has counted 3,
// then plays on with the counter back at 0, and calls the level on frame 18.
TEST_F(Level4Clips, TheShotAtLaylaRepeatsItsMiddleThreeTimes) {
    level->loopCnt = 0;
    auto clip = playing("baby2", "shootOnLyla", "Babystnd3_4ngunshootlayla_474");
    ASSERT_NE(clip, nullptr);
    ASSERT_TRUE(clip->hasLabel("middleStart"));
    const int middle = clip->frameOf("middleStart");
    for (int pass = 1; pass <= 2; ++pass) {
        arrive(*clip, 15);
        EXPECT_EQ(level->loopCnt, pass);
        EXPECT_EQ(clip->currentFrame(), middle) << "pass " << pass;
        EXPECT_TRUE(clip->isPlaying());
    }
    arrive(*clip, 15);
    EXPECT_EQ(level->loopCnt, 0);
    EXPECT_EQ(clip->currentFrame(), 15);
    EXPECT_TRUE(clip->isPlaying());
    EXPECT_EQ(label("baby2"), "shootOnLyla");
    arrive(*clip, 18);
    EXPECT_EQ(label("baby2"), "laughGun") << "the callback did not run";
}

// A target rests on frame 1 with its picture taking no presses; the shot's frame 10 starts
// it, it runs to frame 4 and stays there. The heroine's shot moves only her target.
TEST_F(Level4Clips, ShotsStartTheirOwnTargetWhichStaysHit) {
    struct Shot {
        const char* place;
        const char* label;
        const char* cls;
        int shotFrame;
        const char* target;
        const char* other;
    };
    for (const Shot& s : {Shot{"baby2", "shootBall", "Babystnd3_4ngunshoot_469", 8, "hBollBar", "LBollBar"},
                          Shot{"layla2", "shootBallL", "Laylagunshoot_497", 7, "LBollBar", "hBollBar"}}) {
        SCOPED_TRACE(s.cls);
        MovieClip* target = level->clip(s.target);
        MovieClip* other = level->clip(s.other);
        ASSERT_NE(target, nullptr);
        ASSERT_NE(other, nullptr);
        const int otherFrame = other->currentFrame();
        tick(3);
        EXPECT_EQ(target->currentFrame(), 1);
        EXPECT_FALSE(target->isPlaying());
        EXPECT_FALSE(target->mouseChildren());
        auto clip = playing(s.place, s.label, s.cls);
        ASSERT_NE(clip, nullptr);
        const int shots = plays(SC::SOUND_GUNSHOT);
        arrive(*clip, s.shotFrame);
        EXPECT_EQ(plays(SC::SOUND_GUNSHOT), shots + 1);
        level->stopSound(SC::SOUND_GUNSHOT);
        arrive(*clip, 10);
        clip->stop();
        EXPECT_TRUE(target->isPlaying());
        tick(3);
        EXPECT_EQ(target->currentFrame(), 4);
        EXPECT_FALSE(target->isPlaying());
        tick(10);
        EXPECT_EQ(target->currentFrame(), 4) << "stays hit";
        EXPECT_EQ(other->currentFrame(), otherFrame);
    }
}

// Effect frames play on every pass, through the level's effect names.
struct EffectFrame {
    const char* cls;
    int frame;
    int sound;
};
const EffectFrame kEffects[] = {
    {"Mc_Andrewslideridecopy2_316", 6, SC::SOUND_SLIDESLEEP},
    {"Mc_Andrewslideridecopy2_316", 14, SC::SOUND_SLIDESPLASH},
    {"Mc_AKITOslideridecopy3_329", 5, SC::SOUND_SLIDESLEEP},
    {"Mc_AKITOslideridecopy3_329", 13, SC::SOUND_SLIDESPLASH},
    {"Mc_Andrewslideridecopy_313", 4, SC::SOUND_SLIDESLEEP},
    {"Mc_Andrewslideridecopy_313", 12, SC::SOUND_SLIDESPLASH},
    {"Babystnd3_4slideridecopy3_321", 3, SC::SOUND_SLIDESLEEP},
    {"Babystnd3_4slideridecopy3_321", 12, SC::SOUND_SLIDESPLASH},
    {"Babystnd3_4slideridecopy2_463", 10, SC::SOUND_SLIDESPLASH},
    {"Babystnd3_4forstep4444444_478", 5, SC::SOUND_WATERSPLASH},
    {"LaylanormalmaskGcopy5_491", 8, SC::SOUND_SLIDESPLASH},
    {"Babystnd3_4LDcopy3_462", 3, SC::SOUND_OKSAY},
    {"Babystnd3_4LDcopy2_461", 3, SC::SOUND_OKSAY},
    {"Babystnd3_4ngunshoot_469", 8, SC::SOUND_GUNSHOT},
    {"Laylagunshoot_497", 7, SC::SOUND_GUNSHOT},
    {"Babystnd3_4ngunshootendActivity_470", 7, SC::SOUND_GUNSHOT},
    {"Laylagunshooteachothershoot_498", 6, SC::SOUND_GUNSHOT},
    {"Laylawtrthrow_493", 5, SC::SOUND_ONPIMSYFACE},
    {"Babystnd3_4nwtrthrowcopy_477", 3, SC::SOUND_LIAMFACEWATER},
    // Babystnd3_4nwtrthrow_476 is not drawn: no label of the scene shows it.
    {"Mc_Liamthrowwtrpimsy_442", 3, SC::SOUND_LIAMFACEWATER},
    {"Japni_throwwtr_387", 4, SC::SOUND_LIAMFACEWATER},
    {"Laylawtrthrforotehanimation_495", 7, SC::SOUND_ONPIMSYFACE},
    {"Laylawtrthrforotehanimationcopy_507", 5, SC::SOUND_ONPIMSYFACE},
    {"Laylawtrthrforotehanimationcopy_507", 24, SC::SOUND_ONPIMSYFACE},
    {"Laylabollplay_503", 8, SC::SOUND_BALLTHROW4},
};

TEST_F(Level4Clips, EffectFramesPlayOnEveryPass) {
    for (const EffectFrame& e : kEffects) {
        SCOPED_TRACE(std::string(e.cls) + " frame " + std::to_string(e.frame));
        auto clip = held(e.cls);
        if (!clip) {
            ADD_FAILURE() << "not drawn";
            continue;
        }
        const int before = plays(e.sound);
        for (int pass = 1; pass <= 2; ++pass) {
            level->stopSound(e.sound);  // a looped sound still playing would not start again
            arrive(*clip, e.frame);
            EXPECT_EQ(plays(e.sound), before + pass);
        }
        level->stopSound(e.sound);
        arrive(*clip, e.frame > 1 ? e.frame - 1 : e.frame + 1);
        EXPECT_EQ(plays(e.sound), before + 2) << "a frame next to it sounds too";
    }
    // Once the clock is out the effect names are silent.
    level->levelTime = 0;
    auto slide = held("Mc_Andrewslideridecopy_313");
    ASSERT_NE(slide, nullptr);
    const int before = plays(SC::SOUND_SLIDESPLASH);
    arrive(*slide, 12);
    EXPECT_EQ(plays(SC::SOUND_SLIDESPLASH), before);
}

// The calls that end an animation stop it only where they say so, and each is made.
TEST_F(Level4Clips, EndingCallsStopWhereTheySaySo) {
    struct Ending {
        const char* place;
        const char* label;
        const char* cls;
        int frame;
        bool stops;
        const char* after;  // the place clip's label once the callback has run
    };
    for (const Ending& e : {
             Ending{"liam2", "comeInpool", "LIMENTRYcopy_415", 5, true, "ExpNormalL1"},
             Ending{"mia2", "miaComeFrPool", "miacome_408", 5, true, "normal"},
             Ending{"andrew2", "andrewComePool", "jakecome_01_430", 6, true, "normal"},
             Ending{"baby2", "backToPlace", "pimsygononplace_479", 6, true, "blank"},
             Ending{"andrew1", "slideRideLiam", "Mc_Andrewslideridecopy2_316", 19, false, "ExpNormalSlideL"},
             Ending{"andrew1", "slideRideAkito", "Mc_AKITOslideridecopy3_329", 16, false, "ExpNormalSlideA"},
             Ending{"andrew1", "slideRide", "Mc_Andrewslideridecopy_313", 16, false, "normal"},
             Ending{"andrew1", "slideRidePimsy", "Babystnd3_4slideridecopy3_321", 16, false, "ExpNormalSlideH"},
             Ending{"baby", "slideRideFloor", "Babystnd3_4slideridecopy2_463", 21, true, "flashingExtra"},
             Ending{"layla", "slideRideFloorLayla", "LaylanormalmaskGcopy5_491", 15, true, "flashingExtra"},
             Ending{"layla", "letsGoSlide", "Laylalipsingcopy4_490", 34, false, "ExpNormalGog"},
             Ending{"baby", "okLayla", "Babystnd3_4LDcopy3_462", 27, false, "ExpNormalGog"},
             Ending{"akito", "goInRainDance", "Japni_D1copy_386", 33, false, "ExpNormalA1"},
             Ending{"baby", "okAkito", "Babystnd3_4LDcopy2_461", 24, false, "ExpNormalGog"},
             Ending{"baby2", "shootBall", "Babystnd3_4ngunshoot_469", 18, false, "normalGun"},
             Ending{"layla2", "shootBallL", "Laylagunshoot_497", 22, false, "normalGun"},
         }) {
        SCOPED_TRACE(e.cls);
        level->loopCnt = 0;
        auto clip = playing(e.place, e.label, e.cls);
        if (!clip) {
            ADD_FAILURE() << e.place << " \"" << e.label << "\" plays no " << e.cls;
            continue;
        }
        arrive(*clip, e.frame - 1);
        EXPECT_EQ(label(e.place), e.label) << "called early";
        arrive(*clip, e.frame);
        EXPECT_EQ(clip->isPlaying(), !e.stops);
        EXPECT_EQ(label(e.place), e.after) << "the callback did not run";
    }
}

// Layla's throw on the heroine turns her tense on frame 14 with a shock, and calls the level
// on frame 20.
TEST_F(Level4Clips, LaylasThrowShocksTheHeroineOnFrame14) {
    level->show("baby", "ExpNormalGog");
    auto clip = playing("layla", "waterOnPimsy", "Laylawtrthrow_493");
    ASSERT_NE(clip, nullptr);
    arrive(*clip, 13);
    EXPECT_EQ(label("baby"), "ExpNormalGog");
    const int shocks = plays(SC::SOUND_SHOCKBABY);
    arrive(*clip, 14);
    EXPECT_EQ(label("baby"), "ExpTenseGog");
    EXPECT_EQ(plays(SC::SOUND_SHOCKBABY), shocks + 1);
    arrive(*clip, 20);
    EXPECT_EQ(label("baby"), "blank") << "the callback did not run";
}

// Andrew's twin stops on frame 6 wherever it is, and calls the level only when its parent's
// parent is the level itself.
TEST_F(Level4Clips, AndrewsTwinCallsOnlyTwoUpFromTheLevel) {
    ASSERT_NE(assets.lib.findClip("jakecome_01forstep3dup_431"), nullptr) << "not drawn";
    for (const int depth : {2, 3}) {
        SCOPED_TRACE("depth " + std::to_string(depth));
        level->show("andrew2", "blank");
        std::shared_ptr<MovieClip> holder = std::make_shared<MovieClip>(*player);
        level->addChild(holder);
        for (int d = 2; d < depth; ++d) {
            auto inner = std::make_shared<MovieClip>(*player);
            holder->addChild(inner);
            holder = inner;
        }
        auto twin = player->create("jakecome_01forstep3dup_431");
        holder->addChild(twin);
        arrive(*twin, 5);
        EXPECT_EQ(label("andrew2"), "blank");
        arrive(*twin, 6);
        EXPECT_FALSE(twin->isPlaying());
        EXPECT_EQ(label("andrew2"), depth == 2 ? "normal" : "blank");
    }
    // Away from any level it only stops.
    auto alone = player->create("jakecome_01forstep3dup_431");
    auto holder = std::make_shared<MovieClip>(*player);
    holder->addChild(alone);
    player->stage().addChild(holder);
    arrive(*alone, 6);
    EXPECT_FALSE(alone->isPlaying());
}

// Each bubble rests closed, tells its own track when it stands open, and reports presses on
// its picture as its own.
TEST_F(Level4Clips, EachBubbleMakesItsOwnTracksRequestLive) {
    for (const int track : {levels::kPark, levels::kPlayers}) {
        const std::string bubble = track == levels::kPark ? "bubble" : "bubble1";
        SCOPED_TRACE(bubble);
        MovieClip* b = level->clip(bubble);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->currentFrame(), 1);
        EXPECT_FALSE(b->isPlaying());
        EXPECT_FALSE(b->mouseChildren());
        for (int t = 0; t < 2; ++t) level->post(t, "wantSomething");
        level->playFrom(bubble, 2);
        player->tick();
        EXPECT_EQ(label(bubble), "canAct");
        EXPECT_FALSE(b->isPlaying());
        EXPECT_FALSE(b->mouseChildren());
        for (int t = 0; t < 2; ++t)
            EXPECT_EQ(level->tracks[static_cast<std::size_t>(t)].isWaiting, t != track) << "track " << t;
        level->closeBubble(track);
    }
}

// A press on a boat is the boat's own, whatever its rider shows.
TEST_F(Level4Clips, BoatsKeepPressesOnTheirRiderToThemselves) {
    for (const char* cls : {"Mc_boatAKTO_358", "Mc_boatLIYAM_351"}) {
        SCOPED_TRACE(cls);
        auto boat = held(cls);
        ASSERT_NE(boat, nullptr);
        EXPECT_FALSE(boat->mouseChildren());
    }
}

}  // namespace
}  // namespace leveltest
