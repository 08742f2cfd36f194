// Clip classes of the shell's art that carry frame scripts: the preloader chain, the title
// animation, the two sound switches, the level-up panel, the pause button and a few small
// clips the level scenes place.
#pragma once

#include "runtime/Event.h"
#include "runtime/MovieClip.h"

namespace shell {

// --- preloader ---

// The characters' opening animation; at its end it hands over to the preloader bar.
class Mc_Allcharacteranimation_pr_1 final : public runtime::MovieClip {
public:
    Mc_Allcharacteranimation_pr_1(const runtime::ClipDef& def, runtime::Player& player);
};

class QRM_Brovenkitchen_preloader_animationpre_6 final : public runtime::MovieClip {
public:
    QRM_Brovenkitchen_preloader_animationpre_6(const runtime::ClipDef& def, runtime::Player& player);
};

// A bar display; on its last frame its start2 button arms the start of the game.
class Vell_preloader_BarDisplay_sg_gfxprecopy_9 final : public runtime::MovieClip {
public:
    Vell_preloader_BarDisplay_sg_gfxprecopy_9(const runtime::ClipDef& def, runtime::Player& player);
    [[nodiscard]] bool armed() const { return armed_; }

private:
    void onStartClick(runtime::Event& e);
    bool armed_ = false;
};

// Start-up art that shows its children's last frames once and then empties itself.
class Symbol61_19 final : public runtime::MovieClip {
public:
    Symbol61_19(const runtime::ClipDef& def, runtime::Player& player);
};

// --- title animation ---

class Mc_Laylawelcome_251 final : public runtime::MovieClip {
public:
    Mc_Laylawelcome_251(const runtime::ClipDef& def, runtime::Player& player);
};

// The ball throw: frames 2 to 52 over and over while the title is up.
class Laylabollthrowcopyforwelcome_252 final : public runtime::MovieClip {
public:
    Laylabollthrowcopyforwelcome_252(const runtime::ClipDef& def, runtime::Player& player);
};

class fooga_89 final : public runtime::MovieClip {
public:
    fooga_89(const runtime::ClipDef& def, runtime::Player& player);
};

// --- the switches: frame 1 on, frame 2 off; muting is by volume only ---

class SoundSymbol final : public runtime::MovieClip {
public:
    SoundSymbol(const runtime::ClipDef& def, runtime::Player& player);
    void onClick(runtime::Event& e);
};

class SoundSymbol1 final : public runtime::MovieClip {
public:
    SoundSymbol1(const runtime::ClipDef& def, runtime::Player& player);
    void onClick(runtime::Event& e);
};

// --- shared by the levels ---

// The level-up panel: closed on frame 1, entrance on 2 to 5, open on 6.
class Levelup_520 final : public runtime::MovieClip {
public:
    static constexpr int kOpenFrame = 6;
    Levelup_520(const runtime::ClipDef& def, runtime::Player& player);
    // Whether a press is the next button taken: only once the panel stands open.
    [[nodiscard]] bool acceptsNext(const runtime::Event& press) const;
};

class Mc_pausebuttoncopy_510 final : public runtime::MovieClip {
public:
    Mc_pausebuttoncopy_510(const runtime::ClipDef& def, runtime::Player& player);
};

class Babystnd3_4normalLfordragobject_806 final : public runtime::MovieClip {
public:
    Babystnd3_4normalLfordragobject_806(const runtime::ClipDef& def, runtime::Player& player);
};

class Banduk_249 final : public runtime::MovieClip {
public:
    Banduk_249(const runtime::ClipDef& def, runtime::Player& player);
};

class Symbol10811_1235 final : public runtime::MovieClip {
public:
    Symbol10811_1235(const runtime::ClipDef& def, runtime::Player& player);
};

class door_12_1084 final : public runtime::MovieClip {
public:
    door_12_1084(const runtime::ClipDef& def, runtime::Player& player);
};

}  // namespace shell
