// The scripts on the frames of level 1's clips: they count the passes of their animations
// on the level's counter and call the level when an animation has played out.
#include <memory>

#include "levels/common/SceneClips.h"
#include "levels/level1/Step1.h"

namespace levels {

namespace {

// The clip's level, when it is level 1.
Step1* step1Of(const runtime::DisplayObject& o) { return dynamic_cast<Step1*>(levelOf(o)); }

using Callback = void (Step1::*)();

// A talking or thinking loop: each pass counts on `loopCnt`; on the pass that reaches the
// level's count it stops and calls back, else it plays its loop again from `loopLabel`
// (empty: it runs on to its end and starts again).
void registerCounted(runtime::Library& lib, const std::string& cls, int frame, int Step1::*count,
                     Callback done, std::string loopLabel) {
    registerScene(lib, cls, [=](SceneClip& c) {
        c.on(frame, [&c, count, done, loopLabel] {
            Step1* l = step1Of(c);
            if (!l) return;
            if (++l->loopCnt == l->*count) {
                l->*count = 0;
                l->loopCnt = 0;
                c.stop();
                (l->*done)();
            } else if (!loopLabel.empty()) {
                c.playFromLabel(loopLabel);
            }
        });
    });
}

// An animation that calls back after more than `passes` passes of its loop.
void registerPasses(runtime::Library& lib, const std::string& cls, int frame, int passes, Callback done,
                    bool loopFromStart) {
    registerScene(lib, cls, [=](SceneClip& c) {
        c.on(frame, [&c, passes, done, loopFromStart] {
            Step1* l = step1Of(c);
            if (!l) return;
            if (++l->loopCnt > passes) {
                l->loopCnt = 0;
                (l->*done)();
            } else if (loopFromStart) {
                c.gotoAndPlay(1);
            }
        });
    });
}

// A one-shot animation that calls back on a frame, stopping there when asked.
void registerAt(runtime::Library& lib, const std::string& cls, int frame, Callback done, bool stopThere) {
    registerScene(lib, cls, [=](SceneClip& c) {
        c.on(frame, [&c, done, stopThere] {
            if (stopThere) c.stop();
            if (Step1* l = step1Of(c)) (l->*done)();
        });
    });
}

}  // namespace

void registerLevel1Classes(runtime::Library& lib) {
    lib.registerClass("Step1", [](const runtime::ClipDef& def, runtime::Player& player) {
        return std::make_shared<Step1>(def, player);
    });

    registerBubble(lib, "hint_animation__1193", kHeroine);
    registerBubble(lib, "hint_animation_fordad_1199", kDad);

    // The doll plays four passes on the table.
    registerScene(lib, "toy_animation_1172", [](SceneClip& c) {
        c.on(1, [&c] { c.setMouseChildren(false); });
        c.on(13, [&c] {
            Step1* l = step1Of(c);
            if (!l) return;
            if (++l->loopCnt > 3) {
                l->loopCnt = 0;
                l->toyPlayDone();
            } else {
                c.gotoAndPlay(1);
            }
        });
    });

    // The phone call.
    registerScene(lib, "Babystnd3_4nmo_1163", [](SceneClip& c) {
        c.onLevel(81, [](Level& l, SceneClip&) { l.playEffects("talk"); });
        c.onLevel(213, [](Level& l, SceneClip&) { l.playEffects("talkStop"); });
        c.on(261, [&c] {
            c.stop();
            if (Step1* l = step1Of(c)) l->mobileTalkingDone();
        });
    });

    registerAt(lib, "Babystnd3_4openbag_1167", 8, &Step1::bagOpenDone, true);
    registerCounted(lib, "Babystnd3_4nthikkk_1107", 10, &Step1::thinkCount, &Step1::thinkigListDone, "");

    // The heroine's talk: her voice by the label she shows, then passes counted.
    registerScene(lib, "Babystnd3_4_talk_1093", [](SceneClip& c) {
        c.onLevel(3, [](Level& l, SceneClip& self) {
            const std::string label = self.parentLabel();
            if (label == "thanksDadTalk" || label == "thankuSayNew")
                l.playEffects("thanksSay");
            else if (label == "yesSay")
                l.playEffects("yesSayPimsy");
            else
                l.playEffects("talk");
        });
        c.on(16, [&c] {
            Step1* l = step1Of(c);
            if (!l) return;
            if (++l->loopCnt == l->talkCount) {
                l->talkCount = 0;
                l->loopCnt = 0;
                c.stop();
                l->playEffects("talkStop");
                l->babyTalkingDone();
            } else {
                c.playFromLabel("middle");
            }
        });
    });

    registerPasses(lib, "Babystnd3_4searching_1090", 11, 3, &Step1::searchingDone, false);
    registerPasses(lib, "Babystnd3_4searchingcopy_1092", 13, 2, &Step1::noAnimDone, false);
    registerAt(lib, "comee_1124", 6, &Step1::comeInDone, false);
    registerCounted(lib, "dad_talk_001_1127", 13, &Step1::talkCount, &Step1::dadTalkingDone, "loop");
    registerAt(lib, "mom_entry__1134", 6, &Step1::comeInMomDone, false);
    registerCounted(lib, "mom_talk_go_talkingithnormal_1153", 11, &Step1::talkCount, &Step1::momTalkingDone, "");
    registerCounted(lib, "momtalk_1141", 13, &Step1::talkCount, &Step1::momTalkingDone, "loop");

    // The packing list, large.
    registerScene(lib, "all_packinglist__1178", [](SceneClip& c) {
        c.on(1, [&c] {
            c.stop();
            c.setMouseChildren(false);
        });
    });
    registerScene(lib, "packinglist__1179", [](SceneClip& c) {
        c.on(1, [&c] { c.stop(); });
        c.on(8, [&c] {
            if (Step1* l = step1Of(c)) l->listDisplayDone();
        });
        c.on(38, [&c] { c.stop(); });
        c.on(48, [&c] {
            c.stop();
            if (Step1* l = step1Of(c)) l->goBackDone();
        });
    });
    registerScene(lib, "packinglist_done__1190", [](SceneClip& c) {
        c.on(7, [&c] {
            c.stop();
            if (Step1* l = step1Of(c)) l->listDisplayMarkDone();
        });
        c.on(31, [&c] {
            if (Step1* l = step1Of(c)) l->markGobackDone();
        });
    });
}

}  // namespace levels
