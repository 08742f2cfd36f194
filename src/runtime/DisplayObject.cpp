/*
 * Works out where an object lies by walking its parent links on each call, with no matrix kept, so
 * a moved parent counts at once. A new timeline transform ends in changed(), which stamps the
 * object with the player's revision.
 */
#include "runtime/DisplayObject.h"

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Player.h"
#include "runtime/Stage.h"

namespace runtime {

DisplayObject::DisplayObject(Kind kind, Player& player) : kind_(kind), player_(&player) {}

// The player is called even here, so it has to outlive its objects.
DisplayObject::~DisplayObject() { player_->forgetObject(*this); }

Stage* DisplayObject::stage() const {
    const DisplayObject* o = this;
    while (o->parent_) o = o->parent_;
    return o->kind_ == Kind::Container ? dynamic_cast<Stage*>(const_cast<DisplayObject*>(o)) : nullptr;
}

Matrix DisplayObject::localMatrix() const {
    // The mirror stays out of t_: with scaleX 2, mirrored, the matrix gets -2 while scaleX()
    // answers 2.
    return Matrix::fromTransform(t_.x, t_.y, mirrorX_ ? -t_.scaleX : t_.scaleX, mirrorY_ ? -t_.scaleY : t_.scaleY,
                                 t_.rotation);
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix m = localMatrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) m = p->localMatrix() * m;
    return m;
}

Rect DisplayObject::getBounds(const DisplayObject* space) const {
    Matrix m = concatenatedMatrix();
    // Goes through the root's space: unscaled, content at 50 there lies at 30 for a space placed
    // at 20.
    if (space) m = space->concatenatedMatrix().inverted() * m;
    return m.apply(contentBounds());
}

Rect DisplayObject::getBoundsInParent() const { return localMatrix().apply(contentBounds()); }

bool DisplayObject::hitTestPoint(double stageX, double stageY, bool shapeFlag) const {
    const Point p{stageX, stageY};
    if (!shapeFlag) return getBounds(nullptr).contains(p);
    return hitShape(globalToLocal(p));
}

void DisplayObject::applyTimelineTransform(const Transform& t) {
    if (scripted_ || t == t_) return;
    t_ = t;
    changed();
}

void DisplayObject::changed() { changedAt_ = player_->noteChange(); }

void DisplayObject::enterFrameListenersChanged() {
    // The flag allows one registration however many listeners there are; only the first added and
    // the last removed reach the player.
    const bool listening = hasEventListener(EventType::EnterFrame);
    if (listening && !enterFrameRegistered_) {
        player_->registerEnterFrame(*this);
        enterFrameRegistered_ = true;
    } else if (!listening && enterFrameRegistered_) {
        player_->unregisterEnterFrame(*this);
        enterFrameRegistered_ = false;
    }
}

}  // namespace runtime
