// The base of a level: a clip whose frame 1 holds the level's scene, and the operations
// through which the level host drives it. Each is empty here; the levels override them.
#pragma once

#include "runtime/Event.h"
#include "runtime/MovieClip.h"

namespace shell {

class MainClass;

// The clip class of the level built while a number has no level of its own yet.
inline constexpr const char* kEmptyLevelClass = "EmptyLevel";

class Step : public runtime::MovieClip {
public:
    Step(const runtime::ClipDef& def, runtime::Player& player);
    ~Step() override;

    virtual void init() {}
    virtual void onDown(runtime::Event& /*e*/) {}
    virtual void onUp(runtime::Event& /*e*/) {}
    virtual void onMove(runtime::Event& /*e*/) {}
    virtual void onRoll(runtime::Event& /*e*/) {}
    virtual void onEnter(runtime::Event& /*e*/) {}
    virtual void onOut(runtime::Event& /*e*/) {}
    virtual void resetPause() {}

    // The root clip: the level's parent is its host, the host's parent the root.
    [[nodiscard]] MainClass* root() const;
};

}  // namespace shell
