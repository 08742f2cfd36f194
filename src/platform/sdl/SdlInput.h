// Turns SDL events into the runtime's pointer and device events.
//
// Mouse: SDL already reports the mouse in stage pixels, because the renderer has the
// stage as its logical size (a point in a bar comes out below 0 or past 800 x 480, which
// the player ignores). Touch: SDL reports 0..1 across the window; the letterbox maps it to
// the stage. The first finger down is the pointer until it lifts; other fingers and the
// mouse events SDL makes up from touches are ignored, so one touch is one press.
//
// Focus, minimising and the app going to the background deactivate the game; focus,
// restoring and coming back activate it; each only when the state changes. Back and
// Escape go to the stage as Key::Back and, unless a listener prevents it, end the game, as
// does closing the window. A desktop cannot refuse a turn of the display, so a veto of an
// orientation change is ignored there.
#pragma once

#include <SDL.h>

#include <optional>

#include "platform/Device.h"
#include "runtime/Event.h"
#include "runtime/Geometry.h"

namespace runtime {
class Player;
}

namespace platform {

class SdlWindow;

class SdlInput final {
public:
    explicit SdlInput(const SdlWindow& window);

    void handle(const SDL_Event& e, runtime::Player& player, Device& device);

    // Whether the game was last told it is active.
    [[nodiscard]] bool active() const { return active_; }

private:
    void pointerAt(runtime::Point p, Uint32 type, runtime::Player& player);
    void setActive(bool active, runtime::Player& player);

    const SdlWindow& window_;
    bool active_ = true;
    bool onStage_ = false;                // the pointer was last seen over the stage
    std::optional<SDL_FingerID> finger_;  // the touch acting as the pointer
    runtime::Orientation orientation_ = runtime::Orientation::Unknown;
};

// SDL's display orientation in the runtime's terms (the stage's landscape is the default).
[[nodiscard]] runtime::Orientation toOrientation(Uint32 sdlOrientation);

}  // namespace platform
