// Events of the display runtime and the device, and the listener lists that carry them.
#pragma once

#include <functional>
#include <memory>
#include <vector>

namespace runtime {

class DisplayObject;

enum class EventType {
    // pointer: dispatched to the target, then rising through its parents to the stage
    MouseDown,
    MouseUp,
    MouseMove,
    MouseOut,
    Click,
    // the display tick: sent to every object with a listener, on the stage or not
    EnterFrame,
    // device events: sent to the stage's listeners
    Activate,
    Deactivate,
    KeyDown,
    OrientationChanging,
};

enum class Orientation { Default, RotatedLeft, RotatedRight, UpsideDown, Unknown };

// Key codes the game can see. Back is the mobile back key (and Escape on a desktop).
enum class Key { Back, Other };

struct Event {
    EventType type = EventType::EnterFrame;
    DisplayObject* target = nullptr;         // the object hit, or the stage
    DisplayObject* currentTarget = nullptr;  // the object whose listener runs now
    double stageX = 0, stageY = 0;           // pointer events
    Key key = Key::Other;                    // KeyDown
    Orientation beforeOrientation = Orientation::Unknown;  // OrientationChanging
    Orientation afterOrientation = Orientation::Unknown;

    void stopPropagation() { propagationStopped = true; }
    void preventDefault() { defaultPrevented = true; }
    bool propagationStopped = false;
    bool defaultPrevented = false;
};

using Listener = std::function<void(Event&)>;

// A listener is identified by (type, key): adding the same pair again changes nothing, as
// the game registers "each handler only if it is not registered yet". The key is any
// address the owner picks, usually `this`.
class EventDispatcher {
public:
    virtual ~EventDispatcher() = default;

    void addEventListener(EventType type, const void* key, Listener fn);
    void removeEventListener(EventType type, const void* key);
    [[nodiscard]] bool hasEventListener(EventType type, const void* key) const;
    [[nodiscard]] bool hasEventListener(EventType type) const;

    // Runs this object's listeners of e.type in registration order. Listeners added during the
    // dispatch wait for the next one; listeners removed during it do not run.
    void dispatchHere(Event& e);

protected:
    // Lets the player know that EnterFrame listeners came or went.
    virtual void enterFrameListenersChanged() {}

private:
    struct Entry {
        EventType type;
        const void* key;
        std::shared_ptr<Listener> fn;  // shared so that a running listener may remove itself
    };
    std::vector<Entry> listeners_;
};

}  // namespace runtime
