// The scripts on the frames of level 3's clips: they play the pool's effects at their moment,
// count the passes of looping animations on the level's counter, and call the level when an
// animation has reached its point.
#include <array>
#include <memory>
#include <string>

#include "levels/common/SceneClips.h"
#include "levels/level3/Step3.h"

namespace levels {

namespace {

using Clip = SceneClip;
using Callback = void (Step3::*)();
constexpr int Step3::*loop = &Step3::loopCnt;

void effectOn(Clip& c, int frame, std::string name) {
    c.onLevel(frame, [name = std::move(name)](Level& l, Clip&) { l.playEffects(name); });
}

// A frame that stops the clip and takes pointer input from its children.
void restOn(Clip& c, int frame) {
    c.on(frame, [&c] {
        c.stop();
        c.setMouseChildren(false);
    });
}

// Some clips act only where the level shows them on one of its own clips.
Step3* levelTwoUp(const Clip& c) {
    const auto* holder = c.parent();
    return holder ? dynamic_cast<Step3*>(holder->parent()) : nullptr;
}

// An animation that plays effects on some frames and calls the level on one (or never).
struct Effect {
    int frame = 0;  // 0: none
    const char* name = "";
};
struct Animation {
    const char* cls;
    std::array<Effect, 2> effects;
    int callFrame;  // 0: no call
    Callback done;
    bool stops;     // stops on the call frame
};
constexpr Animation kAnimations[] = {
    // Pimsy
    {"Babystnd3_4oklayla_758", {{{3, "babyOkSound"}}}, 30, &Step3::okSayDone, false},
    {"Babystnd3_4LDcopy_653", {{{3, "talk"}, {54, "talkStop"}}}, 58, &Step3::nothingSayDone, false},
    {"Babystnd3_4LDno_716", {{{4, "noPimsySound"}, {34, "talkStop"}}}, 40, &Step3::noFearSayDone, false},
    {"Babystnd3_4slideride_650", {{{4, "slideSleepySound"}, {15, "slideSplashSound"}}}, 26,
     &Step3::goPimsySlideRideDone, false},
    {"pmycome_572", {}, 8, &Step3::comeOutDone, false},
    // Layla
    {"LaylaD01copy_771", {}, 36, &Step3::talkSwimPoolDone, false},
    {"Laylalipsing_690", {}, 35, &Step3::watHappnSayDone, false},
    {"Laylalipsing1_693", {}, 26, &Step3::lylaOkSayDone, false},
    {"Laylanormal_playwithball_675", {{{11, "ball4Sound"}}}, 0, nullptr, false},
    {"Laylalipsingcopy_656", {}, 33, &Step3::dntWrrySayDone, false},
    {"LaylanormalmaskGcopy_657", {{{4, "slideSleepySound"}, {13, "slideSplashSound"}}}, 27, &Step3::goSlideRideDone,
     false},
    {"Laylalipsingcopy2_500", {}, 50, &Step3::youCanSayDone, false},
    {"laylacome_582", {}, 9, &Step3::comeOutLaylaDone, false},
    // Liam
    {"Mc_LiamnomalNDslider_638", {{{5, "slideSleepySound"}, {11, "slideSplashSound"}}}, 18,
     &Step3::slideRideLiamDone, false},
    {"Mc_LiamballPLAY_644", {{{7, "ball4Sound"}}}, 0, nullptr, false},
    {"Mc_LiamnomalNDcopy5_641", {{{7, "ball3Sound"}, {22, "ball4Sound"}}}, 0, nullptr, false},
    {"Mc_Liamballthrowpmy_642", {{{5, "ballBounceSound"}}}, 18, &Step3::throwpmyDone, false},
    {"Mc_LiamsoryyNDcopy2_645", {{{6, "liamThanks"}}}, 41, &Step3::ballThankuDone, true},
    // Akito
    {"comecopy2_594", {}, 5, &Step3::comeInParkAkitoDone, false},
    {"Japni_slider_636", {{{4, "slideSleepySound"}, {9, "slideSplashSound"}}}, 21, &Step3::slideRideAkitoDone, false},
    {"Japni_flashing_635", {{{5, "splashInWaterSound"}}}, 0, nullptr, false},
    {"Japni_normalcaptake_589", {}, 10, &Step3::takeCapDone, false},
    {"Japni_D1_591", {{{6, "liamSorrySound"}}}, 37, &Step3::capSorryDone, false},
    // Andrew and the teacher
    {"Mc_Andrewslideride_647", {{{4, "slideSleepySound"}, {8, "slideSplashSound"}}}, 18, &Step3::slideRideDone,
     false},
    {"teachercome_632", {}, 5, &Step3::teacherComeDone, true},
    {"teaherthum_630", {}, 17, &Step3::thumUpAnimDone, false},
};
void registerAnimation(runtime::Library& lib, const Animation& a) {
    registerScene(lib, a.cls, [a](Clip& c) {
        for (const Effect& e : a.effects)
            if (e.frame > 0) effectOn(c, e.frame, e.name);
        if (a.callFrame > 0) callOn<Step3>(c, a.callFrame, calls(a.done), a.stops);
    });
}

// A looping animation that stops and calls the level on the pass past its limit.
struct Looping {
    const char* cls;
    int frame;
    int limit;
    Callback done;
};
constexpr Looping kLoopings[] = {
    {"Babystnd3_4flashing_652", 20, 1, &Step3::waterPlayPmyDone},
    {"Laylanormallookpmy_687", 11, 1, &Step3::lookAtPimsyDone},
    {"Laylathink_691", 9, 2, &Step3::thinkSwimDone},
    {"Laylahandcall_655", 11, 2, &Step3::pimsycallingDone},
    {"Japni_think_sit_608", 11, 1, &Step3::thinkingAbtDone},
    {"Japni_trymask_592", 11, 2, &Step3::missCapGiveDone},
};

// A drink plays twice, then leaves its cup empty in place and its drinker standing.
struct Drink {
    const char* cls;
    const char* cup;
    const char* place;
    const char* stopEffect;  // "" none
};
constexpr Drink kDrinks[] = {
    {"Babystnd3_4drinkcopy_754", "drinkPimsy", "baby", "drinkWaterStop"},
    {"Layladrinkcopy_772", "drinkLayla", "layla", ""},
};
void registerDrink(runtime::Library& lib, const Drink& d) {
    registerCounting<Step3>(
        lib, d.cls, 13, past(loop, 1), kReset,
        [d](Step3& l, Clip&) {
            if (*d.stopEffect) l.playEffects(d.stopEffect);
            l.showFrame(d.cup, 2);
            l.setVisible(d.cup, true);
            l.show(d.place, "normal");
        },
        againFromStart());
}

// A lotion drop: on its last frame, the set's last drop readies the set for rubbing and every
// earlier one gives the bottle back to the pointer.
struct LotionDrop {
    const char* cls;
    Effect start;
    Effect end;  // frame 0: none
    int lastFrame;
    int drops;   // of its set
    Callback again;
    Callback ready;
};
constexpr LotionDrop kLotionDrops[] = {
    {"shampoodrop2copy2_721", {4, "bodyCreamSound"}, {}, 13, 2, &Step3::attachObjectDone, &Step3::bodyLotionDone},
    {"conditionerdrop1_739", {3, "headCreamSound"}, {11, "headCreamSoundStop"}, 15, 3, &Step3::attachObjectDone1,
     &Step3::hairLotionDone},
    {"conditionerdrop3_735", {3, "headCreamSound"}, {12, "headCreamSoundStop"}, 16, 3, &Step3::attachObjectDone1,
     &Step3::hairLotionDone},
};
void registerLotionDrop(runtime::Library& lib, const LotionDrop& d) {
    registerScene(lib, d.cls, [d](Clip& c) {
        effectOn(c, d.start.frame, d.start.name);
        if (d.end.frame > 0) effectOn(c, d.end.frame, d.end.name);
        c.on(d.lastFrame, [&c, d] {
            c.stop();
            Step3* l = levelTwoUp(c);
            if (!l) return;
            if (l->shmpCount != d.drops)
                (l->*d.again)();
            else
                (l->*d.ready)();
        });
    });
}

// A cup takes presses while full; the empty one lets them through.
void registerCup(runtime::Library& lib, const std::string& cls) {
    registerScene(lib, cls, [](Clip& c) {
        c.on(1, [&c] {
            c.stop();
            c.setMouseEnabled(true);
            c.setMouseChildren(false);
        });
        c.on(2, [&c] {
            c.stop();
            c.setMouseEnabled(false);
        });
    });
}

void registerOthers(runtime::Library& lib) {
    // Pimsy's happy talk in the water ends on its fourth pass, her voice with it.
    registerCounting<Step3>(lib, "Babystnd3_4iamhappy_454", 11, past(loop, 3), kResetStop, [](Step3& l, Clip&) {
        l.playEffects("talkStop");
        l.meHappyDone();
    });
    // Liam's splash does not stop: its callback sends him on at once.
    registerScene(lib, "Mc_Liamflashing_639", [](Clip& c) {
        effectOn(c, 4, "splashInWaterSound");
        countOn<Step3>(c, 8, past(loop, 1), kReset, calls(&Step3::flashingLiamDone));
    });
    registerScene(lib, "LaylanormalmaskGflashing_658", [](Clip& c) {
        c.on(3, [&c] {
            if (Step3* l = levelTwoUp(c)) l->playEffects("splashInWaterSound");
        });
    });
    registerScene(lib, "Mc_clockHand_1_nwatch_565", [](Clip& c) {
        c.on(1, [&c] { c.stop(); });
        callOn<Step3>(c, 62, calls(&Step3::clockMcDone));
    });
    // Pimsy standing, the lotion clips ready for a drop.
    for (const char* cls : {"Mc_Babystnd3_4_step03_694", "facewashdroping_718", "L3HeadLotion", "L3HeadLotionSide"})
        registerScene(lib, cls, [](Clip& c) { restOn(c, 1); });
    // The lotion on the skin rests until rubbing steps it.
    for (const char* cls : {"L3BodyRub", "L3HeadRub"})
        registerScene(lib, cls, [](Clip& c) { c.on(1, [&c] { c.stop(); }); });
    for (const char* cls : {"L3DrinkPimsy", "L3DrinkLayla"}) registerCup(lib, cls);
}

}  // namespace

void registerLevel3Classes(runtime::Library& lib) {
    lib.registerClass("Step3", [](const runtime::ClipDef& def, runtime::Player& player) {
        return std::make_shared<Step3>(def, player);
    });

    registerBubble(lib, "hint_animation_3_792", kPool);
    registerBubble(lib, "hint_animation_forothers_782", kFriends);

    for (const Animation& a : kAnimations) registerAnimation(lib, a);
    for (const Looping& k : kLoopings)
        registerCounting<Step3>(lib, k.cls, k.frame, past(loop, k.limit), kResetStop, calls(k.done));
    for (const Drink& d : kDrinks) registerDrink(lib, d);
    for (const LotionDrop& d : kLotionDrops) registerLotionDrop(lib, d);
    registerOthers(lib);
}

}  // namespace levels
