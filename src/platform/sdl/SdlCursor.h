// The system pointer through SDL: shown or hidden, the arrow or the hand.
#pragma once

#include <SDL.h>

#include <memory>

#include "platform/Cursor.h"

namespace platform {

class SdlCursor final : public Cursor {
public:
    // Make it after the SdlWindow: system cursors need SDL's video subsystem.
    SdlCursor();
    // The host pushes the pointer state every tick; SDL is only called on a change.
    void setVisible(bool visible) override;
    void setHand(bool hand) override;
    [[nodiscard]] bool visible() const override { return visible_; }
    [[nodiscard]] bool hand() const override { return hand_; }

private:
    struct CursorFree {
        void operator()(SDL_Cursor* c) const { SDL_FreeCursor(c); }
    };
    // Null where the video driver has no system cursors; the shape then stays as it is.
    std::unique_ptr<SDL_Cursor, CursorFree> arrow_;
    std::unique_ptr<SDL_Cursor, CursorFree> handCursor_;
    bool visible_ = true;
    bool hand_ = false;
};

}  // namespace platform
