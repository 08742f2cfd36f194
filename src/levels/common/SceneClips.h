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

    // A script on a frame; frames beyond the art are left out rather than failing.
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

// A thought bubble: rests closed on frame 1, stops open on frame 3 and tells its track.
void registerBubble(runtime::Library& library, const std::string& className, int track);

}  // namespace levels
