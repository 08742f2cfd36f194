// The scripts on the frames of level 4's clips: they play the water park's effects at their
// moment, count the passes of looping animations on the level's counter, start the shot
// targets, and call the level when an animation has reached its point.
#include <array>
#include <memory>
#include <string>

#include "levels/common/SceneClips.h"
#include "levels/level4/Step4.h"

namespace levels {

namespace {

using Clip = SceneClip;
using Callback = void (Step4::*)();
constexpr int Step4::*loop = &Step4::loopCnt;

void effectOn(Clip& c, int frame, std::string name) {
    c.onLevel(frame, [name = std::move(name)](Level& l, Clip&) { l.playEffects(name); });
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
    // Arrivals and the walk back from the water guns
    {"LIMENTRYcopy_415", {}, 5, &Step4::comeInpoolDone, true},
    {"miacome_408", {}, 5, &Step4::miaComeFrPoolDone, true},
    {"jakecome_01_430", {}, 6, &Step4::andrewComePoolDone, true},
    {"pimsygononplace_479", {}, 6, &Step4::backToPlaceDone, true},
    // The big slide: each callback sends the slide on to its rider waiting at the foot
    {"Mc_Andrewslideridecopy2_316", {{{6, "slideSleepySound"}, {14, "slideSplashSound"}}}, 19,
     &Step4::slideRideLiamDone, false},
    {"Mc_AKITOslideridecopy3_329", {{{5, "slideSleepySound"}, {13, "slideSplashSound"}}}, 16,
     &Step4::slideRideAkitoDone, false},
    {"Mc_Andrewslideridecopy_313", {{{4, "slideSleepySound"}, {12, "slideSplashSound"}}}, 16, &Step4::slideRideDone,
     false},
    {"Babystnd3_4slideridecopy3_321", {{{3, "slideSleepySound"}, {12, "slideSplashSound"}}}, 16,
     &Step4::slideRidePimsyDone, false},
    // The floor slider and the splashing after it
    {"Babystnd3_4slideridecopy2_463", {{{10, "slideSplashSound"}}}, 21, &Step4::slideRideFloorDone, true},
    {"Babystnd3_4forstep4444444_478", {{{5, "splashInWaterSound"}}}, 0, nullptr, false},
    {"LaylanormalmaskGcopy5_491", {{{8, "slideSplashSound"}}}, 15, &Step4::slideRideFloorLaylaDone, true},
    // Talk and the rain dance
    {"Laylalipsingcopy4_490", {}, 34, &Step4::letsGoSlideDone, false},
    {"Babystnd3_4LDcopy3_462", {{{3, "babyOkSound"}}}, 27, &Step4::okLaylaDone, false},
    {"Japni_D1copy_386", {}, 33, &Step4::goInRainDanceDone, false},
    {"Babystnd3_4LDcopy2_461", {{{3, "babyOkSound"}}}, 24, &Step4::okAkitoDone, false},
    {"Laylalipsingcopy5_502", {}, 80, &Step4::playWithBallDone, false},
    // Layla's side of the gun fight
    {"Laylagunshooteachothershoot_498", {{{6, "gunShotSound"}}}, 0, nullptr, false},
    // Water play
    {"Babystnd3_4nwtrthrowcopy_477", {{{3, "liamFaceWaterSound"}}}, 0, nullptr, false},
    {"Babystnd3_4nwtrthrow_476", {{{3, "pimsyFaceWaterSound"}}}, 0, nullptr, false},
    {"Mc_Liamthrowwtrpimsy_442", {{{3, "liamFaceWaterSound"}}}, 0, nullptr, false},
    {"Japni_throwwtr_387", {{{4, "liamFaceWaterSound"}}}, 0, nullptr, false},
    {"Laylawtrthrforotehanimation_495", {{{7, "pimsyFaceWaterSound"}}}, 0, nullptr, false},
    {"Laylawtrthrforotehanimationcopy_507", {{{5, "pimsyFaceWaterSound"}, {24, "pimsyFaceWaterSound"}}}, 0, nullptr,
     false},
    // Ball play
    {"Laylabollplay_503", {{{8, "ball4Sound"}}}, 0, nullptr, false},
};
void registerAnimation(runtime::Library& lib, const Animation& a) {
    registerScene(lib, a.cls, [a](Clip& c) {
        for (const Effect& e : a.effects)
            if (e.frame > 0) effectOn(c, e.frame, e.name);
        if (a.callFrame > 0) callOn<Step4>(c, a.callFrame, calls(a.done), a.stops);
    });
}

// A looping animation that calls the level on the pass past its limit.
struct Looping {
    const char* cls;
    Effect effect;  // on every pass
    int frame;
    int limit;
    bool stops;
    Callback done;
};
constexpr Looping kLoopings[] = {
    {"Laylanormalmaskstep4444444444_504", {}, 17, 2, false, &Step4::flashingExtraDone},
    {"Babystnd3_4nlookshstergame_464", {}, 11, 2, true, &Step4::lookAtShooterDone},
    {"Babystnd3_4gunthink_471", {}, 10, 1, true, &Step4::thinkGunDOne},
    {"Babystnd3_4ngunshootendActivity_470", {7, "gunShotSound"}, 18, 2, true, &Step4::shootEachOtherDone},
};
void registerLooping(runtime::Library& lib, const Looping& k) {
    registerScene(lib, k.cls, [k](Clip& c) {
        if (k.effect.frame > 0) effectOn(c, k.effect.frame, k.effect.name);
        countOn<Step4>(c, k.frame, past(loop, k.limit), k.stops ? kResetStop : kReset, calls(k.done));
    });
}

// A shot starts its target on the way, and calls the level when it is over.
struct Shot {
    const char* cls;
    int shotFrame;
    const char* target;
    int hitFrame;
    int callFrame;
    Callback done;
};
constexpr Shot kShots[] = {
    {"Babystnd3_4ngunshoot_469", 8, "hBollBar", 10, 18, &Step4::shootBallDone},
    {"Laylagunshoot_497", 7, "LBollBar", 10, 22, &Step4::shootBallLDone},
};
void registerShot(runtime::Library& lib, const Shot& s) {
    registerScene(lib, s.cls, [s](Clip& c) {
        effectOn(c, s.shotFrame, "gunShotSound");
        callOn<Step4>(c, s.hitFrame, [s](Step4& l, Clip&) { l.playFrom(s.target, 1); });
        callOn<Step4>(c, s.callFrame, calls(s.done));
    });
}

// Twin of Andrew's arrival, made for other scenes too: it calls only where a place clip of
// this level shows it.
void registerAndrewsTwin(runtime::Library& lib) {
    registerScene(lib, "jakecome_01forstep3dup_431", [](Clip& c) {
        c.on(6, [&c] {
            c.stop();
            const auto* place = c.parent();
            if (auto* l = place ? dynamic_cast<Step4*>(place->parent()) : nullptr) l->andrewComePoolDone();
        });
    });
}

void registerOthers(runtime::Library& lib) {
    // The middle of the shot at Layla plays three times.
    registerScene(lib, "Babystnd3_4ngunshootlayla_474", [](Clip& c) {
        countOn<Step4>(c, 15, at(loop, 3), kReset, {}, againFrom("middleStart"));
        callOn<Step4>(c, 18, calls(&Step4::shootOnLylaDone));
    });
    registerScene(lib, "Laylawtrthrow_493", [](Clip& c) {
        effectOn(c, 5, "pimsyFaceWaterSound");
        callOn<Step4>(c, 14, [](Step4& l, Clip&) {
            l.show("baby", "ExpTenseGog");
            l.playEffects("babyShockSound");
        });
        callOn<Step4>(c, 20, calls(&Step4::waterOnPimsyDone));
    });
    // The first ball game goes on until Layla is sent on; the last one ends on its fourth pass.
    registerScene(lib, "Laylabollthrow_489", [](Clip& c) {
        effectOn(c, 7, "ball3Sound");
        effectOn(c, 20, "ball4Sound");
        c.on(30, [&c] {
            Step4* l = levelAs<Step4>(c);
            if (!l || !l->isBallPlay) return;
            if (++(l->*loop) > 3) {
                l->*loop = 0;
                l->lastBallPlayedDone();
            }
        });
    });
    // A shot target waits for its shot, then stays hit (one class per child's colour).
    for (const char* target : {"L4HBollBar", "L4LBollBar"})
        registerScene(lib, target, [](Clip& c) {
            c.on(1, [&c] {
                c.stop();
                c.setMouseChildren(false);
            });
            c.on(4, [&c] { c.stop(); });
        });
    // A press on a boat is the boat's own.
    for (const char* boat : {"Mc_boatAKTO_358", "Mc_boatLIYAM_351"})
        registerScene(lib, boat, [](Clip& c) { c.on(1, [&c] { c.setMouseChildren(false); }); });
}

}  // namespace

void registerLevel4Classes(runtime::Library& lib) {
    lib.registerClass("Step4", [](const runtime::ClipDef& def, runtime::Player& player) {
        return std::make_shared<Step4>(def, player);
    });

    registerBubble(lib, "hint_animation_4_513", kPark);
    registerBubble(lib, "hint_animation_forotherchar_516", kPlayers);

    for (const Animation& a : kAnimations) registerAnimation(lib, a);
    for (const Looping& k : kLoopings) registerLooping(lib, k);
    for (const Shot& s : kShots) registerShot(lib, s);
    registerAndrewsTwin(lib);
    registerOthers(lib);
}

}  // namespace levels
