// What tells a renderer to draw again: every change to how an object shows stamps it with
// the player's next revision; anything else leaves the revision where it was.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "SceneBuilder.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

using namespace runtime;
using testing_scene::ClipBuilder;
using testing_scene::rectGraphic;

namespace {

// A sprite, another sprite and a text field on the stage, in that order.
struct Scene {
    Scene() {
        box = std::make_shared<Sprite>(p());
        label = std::make_shared<TextField>(p(), TextDef{"hello", {}, 100, 30});
        p().stage().addChild(box);
        p().stage().addChild(std::make_shared<Sprite>(p()));
        p().stage().addChild(label);
    }
    Player& p() { return w.p(); }

    testing_scene::World w;
    std::shared_ptr<Sprite> box;
    std::shared_ptr<TextField> label;
};

class ChangeTracking : public ::testing::Test, protected Scene {};

struct Case {
    const char* name;
    std::function<void(Sprite& box, TextField& label, Stage& stage)> act;
    bool stampsBox;  // else the label
};

TEST_F(ChangeTracking, EveryChangeOfLookOrPlaceStampsTheObject) {
    const Case cases[] = {
        {"x", [](Sprite& b, TextField&, Stage&) { b.setX(5); }, true},
        {"y", [](Sprite& b, TextField&, Stage&) { b.setY(5); }, true},
        {"scaleX", [](Sprite& b, TextField&, Stage&) { b.setScaleX(2); }, true},
        {"scaleY", [](Sprite& b, TextField&, Stage&) { b.setScaleY(2); }, true},
        {"rotation", [](Sprite& b, TextField&, Stage&) { b.setRotation(30); }, true},
        {"alpha", [](Sprite& b, TextField&, Stage&) { b.setAlpha(0.5); }, true},
        {"mirror", [](Sprite& b, TextField&, Stage&) { b.setMirror(true, false); }, true},
        {"hidden", [](Sprite& b, TextField&, Stage&) { b.setVisible(false); }, true},
        {"clip", [](Sprite& b, TextField&, Stage&) { b.setClipRect(Rect{0, 0, 5, 5}); }, true},
        {"order", [](Sprite& b, TextField&, Stage& st) { st.setChildIndex(b, 1); }, true},
        {"re-added on top", [](Sprite& b, TextField&, Stage& st) { st.addChild(b.shared_from_this()); }, true},
        {"text", [](Sprite&, TextField& l, Stage&) { l.setText("bye"); }, false},
        {"format", [](Sprite&, TextField& l, Stage&) {
             TextFormat f = l.format();
             f.bold = true;
             l.setFormat(f);
         }, false},
        {"box size", [](Sprite&, TextField& l, Stage&) { l.setBoxSize(120, 30); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Scene s;
        DisplayObject& target = c.stampsBox ? static_cast<DisplayObject&>(*s.box) : *s.label;
        const std::uint64_t before = s.p().revision();
        c.act(*s.box, *s.label, s.p().stage());
        EXPECT_GT(s.p().revision(), before);
        EXPECT_EQ(target.changedAt(), s.p().revision());
    }
}

TEST_F(ChangeTracking, SettingWhatIsAlreadyThereOrWhatDoesNotShowChangesNothing) {
    box->setX(5);
    box->setMirror(true, false);
    box->setClipRect(Rect{0, 0, 5, 5});
    const std::uint64_t before = p().revision();
    box->setX(5);
    box->setVisible(true);
    box->setMirror(true, false);
    box->setClipRect(Rect{0, 0, 5, 5});
    box->setName("box");
    box->setMouseEnabled(false);
    box->setMouseChildren(false);
    box->setButtonMode(true);
    p().stage().setChildIndex(*box, 0);
    label->setText("hello");
    label->setBoxSize(100, 30);
    EXPECT_EQ(p().revision(), before);
}

TEST_F(ChangeTracking, AddedChildrenAreStampedAndARemovalMovesTheRevisionOn) {
    auto dot = std::make_shared<Shape>(p(), rectGraphic(0, 0, 4, 4));
    box->addChild(dot);
    EXPECT_EQ(dot->changedAt(), p().revision());
    EXPECT_LT(box->changedAt(), dot->changedAt()) << "the parent itself did not change";
    EXPECT_EQ(dot->placedAt(), dot->changedAt());
    // A move is a change but no new place in the order; a raise is both.
    auto top = std::make_shared<Shape>(p(), rectGraphic(0, 0, 4, 4));
    box->addChild(top);
    const std::uint64_t placed = dot->placedAt();
    dot->setX(3);
    EXPECT_EQ(dot->placedAt(), placed);
    box->setChildIndex(*dot, 1);
    EXPECT_EQ(dot->placedAt(), p().revision());
    const std::uint64_t before = p().revision();
    box->removeChild(*dot);
    EXPECT_GT(p().revision(), before);
}

TEST_F(ChangeTracking, TheTimelineStampsWhatItMovesOrBuildsAndNothingElse) {
    // A dot that moves on frame 2 and holds on frame 3, where a second dot appears; a third
    // dot never moves.
    ClipBuilder("Walk", 4)
        .shape(rectGraphic(0, 0, 4, 4), 1, 4, "mover")
        .key(1, 0, 0)
        .key(2, 10, 0)
        .shape(rectGraphic(0, 0, 4, 4), 3, 4, "late")
        .shape(rectGraphic(0, 0, 4, 4), 1, 4, "still")
        .into(w.library);
    auto clip = w.show("Walk");
    DisplayObject* mover = clip->getChildByName("mover");
    DisplayObject* still = clip->getChildByName("still");
    const std::uint64_t stillAt = still->changedAt();

    p().tick();  // frame 2: the mover moves
    EXPECT_EQ(mover->changedAt(), p().revision());
    const std::uint64_t afterMove = p().revision();

    p().tick();  // frame 3: the mover holds; "late" is built
    EXPECT_LE(mover->changedAt(), afterMove);
    ASSERT_NE(clip->getChildByName("late"), nullptr);
    EXPECT_GT(clip->getChildByName("late")->changedAt(), afterMove);

    p().tick();  // frame 4: nothing moves, nothing is built or dropped
    const std::uint64_t atFour = p().revision();
    EXPECT_EQ(atFour, clip->getChildByName("late")->changedAt());
    EXPECT_EQ(still->changedAt(), stillAt);
    EXPECT_LT(clip->changedAt(), atFour) << "a new frame by itself shows nothing new";

    // Scripted, the mover no longer follows its keys: wrapping to frame 1 does not stamp it.
    mover->setX(50);
    const std::uint64_t scripted = mover->changedAt();
    p().tick();
    EXPECT_EQ(mover->changedAt(), scripted);
    EXPECT_EQ(clip->getChildByName("late"), nullptr) << "dropped on frame 1";
}

}  // namespace
