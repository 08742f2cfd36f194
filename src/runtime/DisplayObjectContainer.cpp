/*
 * Keeps a z-ordered list of children and the parent_ pointer of each in step with it. Public adds
 * funnel through addChildAt() into insertChild(), and each removal or change of parent ends in
 * detach(), so list, pointer and change stamps move together. setChildIndex() only reorders and
 * leaves parent_ alone. Lookups, bounds and hit tests read the same list, from the bottom child
 * up.
 */
#include "runtime/DisplayObjectContainer.h"

#include <algorithm>
#include <stdexcept>

namespace runtime {

DisplayObjectContainer::DisplayObjectContainer(Player& player) : DisplayObject(Kind::Container, player) {}

DisplayObjectContainer::~DisplayObjectContainer() {
    // Children held elsewhere outlive us: they must not point back at a dead parent.
    for (auto& c : children_) c->parent_ = nullptr;
}

DisplayObject& DisplayObjectContainer::addChild(DisplayObjectPtr child) {
    if (!child) throw std::invalid_argument("addChild: null child");
    if (child->parent_ == this) {
        // Adding a child that is already here only raises it to the top: no detach, so
        // childRemoved() does not run.
        setChildIndex(*child, numChildren() - 1);
        return *child;
    }
    return addChildAt(std::move(child), -1);
}

DisplayObject& DisplayObjectContainer::addChildAt(DisplayObjectPtr child, int index) {
    if (!child) throw std::invalid_argument("addChildAt: null child");
    if (child.get() == this ||
        (child->kind() == Kind::Container && static_cast<DisplayObjectContainer&>(*child).contains(*this)))
        throw std::invalid_argument("addChildAt: a container cannot hold itself or its parents");
    // Checked before anything moves, so a refused call changes nothing.
    const int countAfterDetach = numChildren() - (child->parent_ == this ? 1 : 0);
    // A child already in this list leaves a gap before it goes back in. With 3 children, one of
    // them passed again may go to index 2 at most, while a newcomer may go to 3.
    if (index > countAfterDetach) throw std::out_of_range("addChildAt: index out of range");
    if (child->parent_) child->parent_->detach(*child);
    if (index < 0) index = numChildren();  // internal: on top
    // Taken before the move below, which hands the pointer over to insertChild().
    DisplayObject& ref = *child;
    insertChild(std::move(child), index);
    return ref;
}

// Relies on the caller for a child that is in no other list and an index from 0 to numChildren().
void DisplayObjectContainer::insertChild(DisplayObjectPtr child, int index) {
    child->parent_ = this;
    child->changed();
    // Read after changed(), so that placedAt_ takes the stamp as that call leaves it.
    child->placedAt_ = child->changedAt_;
    children_.insert(children_.begin() + index, std::move(child));
}

DisplayObjectPtr DisplayObjectContainer::removeChild(DisplayObject& child) {
    if (child.parent_ != this) throw std::invalid_argument("removeChild: not a child of this container");
    // This second reference keeps the child alive past detach(). A caller that drops the result
    // may thereby destroy the child.
    auto keep = children_[getChildIndex(child)];
    detach(child);
    return keep;
}

DisplayObjectPtr DisplayObjectContainer::removeChildAt(int index) {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("removeChildAt: index out of range");
    auto keep = children_[index];
    detach(*keep);
    return keep;
}

// Goes from the top down, one child at a time, so childRemoved() hears of each. Children added by
// that hook are removed too, as the loop runs until the list is empty.
void DisplayObjectContainer::removeChildren() {
    while (!children_.empty()) removeChildAt(numChildren() - 1);
}

void DisplayObjectContainer::detach(DisplayObject& child) {
    const int i = getChildIndex(child);
    if (i < 0) return;
    auto keep = children_[i];  // alive until childRemoved() has seen it
    children_.erase(children_.begin() + i);
    child.parent_ = nullptr;
    child.changed();  // off the list: only the revision moving on matters to a renderer
    // Comes last, so an override finds the child without a parent and the list already shorter.
    childRemoved(child);
}

void DisplayObjectContainer::setChildIndex(DisplayObject& child, int index) {
    const int from = getChildIndex(child);
    if (from < 0) throw std::invalid_argument("setChildIndex: not a child of this container");
    if (index < 0 || index >= numChildren()) throw std::out_of_range("setChildIndex: index out of range");
    // Staying in place leaves both stamps as they were.
    if (index == from) return;
    child.changed();
    child.placedAt_ = child.changedAt_;
    auto keep = children_[from];
    children_.erase(children_.begin() + from);
    // The index is the final position, counted with the child taken out: in A B C D, moving A to 2
    // gives B C A D.
    children_.insert(children_.begin() + index, std::move(keep));
}

int DisplayObjectContainer::getChildIndex(const DisplayObject& child) const {
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == &child) return static_cast<int>(i);
    return -1;
}

const DisplayObjectPtr& DisplayObjectContainer::getChildAt(int index) const {
    if (index < 0 || index >= numChildren()) throw std::out_of_range("getChildAt: index out of range");
    return children_[index];
}

// Climbs from the object towards the root, so the cost depends on its depth and not on the size of
// this subtree.
bool DisplayObjectContainer::contains(const DisplayObject& o) const {
    for (const DisplayObject* p = &o; p; p = p->parent()) 
        if (p == this) return true;
    return false;
}

DisplayObject* DisplayObjectContainer::getChildByName(const std::string& name) const {
    for (const auto& c : children_)
        if (c->name() == name) return c.get();
    return nullptr;
}

// Visibility is not tested here, unlike in hitShape(). Without children the result is the empty
// Rect.
Rect DisplayObjectContainer::contentBounds() const {
    Rect r;
    for (const auto& c : children_) r.include(c->getBoundsInParent());
    return r;
}

bool DisplayObjectContainer::hitShape(Point local) const {
    for (const auto& c : children_) {
        if (!c->visible()) continue;
        // The point arrives in this container's coordinates, and the inverse of the child's matrix
        // takes it into the child's own.
        if (c->hitShape(c->localMatrix().inverted().apply(local))) return true;
    }
    return false;
}

Sprite::Sprite(Player& player) : DisplayObjectContainer(player) {}

}  // namespace runtime
