// What the shell shows and plays right now, gathered for the state report of the host and
// the replay tool.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "runtime/DisplayObject.h"

namespace shell {

struct ShellState {
    std::string screen = "Preloader";
    bool paused = false;  // the pause screen is up
    int currentLevel = 1;
    std::vector<double> totalScore;  // totalScore1..totalScore4
    double star = 0;
    int starCount = 0;
    bool isLevelUp = false;
    bool musicOff = false;
    bool soundOff = false;
    bool goingToClose = false;
    std::optional<std::string> music;  // constant name of the current music
    double musicVolume = 0;
    std::vector<std::pair<std::string, double>> effects;  // sounding effects and their volumes
    bool pointerVisible = true;
    std::optional<int> tutorialFrame;
    std::optional<std::string> finalScore;
    std::optional<int> smiley;
    int interstitialRequests = 0;
};

// The state of the game whose root clip is `root` (a MainClass; anything else reads as the
// preloader with the class fields).
[[nodiscard]] ShellState shellState(const runtime::DisplayObject* root);

}  // namespace shell
