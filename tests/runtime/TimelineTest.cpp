// Timelines: the tick order, frame scripts, children by frame span and clips that drop
// themselves while their own code runs.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "SceneBuilder.h"
#include "runtime/Tween.h"

using namespace runtime;
using testing_scene::ClipBuilder;

namespace {

// Each test puts clip classes into w.library, shows one of them and then steps it by p().tick() or
// by a goto. Scripts and handlers push strings into log, so the order of the log is the order in
// which they ran. A shown clip starts on frame 1 and plays, so with two or more frames its first
// tick takes it to frame 2; tests that call stop() do so to move it by gotos alone.
class Timeline : public ::testing::Test {
protected:
    testing_scene::World w;
    std::vector<std::string> log;
    Player& p() { return w.p(); }
};

TEST_F(Timeline, TickRunsAdvanceThenEnterFrameThenScriptsThenTweens) {
    ClipBuilder("Anim", 3).into(w.library);
    ClipBuilder("Mover", 1).into(w.library);
    auto clip = w.show("Anim");
    auto mover = w.show("Mover");
    // Added while frame 1 shows, so it first runs when the tick enters frame 2. The handler below
    // logs before it although the advance is already done: entering a frame in a tick queues the
    // script until the EnterFrame handlers have run.
    clip->addFrameScript(2, [&] { log.push_back("script frame " + std::to_string(clip->currentFrame())); });
    clip->addEventListener(EventType::EnterFrame, this, [&](Event&) {
        log.push_back("enterFrame sees frame " + std::to_string(clip->currentFrame()));
    });
    Tween tween(p(), mover, Tween::Property::X, 0, 10, 0.04);  // one tick
    tween.onFinish([&] { log.push_back("tween done"); });
    tween.start();

    p().tick();

    EXPECT_EQ(log, (std::vector<std::string>{"enterFrame sees frame 2", "script frame 2", "tween done"}));
    EXPECT_EQ(p().tickCount(), 1u);
}

TEST_F(Timeline, ScriptsRunOnEnteringFramesOnly) {
    ClipBuilder("Anim", 4).label("end", 4).into(w.library);
    auto clip = w.show("Anim");
    // Frame 1 is already showing, so giving it a script runs nothing. "f1" first appears when the
    // clip wraps round to frame 1.
    for (int f = 1; f <= 4; ++f) clip->addFrameScript(f, [&, f] { log.push_back("f" + std::to_string(f)); });

    p().tick();  // advancing enters frame 2
    EXPECT_EQ(log, std::vector<std::string>{"f2"});

    clip->gotoAndStop("end");  // from code: at once, inside the goto; frame 3 is skipped
    EXPECT_EQ(log, (std::vector<std::string>{"f2", "f4"}));

    clip->gotoAndStop(4);  // the frame shown: nothing runs
    // "end" is frame 4, which is already shown, so its script does not run again, but the clip is
    // playing from here on. That is why the next tick moves it from 4 to 1.
    clip->gotoAndPlay("end");
    p().tick();  // stopped clips do not advance, playing ones wrap to frame 1
    EXPECT_EQ(log, (std::vector<std::string>{"f2", "f4", "f1"}));
    EXPECT_EQ(clip->currentFrame(), 1);
}

TEST_F(Timeline, GotoInsideAScriptRunsTheTargetScriptAtOnce) {
    ClipBuilder("Anim", 5).label("loop", 4).into(w.library);
    auto clip = w.show("Anim");
    clip->addFrameScript(2, [&] {
        log.push_back("f2 before goto");
        // The goto runs frame 4's script before it returns, so "f4" lands between the two lines of
        // this script, and the clip is already on frame 4 when the second is built.
        clip->gotoAndPlay("loop");
        log.push_back("f2 after goto, frame " + std::to_string(clip->currentFrame()));
    });
    clip->addFrameScript(4, [&] { log.push_back("f4"); });
    p().tick();
    EXPECT_EQ(log, (std::vector<std::string>{"f2 before goto", "f4", "f2 after goto, frame 4"}));
    // gotoAndPlay left the clip playing, so it goes on from the goto's target: 4 to 5.
    p().tick();
    EXPECT_EQ(clip->currentFrame(), 5);
}

TEST_F(Timeline, NewClipRunsItsFrameOneScript) {
    // A class with behaviour, as the game registers them.
    struct Counter : MovieClip {
        // The script is added in the constructor, so it is in place before the finished clip gets
        // to run its frame 1.
        Counter(const ClipDef& d, Player& pl, int& runs) : MovieClip(d, pl) {
            addFrameScript(1, [&runs] { ++runs; });
        }
    };
    int runs = 0;
    ClipBuilder("Counter", 2).into(w.library);
    ClipBuilder("Holder", 2).clip("later", "Counter", 2, 2).into(w.library);
    // The child placed by the timeline is built through this factory, which supplies the runs
    // argument that a placement cannot carry.
    w.library.registerClass("Counter", [&runs](const ClipDef& d, Player& pl) {
        return std::make_shared<Counter>(d, pl, runs);
    });

    auto direct = p().make<Counter>("Counter", runs);  // built by code: at once
    EXPECT_EQ(runs, 1);

    auto holder = w.show("Holder");
    p().tick();  // the child built by advancing runs its frame-1 script in the same tick
    EXPECT_EQ(runs, 2);
    auto* later = holder->child<MovieClip>("later");
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(later->currentFrame(), 1) << "a clip built in a tick starts advancing on the next";
    // The holder wraps from frame 2 to 1, outside the child's span of 2 to 2, so the child is
    // dropped. The pointer later must not be used after this tick.
    p().tick();
    EXPECT_EQ(holder->currentFrame(), 1);
    EXPECT_EQ(holder->child<MovieClip>("later"), nullptr);
}

TEST_F(Timeline, FrameOneScriptOfChildrenRunsOnceTheParentIsComplete) {
    // Child scripts call members of their parent: it must be fully built by then.
    struct Scene : MovieClip {
        // Had the kid's script run while the MovieClip base was still being constructed, the
        // parent would not yet be a Scene: the cast would fail and seen would stay 0.
        explicit Scene(const ClipDef& d, Player& pl) : MovieClip(d, pl) {}
        int hello = 42;
    };
    int seen = 0;
    ClipBuilder("Kid", 1).into(w.library);
    ClipBuilder("Scene", 1).clip("kid", "Kid", 1, 1).into(w.library);
    w.library.registerClass("Kid", [&](const ClipDef& d, Player& pl) {
        auto kid = std::make_shared<MovieClip>(d, pl);
        // The script holds a plain pointer because the clip owns the script. A shared_ptr to the
        // same clip would make it keep itself alive.
        kid->addFrameScript(1, [k = kid.get(), &seen] {
            if (auto* s = dynamic_cast<Scene*>(k->parent())) seen = s->hello;
        });
        return kid;
    });
    auto scene = p().make<Scene>("Scene");
    EXPECT_EQ(seen, 42);
}

TEST_F(Timeline, SpanChildrenAreKeptDroppedAndBuiltAnew) {
    ClipBuilder("Ball", 3).into(w.library);
    // The scene: "ball" spans frames 1-2, "wall" all three; frame 3 holds "wall" only.
    ClipBuilder("Scene", 3).clip("ball", "Ball", 1, 2, 10, 20).clip("wall", "Ball", 1, 3).into(w.library);
    auto scene = w.show("Scene");
    scene->stop();
    auto* ball = scene->child<MovieClip>("ball");
    ASSERT_NE(ball, nullptr);
    // The moved x and the changed frame mark this instance: 99 and 3 survive for as long as it is
    // kept, while a rebuilt one shows the placement's 10 and frame 1.
    ball->setX(99);
    ball->gotoAndStop(3);
    auto* wall = scene->child<MovieClip>("wall");

    scene->gotoAndStop(2);  // still in the span: same instance, changes kept
    EXPECT_EQ(scene->child<MovieClip>("ball"), ball);
    EXPECT_EQ(ball->x(), 99);
    EXPECT_EQ(ball->currentFrame(), 3);

    scene->gotoAndStop(3);  // left the span: dropped
    EXPECT_EQ(scene->child<MovieClip>("ball"), nullptr);
    EXPECT_EQ(scene->child<MovieClip>("wall"), wall) << "children spanning both frames keep their state";

    scene->gotoAndStop(1);  // entered again: a new instance on its frame 1, placed anew
    // Position and frame tell the new instance from the old. Comparing addresses would prove
    // nothing, since the new clip may get the freed one's memory.
    auto* again = scene->child<MovieClip>("ball");
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->x(), 10);
    EXPECT_EQ(again->currentFrame(), 1);
    EXPECT_EQ(scene->getChildIndex(*again), 0) << "rebuilt below the later placement";
}

TEST_F(Timeline, ChildOnTheSecondFrameOnlyOfATwoFrameScene) {
    ClipBuilder("Thing", 2).into(w.library);
    ClipBuilder("Scene", 2)
        .clip("a", "Thing", 1, 2)
        .clip("panel", "Thing", 2, 2)
        .clip("b", "Thing", 1, 2)
        .into(w.library);
    auto scene = w.show("Scene");
    scene->stop();
    auto* a = scene->child<MovieClip>("a");
    a->setY(5);
    EXPECT_EQ(scene->child<MovieClip>("panel"), nullptr);
    scene->gotoAndStop(2);
    auto* panel = scene->child<MovieClip>("panel");
    ASSERT_NE(panel, nullptr);
    // Depth follows the order of the clip() calls, so a child built later still goes between its
    // neighbours rather than on top.
    EXPECT_EQ(scene->getChildIndex(*panel), 1) << "at its depth between a and b";
    EXPECT_EQ(scene->child<MovieClip>("a"), a);
    EXPECT_EQ(a->y(), 5);
}

TEST_F(Timeline, ChildRemovedByCodeStaysAwayUntilItsSpanIsEnteredAgain) {
    ClipBuilder("Thing", 1).into(w.library);
    ClipBuilder("Scene", 3).clip("t", "Thing", 1, 2).into(w.library);
    auto scene = w.show("Scene");
    scene->stop();
    scene->removeChild(*scene->getChildByName("t"));
    // Frame 2 belongs to the same span, 1 to 2, so moving there does not bring the child back.
    // Only leaving through frame 3 and returning to frame 1 builds it anew.
    scene->gotoAndStop(2);
    EXPECT_EQ(scene->getChildByName("t"), nullptr);
    scene->gotoAndStop(3);
    scene->gotoAndStop(1);
    EXPECT_NE(scene->getChildByName("t"), nullptr);
}

TEST_F(Timeline, ClipUnderALabelRestartsOnFrameOne) {
    ClipBuilder("Anim", 5).into(w.library);
    ClipBuilder("Face", 4).label("happy", 1).label("sad", 3).clip("anim", "Anim", 3, 4).into(w.library);
    auto face = w.show("Face");
    face->gotoAndStop("sad");
    // The face is stopped on frame 3, yet its child goes on playing: two ticks take it from frame
    // 1 to 3.
    p().tick();
    p().tick();
    EXPECT_EQ(face->child<MovieClip>("anim")->currentFrame(), 3);
    // "happy" is frame 1, outside the child's span of 3 to 4, so the child is dropped here and the
    // goto back to "sad" builds a fresh one.
    face->gotoAndStop("happy");
    face->gotoAndStop("sad");
    EXPECT_EQ(face->child<MovieClip>("anim")->currentFrame(), 1);
}

TEST_F(Timeline, KeyframedMotionFollowsTheTimelineUntilScripted) {
    ClipBuilder("Thing", 1).into(w.library);
    ClipBuilder("Scene", 5).clip("t", "Thing", 1, 5).key(1, 0, 0, true).key(5, 40, 80).into(w.library);
    auto scene = w.show("Scene");
    auto* t = scene->getChildByName("t");
    p().tick();
    // Frame 2 is a quarter of the way from key 1 to key 5: 40 / 4 = 10 and 80 / 4 = 20.
    EXPECT_DOUBLE_EQ(t->x(), 10);
    EXPECT_DOUBLE_EQ(t->y(), 20);
    t->setX(-1);  // code takes over
    p().tick();
    // On frame 3 the keys would give x = 20, so -1 shows that the timeline no longer writes to the
    // child.
    EXPECT_DOUBLE_EQ(t->x(), -1);
}

TEST_F(Timeline, ScriptThatDropsItsOwnClipIsSafe) {
    // The child's frame script sends its parent to a label where the child has no span:
    // the child is destroyed by its own script (the sanitizer build checks the memory).
    ClipBuilder("Kid", 3).into(w.library);
    ClipBuilder("Place", 4).label("busy", 1).label("blank", 4).clip("kid", "Kid", 1, 3).into(w.library);
    auto place = w.show("Place");
    place->stop();
    // A weak pointer sees whether the kid is gone without keeping it alive, which a shared one
    // would do.
    std::weak_ptr<DisplayObject> kidAlive;
    {
        auto* kid = place->child<MovieClip>("kid");
        kidAlive = kid->weak_from_this();
        kid->addFrameScript(2, [kid, place = place.get(), this] {
            place->gotoAndStop("blank");
            // The kid has left its parent by now, but its members are still read here, so it has
            // to live until its script returns. It has no labels and was on frame 2, hence "after
            // goto: 2".
            log.push_back("after goto: " + std::string(kid->currentLabel()) + std::to_string(kid->currentFrame()));
        });
    }
    p().tick();
    EXPECT_EQ(log, std::vector<std::string>{"after goto: 2"});
    EXPECT_TRUE(kidAlive.expired());
    EXPECT_EQ(place->currentLabel(), "blank");
}

TEST_F(Timeline, HandlerThatDropsItsOwnClipIsSafe) {
    ClipBuilder("Kid", 1).shape(testing_scene::rectGraphic(0, 0, 50, 50), 1, 1).into(w.library);
    ClipBuilder("Place", 2).clip("kid", "Kid", 1, 1).into(w.library);
    auto place = w.show("Place");
    place->stop();
    auto* kid = place->getChildByName("kid");
    int ran = 0;
    kid->addEventListener(EventType::MouseDown, this, [&, place = place.get()](Event&) {
        place->gotoAndStop(2);
        ++ran;
    });
    // The press has dropped the kid before the tick, so this must not run; if it did, ran would be
    // 2. The release in between also has to cope with a pressed object that is gone.
    kid->addEventListener(EventType::EnterFrame, this, [&](Event&) { ++ran; });
    p().pointerDown(10, 10);
    p().pointerUp(10, 10);
    p().tick();
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(place->getChildByName("kid"), nullptr);
}

TEST_F(Timeline, QueuedScriptOfADroppedClipIsSkipped) {
    // Both advance in one tick; the parent's script drops the child whose frame-2 script
    // was queued after it.
    ClipBuilder("Kid", 2).into(w.library);
    ClipBuilder("Place", 3).clip("kid", "Kid", 1, 2).into(w.library);
    auto place = w.show("Place");
    // Frame 3 is outside the kid's span of 1 to 2, so this goto drops the kid between the queuing
    // of its script and its turn to run.
    place->addFrameScript(2, [&] { place->gotoAndStop(3); });
    place->child<MovieClip>("kid")->addFrameScript(2, [&] { log.push_back("kid frame 2"); });
    p().tick();
    EXPECT_TRUE(log.empty());
    // The goto's frame stands: the parent is not advanced a second time in the same tick.
    EXPECT_EQ(place->currentFrame(), 3);
}

TEST_F(Timeline, LabelsFramesAndStepping) {
    ClipBuilder("Anim", 6).label("open", 2).label("canAct", 5).into(w.library);
    auto clip = w.show("Anim");
    clip->stop();
    EXPECT_EQ(clip->totalFrames(), 6);
    // The first label is on frame 2, so frame 1 has none.
    EXPECT_EQ(clip->currentLabel(), "");
    clip->gotoAndStop(4);
    EXPECT_EQ(clip->currentLabel(), "open") << "the last label at or before the frame";
    clip->nextFrame();
    EXPECT_EQ(clip->currentLabel(), "canAct");
    clip->nextFrame();
    // Already on the last frame, 6: stepping stays there, whereas a tick would wrap a playing clip
    // to frame 1. prevFrame holds at frame 1 in the same way.
    clip->nextFrame();
    EXPECT_EQ(clip->currentFrame(), 6);
    clip->gotoAndStop(1);
    clip->prevFrame();
    EXPECT_EQ(clip->currentFrame(), 1);
    clip->gotoAndPlay(3);
    // Stepping also stops a clip that was playing.
    clip->nextFrame();
    EXPECT_FALSE(clip->isPlaying());
    EXPECT_TRUE(clip->hasLabel("open"));
    EXPECT_THROW(clip->gotoAndStop("nope"), std::invalid_argument);
}

}  // namespace
