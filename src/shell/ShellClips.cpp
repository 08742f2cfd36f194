/*
 * Gives the shell's clips their behaviour through scripts that the constructors attach to single
 * frames and that run when the playhead gets there. The preloader clips stop at the end of their
 * part and call the root clip to go on, until a click on start2 starts the game. The two switches
 * keep their state in static flags of MainClass, so a newly built switch opens on the matching
 * frame. The level-up panel turns its own mouse handling on and off by frame.
 */
#include "shell/ShellClips.h"

#include <memory>
#include <vector>

#include "runtime/Player.h"
#include "shell/ClipScripts.h"
#include "shell/MainClass.h"
#include "sound/SoundController.h"

namespace shell {

using SC = sound::SoundController;

namespace {
// Null for a null pointer or for an object of another class, so a clip placed elsewhere skips its
// call to the root.
MainClass* asRoot(runtime::DisplayObject* o) { return dynamic_cast<MainClass*>(o); }
}  // namespace

// ---------------------------------------------------------------------------- preloader

Mc_Allcharacteranimation_pr_1::Mc_Allcharacteranimation_pr_1(const runtime::ClipDef& def, runtime::Player& player)
    : runtime::MovieClip(def, player) {
    // The hand-over works only while this clip is a direct child of the root.
    onFrame(*this, 10, [this] {
        stop();
        if (auto* root = asRoot(parent())) root->playBar();
    });
}

QRM_Brovenkitchen_preloader_animationpre_6::QRM_Brovenkitchen_preloader_animationpre_6(const runtime::ClipDef& def,
                                                                                     runtime::Player& player)
    : runtime::MovieClip(def, player) {
    // Frame 1 holds the clip until it is told to play; reaching frame 12 then lets the root go on.
    onFrame(*this, 1, [this] { stop(); });
    onFrame(*this, 12, [this] {
        stop();
        if (auto* root = asRoot(parent())) root->playBar1();
    });
}

Vell_preloader_BarDisplay_sg_gfxprecopy_9::Vell_preloader_BarDisplay_sg_gfxprecopy_9(const runtime::ClipDef& def,
                                                                                   runtime::Player& player)
    : runtime::MovieClip(def, player) {
    onFrame(*this, 1, [this] { stop(); });
    onFrame(*this, 20, [this] {
        stop();
        armed_ = true;
        // With its children shut out, a click on the button reports start2 itself as the target,
        // which is the name onStartClick() compares.
        if (auto* start = child<runtime::DisplayObjectContainer>("start2")) start->setMouseChildren(false);
        // Registered on frame 20 and not in the constructor, so clicks on the earlier frames find
        // no handler.
        addEventListener(runtime::EventType::Click, this, [this](runtime::Event& e) { onStartClick(e); });
    });
}

// The root is the grandparent here, not the parent as for the two clips before, so both links are
// checked on the way up.
void Vell_preloader_BarDisplay_sg_gfxprecopy_9::onStartClick(runtime::Event& e) {
    if (!armed_ || !e.target || e.target->name() != "start2") return;
    auto* holder = parent();
    if (auto* root = holder ? asRoot(holder->parent()) : nullptr) root->startFromPreloader();
}

Symbol61_19::Symbol61_19(const runtime::ClipDef& def, runtime::Player& player) : runtime::MovieClip(def, player) {
    onFrame(*this, 10, [this] {
        // The child clips are gathered first, so the jumps do not run while children() is being
        // walked, and the shared pointers keep them alive meanwhile.
        std::vector<std::shared_ptr<runtime::MovieClip>> clips;
        for (const auto& c : children())
            if (auto mc = std::dynamic_pointer_cast<runtime::MovieClip>(c)) clips.push_back(mc);
        // Frames count from 1, so totalFrames() is the number of the last one. The jumps must come
        // before removeChildren(), while the clips are still in place.
        for (auto& mc : clips) mc->gotoAndStop(mc->totalFrames());
        removeChildren();
        stop();
    });
}

// ---------------------------------------------------------------------- title animation

Mc_Laylawelcome_251::Mc_Laylawelcome_251(const runtime::ClipDef& def, runtime::Player& player)
    : runtime::MovieClip(def, player) {
    onFrame(*this, 1, [this] {
        stop();
        setMouseChildren(false);
    });
}

namespace {
// The laugh is a looped effect and ends only by a stop; the two throws are one-shots that may
// still be sounding when this is called.
void silenceBallThrow() {
    stopSound(SC::SOUND_LAUGH);
    stopSound(SC::SOUND_BALLTHROW3);
    stopSound(SC::SOUND_BALLTHROW4);
}
}  // namespace

Laylabollthrowcopyforwelcome_252::Laylabollthrowcopyforwelcome_252(const runtime::ClipDef& def,
                                                                   runtime::Player& player)
    : runtime::MovieClip(def, player) {
    onFrame(*this, 1, [this] {
        stop();
        silenceBallThrow();
    });
    onFrame(*this, 7, [] { playSound(SC::SOUND_BALLTHROW3); });
    onFrame(*this, 21, [] { playSound(SC::SOUND_BALLTHROW4); });
    onFrame(*this, 28, [] { playSound(SC::SOUND_LAUGH); });
    // Jumps back to frame 2 because the script on frame 1 would stop the clip. The laugh started
    // on frame 28 is cut here, so each round begins silent until the throw on frame 7.
    onFrame(*this, 52, [this] {
        silenceBallThrow();
        gotoAndPlay(2);
    });
}

fooga_89::fooga_89(const runtime::ClipDef& def, runtime::Player& player) : runtime::MovieClip(def, player) {
    // Both settings are needed: the first covers the clip itself, the second its children.
    onFrame(*this, 1, [this] {
        setMouseEnabled(false);
        setMouseChildren(false);
    });
}

// ---------------------------------------------------------------------------- switches

SoundSymbol::SoundSymbol(const runtime::ClipDef& def, runtime::Player& player) : runtime::MovieClip(def, player) {
    // The script sits on both frames, so the switch stands still whichever state it shows.
    for (int f : {1, 2})
        onFrame(*this, f, [this] {
            stop();
            setButtonMode(true);
        });
    addEventListener(runtime::EventType::Click, this, [this](runtime::Event& e) { onClick(e); });
    // Comes after the scripts are attached. A switch built while the music is muted opens on frame
    // 2.
    gotoAndStop(MainClass::musicOff ? 2 : 1);
}

void SoundSymbol::onClick(runtime::Event& e) {
    // The second branch is a temporary, so the conditional makes a string of its own, and the
    // reference keeps it alive to the end of the function.
    const std::string& name = e.target ? e.target->name() : std::string();
    // s1 mutes and s2 restores. Frame, volume and flag change together, since the flag is what the
    // next switch reads when it is built.
    if (name == "s1") {
        gotoAndStop(2);
        setMusicVolume(0);
        MainClass::musicOff = true;
    } else if (name == "s2") {
        gotoAndStop(1);
        setMusicVolume(MainClass::kMusicOn);
        MainClass::musicOff = false;
    }
}

SoundSymbol1::SoundSymbol1(const runtime::ClipDef& def, runtime::Player& player) : runtime::MovieClip(def, player) {
    for (int f : {1, 2})
        onFrame(*this, f, [this] {
            stop();
            setButtonMode(true);
        });
    addEventListener(runtime::EventType::Click, this, [this](runtime::Event& e) { onClick(e); });
    gotoAndStop(MainClass::soundOff ? 2 : 1);
}

// The same exchange as for the music, with s3 muting the effects, s4 restoring them and soundOff
// holding the state.
void SoundSymbol1::onClick(runtime::Event& e) {
    const std::string& name = e.target ? e.target->name() : std::string();
    if (name == "s3") {
        gotoAndStop(2);
        setSoundVolume(0);
        MainClass::soundOff = true;
    } else if (name == "s4") {
        gotoAndStop(1);
        setSoundVolume(MainClass::kEffectsOn);
        MainClass::soundOff = false;
    }
}

// ------------------------------------------------------------------ shared by the levels

Levelup_520::Levelup_520(const runtime::ClipDef& def, runtime::Player& player) : runtime::MovieClip(def, player) {
    // Closed, presses on the panel's art fall through to the scene; open, the panel
    // catches them.
    onFrame(*this, 1, [this] {
        stop();
        // The this-> is required: plain player would name the constructor's parameter, which the
        // lambda does not capture.
        this->player().showPointer();
        setMouseEnabled(false);
    });
    // Frames 2 to 5 have no script here, so the panel stays closed to the mouse through its
    // entrance.
    onFrame(*this, kOpenFrame, [this] {
        stop();
        this->player().showPointer();
        setMouseEnabled(true);
    });
}

// A press on btnNext during the entrance, say on frame 4, is refused, so a level cannot be left
// before the panel is open.
bool Levelup_520::acceptsNext(const runtime::Event& press) const {
    return press.target && press.target->name() == "btnNext" && currentFrame() == kOpenFrame;
}

Mc_pausebuttoncopy_510::Mc_pausebuttoncopy_510(const runtime::ClipDef& def, runtime::Player& player)
    : runtime::MovieClip(def, player) {
    // Shutting out the children makes the whole button one target that carries this clip's own
    // name.
    onFrame(*this, 1, [this] {
        stop();
        setMouseChildren(false);
        setButtonMode(true);
    });
}

Babystnd3_4normalLfordragobject_806::Babystnd3_4normalLfordragobject_806(const runtime::ClipDef& def,
                                                                         runtime::Player& player)
    : runtime::MovieClip(def, player) {
    onFrame(*this, 1, [this] {
        stop();
        setMouseChildren(false);
    });
}

Banduk_249::Banduk_249(const runtime::ClipDef& def, runtime::Player& player) : runtime::MovieClip(def, player) {
    onFrame(*this, 1, [this] { setMouseChildren(false); });
}

Symbol10811_1235::Symbol10811_1235(const runtime::ClipDef& def, runtime::Player& player)
    : runtime::MovieClip(def, player) {
    onFrame(*this, 1, [this] { setButtonMode(true); });
}

door_12_1084::door_12_1084(const runtime::ClipDef& def, runtime::Player& player) : runtime::MovieClip(def, player) {
    onFrame(*this, 1, [this] {
        setMouseChildren(false);
        stop();
    });
}

}  // namespace shell
