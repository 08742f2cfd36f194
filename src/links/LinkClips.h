// The editor-drawn link buttons: store buttons, more-games and add-games buttons, the tiles
// of promoted games, the social and main-site buttons and the logos. Each handles its own
// click through the running link handler; the screens only place them.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "runtime/Event.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"

namespace links {

class URLHandler;

// The game identifier the store buttons look up: this game's own row of the link table.
inline constexpr const char* kStoreButtonGame = "PYWillowJaunt";

// A clip that, from its registering frame on, runs `action` on a click anywhere on it (or
// only on its child `onlyTarget`, when given).
class LinkClip final : public runtime::MovieClip {
public:
    using Action = std::function<void(URLHandler&)>;
    struct Rule {
        int registerFrame = 1;
        bool stopThere = false;
        std::string onlyTarget;
        bool buttonMode = false;
        Action action;
    };

    LinkClip(const runtime::ClipDef& def, runtime::Player& player, Rule rule);
    [[nodiscard]] bool armed() const { return armed_; }

private:
    void arm();
    void onClick(runtime::Event& e);

    Rule rule_;
    bool armed_ = false;
};

// The maker's logo: it looks like a button and opens nothing.
class Tolvane_1236 final : public runtime::MovieClip {
public:
    Tolvane_1236(const runtime::ClipDef& def, runtime::Player& player);
};

// The link clip classes, by manifest class name.
void registerClasses(runtime::Library& library);
[[nodiscard]] std::vector<runtime::ClipNeeds> assetNeeds();

}  // namespace links
