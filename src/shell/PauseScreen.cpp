/*
 * Runs the pause overlay: init hides the system pointer and subscribes, a frame handler moves the
 * hand, and a press on a named button resumes or exits through the root clip. MainClass::pauseGame
 * adds the screen and calls init; on resume, remove unsubscribes before the root detaches it.
 */
#include "shell/PauseScreen.h"

#include "runtime/Player.h"
#include "shell/ClipScripts.h"
#include "shell/MainClass.h"
#include "sound/SoundController.h"

namespace shell {

using runtime::EventType;

PauseScreen::PauseScreen(const runtime::ClipDef& def, runtime::Player& player, MainClass& root)
    : runtime::MovieClip(def, player), root_(root) {
    setName("pauseScreen");
    makeButton(*this, "btnPlay");
    makeButton(*this, "btnClose");
}

void PauseScreen::init() {
    player().hidePointer();
    addEventListener(EventType::MouseDown, this, [this](runtime::Event& e) { handleClick(e); });
    addEventListener(EventType::EnterFrame, this, [this](runtime::Event&) { onEnter(); });
}

void PauseScreen::remove() {
    removeEventListener(EventType::MouseDown, this);
    removeEventListener(EventType::EnterFrame, this);
}

bool PauseScreen::listening() const { return hasEventListener(EventType::MouseDown, this); }

void PauseScreen::onEnter() {
    auto* hand = child<runtime::DisplayObjectContainer>("bighand");
    if (!hand) return;
    // The pointer is converted to this clip's own coordinates, in which its child is placed.
    const runtime::Point at = globalToLocal(player().pointer());
    hand->setX(at.x);
    hand->setY(at.y);
    // The hand lies over the buttons; presses must reach them.
    hand->setMouseEnabled(false);
    hand->setMouseChildren(false);
}

void PauseScreen::handleClick(runtime::Event& e) {
    const std::string& name = e.target ? e.target->name() : std::string();
    if (name == "btnPlay") {
        // Without a pause in force the play button does nothing.
        if (!MainClass::Paused) return;
        remove();
        root_.unpauseGame();
        // Comes after unpauseGame, which lifts the effects volume from 0; earlier, the click would
        // be silent.
        playSound(sound::SoundController::SOUND_CLICK);
        MainClass::Paused = false;
    } else if (name == "btnClose") {
        root_.goingToClose = true;
        root_.closeGame();
    }
}

}  // namespace shell
