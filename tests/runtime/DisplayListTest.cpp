// The display list: names, child order, bounds, snapshots, tweens and the random source.
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "SceneBuilder.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"

using namespace runtime;
using testing_scene::ClipBuilder;
using testing_scene::rectGraphic;

namespace {

// Each test gets its own World, because GoogleTest builds a new fixture for every TEST_F. Clips
// put into w.library, the player's settings and the children on its stage therefore do not carry
// over from one test to the next.
class DisplayList : public ::testing::Test {
protected:
    testing_scene::World w;
    Player& p() { return w.p(); }
};

TEST_F(DisplayList, NamesAreScopedToOneParent) {
    // "hit" stands at three depths, as in the game's scenes.
    ClipBuilder("Hit", 1).shape(rectGraphic(0, 0, 10, 10), 1, 1).into(w.library);
    // The x offset marks which "hit" is which: 1 inside Bag, 2 inside Room, 3 directly in Scene.
    // Reading x() back shows which level a lookup reached, as the three are otherwise the same
    // clip.
    ClipBuilder("Bag", 1).clip("hit", "Hit", 1, 1, 1, 0).into(w.library);
    ClipBuilder("Room", 1).clip("hit", "Hit", 1, 1, 2, 0).clip("bag", "Bag", 1, 1).into(w.library);
    ClipBuilder("Scene", 1).clip("room", "Room", 1, 1).clip("hit", "Hit", 1, 1, 3, 0).into(w.library);
    auto scene = w.show("Scene");
    auto* room = scene->child<MovieClip>("room");
    EXPECT_DOUBLE_EQ(scene->getChildByName("hit")->x(), 3);
    EXPECT_DOUBLE_EQ(room->getChildByName("hit")->x(), 2);
    EXPECT_DOUBLE_EQ(room->child<MovieClip>("bag")->getChildByName("hit")->x(), 1);
    EXPECT_EQ(scene->getChildByName("bag"), nullptr) << "direct children only";
}

TEST_F(DisplayList, GotoThenLookupsFindTheNewFramesChildrenThreeLevelsDeep) {
    ClipBuilder("Lid", 1).into(w.library);
    ClipBuilder("Box", 2).clip("lid", "Lid", 2, 2).into(w.library);
    ClipBuilder("Panel", 1).clip("box", "Box", 1, 1).into(w.library);
    // The panel exists only on frame 3 of Scene and the lid only on frame 2 of Box, so neither can
    // be found until its parent has jumped there.
    ClipBuilder("Scene", 3).label("up", 3).clip("panel", "Panel", 3, 3).into(w.library);
    auto scene = w.show("Scene");
    // No tick follows either goto. The children of the new frame have to be built by the time the
    // call returns, because a script looks them up on its next line.
    scene->gotoAndStop("up");
    auto* panel = scene->child<MovieClip>("panel");
    ASSERT_NE(panel, nullptr);
    auto* box = panel->child<MovieClip>("box");
    ASSERT_NE(box, nullptr);
    box->gotoAndStop(2);
    EXPECT_NE(box->child<MovieClip>("lid"), nullptr);
}

TEST_F(DisplayList, ChildIndexOperations) {
    auto root = std::make_shared<MovieClip>(p());
    std::vector<std::shared_ptr<MovieClip>> kids;
    for (const char* n : {"a", "b", "c"}) {
        kids.push_back(std::make_shared<MovieClip>(p()));
        kids.back()->setName(n);
        root->addChild(kids.back());
    }
    auto bottom = std::make_shared<MovieClip>(p());
    bottom->setName("bottom");
    root->addChildAt(bottom, 0);
    auto names = [&] {
        std::string s;
        for (const auto& c : root->children()) s += c->name() + " ";
        return s;
    };
    EXPECT_EQ(names(), "bottom a b c ");
    // Adding a child to the parent it already has must take it out of its old place first, or "a"
    // would be listed twice.
    root->addChild(kids[0]);  // again: moves on top
    EXPECT_EQ(names(), "bottom b c a ");
    // kids[2] is "c". Going from index 2 to 1 it pushes "b" up one place, while "bottom" and "a"
    // keep theirs.
    root->setChildIndex(*kids[2], 1);
    EXPECT_EQ(names(), "bottom c b a ");
    EXPECT_EQ(root->getChildIndex(*kids[1]), 2);

    auto other = std::make_shared<MovieClip>(p());
    other->addChild(kids[1]);  // a child has one parent
    EXPECT_EQ(names(), "bottom c a ");
    EXPECT_EQ(kids[1]->parent(), other.get());
    // Only bottom, c and a are left in root, so index 9 lies far past the end and is refused
    // rather than clamped.
    EXPECT_THROW(root->addChildAt(kids[2], 9), std::out_of_range);
    // root is the parent of kids[2], so this would close a loop in the tree.
    EXPECT_THROW(kids[2]->addChild(root), std::invalid_argument);
}

TEST_F(DisplayList, BoundsFollowTransformsAndIncludeHiddenChildren) {
    auto clip = std::make_shared<MovieClip>(p());
    auto a = std::make_shared<Shape>(p(), rectGraphic(0, 0, 10, 20));
    auto b = std::make_shared<Shape>(p(), rectGraphic(0, 0, 10, 10));
    b->setX(30);
    // Hidden, but still counted: b reaches from x 30 to 40 and makes the content 40 wide. Without
    // it the content would be 10 wide and the height below 20 instead of 80.
    b->setVisible(false);
    clip->addChild(a);
    clip->addChild(b);
    clip->setX(100);
    clip->setScaleX(2);
    clip->setRotation(90);
    p().stage().addChild(clip);
    const Rect r = clip->getBounds(nullptr);
    // The 40 x 20 content, doubled along its x and turned a quarter: 20 wide, 80 high.
    EXPECT_NEAR(r.x, 80, 1e-9);
    EXPECT_NEAR(r.y, 0, 1e-9);
    EXPECT_NEAR(r.width, 20, 1e-9);
    EXPECT_NEAR(r.height, 80, 1e-9);
    // Scale applies first, then rotation, then position: (10, 0) becomes (20, 0), turns to (0, 20)
    // and lands on (100, 20).
    const Point g = a->localToGlobal({10, 0});
    EXPECT_NEAR(g.x, 100, 1e-9);
    EXPECT_NEAR(g.y, 20, 1e-9);
    const Point back = a->globalToLocal(g);
    EXPECT_NEAR(back.x, 10, 1e-9);
}

// Records what the renderer is asked to draw.
struct FakeRasterizer final : Rasterizer {
    std::vector<const DisplayObject*> drawn;
    void draw(const DisplayObject& source, BitmapData& target) override {
        drawn.push_back(&source);
        // One marked pixel is enough to show later that the stage's bitmap reads the same buffer
        // that was drawn into.
        target.pixels()[0] = 0xff00ff00u;
    }
};

TEST_F(DisplayList, SnapshotDrawsASubtreeIntoABitmap) {
    FakeRasterizer r;
    p().setRasterizer(&r);
    auto level = std::make_shared<MovieClip>(p());
    auto data = std::make_shared<BitmapData>(Stage::kWidth, Stage::kHeight, 0u);
    const auto before = data->version();
    data->draw(*level);
    EXPECT_EQ(r.drawn, std::vector<const DisplayObject*>{level.get()});
    EXPECT_GT(data->version(), before) << "renderers re-upload changed pixels";
    auto bitmap = std::make_shared<Bitmap>(p(), data);
    p().stage().addChild(bitmap);
    EXPECT_EQ(bitmap->bitmapData()->pixels()[0], 0xff00ff00u);
    EXPECT_DOUBLE_EQ(bitmap->width(), 800);
    // r is local to this test while the player lives on in the fixture, so the pointer is cleared
    // before r goes away.
    p().setRasterizer(nullptr);
}

TEST_F(DisplayList, TextFieldsHoldTextAndFormat) {
    TextFormat f;
    f.size = 32;
    f.align = TextFormat::Align::Centre;
    auto t = std::make_shared<TextField>(p(), TextDef{"0", f, 120, 40});
    t->setText("1200");
    EXPECT_EQ(t->text(), "1200");
    EXPECT_EQ(t->format().align, TextFormat::Align::Centre);
    // Size comes from the box given in the TextDef and stays the same after the text grows from
    // one character to four.
    EXPECT_DOUBLE_EQ(t->width(), 120);
    EXPECT_DOUBLE_EQ(t->height(), 40);
}

TEST_F(DisplayList, TweenEasesOutOverTicksAndSignalsTheEnd) {
    auto thing = std::make_shared<MovieClip>(p());
    p().stage().addChild(thing);
    Tween tw(p(), thing, Tween::Property::Y, 100, 200, 0.4);
    // 0.4 seconds make 10 ticks, that is 25 ticks to the second.
    EXPECT_EQ(tw.durationTicks(), 10);
    int finished = 0;
    tw.onFinish([&] { ++finished; });
    tw.start();
    EXPECT_DOUBLE_EQ(thing->y(), 100) << "starts at its beginning at once";
    std::vector<double> ys;
    for (int i = 0; i < 10; ++i) {
        p().tick();
        ys.push_back(thing->y());
        EXPECT_EQ(finished, i == 9 ? 1 : 0) << "tick " << i + 1;
    }
    EXPECT_DOUBLE_EQ(ys[0], 119);  // -100 * 0.1 * (0.1 - 2) + 100
    // Halfway, at 0.5: -100 * 0.5 * (0.5 - 2) + 100 = 175, so three quarters of the way is already
    // covered.
    EXPECT_DOUBLE_EQ(ys[4], 175);
    EXPECT_DOUBLE_EQ(ys[9], 200);
    // Steps shrink from 19 to 17, 15 and so on down to 1. Each is held against the first step,
    // with a little slack for rounding.
    for (std::size_t i = 1; i < ys.size(); ++i) EXPECT_LT(ys[i] - ys[i - 1], ys[0] - 100 + 1e-9);
    EXPECT_FALSE(tw.isPlaying());
    // A tick past the end must not signal the finish a second time.
    p().tick();
    EXPECT_EQ(finished, 1);
}

TEST_F(DisplayList, TweenOfADroppedObjectDoesNothing) {
    std::weak_ptr<DisplayObject> gone;
    Tween tw(p(), gone, Tween::Property::X, 0, 1, 0.4);
    {
        auto thing = std::make_shared<MovieClip>(p());
        // The test's only owning pointer ends with this block, so the object is dropped after it
        // became the target and before the tween starts.
        tw.setTarget(thing);
    }
    tw.start();
    // Two ticks more than the 10 a 0.4 second tween lasts.
    for (int i = 0; i < 12; ++i) p().tick();
    EXPECT_FALSE(tw.isPlaying());
}

TEST(Random, SeededSourceRepeatsAndStaysInRange) {
    SeededRandom a(7), b(7), c(8);
    std::set<double> seen;
    bool differs = false;
    for (int i = 0; i < 1000; ++i) {
        const double x = a.next();
        EXPECT_EQ(x, b.next());
        // Two seeds may agree on a single draw by chance, so one difference anywhere in the run is
        // enough.
        if (x != c.next()) differs = true;
        EXPECT_GE(x, 0.0);
        EXPECT_LT(x, 1.0);
        seen.insert(x);
    }
    EXPECT_TRUE(differs);
    // Leaves room for up to 9 repeated values in the 1000 draws.
    EXPECT_GT(seen.size(), 990u);
}

TEST_F(DisplayList, DeviceEventsReachTheStage) {
    std::vector<std::string> log;
    auto& st = p().stage();
    st.addEventListener(EventType::Deactivate, this, [&](Event&) { log.push_back("deactivate"); });
    st.addEventListener(EventType::Activate, this, [&](Event&) { log.push_back("activate"); });
    st.addEventListener(EventType::KeyDown, this, [&](Event& e) {
        if (e.key == Key::Back) e.preventDefault();
    });
    st.addEventListener(EventType::OrientationChanging, this, [&](Event& e) {
        if (e.afterOrientation == Orientation::RotatedLeft) e.preventDefault();
    });
    p().deactivate();
    p().activate();
    EXPECT_EQ(log, (std::vector<std::string>{"deactivate", "activate"}));
    // The return value tells whether a listener prevented the default: true for Back, which the
    // listener claims, and false for any other key.
    EXPECT_TRUE(p().keyDown(Key::Back));
    EXPECT_FALSE(p().keyDown(Key::Other));
    EXPECT_TRUE(p().orientationChanging(Orientation::Default, Orientation::RotatedLeft));
    // The same listener hears this change too but lets it pass, so the answer depends on the
    // orientation asked for and not on a listener being there.
    EXPECT_FALSE(p().orientationChanging(Orientation::Default, Orientation::UpsideDown));
}

TEST_F(DisplayList, EnterFrameListenersAreAddedOnce) {
    auto thing = std::make_shared<MovieClip>(p());  // not on the stage: still ticked
    int n = 0;
    thing->addEventListener(EventType::EnterFrame, this, [&](Event&) { ++n; });
    // Same event type and same owner as the line above, so this one is ignored. n would be 101 if
    // both ran and 100 if the second replaced the first.
    thing->addEventListener(EventType::EnterFrame, this, [&](Event&) { n += 100; });
    p().tick();
    EXPECT_EQ(n, 1);
    // Removal needs only the type and the owner, which is why a lambda can be taken off without
    // keeping a handle to it.
    thing->removeEventListener(EventType::EnterFrame, this);
    p().tick();
    EXPECT_EQ(n, 1);
}

}  // namespace
