// The scripts on the frames of level 2's clips: they count the passes of their animations
// on the level's counters, play effects, move the game board and call the level when an
// animation has reached its point.
#include <memory>
#include <string>

#include "levels/common/SceneClips.h"
#include "levels/level2/Step2.h"

namespace levels {

namespace {

using Clip = SceneClip;
using Callback = void (Step2::*)();
constexpr int Step2::*loop = &Step2::loopCnt;

// A frame that only plays an effect through the level's effect names.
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

// One of the clip's own boards (a child clip) shows a frame.
void boardFrame(Clip& c, const std::string& board, int frame) {
    if (auto* b = c.child<runtime::MovieClip>(board)) b->gotoAndStop(frame);
}

// A classmate's drink: on its second pass it ends by itself, with the bottle back in place.
struct Drink {
    const char* cls;
    int Step2::*counter;
    const char* bottle;
    const char* place;
};
constexpr Drink kDrinks[] = {
    {"Layladrink_774", &Step2::loopLaylaCnt, "laylaBottle", "layla1"},
    {"Mc_Liamdrink_919", &Step2::loopLiamCnt, "liamBottle", "liam"},
    {"Mc_Andrewdrink_836", &Step2::loopAndrewCnt, "andrewBottle", "andrew"},
    {"vinadrink_849", &Step2::loopVinaCnt, "vinaBottle", "vina"},
};
void registerDrink(runtime::Library& lib, const Drink& d) {
    registerCounting<Step2>(lib, d.cls, 11, past(d.counter, 1), kResetStop, [d](Step2& l, Clip&) {
        l.setVisible(d.bottle, true);
        l.show(d.place, "normal");
    });
}

// A catch of the parcel: the callback sends the place clip on, so each catch calls once.
struct Catch {
    const char* cls;
    Callback done;
};
constexpr Catch kCatches[] = {
    {"Babystnd3_4catchparcel_1000", &Step2::catchParcelBabyDone},
    {"Laylacatchparcel_1027", &Step2::catchParcelLaylaDone},
    {"Japni_catchparcel_901", &Step2::parcelCatchAkitoDone},
    {"Mc_Liamcatchparcel_925", &Step2::catchParcelLiamDone},
};

// The board of Pimsy's "lookingPaper" pose beside Layla.
const std::string kLookingBoard = "baby1.normalWithPad.pad";

// The plane throw knows whether it plays in the bus (its place clip's parent is the level).
Step2* busOf(const Clip& c) {
    const auto* place = c.parent();
    return place ? dynamic_cast<Step2*>(place->parent()) : nullptr;
}

void registerPimsy(runtime::Library& lib) {
    registerCounting<Step2>(lib, "Babystnd3_4drink_971", 9, past(loop, 1), kReset, [](Step2& l, Clip& c) {
        if (!l.secTimeDrink) return l.drinkWaterDone();
        c.stop();
        l.playEffects("drinkWaterStop");
        l.setVisible("pimsyBottle", true);
        l.show("baby", "normal");
    });
    registerCounting<Step2>(lib, "Babystnd3_4touchfinger_976", 7, past(loop, 1), kReset,
                            calls(&Step2::touchFingerDone));
    registerScene(lib, "Babystnd3_4D3_977", [](Clip& c) {
        effectOn(c, 3, "talk");
        effectOn(c, 18, "talkStop");
        callOn<Step2>(c, 20, calls(&Step2::talkLookHereDone), true);
    });
    registerScene(lib, "Babystnd3_413crossmark_981", [](Clip& c) {
        callOn<Step2>(c, 7, [](Step2& l, Clip& self) {
            if (l.cross1) boardFrame(self, "innertikTacMc", 2);
            if (l.cross2) boardFrame(self, "innertikTacMc", 4);
        });
        callOn<Step2>(c, 14, calls(&Step2::drawfirstCrossDone));
    });
    registerCounting<Step2>(lib, "Babystnd3_4penthink_980", 13, at(loop, 1), kResetStop,
                            calls(&Step2::thinkingGameDone));
    registerScene(lib, "Babystnd3_413crossmarksad_982", [](Clip& c) {
        c.on(7, [&c] { boardFrame(c, "pad", 6); });
        callOn<Step2>(c, 14, calls(&Step2::drawLastCrossTenseDone));
    });
    registerCall<Step2>(lib, "Babystnd3_4takeBiscuit_985", 11, [](Step2& l, Clip&) { l.show("baby", "eatBiscuit"); });
    registerScene(lib, "Babystnd3_4eatBiscuit_986", [](Clip& c) {
        effectOn(c, 7, "eatSound");
        effectOn(c, 17, "eatSoundStop");
    });
    registerCall<Step2>(lib, "Babystnd3_4airplen_987", 5, calls(&Step2::airoplanInHandDone));
    registerCall<Step2>(lib, "Babystnd3_4dropnearairplane_991", 11, calls(&Step2::dropBackSideDone));
    registerCounting<Step2>(lib, "Babystnd3_4thinkforoksayingok_1004", 11, past(&Step2::okCount, 1), kResetStop,
                            calls(&Step2::okSayAllDone));
    registerCounting<Step2>(lib, "Babystnd3_4humm_1001", 11, at(loop, 1), kReset, calls(&Step2::ummSayDone));
    registerCounting<Step2>(lib, "Babystnd3_4thinkparcl_1003", 9, past(loop, 1), kResetStop,
                            calls(&Step2::thinkganGumStyleDone));
    // The dance calls once and goes on; the level's last laugh sets the count back.
    registerCounting<Step2>(lib, "Babydance_968", 14, at(loop, 1), kKeepCounting, calls(&Step2::dancingAnimDone));
    registerScene(lib, "Babynormalffordragobject_1048", [](Clip& c) { restOn(c, 1); });
}

void registerLayla(runtime::Library& lib) {
    registerScene(lib, "Laylashaking_1013", [](Clip& c) {
        countOn<Step2>(c, 17, at(&Step2::loopLaylaCnt, 1), kReset, {});
        callOn<Step2>(c, 20, calls(&Step2::shakingDone), true);
    });
    registerCall<Step2>(lib, "LaylaD02_1014", 23, calls(&Step2::wakeUpSayDone));
    registerCounting<Step2>(lib, "Laylapenthink_1018", 11, at(loop, 1), kResetStop, calls(&Step2::thinkingPenDone));
    registerScene(lib, "Laylazeromark_1019", [](Clip& c) {
        callOn<Step2>(c, 8, [](Step2& l, Clip&) {
            if (l.cross1) l.showFrame(kLookingBoard, 3);
            if (l.cross2) l.showFrame(kLookingBoard, 5);
        });
        callOn<Step2>(c, 11, calls(&Step2::drawZeroMarkDone));
    });
    registerCall<Step2>(lib, "Laylabiscutegive_1022", 11, [](Step2& l, Clip&) { l.show("layla1", "eat"); });
    // The song calls once and goes on; the jolt's start sets the count back.
    registerCounting<Step2>(lib, "LaylaTwinkleTwinkle_952", 13, at(&Step2::loopLaylaCnt, 1), kKeepCounting,
                            calls(&Step2::twinkleSongDone));
}

void registerAkito(runtime::Library& lib) {
    registerCounting<Step2>(lib, "Japni_drink_894", 11, past(&Step2::loopAkitoCnt, 1), kResetStop,
                            calls(&Step2::akitoDrinkwaterDone));
    registerCounting<Step2>(lib, "Japni_think_895", 11, at(&Step2::loopAkitoCnt, 1), kResetStop,
                            calls(&Step2::thinkFrAiroplaneDone));
    registerScene(lib, "Japni_Airplanethrow_214", [](Clip& c) {
        c.on(4, [&c] {
            if (Step2* l = busOf(c)) l->playEffects("planeSound");
        });
        c.on(15, [&c] {
            if (Step2* l = busOf(c)) return l->airplaneThrowDone();
            auto* host = dynamic_cast<runtime::MovieClip*>(c.parent());
            if (host && host->hasLabel("happy look pmy")) host->gotoAndStop("happy look pmy");
        });
    });
}

void registerLiam(runtime::Library& lib) {
    // Four pulls, then the call.
    registerScene(lib, "Mc_Liampullhair_920", [](Clip& c) {
        countOn<Step2>(c, 13, past(&Step2::loopLiamCnt, 3), kReset, {}, againFromStart());
        callOn<Step2>(c, 19, calls(&Step2::pullHairDone));
    });
    registerCounting<Step2>(lib, "Mc_Liampullhaircopy_930", 11, at(&Step2::loopLiamCnt, 1), kResetStop,
                            calls(&Step2::pullHairDone));
    registerCounting<Step2>(lib, "Mc_Liamhide_921", 11, past(&Step2::loopLiamCnt, 1), kResetStop,
                            calls(&Step2::liamHideDone));
    registerScene(lib, "Mc_Liamsoryy_922", [](Clip& c) {
        effectOn(c, 3, "liamSorrySound");
        callOn<Step2>(c, 19, calls(&Step2::srySayDone), true);
    });
    registerCounting<Step2>(lib, "Mc_Liamyeahh_917", 7, past(&Step2::hurrayLiamCount, 1), kResetStop,
                            calls(&Step2::hurrayLiamDone));
}

void registerTeacher(runtime::Library& lib) {
    registerCall<Step2>(lib, "teacher_come_frient__877", 3, calls(&Step2::comeFrontDone));
    registerCall<Step2>(lib, "rumna_look_hereandther__936", 16, calls(&Step2::lookHereThereDone), true);
    registerCall<Step2>(lib, "teacher_come_frient_goback_884", 3, calls(&Step2::goBackSideDone));
    registerCall<Step2>(lib, "rumna_sit_watchclock_868", 6, calls(&Step2::seeWatchDone));
    registerCall<Step2>(lib, "rumna_withchips__937", 11, calls(&Step2::giveToPimsyDone), true);
    registerCall<Step2>(lib, "rumna_withchips_01__938", 11, calls(&Step2::giveToLaylaDone));
    registerScene(lib, "rumna_withchips_01_no_934", [](Clip& c) {
        effectOn(c, 3, "TeacherNoSound");
        countOn<Step2>(c, 13, at(loop, 1), kResetStop, calls(&Step2::noSayDone));
    });
    registerCall<Step2>(lib, "rumna_D1_939", 40, calls(&Step2::sayPassParcelDone));
    registerCall<Step2>(lib, "teacher_come_frient_formiddleside_885", 3, calls(&Step2::parcelGoBackSideDone));
    registerScene(lib, "rumna_sit_Redioon_869", [](Clip& c) {
        effectOn(c, 6, "musicOn");
        callOn<Step2>(c, 15, calls(&Step2::redioOnDone));
    });
    registerScene(lib, "rumna_sit_Redioforreapeaterd_870", [](Clip& c) {
        effectOn(c, 6, "musicOn");
        callOn<Step2>(c, 15, calls(&Step2::redioOnForLoopDone));
    });
    registerCall<Step2>(lib, "rumna_chattake_871", 23, calls(&Step2::takeChatDone));
    registerCall<Step2>(lib, "rumna_sit_d2copy_876", 31, calls(&Step2::dntWrrySayDone));
    registerCall<Step2>(lib, "rumna_sit_d2_875", 25, calls(&Step2::amageingPimsyDone));
}

void registerThings(runtime::Library& lib) {
    // The jolt plays its first six frames twice; its callback takes the level off frame 2.
    registerCounting<Step2>(lib, "Mc_jerkBus_1060", 6, past(&Step2::jurkCount, 1), kReset, calls(&Step2::busJurkDone),
                            againFromStart());
    registerScene(lib, "radio_857", [](Clip& c) {
        restOn(c, 1);
        restOn(c, 2);
    });
    // A press on the bottle reports the bottle clip itself.
    registerScene(lib, "Bottle_2_190", [](Clip& c) { c.on(1, [&c] { c.setMouseChildren(false); }); });
    // Our own art: the game board rests on the mark it is sent to; the plane flies off once.
    registerScene(lib, "L2PimsyBoard", [](Clip& c) { c.on(1, [&c] { c.stop(); }); });
    registerScene(lib, "L2FlightOut", [](Clip& c) { c.on(c.totalFrames(), [&c] { c.stop(); }); });
}

}  // namespace

void registerLevel2Classes(runtime::Library& lib) {
    lib.registerClass("Step2", [](const runtime::ClipDef& def, runtime::Player& player) {
        return std::make_shared<Step2>(def, player);
    });

    registerBubble(lib, "hint_animation_2_1031", kPimsy);
    registerBubble(lib, "hint_animation_2forothercharacter_1035", kFriend);
    registerBubble(lib, "hint_animation_2formadam_1041", kTeacher);

    registerPimsy(lib);
    registerLayla(lib);
    registerAkito(lib);
    registerLiam(lib);
    registerTeacher(lib);
    registerThings(lib);
    for (const Drink& d : kDrinks) registerDrink(lib, d);
    for (const Catch& k : kCatches) registerCall<Step2>(lib, k.cls, 12, calls(k.done));
}

}  // namespace levels
