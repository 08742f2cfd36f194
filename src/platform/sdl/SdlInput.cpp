/*
 * Sorts each SDL event in handle: pointer events are brought to stage coordinates and go on
 * through pointerAt, while focus, key, quit and orientation events are answered on the spot. Stage
 * y is 0 at the stage's top edge and negative in the band, which is how pointerAt tells the two
 * players apart. The state in over_ links the calls: it names the player that had the pointer
 * last, so leave and setBand can tell that one before it changes.
 */
#include "platform/sdl/SdlInput.h"

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlWindow.h"
#include "runtime/Player.h"
#include "runtime/Stage.h"

namespace platform {

namespace {

// Both edges count as inside, so x equal to the stage's width is still on it.
bool across(double x) { return x >= 0 && x <= runtime::Stage::kWidth; }

}  // namespace

runtime::Orientation toOrientation(Uint32 sdlOrientation) {
    switch (sdlOrientation) {
        case SDL_ORIENTATION_LANDSCAPE: return runtime::Orientation::Default;
        case SDL_ORIENTATION_LANDSCAPE_FLIPPED: return runtime::Orientation::UpsideDown;
        case SDL_ORIENTATION_PORTRAIT: return runtime::Orientation::RotatedLeft;
        case SDL_ORIENTATION_PORTRAIT_FLIPPED: return runtime::Orientation::RotatedRight;
        default: return runtime::Orientation::Unknown;
    }
}

SdlInput::SdlInput(const SdlWindow& window) : window_(window) {
    const int display = SDL_GetWindowDisplayIndex(window.window());
    // A negative index means SDL found no display; the orientation then stays Unknown until a
    // display event brings one.
    if (display >= 0) orientation_ = toOrientation(SDL_GetDisplayOrientation(display));
}

void SdlInput::setBand(runtime::Player* band) {
    if (band == band_) return;
    // The old band must hear this before band_ is replaced, and over_ is cleared so that a later
    // leave is not sent to a band the pointer never entered.
    if (over_ == Over::Band && band_) band_->pointerLeave();
    if (over_ == Over::Band) over_ = Over::Nothing;
    band_ = band;
}

void SdlInput::leave(runtime::Player& player) {
    // Clearing over_ at the end makes a second leave in a row do nothing.
    if (over_ == Over::Stage) player.pointerLeave();
    if (over_ == Over::Band && band_) band_->pointerLeave();
    over_ = Over::Nothing;
}

void SdlInput::pointerAt(runtime::Point stagePoint, Uint32 type, runtime::Player& player) {
    // With no band player the height counts as 0, so the band test below cannot hold and band_ is
    // never used while null.
    const double band = band_ ? window_.band() : 0;
    Over now = Over::Nothing;
    runtime::Point p = stagePoint;
    if (across(p.x) && p.y >= 0 && p.y <= runtime::Stage::kHeight) {
        now = Over::Stage;
    } else if (across(p.x) && p.y >= -band && p.y < 0) {
        now = Over::Band;
        // With a band of 60, stage y -20 becomes 40 in the band's player.
        p.y += band;
    }
    // Moving into a bar, or from the stage to the band or back, leaves the one it was over
    // as much as leaving the window does.
    if (now != over_) leave(player);
    // Has to follow leave, which resets over_ to Nothing.
    over_ = now;
    // A point over neither still goes to the stage's player, with its coordinates out of range, so
    // a release in a bar is passed on too.
    runtime::Player* to = now == Over::Band ? band_ : &player;
    if (type == SDL_MOUSEBUTTONDOWN || type == SDL_FINGERDOWN) {
        to->pointerDown(p.x, p.y);
    } else if (type == SDL_MOUSEBUTTONUP || type == SDL_FINGERUP) {
        to->pointerUp(p.x, p.y);
    } else {
        to->pointerMove(p.x, p.y);
    }
}

void SdlInput::setActive(bool active, runtime::Player& player) {
    // Minimising may bring a focus loss as well; the second of the two ends here.
    if (active == active_) return;
    active_ = active;
    if (active) {
        player.activate();
    } else {
        player.deactivate();
    }
}

void SdlInput::handle(const SDL_Event& e, runtime::Player& player, Device& device) {
    switch (e.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (e.button.which == SDL_TOUCH_MOUSEID || e.button.button != SDL_BUTTON_LEFT) return;
            // The mouse's y counts from the band's top row: with a band of 60, y 70 is stage y 10.
            pointerAt({static_cast<double>(e.button.x), static_cast<double>(e.button.y) - window_.band()}, e.type, player);
            return;
        case SDL_MOUSEMOTION:
            if (e.motion.which == SDL_TOUCH_MOUSEID) return;
            pointerAt({static_cast<double>(e.motion.x), static_cast<double>(e.motion.y) - window_.band()}, e.type, player);
            return;

        case SDL_FINGERDOWN:
        case SDL_FINGERUP:
        case SDL_FINGERMOTION: {
            if (e.tfinger.touchId == SDL_MOUSE_TOUCHID) return;  // made up from the mouse
            if (e.type == SDL_FINGERDOWN && !finger_) finger_ = e.tfinger.fingerId;
            // Also drops moves and lifts that arrive while no finger is tracked.
            if (!finger_ || *finger_ != e.tfinger.fingerId) return;
            const Size out = window_.outputSize();
            const runtime::Point at{static_cast<double>(e.tfinger.x) * out.width,
                                    static_cast<double>(e.tfinger.y) * out.height};
            pointerAt(windowToStage(out, at, window_.band()), e.type, player);
            // Released only after the lift was passed on; from here the next finger down becomes
            // the pointer.
            if (e.type == SDL_FINGERUP) finger_.reset();
            return;
        }

        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_LEAVE: leave(player); return;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                case SDL_WINDOWEVENT_MINIMIZED: setActive(false, player); return;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                case SDL_WINDOWEVENT_RESTORED: setActive(true, player); return;
                case SDL_WINDOWEVENT_CLOSE: device.exit(); return;
                default: return;
            }

        case SDL_APP_WILLENTERBACKGROUND:
        case SDL_APP_DIDENTERBACKGROUND: setActive(false, player); return;
        case SDL_APP_DIDENTERFOREGROUND: setActive(true, player); return;

        case SDL_KEYDOWN:
            if (e.key.repeat != 0) return;  // holding Escape is one press
            if (e.key.keysym.sym == SDLK_AC_BACK || e.key.keysym.sym == SDLK_ESCAPE) {
                if (!player.keyDown(runtime::Key::Back)) device.exit();
            }
            return;

        case SDL_QUIT:
        case SDL_APP_TERMINATING: device.exit(); return;

        case SDL_DISPLAYEVENT:
            if (e.display.event == SDL_DISPLAYEVENT_ORIENTATION) {
                const runtime::Orientation after = toOrientation(static_cast<Uint32>(e.display.data1));
                if (after == orientation_) return;
                // The answer is dropped: SDL turns the display whatever the game says.
                (void)player.orientationChanging(orientation_, after);
                // Stored after the call, which needs the old orientation beside the new one.
                orientation_ = after;
            }
            return;

        default: return;
    }
}

}  // namespace platform
