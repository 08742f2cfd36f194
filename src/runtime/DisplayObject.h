// The base of everything on the display list: transform, visibility, input switches,
// bounds and hit tests. Objects are owned by shared_ptr (parents own children); the parent
// link is a plain back pointer.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "runtime/ClipDef.h"
#include "runtime/Event.h"
#include "runtime/Geometry.h"

namespace runtime {

class DisplayObjectContainer;
class MovieClip;
class Player;
class Stage;

class DisplayObject : public EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    enum class Kind { Shape, Bitmap, Text, Container };

    DisplayObject(Kind kind, Player& player);
    ~DisplayObject() override;
    DisplayObject(const DisplayObject&) = delete;
    DisplayObject& operator=(const DisplayObject&) = delete;

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] Player& player() const { return *player_; }

    [[nodiscard]] const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    // Transform. Setting any of these from code takes the object out of its timeline's
    // motion, as an editor-animated object stops following its keyframes once scripted.
    [[nodiscard]] double x() const { return t_.x; }
    [[nodiscard]] double y() const { return t_.y; }
    [[nodiscard]] double scaleX() const { return t_.scaleX; }
    [[nodiscard]] double scaleY() const { return t_.scaleY; }
    [[nodiscard]] double rotation() const { return t_.rotation; }
    [[nodiscard]] double alpha() const { return t_.alpha; }
    void setX(double v) { setScripted(t_.x, v); }
    void setY(double v) { setScripted(t_.y, v); }
    void setScaleX(double v) { setScripted(t_.scaleX, v); }
    void setScaleY(double v) { setScripted(t_.scaleY, v); }
    void setRotation(double v) { setScripted(t_.rotation, v); }
    void setAlpha(double v) { setScripted(t_.alpha, v); }

    // A mirror on top of the transform, whoever sets that (code or the timeline's keys):
    // keeps a picture readable inside a parent that is itself mirrored.
    [[nodiscard]] bool mirroredX() const { return mirrorX_; }
    [[nodiscard]] bool mirroredY() const { return mirrorY_; }
    void setMirror(bool x, bool y) {
        if (x == mirrorX_ && y == mirrorY_) return;
        mirrorX_ = x;
        mirrorY_ = y;
        changed();
    }

    [[nodiscard]] bool visible() const { return visible_; }
    void setVisible(bool v) {
        if (v == visible_) return;
        visible_ = v;
        changed();
    }

    // Whether this object itself can be the target of pointer events. Shapes and bitmaps
    // never are: a press on them goes to the nearest parent that takes input.
    [[nodiscard]] bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool v) { mouseEnabled_ = v; }

    // Output of this object and its children is clipped to this rectangle (own space).
    [[nodiscard]] const std::optional<Rect>& clipRect() const { return clipRect_; }
    void setClipRect(std::optional<Rect> r) {
        if (r == clipRect_) return;
        clipRect_ = r;
        changed();
    }

    [[nodiscard]] DisplayObjectContainer* parent() const { return parent_; }
    // The stage this object is shown on, or null when it is not on the display list.
    [[nodiscard]] Stage* stage() const;
    [[nodiscard]] bool onStage() const { return stage() != nullptr; }

    [[nodiscard]] Matrix localMatrix() const;
    // Own space to stage space (through every parent, up to the root of its tree).
    [[nodiscard]] Matrix concatenatedMatrix() const;
    [[nodiscard]] Point localToGlobal(Point p) const { return concatenatedMatrix().apply(p); }
    [[nodiscard]] Point globalToLocal(Point p) const { return concatenatedMatrix().inverted().apply(p); }

    // Bounds of this object's content and all its children, in its own space.
    [[nodiscard]] virtual Rect contentBounds() const = 0;
    // Bounds in the space of `space` (null: stage space).
    [[nodiscard]] Rect getBounds(const DisplayObject* space) const;
    [[nodiscard]] double width() const { return getBoundsInParent().width; }
    [[nodiscard]] double height() const { return getBoundsInParent().height; }

    // Point in stage coordinates. Without shapeFlag, against the bounds, whatever the
    // visibility and input switches; with it, against the drawn shapes.
    [[nodiscard]] bool hitTestPoint(double stageX, double stageY, bool shapeFlag = false) const;
    // Drawn content under a point given in this object's own space (children included).
    [[nodiscard]] virtual bool hitShape(Point local) const = 0;

    // The player's revision (Player::revision) at the last change of how this object and
    // everything beneath it show: transform, mirror, visibility, alpha, clip, content, being
    // added or moved in its parent's order. A renderer looks at the stage again when the
    // player's revision moved on since the one it drew, and compares what each object draws
    // with what it drew; removals it finds by their absence.
    [[nodiscard]] std::uint64_t changedAt() const { return changedAt_; }
    // The revision at which it last took a place in a parent's order (added, or moved among
    // its siblings): what shows above and beneath it may differ though nothing of its own did.
    [[nodiscard]] std::uint64_t placedAt() const { return placedAt_; }

    // --- timeline bookkeeping, used by MovieClip ---
    [[nodiscard]] bool scripted() const { return scripted_; }
    void applyTimelineTransform(const Transform& t);
    [[nodiscard]] MovieClip* placementOwner() const { return placementOwner_; }
    [[nodiscard]] int placementIndex() const { return placementIndex_; }
    void setPlacement(MovieClip* owner, int index) { placementOwner_ = owner; placementIndex_ = index; }

protected:
    void enterFrameListenersChanged() override;
    // Something drawn changed: stamps this object with the player's next revision.
    void changed();

private:
    friend class DisplayObjectContainer;
    [[nodiscard]] Rect getBoundsInParent() const;
    void setScripted(double& field, double v) {
        scripted_ = true;
        if (field == v) return;
        field = v;
        changed();
    }

    Kind kind_;
    Player* player_;
    std::string name_;
    Transform t_;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool scripted_ = false;
    bool mirrorX_ = false, mirrorY_ = false;
    bool enterFrameRegistered_ = false;
    std::optional<Rect> clipRect_;
    DisplayObjectContainer* parent_ = nullptr;
    MovieClip* placementOwner_ = nullptr;
    int placementIndex_ = -1;
    std::uint64_t changedAt_ = 0;
    std::uint64_t placedAt_ = 0;
};

using DisplayObjectPtr = std::shared_ptr<DisplayObject>;

}  // namespace runtime
