/*
 * Drives the display tree under one Stage: tick() moves time on, and the pointer, key and device
 * calls turn input into events. Listeners, tweens and the hovered, pressed and dragged objects are
 * held as raw pointers, so each must be taken off through the unregister calls or forgetObject()
 * before it dies. Handlers and scripts may change the tree while they run; that is why objects are
 * kept alive around calls, and why entries removed from a list being walked are set to null and
 * erased afterwards.
 */
#include "runtime/Player.h"

#include <algorithm>

#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"
#include "runtime/Tween.h"

namespace runtime {

namespace {

// The far edges are outside: on a stage 800 wide, x = 799.5 counts and x = 800 does not.
bool insideStage(double x, double y) { return x >= 0 && y >= 0 && x < Stage::kWidth && y < Stage::kHeight; }

// Result of searching a subtree for the pointer target: `hit` when something drawn lies
// under the point; `target` the object that takes the event, or null when the hit content
// belongs to something that takes no input (the search then goes on beneath it).
struct Hit {
    bool hit = false;
    DisplayObject* target = nullptr;
};

// Depth-first search from the top. For a sprite holding one shape, the shape reports a hit without
// a target, and the sprite, if mouseEnabled, makes itself the target.
Hit findTarget(DisplayObject& o, Point stagePoint) {
    if (!o.visible()) return {};
    // The rectangle is in the object's own coordinates and cuts off its children as well, since
    // they are not searched when the point is outside.
    if (o.clipRect()) {
        const Point local = o.globalToLocal(stagePoint);
        if (!o.clipRect()->contains(local)) return {};
    }
    switch (o.kind()) {
        case DisplayObject::Kind::Shape:
        case DisplayObject::Kind::Bitmap:
            return {o.hitShape(o.globalToLocal(stagePoint)), nullptr};
        case DisplayObject::Kind::Text: {
            const bool hit = o.hitShape(o.globalToLocal(stagePoint));
            // Text that takes no input still reports its hit, so that its container can claim it.
            return {hit, hit && o.mouseEnabled() ? &o : nullptr};
        }
        case DisplayObject::Kind::Container: break;
    }
    auto& c = static_cast<DisplayObjectContainer&>(o);
    const auto& kids = c.children();
    // Children are stored bottom to top, so walking backwards meets the topmost first.
    for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
        const Hit h = findTarget(**it, stagePoint);
        if (!h.hit) continue;
        // The container answers for whatever was hit inside it, even a child that would have taken
        // the event itself.
        if (!c.mouseChildren()) {
            if (c.mouseEnabled()) return {true, &c};
            return {};  // neither it nor its children take input: look beneath
        }
        if (h.target) return h;
        if (c.mouseEnabled()) return {true, &c};  // its own art was hit
        // Art of an object that takes no input: the press goes to what lies beneath.
    }
    return {};
}

}  // namespace

Player::Player(Library& library, Random& random)
    : library_(library), random_(random), stage_(std::make_shared<Stage>(*this)) {}

// stage_ is emptied before the stage is destroyed, so a forgetObject() call made while the tree
// comes down sees null and does not touch a dying stage.
Player::~Player() {
    scriptQueue_.clear();
    auto stage = std::move(stage_);
    stage.reset();
}

// The clip returned has not run its frame-1 script. The caller must see to finishConstruction(),
// as create() does at once and MovieClip does for placed children once they are inserted.
std::shared_ptr<MovieClip> Player::instantiate(const std::string& className) {
    const ClipDef& def = library_.clip(className);
    if (const ClipFactory* f = library_.findFactory(className)) return (*f)(def, *this);
    return std::make_shared<MovieClip>(def, *this);
}

std::shared_ptr<MovieClip> Player::create(const std::string& className) {
    auto clip = instantiate(className);
    clip->finishConstruction();
    return clip;
}

// ---------------------------------------------------------------------------- the tick

void Player::tick() {
    // Raised before the walk, so that clips built during it are stamped with this tick's number
    // and advanceTree() passes over them.
    ++tickCount_;

    // 1. Advance playheads; frame scripts are queued.
    advancing_ = true;
    advanceTree(*stage_);
    advancing_ = false;

    // 2. EnterFrame to every listener, on the stage or not.
    {
        dispatchingEnterFrame_ = true;
        // The count is fixed here: a listener added by a handler first hears the next tick. Access
        // by index stays valid if the vector grows meanwhile.
        const std::size_t n = enterFrame_.size();
        for (std::size_t i = 0; i < n; ++i) {
            DisplayObject* o = enterFrame_[i];
            if (!o) continue;
            auto keep = o->weak_from_this().lock();
            Event e;
            e.type = EventType::EnterFrame;
            e.target = o;
            e.currentTarget = o;
            o->dispatchHere(e);
        }
        dispatchingEnterFrame_ = false;
        std::erase(enterFrame_, nullptr);
    }

    // 3. Frame scripts of the frames entered in step 1.
    {
        auto queue = std::move(scriptQueue_);
        scriptQueue_.clear();
        for (const Pending& p : queue) {
            auto keep = p.clip.lock();
            // A clip that died or left the stage since step 1 loses its script; runFrameScript()
            // drops those whose playhead has moved on.
            if (!keep || !p.raw->onStage()) continue;
            p.raw->runFrameScript(p.frame, p.entry);
        }
    }

    // 4. Tweens.
    {
        steppingTweens_ = true;
        // As with listeners, a tween registered during this loop takes its first step in the next
        // tick.
        const std::size_t n = tweens_.size();
        for (std::size_t i = 0; i < n; ++i)
            if (Tween* t = tweens_[i]) t->step();
        steppingTweens_ = false;
        std::erase(tweens_, nullptr);
    }
}

// A clip moves before its children, so a child it drops is not advanced in this tick. A stopped
// clip stays put, but its children are still visited.
void Player::advanceTree(DisplayObject& o) {
    if (o.kind() != DisplayObject::Kind::Container) return;
    auto& c = static_cast<DisplayObjectContainer&>(o);
    if (auto* mc = dynamic_cast<MovieClip*>(&c); mc && mc->isPlaying() && mc->builtOnTick() != tickCount_)
        mc->advanceOneFrame();
    // No script runs in this step, so the child list changes only by the clip's own
    // advance above; clips built by it are skipped through builtOnTick.
    for (std::size_t i = 0; i < c.children().size(); ++i) advanceTree(*c.children()[i]);
}

void Player::queueFrameScript(MovieClip& clip, int frame, unsigned long entry) {
    // The weak pointer tells whether the clip still lives without keeping it alive; the raw one is
    // used only after that check.
    scriptQueue_.push_back(Pending{clip.weak_from_this(), &clip, frame, entry});
}

void Player::registerEnterFrame(DisplayObject& o) { enterFrame_.push_back(&o); }

void Player::unregisterEnterFrame(DisplayObject& o) {
    auto it = std::find(enterFrame_.begin(), enterFrame_.end(), &o);
    if (it == enterFrame_.end()) return;
    // Erasing during dispatch would shift the later listeners down one place, and the next in line
    // would miss its event.
    if (dispatchingEnterFrame_)
        *it = nullptr;
    else
        enterFrame_.erase(it);
}

void Player::registerTween(Tween& t) { tweens_.push_back(&t); }

void Player::unregisterTween(Tween& t) {
    auto it = std::find(tweens_.begin(), tweens_.end(), &t);
    if (it == tweens_.end()) return;
    if (steppingTweens_)
        *it = nullptr;
    else
        tweens_.erase(it);
}

// Clears the places where an object is remembered, so that no later tick or pointer event follows
// a dangling pointer. Tweens are registered and removed on their own.
void Player::forgetObject(DisplayObject& o) {
    unregisterEnterFrame(o);
    if (hover_ == &o) hover_ = nullptr;
    if (pressed_ == &o) pressed_ = nullptr;
    if (dragged_ == &o) dragged_ = nullptr;
    if (stage_ && stage_->focus() == &o) stage_->setFocus(nullptr);
}

// ---------------------------------------------------------------------------- pointer

DisplayObject* Player::targetAt(Point p) const {
    const Hit h = findTarget(*stage_, p);
    // Over empty space the stage itself is the target, so pointer events always have a receiver.
    return h.target ? h.target : stage_.get();
}

void Player::dispatchPointer(EventType type, DisplayObject* target) {
    if (!target) return;
    // Keep the whole path alive: a handler may drop any of these objects.
    std::vector<std::shared_ptr<DisplayObject>> path;
    // The path is fixed before the first handler runs: the event climbs the parents as they were,
    // even if a handler moves or removes one of them.
    for (DisplayObject* o = target; o; o = o->parent()) {
        auto s = o->weak_from_this().lock();
        if (s) path.push_back(std::move(s));
    }
    Event e;
    e.type = type;
    e.target = target;
    e.stageX = pointer_.x;
    e.stageY = pointer_.y;
    for (auto& o : path) {
        e.currentTarget = o.get();
        o->dispatchHere(e);
        if (e.propagationStopped) break;
    }
}

void Player::updateHover(DisplayObject* target) {
    if (target == hover_) return;
    DisplayObject* old = hover_;
    // Updated before the event goes out, so that a handler that leads back here compares with the
    // new target.
    hover_ = target;
    if (old) dispatchPointer(EventType::MouseOut, old);
}

DisplayObject* Player::movePointerTo(double x, double y) {
    pointer_ = {x, y};
    // The drag comes first, so that the hit test sees the dragged object where it now is.
    updateDrag();
    updateHover(targetAt(pointer_));
    return targetAt(pointer_);  // an out handler may have changed the scene
}

void Player::pointerDown(double x, double y) {
    if (!insideStage(x, y)) return;
    DisplayObject* target = movePointerTo(x, y);
    pressed_ = target;
    dispatchPointer(EventType::MouseDown, target);
}

void Player::pointerUp(double x, double y) {
    if (!insideStage(x, y)) return;
    DisplayObject* target = movePointerTo(x, y);
    // Press on A and release over B gives B a MouseUp and nobody a Click.
    const bool click = pressed_ && pressed_ == target;
    pressed_ = nullptr;
    auto keep = target->weak_from_this().lock();
    dispatchPointer(EventType::MouseUp, target);
    // The MouseUp handler may have taken the target off the stage, in which case no Click follows.
    if (click && keep && keep->stage()) dispatchPointer(EventType::Click, target);
}

void Player::pointerMove(double x, double y) {
    if (!insideStage(x, y)) return;
    dispatchPointer(EventType::MouseMove, movePointerTo(x, y));
}

// Forgetting the press means that a release after the pointer returns makes no Click. A drag in
// progress is not ended.
void Player::pointerLeave() {
    pressed_ = nullptr;
    updateHover(nullptr);
}

// Climbs from the hovered object, so art or text deep inside a button shows the hand too.
bool Player::handCursor() const {
    for (const DisplayObject* o = hover_; o; o = o->parent())
        if (o->kind() == DisplayObject::Kind::Container)
            if (const auto* s = dynamic_cast<const Sprite*>(o); s && s->buttonMode()) return true;
    return false;
}

// The object's origin jumps to the pointer at once; the distance between the two at the start is
// not kept.
void Player::startDrag(DisplayObject& object) {
    dragged_ = &object;
    updateDrag();
}

void Player::stopDrag() { dragged_ = nullptr; }

DisplayObject* Player::dragged() const { return dragged_; }

void Player::updateDrag() {
    if (!dragged_) return;
    Point p = pointer_;
    // x and y are in the parent's coordinates: under an unscaled parent at (100, 50), a pointer at
    // (130, 70) sets (30, 20).
    if (const DisplayObject* parent = dragged_->parent()) p = parent->globalToLocal(p);
    dragged_->setX(p.x);
    dragged_->setY(p.y);
}

// ---------------------------------------------------------------------------- device

void Player::dispatchDevice(Event& e) {
    // Taken by reference, the event carries what the handlers set back to keyDown() and
    // orientationChanging(), which return defaultPrevented. The local copy of the pointer holds
    // the stage while they run.
    auto keep = stage_;
    e.target = stage_.get();
    e.currentTarget = stage_.get();
    stage_->dispatchHere(e);
}

void Player::activate() {
    Event e;
    e.type = EventType::Activate;
    dispatchDevice(e);
}

void Player::deactivate() {
    Event e;
    e.type = EventType::Deactivate;
    dispatchDevice(e);
}

bool Player::keyDown(Key key) {
    Event e;
    e.type = EventType::KeyDown;
    e.key = key;
    dispatchDevice(e);
    return e.defaultPrevented;
}

bool Player::orientationChanging(Orientation before, Orientation after) {
    Event e;
    e.type = EventType::OrientationChanging;
    e.beforeOrientation = before;
    e.afterOrientation = after;
    dispatchDevice(e);
    return e.defaultPrevented;
}

}  // namespace runtime
