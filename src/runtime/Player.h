// The display runtime: one stage, its tick, pointer dispatch, the system pointer, dragging,
// tweens and the device events, on one thread.
//
// One tick (tick()), in this order; the game counts ticks exactly:
//   1. Advance: every playing clip on the stage moves one frame (parents before children,
//      bottom to top), and each clip's placed children are dropped or built for its new
//      frame. Clips built in this step stay on their frame 1 until the next tick. Frame
//      scripts of the frames entered (and frame-1 scripts of the clips built) are queued.
//   2. EnterFrame: sent to every object that listens, on the stage or not, in the order
//      the listeners were added.
//   3. Frame scripts: the queue of step 1 runs in order. A script is skipped when its clip
//      was dropped, left the stage or entered another frame since it was queued.
//   4. Tweens: each playing tween moves one tick (1/25 s); finished handlers run.
//   5. Render: done by the host right after tick() returns (the runtime draws nothing).
//
// Outside step 1, a goto runs the entered frame's script at once, inside the goto.
//
// Pointer input arrives in stage coordinates between ticks. Points outside the stage are
// ignored. The target of a press, release, move or click is the deepest visible object under
// the point that takes pointer input (see DisplayObjectContainer::mouseChildren and
// DisplayObject::mouseEnabled); with none, the stage. Events rise from the target through
// its parents; a listener may stop them. Objects whose listeners run are kept alive for the
// whole dispatch, so a handler may drop its own clip.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/Event.h"
#include "runtime/Geometry.h"

namespace runtime {

class DisplayObject;
class Library;
class MovieClip;
class Random;
class Rasterizer;
class Stage;
class Tween;

class Player final {
public:
    Player(Library& library, Random& random);
    ~Player();
    Player(const Player&) = delete;
    Player& operator=(const Player&) = delete;

    [[nodiscard]] Stage& stage() { return *stage_; }
    [[nodiscard]] const Stage& stage() const { return *stage_; }
    [[nodiscard]] Library& library() { return library_; }
    [[nodiscard]] Random& random() { return random_; }

    // Builds an instance of a clip class through its registered factory (or as a plain
    // MovieClip), complete with its frame-1 children and frame-1 script.
    std::shared_ptr<MovieClip> create(const std::string& className);
    // The same without finishConstruction(): for timelines that build their children first
    // and run the children's frame-1 scripts once the parent is complete.
    std::shared_ptr<MovieClip> instantiate(const std::string& className);
    // Builds a code class T(const ClipDef&, Player&, args...) for a manifest class.
    template <class T, class... Args>
    std::shared_ptr<T> make(const std::string& className, Args&&... args);

    void tick();
    [[nodiscard]] std::uint64_t tickCount() const { return tickCount_; }

    // Counts changes to how display objects show (see DisplayObject::changedAt): a renderer
    // that drew at this revision has nothing new to draw while it stays the same (bitmap
    // pixels aside, which carry their own version).
    [[nodiscard]] std::uint64_t revision() const { return revision_; }
    std::uint64_t noteChange() { return ++revision_; }

    // --- pointer input, stage coordinates ---
    void pointerDown(double x, double y);
    void pointerUp(double x, double y);
    void pointerMove(double x, double y);
    void pointerLeave();
    [[nodiscard]] Point pointer() const { return pointer_; }
    [[nodiscard]] double mouseX() const { return pointer_.x; }
    [[nodiscard]] double mouseY() const { return pointer_.y; }
    // The object a press at this stage point would go to (the stage when nothing takes it).
    [[nodiscard]] DisplayObject* targetAt(Point stagePoint) const;

    // --- the system pointer ---
    void showPointer() { pointerVisible_ = true; }
    void hidePointer() { pointerVisible_ = false; }
    [[nodiscard]] bool pointerVisible() const { return pointerVisible_; }
    // True while the pointer is over an object in button mode (the platform's hand shape).
    [[nodiscard]] bool handCursor() const;

    // --- dragging: the object's origin follows the pointer ---
    // The object's origin is put on the pointer at once and follows each pointer move.
    void startDrag(DisplayObject& object);
    void stopDrag();
    [[nodiscard]] DisplayObject* dragged() const;

    // --- device events, sent to the stage's listeners ---
    void activate();
    void deactivate();
    // Returns true when a listener prevented the key's default action.
    bool keyDown(Key key);
    // Returns true when a listener vetoed the change.
    bool orientationChanging(Orientation before, Orientation after);

    // --- snapshots ---
    void setRasterizer(Rasterizer* r) { rasterizer_ = r; }
    [[nodiscard]] Rasterizer* rasterizer() const { return rasterizer_; }

    // --- for MovieClip, Tween and EventDispatcher ---
    [[nodiscard]] bool advancing() const { return advancing_; }
    void queueFrameScript(MovieClip& clip, int frame, unsigned long entry);
    void registerEnterFrame(DisplayObject& o);
    void unregisterEnterFrame(DisplayObject& o);
    void registerTween(Tween& t);
    void unregisterTween(Tween& t);
    void forgetObject(DisplayObject& o);  // an object is being destroyed

private:
    void advanceTree(DisplayObject& o);
    void dispatchPointer(EventType type, DisplayObject* target);
    void updateHover(DisplayObject* target);
    // Moves the pointer (and what it drags), sends the out event, returns the new target.
    DisplayObject* movePointerTo(double x, double y);
    void updateDrag();
    void dispatchDevice(Event& e);

    Library& library_;
    Random& random_;
    std::shared_ptr<Stage> stage_;
    Rasterizer* rasterizer_ = nullptr;
    std::uint64_t tickCount_ = 0;
    std::uint64_t revision_ = 0;
    bool advancing_ = false;

    struct Pending {
        std::weak_ptr<DisplayObject> clip;
        MovieClip* raw;
        int frame;
        unsigned long entry;
    };
    std::vector<Pending> scriptQueue_;
    std::vector<DisplayObject*> enterFrame_;  // null entries are removed after a dispatch
    std::vector<Tween*> tweens_;
    bool dispatchingEnterFrame_ = false;
    bool steppingTweens_ = false;

    Point pointer_;
    bool pointerVisible_ = true;
    DisplayObject* hover_ = nullptr;   // target of the last move, for out events
    DisplayObject* pressed_ = nullptr; // target of the last press, for clicks
    DisplayObject* dragged_ = nullptr;
};

}  // namespace runtime

#include "runtime/PlayerMake.h"
