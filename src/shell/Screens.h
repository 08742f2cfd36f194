// The screens of the shell: title, instructions, credits, tutorial card, win and lose.
// Each is an editor-drawn clip that listens to the pointer events rising to it and acts by
// the instance name of the event's target.
#pragma once

#include <string>
#include <vector>

#include "runtime/Event.h"
#include "runtime/MovieClip.h"
#include "shell/Hover.h"

namespace shell {

class MainClass;

class ShellScreen : public runtime::MovieClip {
public:
    ShellScreen(const runtime::ClipDef& def, runtime::Player& player, MainClass& root,
                std::vector<std::string> hoverButtons);
    ~ShellScreen() override;

    [[nodiscard]] bool isOnBtn() const { return hover_.isOnBtn(); }
    // Whether the screen's handlers are registered.
    [[nodiscard]] bool listening() const;

protected:
    // Registers `pressType` (a click or a press) to `onPress`, and the hover handlers.
    void listen(runtime::EventType pressType);
    void unlisten();
    virtual void onPress(runtime::Event& e) = 0;

    MainClass& root_;
    HoverLatch hover_;

private:
    runtime::EventType pressType_ = runtime::EventType::MouseDown;
};

// The title screen with its ball-throw animation; its buttons react to clicks.
class Welcome final : public ShellScreen {
public:
    Welcome(const runtime::ClipDef& def, runtime::Player& player, MainClass& root);
    void init();
    void remove();
    // The ball-throw animation from its frame 2.
    void startAnimation();

protected:
    void onPress(runtime::Event& e) override;
};

class Instruction final : public ShellScreen {
public:
    Instruction(const runtime::ClipDef& def, runtime::Player& player, MainClass& root);
    void init();
    void removeListeners() { unlisten(); }

protected:
    void onPress(runtime::Event& e) override;
};

class CreditScreen final : public ShellScreen {
public:
    CreditScreen(const runtime::ClipDef& def, runtime::Player& player, MainClass& root);
    void init();
    void removeListeners() { unlisten(); }

protected:
    void onPress(runtime::Event& e) override;
};

// The card before each level, one frame per level.
class Tutorial final : public ShellScreen {
public:
    Tutorial(const runtime::ClipDef& def, runtime::Player& player, MainClass& root);
    void init();
    void remove() { unlisten(); }

protected:
    void onPress(runtime::Event& e) override;
};

// The two screens that end a run: the total, the smiley, play again or close.
class EndScreen : public ShellScreen {
public:
    EndScreen(const runtime::ClipDef& def, runtime::Player& player, MainClass& root);
    void init();
    void remove() { unlisten(); }
    void updateScore();
    virtual void updateStar() = 0;
    [[nodiscard]] int scores() const { return scores_; }

protected:
    void onPress(runtime::Event& e) override;
    void showSmiley(int frame);

private:
    int scores_ = 0;
};

class YouWin final : public EndScreen {
public:
    using EndScreen::EndScreen;
    // The run's rating: a quarter of the stars, rounded up (1 is best).
    void updateStar() override;
};

class YouLose final : public EndScreen {
public:
    using EndScreen::EndScreen;
    void updateStar() override { showSmiley(4); }
};

}  // namespace shell
