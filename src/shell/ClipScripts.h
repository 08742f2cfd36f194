// Small helpers for the shell's clip classes: frame scripts that tolerate shorter art, and
// the null-safe way to reach the one sound service.
#pragma once

#include <functional>
#include <string>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/MovieClip.h"

namespace shell {

// Art may be shorter than the frames a script names; such a script is left out rather
// than taking the game down.
inline void onFrame(runtime::MovieClip& clip, int frame, std::function<void()> script) {
    if (frame >= 1 && frame <= clip.totalFrames()) clip.addFrameScript(frame, std::move(script));
}

// A direct child clip by instance name, or null.
inline runtime::MovieClip* childClip(const runtime::DisplayObjectContainer& parent, const std::string& name) {
    return parent.child<runtime::MovieClip>(name);
}

// A named button of a screen reports its own name for presses on its art.
inline void makeButton(const runtime::DisplayObjectContainer& parent, const std::string& name) {
    if (auto* b = parent.child<runtime::DisplayObjectContainer>(name)) b->setMouseChildren(false);
}

// The sound service of the run; every call does nothing before it exists.
void playSound(int index);
void stopSound(int index);
void playMusic(int index);
void stopAllSoundEffects();
void setMusicVolume(int volume);
void setSoundVolume(int volume);

}  // namespace shell
