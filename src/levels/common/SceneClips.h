// Clip classes of a level's scene that carry frame scripts: each is a plain clip whose
// scripts are added when it is built, and which reach their level up their parents.
#pragma once

#include <functional>
#include <string>

#include "levels/common/Level.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"

namespace levels {

class SceneClip final : public runtime::MovieClip {
public:
    using Setup = std::function<void(SceneClip&)>;
    SceneClip(const runtime::ClipDef& def, runtime::Player& player, const Setup& setup);

    // A script on a frame; a frame beyond the art is left out (and reported in checked builds).
    void on(int frame, std::function<void()> script);
    // A script that runs with the level this clip plays in (nothing outside a level).
    void onLevel(int frame, std::function<void(Level&, SceneClip&)> script);
    // Plays on from a label of its own, when the art has it.
    void playFromLabel(const std::string& label);
    // The label that the clip holding this one shows ("" when none).
    [[nodiscard]] std::string parentLabel() const;
};

// Registers a clip class whose scripts `setup` adds.
void registerScene(runtime::Library& library, const std::string& className, SceneClip::Setup setup);

// A thought bubble: rests closed on frame 1, stops open on frame 3 and tells its track; a
// press on its picture is the bubble's.
void registerBubble(runtime::Library& library, const std::string& className, int track);

// The level a scene clip plays in, as the level's own class; null anywhere else.
template <class L>
[[nodiscard]] L* levelAs(const runtime::DisplayObject& o) {
    return dynamic_cast<L*>(levelOf(o));
}

// A counting frame adds 1 to one of the level's counters and then tests it: at N (equal after
// the addition), past N (above N), or reaching a count the level set for this animation
// (the level's talk and think counts; that count is used up when reached).
template <class L>
struct Count {
    enum class Test { At, Past, Reaching };
    int L::*counter = nullptr;
    Test test = Test::At;
    int n = 1;
    int L::*target = nullptr;
    [[nodiscard]] bool reached(const L& l) const {
        switch (test) {
            case Test::At: return l.*counter == n;
            case Test::Past: return l.*counter > n;
            case Test::Reaching: return l.*counter == l.*target;
        }
        return false;
    }
};
template <class L>
[[nodiscard]] Count<L> at(int L::*counter, int n) { return {counter, Count<L>::Test::At, n, nullptr}; }
template <class L>
[[nodiscard]] Count<L> past(int L::*counter, int n) { return {counter, Count<L>::Test::Past, n, nullptr}; }
template <class L>
[[nodiscard]] Count<L> reaching(int L::*counter, int L::*target) {
    return {counter, Count<L>::Test::Reaching, 0, target};
}

// What a counting frame does on the pass that reaches its count.
struct Reached {
    bool reset = true;  // the counter goes back to 0
    bool stop = false;  // the clip stops on the frame
};
inline constexpr Reached kReset{true, false};
inline constexpr Reached kResetStop{true, true};
inline constexpr Reached kKeepCounting{false, false};

// What it does on the other passes: play on (the default), again from frame 1, or again
// from one of its labels.
struct Otherwise {
    bool fromStart = false;
    std::string fromLabel;
};
[[nodiscard]] inline Otherwise playOn() { return {false, {}}; }
[[nodiscard]] inline Otherwise againFromStart() { return {true, {}}; }
[[nodiscard]] inline Otherwise againFrom(std::string label) { return {false, std::move(label)}; }

template <class L>
using LevelAction = std::function<void(L&, SceneClip&)>;

// Puts a counting frame on a clip being set up.
template <class L>
void countOn(SceneClip& c, int frame, Count<L> count, Reached reached, LevelAction<L> act, Otherwise otherwise = {}) {
    c.on(frame, [&c, count, reached, act = std::move(act), otherwise] {
        L* l = levelAs<L>(c);
        if (!l) return;
        ++(l->*count.counter);
        if (count.reached(*l)) {
            if (reached.reset) l->*count.counter = 0;
            if (count.target) l->*count.target = 0;
            if (reached.stop) c.stop();
            if (act) act(*l, c);
        } else if (otherwise.fromStart) {
            c.gotoAndPlay(1);
        } else if (!otherwise.fromLabel.empty()) {
            c.playFromLabel(otherwise.fromLabel);
        }
    });
}

// Puts a call of the level on a frame of a clip being set up, stopping there when asked.
template <class L>
void callOn(SceneClip& c, int frame, LevelAction<L> act, bool stopThere = false) {
    c.on(frame, [&c, act = std::move(act), stopThere] {
        if (stopThere) c.stop();
        if (L* l = levelAs<L>(c)) act(*l, c);
    });
}

// A member of the level as a clip's action.
template <class L>
[[nodiscard]] LevelAction<L> calls(void (L::*member)()) {
    return [member](L& l, SceneClip&) { (l.*member)(); };
}

// The common cases as whole clip classes: one counting frame, or one call.
template <class L>
void registerCounting(runtime::Library& lib, const std::string& cls, int frame, Count<L> count, Reached reached,
                      LevelAction<L> act, Otherwise otherwise = {}) {
    registerScene(lib, cls, [=](SceneClip& c) { countOn<L>(c, frame, count, reached, act, otherwise); });
}
template <class L>
void registerCall(runtime::Library& lib, const std::string& cls, int frame, LevelAction<L> act, bool stopThere = false) {
    registerScene(lib, cls, [=](SceneClip& c) { callOn<L>(c, frame, act, stopThere); });
}

}  // namespace levels
