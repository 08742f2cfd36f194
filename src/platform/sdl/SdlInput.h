// Turns SDL events into the runtime's pointer and device events.
//
// Mouse: SDL already reports the mouse in stage pixels, because the renderer has the band
// and the stage as its logical size (the band's rows come first; a point in a bar comes out
// below 0 or past the picture, which no player takes). Touch: SDL reports 0..1 across the
// window; the letterbox maps it to the stage. A point in the band goes to the band's own
// player (the banner), in that player's stage coordinates; moving between band and stage
// leaves the one it comes from. The first finger down is the pointer until it lifts; other
// fingers and the mouse events SDL makes up from touches are ignored, so one touch is one
// press.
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
    // The player of the band above the stage (the window's band), null without one.
    void setBand(runtime::Player* band);
    // Whether the pointer was last seen over the band.
    [[nodiscard]] bool overBand() const { return over_ == Over::Band; }

private:
    enum class Over { Nothing, Stage, Band };
    void pointerAt(runtime::Point stagePoint, Uint32 type, runtime::Player& player);
    void leave(runtime::Player& player);
    void setActive(bool active, runtime::Player& player);

    const SdlWindow& window_;
    runtime::Player* band_ = nullptr;
    bool active_ = true;
    Over over_ = Over::Nothing;           // where the pointer was last seen
    std::optional<SDL_FingerID> finger_;  // the touch acting as the pointer
    runtime::Orientation orientation_ = runtime::Orientation::Unknown;
};

// SDL's display orientation in the runtime's terms (the stage's landscape is the default).
[[nodiscard]] runtime::Orientation toOrientation(Uint32 sdlOrientation);

}  // namespace platform
