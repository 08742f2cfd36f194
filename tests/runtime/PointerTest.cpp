// Pointer input: which object is the target, how events rise, and what takes no input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneBuilder.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

using namespace runtime;
using testing_scene::ClipBuilder;
using testing_scene::rectGraphic;

namespace {

// The scene: a full-stage "floor" clip, and over it a "toy" clip at (100, 100) holding a
// 100 x 100 box and an inner "eye" clip (a 20 x 20 box at 10, 10 inside the toy).
class Pointer : public ::testing::Test {
protected:
    // The library has to hold these classes before show() creates "Scene" by name. The scene is
    // held by shared_ptr, while toy, eye and floor are plain pointers into its tree and last only
    // as long as those children stay in it.
    void SetUp() override {
        ClipBuilder("Box", 1).shape(rectGraphic(0, 0, 100, 100), 1, 1).into(w.library);
        ClipBuilder("Eye", 1).shape(rectGraphic(0, 0, 20, 20), 1, 1).into(w.library);
        ClipBuilder("Floor", 1).shape(rectGraphic(0, 0, 800, 480), 1, 1).into(w.library);
        ClipBuilder("Toy", 1).shape(rectGraphic(0, 0, 100, 100), 1, 1).clip("eye", "Eye", 1, 1, 10, 10).into(w.library);
        ClipBuilder("Scene", 1).clip("floor", "Floor", 1, 1).clip("toy", "Toy", 1, 1, 100, 100).into(w.library);
        scene = w.show("Scene");
        toy = scene->child<MovieClip>("toy");
        eye = toy->child<MovieClip>("eye");
        floor = scene->child<MovieClip>("floor");
    }
    // The tag names the listening object and the part in brackets names the event's target.
    // "toy<eye>" therefore means that the toy heard an event that began at the eye.
    void listen(DisplayObject& o, EventType type, const std::string& tag) {
        o.addEventListener(type, &o, [this, tag](Event& e) {
            log.push_back(tag + "<" + (e.target ? e.target->name() : "?") + ">");
        });
    }
    // The result is dereferenced without a null check, so call this only for points that have a
    // target. The floor takes input over x 0 to 800 and y 0 to 480, so points inside that area
    // have one.
    std::string targetName(double x, double y) { return w.p().targetAt({x, y})->name(); }

    testing_scene::World w;
    std::shared_ptr<MovieClip> scene;
    MovieClip* toy = nullptr;
    MovieClip* eye = nullptr;
    MovieClip* floor = nullptr;
    std::vector<std::string> log;
};

TEST_F(Pointer, TargetIsTheDeepestObjectTakingInput) {
    // On the stage the eye covers 110 to 130 on both axes (100 + 10, 20 wide) and the toy covers
    // 100 to 200. So 115 lies in both, 150 only in the toy, and (500, 300) in neither.
    EXPECT_EQ(targetName(115, 115), "eye");
    EXPECT_EQ(targetName(150, 150), "toy") << "the toy's own art";
    EXPECT_EQ(targetName(500, 300), "floor");

    eye->setMouseEnabled(false);  // its art now belongs to what lies beneath: the toy
    EXPECT_EQ(targetName(115, 115), "toy");

    toy->setMouseEnabled(false);  // the toy's own art passes the press to the floor
    EXPECT_EQ(targetName(150, 150), "floor");

    // Both switches go back on first, so that the next result comes from mouseChildren alone.
    toy->setMouseEnabled(true);
    eye->setMouseEnabled(true);
    toy->setMouseChildren(false);  // the toy takes presses for its children
    EXPECT_EQ(targetName(115, 115), "toy");

    toy->setMouseEnabled(false);  // neither it nor its children: beneath it
    EXPECT_EQ(targetName(115, 115), "floor");

    // Hidden before its own input is switched on again. Were it visible, the toy would now take
    // this press for the eye, so "floor" can only come from the visibility.
    toy->setVisible(false);
    toy->setMouseEnabled(true);
    EXPECT_EQ(targetName(115, 115), "floor") << "hidden objects take no presses";
}

TEST_F(Pointer, EventsRiseFromTheTargetThroughItsParents) {
    listen(*eye, EventType::MouseDown, "eye");
    listen(*toy, EventType::MouseDown, "toy");
    listen(*scene, EventType::MouseDown, "scene");
    listen(w.p().stage(), EventType::MouseDown, "stage");
    w.p().pointerDown(115, 115);
    EXPECT_EQ(log, (std::vector<std::string>{"eye<eye>", "toy<eye>", "scene<eye>", "stage<eye>"}));

    log.clear();
    // This is added after the toy's logging listener, which still runs. The scene and the stage,
    // further up, no longer hear the press.
    toy->addEventListener(EventType::MouseDown, this, [](Event& e) { e.stopPropagation(); });
    w.p().pointerDown(115, 115);
    EXPECT_EQ(log, (std::vector<std::string>{"eye<eye>", "toy<eye>"}));
}

TEST_F(Pointer, ClickNeedsPressAndReleaseOnTheSameObject) {
    listen(*toy, EventType::Click, "click");
    listen(*toy, EventType::MouseUp, "up");
    // The first pair starts and ends on the toy's art, giving "up" and then "click". The second
    // starts on the floor and ends on the toy, giving "up" alone.
    w.p().pointerDown(150, 150);
    w.p().pointerUp(160, 160);
    w.p().pointerDown(500, 300);
    w.p().pointerUp(150, 150);
    EXPECT_EQ(log, (std::vector<std::string>{"up<toy>", "click<toy>", "up<toy>"}));
}

TEST_F(Pointer, OutGoesToTheObjectThePointerLeft) {
    listen(*toy, EventType::MouseOut, "out");
    listen(*toy, EventType::MouseMove, "move");
    w.p().pointerMove(150, 150);
    w.p().pointerMove(115, 115);  // onto the eye: the toy's own art is left (rises to it)
    // The eye is left for the floor: "out<eye>" rises to the toy, but the move goes to the floor,
    // which is not below the toy, so the toy logs no move here.
    w.p().pointerMove(600, 400);
    w.p().pointerMove(150, 150);
    w.p().pointerLeave();
    EXPECT_EQ(log, (std::vector<std::string>{"move<toy>", "out<toy>", "move<eye>", "out<eye>", "move<toy>",
                                             "out<toy>"}));
}

TEST_F(Pointer, PointsOutsideTheStageAreIgnored) {
    listen(w.p().stage(), EventType::MouseDown, "down");
    listen(w.p().stage(), EventType::MouseMove, "move");
    w.p().pointerMove(100, 100);
    w.p().pointerDown(-1, 10);
    // The far edges are already outside: x = 800 and y = 480 are ignored, just as -1 is. Only the
    // first move is logged, and the stored pointer position stays at 100.
    w.p().pointerDown(800, 10);
    w.p().pointerMove(10, 480);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_DOUBLE_EQ(w.p().mouseX(), 100);
}

TEST_F(Pointer, PressingTestsTheDrawnShapeNotTheBounds) {
    auto tri = std::make_shared<MovieClip>(w.p());
    tri->setName("tri");
    tri->addChild(std::make_shared<Shape>(w.p(), testing_scene::triangleGraphic(100, 100)));
    tri->setX(400);
    tri->setY(200);
    w.p().stage().addChild(tri);
    // The drawn half is where the local x + y is below 100. Here it is 10 + 10 = 20, a hit; at
    // (490, 290) it is 90 + 90 = 180, a miss that falls through to the floor.
    EXPECT_EQ(targetName(410, 210), "tri");
    EXPECT_EQ(targetName(490, 290), "floor") << "inside the bounds, outside the drawn triangle";
    EXPECT_TRUE(tri->hitTestPoint(490, 290));
    EXPECT_FALSE(tri->hitTestPoint(490, 290, true));
}

TEST_F(Pointer, MirroredClipsAreHitWhereTheyAreDrawn) {
    // The triangle's right angle is at its origin; mirrored it points the other way.
    struct Case {
        // The hit point lies in the drawn half next to the clip's origin at (400, 200); the miss
        // point lies in the opposite corner of the same bounds.
        double sx, sy, hitX, hitY, missX, missY;
    };
    const Case cases[] = {
        {-1, 1, 390, 210, 310, 290},   // mirrored: drawn to the left of x = 400
        {1, -1, 410, 190, 490, 110},   // upside down: drawn above y = 200
        {-1, -1, 390, 190, 310, 110},  // both
    };
    for (const Case& c : cases) {
        auto tri = std::make_shared<MovieClip>(w.p());
        tri->setName("tri");
        tri->addChild(std::make_shared<Shape>(w.p(), testing_scene::triangleGraphic(100, 100)));
        tri->setX(400);
        tri->setY(200);
        tri->setScaleX(c.sx);
        tri->setScaleY(c.sy);
        w.p().stage().addChild(tri);
        SCOPED_TRACE("scale " + std::to_string(c.sx) + ", " + std::to_string(c.sy));
        EXPECT_EQ(targetName(c.hitX, c.hitY), "tri");
        EXPECT_EQ(targetName(c.missX, c.missY), "floor");
        EXPECT_TRUE(tri->hitTestPoint(c.missX, c.missY)) << "bounds cover the whole mirrored box";
        // 800 - x and 400 - y reflect the hit point through the origin (400, 200). For the first
        // case (390, 210) becomes (410, 190), outside the box of x 300 to 400 and y 200 to 300.
        EXPECT_FALSE(tri->hitTestPoint(800 - c.hitX, 400 - c.hitY)) << "nothing on the unmirrored side";
        const Rect b = tri->getBounds(nullptr);
        EXPECT_DOUBLE_EQ(b.width, 100);
        // Mirroring in x keeps the width positive and moves the box to the other side of the
        // origin, so x = 400 is its right edge instead of its left.
        EXPECT_DOUBLE_EQ(c.sx < 0 ? b.right() : b.x, 400);
        // Without this the triangle would stay on the stage and could take the points of the next
        // case.
        w.p().stage().removeChild(*tri);
    }
}

// Unlike targetAt, hitTestPoint ignores mouseEnabled, mouseChildren and visibility. The toy's
// bounds run from 100 to 200, so only x = 250 misses.
TEST_F(Pointer, HitTestPointUsesBoundsWhateverTheSwitches) {
    toy->setMouseEnabled(false);
    toy->setMouseChildren(false);
    EXPECT_TRUE(toy->hitTestPoint(150, 150));
    toy->setVisible(false);
    EXPECT_TRUE(toy->hitTestPoint(150, 150));
    EXPECT_FALSE(toy->hitTestPoint(250, 150));
}

TEST_F(Pointer, TextAndShapesAreNeverTargets) {
    auto label = std::make_shared<TextField>(w.p(), TextDef{"Hello", {}, 80, 30});
    label->setName("label");
    toy->addChild(label);  // at the toy's top-left
    // The point is 50 right of and 5 below the label's corner, and clear of the eye, which starts
    // at y = 110.
    EXPECT_EQ(targetName(150, 105), "toy") << "a caption belongs to its clip";
}

TEST_F(Pointer, DraggedObjectFollowsThePointer) {
    // startDrag takes no position, it uses the last one the player was given, so this move has to
    // come first. Stage (300, 200) less the toy's (100, 100) gives (200, 100).
    w.p().pointerMove(300, 200);
    w.p().startDrag(*eye);  // the eye's origin goes onto the pointer, in the toy's space
    EXPECT_DOUBLE_EQ(eye->x(), 200);
    EXPECT_DOUBLE_EQ(eye->y(), 100);
    w.p().pointerMove(310, 220);
    EXPECT_DOUBLE_EQ(eye->x(), 210);
    w.p().stopDrag();
    // If the drag were still on, this move would take the eye to x = 0 - 100 = -100.
    w.p().pointerMove(0, 0);
    EXPECT_DOUBLE_EQ(eye->x(), 210);
}

TEST_F(Pointer, HandShapeOverButtonsAndTheSystemPointerSwitch) {
    toy->setButtonMode(true);
    // Button mode is set on the toy, but the target here is the eye, so the hand also depends on
    // the target's parents.
    w.p().pointerMove(115, 115);
    EXPECT_TRUE(w.p().handCursor()) << "over a child of a button";
    w.p().pointerMove(500, 300);
    EXPECT_FALSE(w.p().handCursor());
    w.p().hidePointer();
    EXPECT_FALSE(w.p().pointerVisible());
    w.p().showPointer();
    EXPECT_TRUE(w.p().pointerVisible());
}

}  // namespace
