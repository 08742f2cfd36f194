// The pause screen, laid over a still picture of the level: a play button that resumes,
// a close button that exits, and its own hand cursor kept at the pointer.
#pragma once

#include "runtime/Event.h"
#include "runtime/MovieClip.h"

namespace shell {

class MainClass;

class PauseScreen final : public runtime::MovieClip {
public:
    PauseScreen(const runtime::ClipDef& def, runtime::Player& player, MainClass& root);

    void init();
    void remove();
    void onEnter();
    void handleClick(runtime::Event& e);
    [[nodiscard]] bool listening() const;

private:
    MainClass& root_;
};

}  // namespace shell
