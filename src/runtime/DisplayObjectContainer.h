// Display objects with children in z-order (index 0 at the bottom), and Sprite, the
// container that can be a button.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "runtime/DisplayObject.h"

namespace runtime {

class DisplayObjectContainer : public DisplayObject {
public:
    explicit DisplayObjectContainer(Player& player);
    ~DisplayObjectContainer() override;

    // Adding a child that has a parent moves it. Index operations clamp nothing: a bad index
    // is a programming error and throws std::out_of_range.
    DisplayObject& addChild(DisplayObjectPtr child);
    DisplayObject& addChildAt(DisplayObjectPtr child, int index);
    DisplayObjectPtr removeChild(DisplayObject& child);
    DisplayObjectPtr removeChildAt(int index);
    void removeChildren();
    void setChildIndex(DisplayObject& child, int index);
    [[nodiscard]] int getChildIndex(const DisplayObject& child) const;  // -1 if not a child
    [[nodiscard]] int numChildren() const { return static_cast<int>(children_.size()); }
    [[nodiscard]] const DisplayObjectPtr& getChildAt(int index) const;
    [[nodiscard]] const std::vector<DisplayObjectPtr>& children() const { return children_; }
    [[nodiscard]] bool contains(const DisplayObject& o) const;  // self or a descendant

    // Direct children only: the same name stands at several depths of a scene.
    [[nodiscard]] DisplayObject* getChildByName(const std::string& name) const;
    template <class T>
    [[nodiscard]] T* child(const std::string& name) const {
        return dynamic_cast<T*>(getChildByName(name));
    }

    // When off, the children take no pointer input and this object is the target of any
    // press on them (if it takes input itself).
    [[nodiscard]] bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool v) { mouseChildren_ = v; }

    [[nodiscard]] Rect contentBounds() const override;
    [[nodiscard]] bool hitShape(Point local) const override;

protected:
    // Inserts without the public checks; used by timelines that keep their own depth order.
    void insertChild(DisplayObjectPtr child, int index);
    // Called after a child left this container by any route.
    virtual void childRemoved(DisplayObject& /*child*/) {}

private:
    void detach(DisplayObject& child);
    std::vector<DisplayObjectPtr> children_;
    bool mouseChildren_ = true;
};

class Sprite : public DisplayObjectContainer {
public:
    explicit Sprite(Player& player);

    // Shows the platform's hand shape while the pointer is over this object.
    [[nodiscard]] bool buttonMode() const { return buttonMode_; }
    void setButtonMode(bool v) { buttonMode_ = v; }

private:
    bool buttonMode_ = false;
};

}  // namespace runtime
