// The scripts on the frames of level 1's clips: they count the passes of their animations
// on the level's counter and call the level when an animation has played out.
#include <memory>

#include "levels/common/SceneClips.h"
#include "levels/level1/Step1.h"

namespace levels {

namespace {

using Clip = SceneClip;
// The counting frames below share this one counter, so their animations must not overlap. Each
// puts it back to 0 on its last pass, ready for the next animation.
constexpr int Step1::*loop = &Step1::loopCnt;

}  // namespace

void registerLevel1Classes(runtime::Library& lib) {
    // The scene is a Level rather than a SceneClip, so it has a factory of its own.
    lib.registerClass("Step1", [](const runtime::ClipDef& def, runtime::Player& player) {
        return std::make_shared<Step1>(def, player);
    });

    registerBubble(lib, "hint_animation__1193", kHeroine);
    registerBubble(lib, "hint_animation_fordad_1199", kDad);

    // The doll plays four passes on the table.
    registerScene(lib, "toy_animation_1172", [](Clip& c) {
        c.on(1, [&c] { c.setMouseChildren(false); });
        // Passes one to three leave the counter at 1, 2 and 3 and restart the clip; the fourth
        // makes it 4, above 3, and calls the level. The clip isn't stopped here: toyPlayDone
        // blanks and hides the doll.
        countOn<Step1>(c, 13, past(loop, 3), kReset, calls(&Step1::toyPlayDone), againFromStart());
    });

    // The phone call.
    registerScene(lib, "Babystnd3_4nmo_1163", [](Clip& c) {
        c.onLevel(81, [](Level& l, Clip&) { l.playEffects("talk"); });
        c.onLevel(213, [](Level& l, Clip&) { l.playEffects("talkStop"); });
        callOn<Step1>(c, 261, calls(&Step1::mobileTalkingDone), true);
    });

    registerCall<Step1>(lib, "Babystnd3_4openbag_1167", 8, calls(&Step1::bagOpenDone), true);
    // The level must set thinkCount when it starts this animation. With 4, the fourth visit to
    // frame 10 matches, clears both numbers and stops. A count left at 0 never matches, because
    // the counter is raised before the test.
    registerCounting<Step1>(lib, "Babystnd3_4nthikkk_1107", 10, reaching(loop, &Step1::thinkCount), kResetStop,
                            calls(&Step1::thinkigListDone));

    // The heroine's talk: her voice by the label she shows, then passes counted.
    registerScene(lib, "Babystnd3_4_talk_1093", [](Clip& c) {
        c.onLevel(3, [](Level& l, Clip& self) {
            // The voice depends on the label of the clip around this one, since the same talk
            // animation serves several of her lines.
            const std::string label = self.parentLabel();
            if (label == "thanksDadTalk" || label == "thankuSayNew")
                l.playEffects("thanksSay");
            else if (label == "yesSay")
                l.playEffects("yesSayPimsy");
            else
                l.playEffects("talk");
        });
        // Until talkCount is reached the clip repeats from "middle" and not from its first frame.
        countOn<Step1>(c, 16, reaching(loop, &Step1::talkCount), kResetStop,
                       [](Step1& l, Clip&) {
                           l.playEffects("talkStop");
                           l.babyTalkingDone();
                       },
                       againFrom("middle"));
    });

    // No jump is given, so the clip plays on between counts; the fourth visit to frame 11 is the
    // first above 3.
    registerCounting<Step1>(lib, "Babystnd3_4searching_1090", 11, past(loop, 3), kReset, calls(&Step1::searchingDone));
    registerCounting<Step1>(lib, "Babystnd3_4searchingcopy_1092", 13, past(loop, 2), kReset,
                            calls(&Step1::noAnimDone));
    registerCall<Step1>(lib, "comee_1124", 6, calls(&Step1::comeInDone));
    registerCounting<Step1>(lib, "dad_talk_001_1127", 13, reaching(loop, &Step1::talkCount), kResetStop,
                            calls(&Step1::dadTalkingDone), againFrom("loop"));
    registerCall<Step1>(lib, "mom_entry__1134", 6, calls(&Step1::comeInMomDone));
    registerCounting<Step1>(lib, "mom_talk_go_talkingithnormal_1153", 11, reaching(loop, &Step1::talkCount), kResetStop,
                            calls(&Step1::momTalkingDone));
    registerCounting<Step1>(lib, "momtalk_1141", 13, reaching(loop, &Step1::talkCount), kResetStop,
                            calls(&Step1::momTalkingDone), againFrom("loop"));

    // The packing list, large.
    registerScene(lib, "all_packinglist__1178", [](Clip& c) {
        c.on(1, [&c] {
            c.stop();
            c.setMouseChildren(false);
        });
    });
    registerScene(lib, "packinglist__1179", [](Clip& c) {
        // It rests on frame 1 until the level plays it from frame 2, reports at 8 that it is open,
        // then rests at 38 until it is played from "goBack", which ends at 48.
        c.on(1, [&c] { c.stop(); });
        callOn<Step1>(c, 8, calls(&Step1::listDisplayDone));
        c.on(38, [&c] { c.stop(); });
        callOn<Step1>(c, 48, calls(&Step1::goBackDone), true);
    });
    registerScene(lib, "packinglist_done__1190", [](Clip& c) {
        // The marked list waits on frame 7 until the level plays it from "markGoback".
        callOn<Step1>(c, 7, calls(&Step1::listDisplayMarkDone), true);
        callOn<Step1>(c, 31, calls(&Step1::markGobackDone));
    });
}

}  // namespace levels
