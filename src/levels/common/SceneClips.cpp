/*
 * Builds clips whose frame scripts come from a setup callback run at construction, and registers
 * factories that make them. A script that needs its level looks it up each time its frame runs, so
 * a clip can be built before it has a parent. The thought bubble is one such setup, stopping on
 * its open frame before it reports its track.
 */
#include "levels/common/SceneClips.h"

#include <memory>

namespace levels {

SceneClip::SceneClip(const runtime::ClipDef& def, runtime::Player& player, const Setup& setup)
    : runtime::MovieClip(def, player) {
    // An empty setup is allowed and leaves a plain clip; calling an empty std::function would
    // throw.
    if (setup) setup(*this);
}

void SceneClip::on(int frame, std::function<void()> script) {
    if (frame >= 1 && frame <= totalFrames())
        addFrameScript(frame, std::move(script));
    else  // the art is shorter than the script: the story would stall here
        Level::noteNamingFault("clip class \"" + className() + "\" has no frame " + std::to_string(frame) +
                               " for its script");
}

void SceneClip::onLevel(int frame, std::function<void(Level&, SceneClip&)> script) {
    on(frame, [this, script = std::move(script)] {
        if (Level* l = levelOf(*this)) script(*l, *this);
    });
}

void SceneClip::playFromLabel(const std::string& label) {
    if (hasLabel(label)) gotoAndPlay(label);
}

std::string SceneClip::parentLabel() const {
    const auto* p = dynamic_cast<const runtime::MovieClip*>(parent());
    return p ? p->currentLabel() : std::string{};
}

void registerScene(runtime::Library& library, const std::string& className, SceneClip::Setup setup) {
    // The factory keeps the setup and runs it afresh on each clip it builds.
    library.registerClass(className, [setup = std::move(setup)](const runtime::ClipDef& def, runtime::Player& player) {
        return std::make_shared<SceneClip>(def, player, setup);
    });
}

void registerBubble(runtime::Library& library, const std::string& className, int track) {
    registerScene(library, className, [track](SceneClip& c) {
        // A press on the picture is the bubble's own.
        c.setMouseChildren(false);
        c.on(1, [&c] { c.stop(); });
        c.on(3, [&c, track] {
            c.stop();
            if (Level* l = levelOf(c)) l->actHint(track);
        });
    });
}

}  // namespace levels
