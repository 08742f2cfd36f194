/*
 * Takes a snapshot of the shell from the static fields of MainClass, from the sound controller if
 * there is one, and from the live screens under the root clip.
 */
#include "shell/ShellState.h"

#include "links/MobileApps.h"
#include "runtime/Player.h"
#include "runtime/TextField.h"
#include "shell/MainClass.h"
#include "shell/Screens.h"

namespace shell {

ShellState shellState(const runtime::DisplayObject* root) {
    ShellState s;
    s.currentLevel = MainClass::currentLevel;
    s.totalScore = {MainClass::totalScore1, MainClass::totalScore2, MainClass::totalScore3, MainClass::totalScore4};
    s.star = MainClass::star;
    s.starCount = MainClass::starCount;
    s.isLevelUp = MainClass::isLevelUp;
    s.musicOff = MainClass::musicOff;
    s.soundOff = MainClass::soundOff;
    if (const auto& sc = MainClass::soundController) {
        const std::string_view name = sound::SoundController::musicName(sc->currentMusicIndex());
        // An index outside the table, as before any music has started, gives an empty name, and
        // music then stays unset.
        if (!name.empty()) s.music = std::string(name);
        s.musicVolume = sc->currentMusicVolume();
        for (const auto& a : sc->activeSounds())
            s.effects.emplace_back(std::string(sound::SoundController::soundName(a.index)), a.volume);
    }
    const auto* main = dynamic_cast<const MainClass*>(root);
    // A null root or one of another class leaves the remaining fields at their defaults.
    if (!main) return s;
    s.pointerVisible = main->player().pointerVisible();
    s.screen = main->screenName();
    s.paused = main->pauseScreenUp();
    s.goingToClose = main->goingToClose;
    s.interstitialRequests = main->mobileApps().interstitialRequests();
    if (const auto* t = main->tutorial()) s.tutorialFrame = t->currentFrame();
    // Both end screens fill the same fields; the win screen is asked first. The score is the text
    // on display, not the number behind it.
    const EndScreen* end = main->youWin();
    if (!end) end = main->youLose();
    if (end) {
        if (const auto* f = end->child<runtime::TextField>("finalScore")) s.finalScore = f->text();
        if (const auto* m = end->child<runtime::MovieClip>("mySmiley")) s.smiley = m->currentFrame();
    }
    return s;
}

}  // namespace shell
