// How a manifest timeline reads: keyframes that hold or tween, and frame labels.
#include <gtest/gtest.h>

#include "runtime/ClipDef.h"

namespace runtime {
namespace {

Keyframe key(int frame, std::optional<double> x, bool tween = false) {
    Keyframe k;
    k.frame = frame;
    k.x = x;
    k.tween = tween;
    return k;
}

TEST(PlacementTransform, KeysHoldUnlessTweened) {
    Placement p;
    p.firstFrame = 1;
    p.lastFrame = 30;
    p.base.x = 5;
    p.base.y = 7;
    Keyframe fade = key(20, 40);
    fade.alpha = 0;
    p.keys = {key(5, 10, true), key(15, 30), fade};

    struct Case {
        int frame;
        double x;
        double alpha;
    };
    for (const Case c : {Case{1, 5, 1}, Case{4, 5, 1},  // base holds until the first key
                         Case{5, 10, 1}, Case{10, 20, 1}, Case{14, 28, 1},
                         Case{15, 30, 1}, Case{19, 30, 1},  // no tween: holds
                         Case{20, 40, 0}, Case{30, 40, 0}}) {
        const Transform t = p.transformAt(c.frame);
        EXPECT_DOUBLE_EQ(t.x, c.x) << "frame " << c.frame;
        EXPECT_DOUBLE_EQ(t.alpha, c.alpha) << "frame " << c.frame;
        EXPECT_DOUBLE_EQ(t.y, 7) << "frame " << c.frame;  // never keyed
    }
}

TEST(PlacementTransform, TweensOnlyWhatTheNextKeySets) {
    Placement p;
    p.lastFrame = 11;
    Keyframe a = key(1, 0, true);
    a.rotation = 90;
    a.scaleX = -1;
    Keyframe b = key(11, 100);
    b.scaleX = 1;  // a mirrored child turning round
    p.keys = {a, b};
    const Transform mid = p.transformAt(6);
    EXPECT_DOUBLE_EQ(mid.x, 50);
    EXPECT_DOUBLE_EQ(mid.scaleX, 0);
    EXPECT_DOUBLE_EQ(mid.rotation, 90);
    EXPECT_DOUBLE_EQ(p.transformAt(11).scaleX, 1);
    // A tween flag on the last key has nothing to go towards.
    p.keys.back().tween = true;
    EXPECT_DOUBLE_EQ(p.transformAt(11).x, 100);
}

TEST(ClipLabels, LastLabelAtOrBeforeTheFrame) {
    ClipDef def;
    def.totalFrames = 30;
    def.labels = {{"intro", 1}, {"play", 10}, {"end", 25}};
    EXPECT_EQ(def.labelAt(1), "intro");
    EXPECT_EQ(def.labelAt(9), "intro");
    EXPECT_EQ(def.labelAt(10), "play");
    EXPECT_EQ(def.labelAt(30), "end");
    EXPECT_EQ(def.frameOfLabel("play"), 10);
    EXPECT_EQ(def.frameOfLabel("Play"), std::nullopt);

    ClipDef late;
    late.labels = {{"later", 5}};
    EXPECT_EQ(late.labelAt(4), "");
    EXPECT_EQ(late.labelAt(5), "later");
}

}  // namespace
}  // namespace runtime
