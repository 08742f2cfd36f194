/*
 * Keeps the last asked visibility and shape beside SDL's own and touches SDL where they differ.
 */
#include "platform/sdl/SdlCursor.h"

namespace platform {

SdlCursor::SdlCursor()
    : arrow_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_ARROW)),
      handCursor_(SDL_CreateSystemCursor(SDL_SYSTEM_CURSOR_HAND)) {}

void SdlCursor::setVisible(bool visible) {
    if (visible == visible_) return;
    visible_ = visible;
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void SdlCursor::setHand(bool hand) {
    if (hand == hand_) return;
    hand_ = hand;
    SDL_Cursor* const shape = hand ? handCursor_.get() : arrow_.get();
    // Without a shape hand_ has changed all the same, so hand() still answers what was asked.
    if (shape != nullptr) SDL_SetCursor(shape);
}

}  // namespace platform
