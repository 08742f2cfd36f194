// Level 3's clip scripts on the shipped art: which pass of an animation acts and what it
// resets and stops, the drinks that empty their cups, the lotion drops that choose their
// callback by the drops made, the clock, the effect frames and the clips that rest.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "levels/level3/Step3.h"
#include "ShippedLevel.h"

namespace leveltest {
namespace {

using levels::Step3;
using runtime::MovieClip;
using SC = sound::SoundController;

// Every scripted class with the last frame its scripts use: the art must reach it, or the
// script is left out without a word.
struct Scripted {
    const char* cls;
    int lastFrame;
};
const Scripted kScripted[] = {
    {"Babystnd3_4drinkcopy_754", 13},   {"Babystnd3_4oklayla_758", 30},     {"Babystnd3_4LDcopy_653", 58},
    {"Babystnd3_4LDno_716", 40},        {"Babystnd3_4slideride_650", 26},   {"Babystnd3_4iamhappy_454", 11},
    {"Babystnd3_4flashing_652", 20},    {"pmycome_572", 8},                 {"Mc_Babystnd3_4_step03_694", 1},
    {"Layladrinkcopy_772", 13},         {"LaylaD01copy_771", 36},           {"Laylanormallookpmy_687", 11},
    {"Laylalipsing_690", 35},           {"Laylathink_691", 9},              {"Laylalipsing1_693", 26},
    {"Laylanormal_playwithball_675", 11}, {"Laylahandcall_655", 11},        {"Laylalipsingcopy_656", 33},
    {"LaylanormalmaskGcopy_657", 27},   {"LaylanormalmaskGflashing_658", 3}, {"Laylalipsingcopy2_500", 50},
    {"laylacome_582", 9},               {"Mc_LiamnomalNDslider_638", 18},   {"Mc_Liamflashing_639", 8},
    {"Mc_LiamballPLAY_644", 7},         {"Mc_LiamnomalNDcopy5_641", 22},    {"Mc_Liamballthrowpmy_642", 18},
    {"Mc_LiamsoryyNDcopy2_645", 41},    {"comecopy2_594", 5},               {"Japni_slider_636", 21},
    {"Japni_flashing_635", 5},          {"Japni_think_sit_608", 11},        {"Japni_normalcaptake_589", 10},
    {"Japni_D1_591", 37},               {"Japni_trymask_592", 11},          {"Mc_Andrewslideride_647", 18},
    {"teachercome_632", 5},             {"teaherthum_630", 17},             {"hint_animation_3_792", 3},
    {"hint_animation_forothers_782", 3}, {"Mc_clockHand_1_nwatch_565", 62}, {"L3DrinkPimsy", 2},
    {"L3DrinkLayla", 2},                {"facewashdroping_718", 1},         {"L3HeadLotion", 1},
    {"L3HeadLotionSide", 1},            {"L3BodyRub", 1},                   {"L3HeadRub", 1},
    {"shampoodrop2copy2_721", 13},      {"conditionerdrop1_739", 15},       {"conditionerdrop3_735", 16},
};

TEST(Level3Art, EveryScriptedClassIsCodedAndDrawnAsLongAsItsScripts) {
    ShippedAssets assets;
    ASSERT_TRUE(assets.problems.empty()) << assets.problems.front();
    for (const Scripted& s : kScripted) {
        SCOPED_TRACE(s.cls);
        EXPECT_NE(assets.lib.findFactory(s.cls), nullptr) << "no code class";
        const runtime::ClipDef* def = assets.lib.findClip(s.cls);
        ASSERT_NE(def, nullptr) << "not drawn";
        EXPECT_GE(def->totalFrames, s.lastFrame);
    }
}

class Level3Clips : public ShippedLevel<Step3> {
protected:
    Level3Clips() : ShippedLevel("Step3", false) {}

    // The scripted clip that `place` plays under `label`, built afresh.
    std::shared_ptr<MovieClip> playing(const std::string& place, const std::string& label, const std::string& cls) {
        MovieClip* p = level->clip(place);
        if (!p) return nullptr;
        if (p->currentLabel() == label) p->gotoAndStop(p->currentFrame() == 1 ? 2 : 1);
        level->show(place, label);
        return findClass(*p, cls);
    }
    // The lotion clip whose drop animation is of class `cls`, showing it afresh.
    std::pair<std::string, std::shared_ptr<MovieClip>> dropping(const std::vector<std::string>& lotions,
                                                                 const std::string& cls) {
        for (const std::string& lotion : lotions) {
            level->showFrame(lotion, 1);
            level->showFrame(lotion, 2);
            if (auto drop = findClass(*level->clip(lotion), cls)) return {lotion, drop};
            level->show(lotion, "blank");
        }
        return {"", nullptr};
    }
};

const std::vector<std::string> kBodyLotions = {"condActH1", "condActH2", "condActL1", "condActL2"};
const std::vector<std::string> kHeadLotions = {"condActHHead1", "condActHHead2", "condActHHead3",
                                               "condActLHead1", "condActLHead2", "condActLHead3"};

// A counting frame, reached pass after pass on the shared counter: the passes before the
// acting one only count (again from frame 1 where the clip says so); the acting one resets
// the counter and stops unless its place clip is sent on.
struct Counting {
    const char* cls;
    const char* place;
    const char* label;
    int frame;
    int acts;  // the pass that acts
    bool stops;
    bool fromStart;
};
const Counting kCounting[] = {
    {"Babystnd3_4drinkcopy_754", "baby", "drinkWater", 13, 2, false, true},
    {"Babystnd3_4iamhappy_454", "baby3", "meHappy", 11, 4, true, false},
    {"Babystnd3_4flashing_652", "baby3", "waterPlayPmy", 20, 2, true, false},
    {"Layladrinkcopy_772", "layla", "juiceDrinking", 13, 2, false, true},
    {"Laylanormallookpmy_687", "layla1", "lookAtPimsy", 11, 2, true, false},
    {"Laylathink_691", "layla1", "thinkSwim", 9, 3, true, false},
    {"Laylahandcall_655", "layla3", "pimsycalling", 11, 3, true, false},
    {"Mc_Liamflashing_639", "liam2", "flashingLiam", 8, 2, false, false},
    {"Japni_think_sit_608", "akito", "thinkingAbt", 11, 2, true, false},
    {"Japni_trymask_592", "akito1", "missCapGive", 11, 3, true, false},
};

TEST_F(Level3Clips, CountingClipsActOnTheirPassAndResetAndStopAsTheySay) {
    for (const Counting& k : kCounting) {
        SCOPED_TRACE(k.cls);
        level->loopCnt = 0;
        auto clip = playing(k.place, k.label, k.cls);
        ASSERT_NE(clip, nullptr) << k.place << " \"" << k.label << "\" plays no " << k.cls;
        const MovieClip* place = level->clip(k.place);
        for (int pass = 1; pass < k.acts; ++pass) {
            SCOPED_TRACE("pass " + std::to_string(pass));
            arrive(*clip, k.frame);
            EXPECT_EQ(level->loopCnt, pass);
            EXPECT_TRUE(clip->isPlaying());
            EXPECT_EQ(clip->parent(), place);
            EXPECT_EQ(clip->currentFrame(), k.fromStart ? 1 : k.frame);
        }
        arrive(*clip, k.frame);
        EXPECT_EQ(level->loopCnt, 0);
        EXPECT_EQ(clip->isPlaying(), !k.stops);
    }
}

// Two counting clips at once share the counter: Akito's one pass counts towards Layla's, so
// she acts on her second pass, and the counter is back at 0 for him.
TEST_F(Level3Clips, CountingClipsShownTogetherAdvanceTheOneCounter) {
    level->loopCnt = 0;
    auto akito = playing("akito", "thinkingAbt", "Japni_think_sit_608");
    auto layla = playing("layla1", "thinkSwim", "Laylathink_691");
    ASSERT_NE(akito, nullptr);
    ASSERT_NE(layla, nullptr);
    arrive(*akito, 11);
    arrive(*layla, 9);
    EXPECT_TRUE(layla->isPlaying());
    arrive(*layla, 9);
    EXPECT_FALSE(layla->isPlaying()) << "acts on its second own pass";
    EXPECT_EQ(level->loopCnt, 0);
    arrive(*akito, 11);
    EXPECT_EQ(level->loopCnt, 1) << "Akito counts again from 0";
    EXPECT_TRUE(akito->isPlaying());
}

// A drink ends on its second pass: the cup back in place, empty and letting presses through,
// and the drinker standing; only Pimsy's ends her drinking sound.
TEST_F(Level3Clips, DrinksLeaveTheirCupEmptyAndTheDrinkerStanding) {
    struct Drink {
        const char* cls;
        const char* place;
        const char* label;
        const char* cup;
        bool stopsDrinkSound;
    };
    for (const Drink& d : {Drink{"Babystnd3_4drinkcopy_754", "baby", "drinkWater", "drinkPimsy", true},
                           Drink{"Layladrinkcopy_772", "layla", "juiceDrinking", "drinkLayla", false}}) {
        SCOPED_TRACE(d.cls);
        level->loopCnt = 0;
        level->showFrame(d.cup, 1);
        EXPECT_TRUE(level->object(d.cup)->mouseEnabled()) << "the full cup takes presses";
        EXPECT_FALSE(level->clip(d.cup)->mouseChildren());
        level->setVisible(d.cup, false);  // picked
        startSound(SC::SOUND_DRINKWATER);
        auto clip = playing(d.place, d.label, d.cls);
        ASSERT_NE(clip, nullptr);
        arrive(*clip, 13);
        EXPECT_EQ(label(d.place), d.label) << "ends early";
        EXPECT_FALSE(level->object(d.cup)->visible());
        arrive(*clip, 13);
        EXPECT_EQ(label(d.place), "normal");
        EXPECT_EQ(clip->parent(), nullptr) << "the ended drink is gone";
        const MovieClip* cup = level->clip(d.cup);
        EXPECT_EQ(cup->currentFrame(), 2);
        EXPECT_FALSE(cup->isPlaying());
        EXPECT_TRUE(cup->visible());
        EXPECT_FALSE(cup->mouseEnabled()) << "the empty cup takes no presses";
        EXPECT_EQ(sounding(SC::SOUND_DRINKWATER), !d.stopsDrinkSound);
        level->stopSound(SC::SOUND_DRINKWATER);
    }
}

// A drop animation reads the drops made at its own last frame: the set's last drop readies
// the set for rubbing, an earlier one gives the bottle back to the pointer.
struct Drop {
    const char* cls;
    bool body;
    int atDrop;  // shmpCount when the drop lands
    int atEnd;   // ... when its animation ends
    int lastFrame;
    bool readies;
};
const Drop kDrops[] = {
    {"shampoodrop2copy2_721", true, 1, 1, 13, false},
    {"shampoodrop2copy2_721", true, 1, 2, 13, true},
    {"conditionerdrop1_739", false, 1, 1, 15, false},
    {"conditionerdrop1_739", false, 2, 2, 15, false},
    {"conditionerdrop1_739", false, 2, 3, 15, true},
    {"conditionerdrop3_735", false, 1, 2, 16, false},
    {"conditionerdrop3_735", false, 3, 3, 16, true},
};

TEST_F(Level3Clips, DropAnimationsGiveTheBottleBackOrReadyTheSetByTheDropsMadeAtTheirEnd) {
    for (const Drop& d : kDrops) {
        SCOPED_TRACE(std::string(d.cls) + " " + std::to_string(d.atDrop) + " -> " + std::to_string(d.atEnd));
        // Each case starts fresh on the heroine's set, with nothing carried.
        level->removeDragObject();
        level->isFirstShampoo = false;
        level->isFirstHiarShampoo = false;
        level->tracks[levels::kPool].request.clear();
        level->shmpCount = d.atDrop;
        auto [lotion, drop] = dropping(d.body ? kBodyLotions : kHeadLotions, d.cls);
        ASSERT_NE(drop, nullptr) << "no lotion clip drops " << d.cls;
        EXPECT_TRUE(drop->isPlaying());
        level->shmpCount = d.atEnd;
        arrive(*drop, d.lastFrame);
        EXPECT_FALSE(drop->isPlaying()) << "stops on its last frame";
        const std::string rubRequest = d.body ? "wantHandRub" : "wantHandRubOnHead";
        if (d.readies) {
            EXPECT_EQ(level->tracks[levels::kPool].request, rubRequest);
            EXPECT_EQ(level->shmpCount, 0);
            EXPECT_TRUE(level->dragObject.empty());
        } else {
            EXPECT_EQ(level->dragObject, "dragMc") << "the bottle is carried again";
            EXPECT_EQ(label("dragMc"), d.body ? "bodyLotion" : "hairLotion");
            EXPECT_EQ(level->shmpCount, d.atEnd);
            EXPECT_NE(level->tracks[levels::kPool].request, rubRequest);
        }
    }
}

// Shown one clip deeper than on a lotion clip of the level, a drop animation stops at its end
// and calls nothing.
TEST_F(Level3Clips, DropAnimationsAwayFromTheLevelsLotionClipsCallNothing) {
    for (const char* cls : {"facewashdroping_718", "L3HeadLotion", "L3HeadLotionSide"}) {
        SCOPED_TRACE(cls);
        auto wrapper = std::make_shared<MovieClip>(*player);
        level->addChild(wrapper);
        auto lotion = player->create(cls);
        wrapper->addChild(lotion);
        lotion->gotoAndStop(2);
        auto* drop = lotion->child<MovieClip>("c1");
        ASSERT_NE(drop, nullptr);
        const bool body = std::string(cls) == "facewashdroping_718";
        level->shmpCount = body ? 2 : 3;
        arrive(*drop, drop->totalFrames());
        EXPECT_FALSE(drop->isPlaying());
        EXPECT_EQ(level->shmpCount, body ? 2 : 3);
        EXPECT_TRUE(level->tracks[levels::kPool].request.empty());
        EXPECT_TRUE(level->dragObject.empty());
        level->removeChild(*wrapper);
    }
}

// The clock rests until the children are in the changing room, then runs 60 ticks from its
// frame 2 and calls the level on frame 62, which hides it.
TEST_F(Level3Clips, TheClockCallsTheLevelOnItsFrame62) {
    MovieClip* hand = level->clip("clockMc.clock1");
    ASSERT_NE(hand, nullptr);
    ASSERT_EQ(hand->className(), "Mc_clockHand_1_nwatch_565");
    tick(5);
    EXPECT_EQ(hand->currentFrame(), 1);
    EXPECT_FALSE(hand->isPlaying());
    level->setVisible("clockMc", true);
    level->playFrom("clockMc.clock1", 2);
    startSound(SC::SOUND_CLOCK);
    for (int t = 1; t <= 60; ++t) {
        tick();
        const bool called = t == 60;
        ASSERT_EQ(hand->currentFrame(), called ? 1 : t + 2) << "tick " << t;
        ASSERT_EQ(level->object("clockMc")->visible(), !called) << "tick " << t;
    }
    EXPECT_FALSE(sounding(SC::SOUND_CLOCK));
    EXPECT_EQ(label("baby4"), "comeOut");
}

// Effect frames play on every pass, and a stop frame ends what plays.
struct EffectFrame {
    const char* cls;
    const char* place;
    const char* label;
    int frame;
    int sound;
    bool stops;
};
const EffectFrame kEffects[] = {
    {"Babystnd3_4oklayla_758", "baby", "okSay", 3, SC::SOUND_OKSAY, false},
    {"Babystnd3_4LDcopy_653", "baby1", "nothingSay", 3, SC::SOUND_TALK, false},
    {"Babystnd3_4LDcopy_653", "baby1", "nothingSay", 54, SC::SOUND_TALK, true},
    {"Babystnd3_4LDno_716", "baby1", "noFearSay", 4, SC::SOUND_PIMSYNO, false},
    {"Babystnd3_4LDno_716", "baby1", "noFearSay", 34, SC::SOUND_TALK, true},
    {"Babystnd3_4slideride_650", "baby2", "goPimsySlideRide", 4, SC::SOUND_SLIDESLEEP, false},
    {"Babystnd3_4slideride_650", "baby2", "goPimsySlideRide", 15, SC::SOUND_SLIDESPLASH, false},
    {"Laylanormal_playwithball_675", "layla2", "ballPlayP", 11, SC::SOUND_BALLTHROW4, false},
    {"LaylanormalmaskGcopy_657", "layla3", "goSlideRide", 4, SC::SOUND_SLIDESLEEP, false},
    {"LaylanormalmaskGcopy_657", "layla3", "goSlideRide", 13, SC::SOUND_SLIDESPLASH, false},
    {"LaylanormalmaskGflashing_658", "layla4", "inWaterLayla", 3, SC::SOUND_WATERSPLASH, false},
    {"Mc_LiamnomalNDslider_638", "liam2", "slideRideLiam", 5, SC::SOUND_SLIDESLEEP, false},
    {"Mc_LiamnomalNDslider_638", "liam2", "slideRideLiam", 11, SC::SOUND_SLIDESPLASH, false},
    {"Mc_Liamflashing_639", "liam2", "flashingLiam", 4, SC::SOUND_WATERSPLASH, false},
    {"Mc_LiamballPLAY_644", "liam2", "ballplay", 7, SC::SOUND_BALLTHROW4, false},
    {"Mc_LiamnomalNDcopy5_641", "liam2", "playWithAkito", 7, SC::SOUND_BALLTHROW3, false},
    {"Mc_LiamnomalNDcopy5_641", "liam2", "playWithAkito", 22, SC::SOUND_BALLTHROW4, false},
    {"Mc_Liamballthrowpmy_642", "liam2", "throwpmy", 5, SC::SOUND_BALLBOUNCE, false},
    {"Mc_LiamsoryyNDcopy2_645", "liam2", "ballThanku", 6, SC::SOUND_THANKSLIAM, false},
    {"Japni_slider_636", "akito3", "slideRideAkito", 4, SC::SOUND_SLIDESLEEP, false},
    {"Japni_slider_636", "akito3", "slideRideAkito", 9, SC::SOUND_SLIDESPLASH, false},
    {"Japni_flashing_635", "akito3", "flashingAkito", 5, SC::SOUND_WATERSPLASH, false},
    {"Japni_D1_591", "akito1", "capSorry", 6, SC::SOUND_LIAMSORRY, false},
    {"Mc_Andrewslideride_647", "andrew1", "slideRide", 4, SC::SOUND_SLIDESLEEP, false},
    {"Mc_Andrewslideride_647", "andrew1", "slideRide", 8, SC::SOUND_SLIDESPLASH, false},
    {"Babystnd3_4iamhappy_454", "baby3", "meHappy", 11, SC::SOUND_TALK, true},  // on its acting pass
};

TEST_F(Level3Clips, EffectFramesPlayOnEveryPassAndStopFramesEndTheirSound) {
    for (const EffectFrame& e : kEffects) {
        SCOPED_TRACE(std::string(e.cls) + " frame " + std::to_string(e.frame));
        auto clip = playing(e.place, e.label, e.cls);
        ASSERT_NE(clip, nullptr);
        if (e.stops) {
            level->loopCnt = 3;  // the happy talk's fourth pass acts
            startSound(e.sound);
            arrive(*clip, e.frame);
            EXPECT_FALSE(sounding(e.sound));
            continue;
        }
        const int before = plays(e.sound);
        for (int pass = 1; pass <= 2; ++pass) {
            level->stopSound(e.sound);  // a looped sound still playing would not start again
            arrive(*clip, e.frame);
            EXPECT_EQ(plays(e.sound), before + pass);
        }
        level->stopSound(e.sound);
    }
    // Once the clock is out the effect names are silent.
    level->levelTime = 0;
    auto slide = playing("andrew1", "slideRide", "Mc_Andrewslideride_647");
    const int before = plays(SC::SOUND_SLIDESPLASH);
    arrive(*slide, 8);
    EXPECT_EQ(plays(SC::SOUND_SLIDESPLASH), before);
}

// Layla's splash sounds only where the level shows it on one of its place clips.
TEST_F(Level3Clips, LaylasSplashAwayFromHerPlaceClipIsSilent) {
    auto wrapper = std::make_shared<MovieClip>(*player);
    level->addChild(wrapper);
    auto host = player->create("L3Layla4");
    wrapper->addChild(host);
    host->gotoAndStop("inWaterLayla");
    auto splash = findClass(*host, "LaylanormalmaskGflashing_658");
    ASSERT_NE(splash, nullptr);
    const int before = plays(SC::SOUND_WATERSPLASH);
    arrive(*splash, 3);
    EXPECT_EQ(plays(SC::SOUND_WATERSPLASH), before);
}

// The calls that end an animation stop it only where they say so.
TEST_F(Level3Clips, EndingCallsStopOnlyTheTeachersArrivalAndLiamsThanks) {
    struct Ending {
        const char* cls;
        const char* place;
        const char* label;
        int frame;
        bool stops;
    };
    for (const Ending& e : {Ending{"teachercome_632", "mam", "teacherCome", 5, true},
                            Ending{"Mc_LiamsoryyNDcopy2_645", "liam2", "ballThanku", 41, true},
                            Ending{"teaherthum_630", "mam", "thumUpAnim", 17, false},
                            Ending{"Japni_D1_591", "akito1", "capSorry", 37, false},
                            Ending{"Laylalipsingcopy2_500", "layla4", "youCanSay", 50, false}}) {
        SCOPED_TRACE(e.cls);
        auto clip = playing(e.place, e.label, e.cls);
        ASSERT_NE(clip, nullptr);
        arrive(*clip, e.frame);
        EXPECT_EQ(clip->isPlaying(), !e.stops);
    }
}

// Each bubble rests closed, tells its own track when it stands open, and reports presses on
// its picture as its own.
TEST_F(Level3Clips, EachBubbleMakesItsOwnTracksRequestLive) {
    for (const int track : {levels::kPool, levels::kFriends}) {
        const std::string bubble = track == levels::kPool ? "bubble" : "bubble1";
        SCOPED_TRACE(bubble);
        MovieClip* b = level->clip(bubble);
        EXPECT_EQ(b->currentFrame(), 1);
        EXPECT_FALSE(b->isPlaying());
        EXPECT_FALSE(b->mouseChildren());
        for (int t = 0; t < 2; ++t) level->post(t, "wantSomething");
        level->playFrom(bubble, 2);
        player->tick();
        EXPECT_EQ(label(bubble), "canAct");
        EXPECT_FALSE(b->isPlaying());
        for (int t = 0; t < 2; ++t)
            EXPECT_EQ(level->tracks[static_cast<std::size_t>(t)].isWaiting, t != track) << "track " << t;
        level->closeBubble(track);
    }
}

// The lotion clips rest ready for a drop with their picture taking no presses, and the lotion
// on the skin rests unrubbed; Pimsy's standing clip rests too.
TEST_F(Level3Clips, LotionClipsAndTheirRubbingRestUntilSentOn) {
    std::vector<std::string> lotions = kBodyLotions;
    lotions.insert(lotions.end(), kHeadLotions.begin(), kHeadLotions.end());
    for (const std::string& lotion : lotions) {
        SCOPED_TRACE(lotion);
        MovieClip* c = level->clip(lotion);
        ASSERT_NE(c, nullptr);
        c->setMouseChildren(true);
        level->playFrom(lotion, 1);
        tick(2);
        EXPECT_EQ(c->currentFrame(), 1);
        EXPECT_FALSE(c->mouseChildren());
        level->show(lotion, "liq");
        tick(3);
        const MovieClip* rub = level->clip(lotion + ".mc");
        ASSERT_NE(rub, nullptr);
        EXPECT_EQ(rub->currentFrame(), 1);
        EXPECT_FALSE(rub->isPlaying());
    }
    auto standing = findClass(*level->clip("baby"), "Mc_Babystnd3_4_step03_694");
    ASSERT_NE(standing, nullptr);
    EXPECT_FALSE(standing->isPlaying());
    EXPECT_FALSE(standing->mouseChildren());
}

}  // namespace
}  // namespace leveltest
