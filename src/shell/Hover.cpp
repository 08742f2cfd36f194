#include "shell/Hover.h"

#include <algorithm>

#include "runtime/DisplayObject.h"
#include "shell/ClipScripts.h"
#include "sound/SoundController.h"

namespace shell {

bool HoverLatch::isButton(const runtime::DisplayObject* o) const {
    return o && std::find(buttons_.begin(), buttons_.end(), o->name()) != buttons_.end();
}

void HoverLatch::onMove(const runtime::Event& e) {
    if (isOnBtn_) return;
    isOnBtn_ = true;
    if (isButton(e.target)) playSound(sound::SoundController::SOUND_MOUSEOVER);
}

void HoverLatch::onOut(const runtime::Event& e) {
    // Leaving a hover button lets its sound play out; leaving anything else re-arms.
    if (isButton(e.target)) return;
    stopSound(sound::SoundController::SOUND_MOUSEOVER);
    isOnBtn_ = false;
}

}  // namespace shell
