/*
 * Turns clicks on the link buttons into calls on the running link handler. registerClasses gives
 * the library a factory per clip class, and each LinkClip factory carries a rule with the frame to
 * wait for, the child to accept and the action to run. A new clip hangs a script on that frame;
 * when the frame plays, the clip arms itself, and from then on a click runs the rule's action on
 * URLHandler::current().
 */
#include "links/LinkClips.h"

#include <memory>

#include "links/LinkSettings.h"
#include "links/URLHandler.h"

namespace links {

using runtime::EventType;

// A frame outside 1 to totalFrames() gets no script, so the clip never arms: a rule for frame 2 on
// a one-frame clip leaves it inert.
LinkClip::LinkClip(const runtime::ClipDef& def, runtime::Player& player, Rule rule)
    : runtime::MovieClip(def, player), rule_(std::move(rule)) {
    setButtonMode(rule_.buttonMode);
    if (rule_.registerFrame >= 1 && rule_.registerFrame <= totalFrames())
        addFrameScript(rule_.registerFrame, [this] {
            if (rule_.stopThere) stop();
            arm();
        });
}

void LinkClip::arm() {
    // Once per clip: passing the frame again must not open twice for one click.
    if (armed_) return;
    armed_ = true;
    // A named child button reports its own name, however its art is built.
    for (const auto& c : children())
        if (auto* button = dynamic_cast<runtime::DisplayObjectContainer*>(c.get()); button && !button->name().empty())
            button->setMouseChildren(false);
    addEventListener(EventType::Click, this, [this](runtime::Event& e) { onClick(e); });
}

void LinkClip::onClick(runtime::Event& e) {
    // With onlyTarget "btnLogo", a click whose target has another name is dropped, as is one
    // without a target; an empty onlyTarget accepts every click.
    if (!rule_.onlyTarget.empty() && (!e.target || e.target->name() != rule_.onlyTarget)) return;
    // Looked up at each click, so the clip keeps no handler pointer that could go stale; with no
    // current handler the click does nothing.
    if (URLHandler* handler = URLHandler::current()) rule_.action(*handler);
}

Tolvane_1236::Tolvane_1236(const runtime::ClipDef& def, runtime::Player& player) : runtime::MovieClip(def, player) {
    addFrameScript(1, [this] {
        setButtonMode(true);
        setMouseChildren(false);
    });
}

namespace {
// The factory keeps its own copy of the rule and passes a further copy to each clip it builds.
void addLink(runtime::Library& library, const std::string& className, LinkClip::Rule rule) {
    library.registerClass(className, [rule](const runtime::ClipDef& def, runtime::Player& player) {
        return std::static_pointer_cast<runtime::MovieClip>(std::make_shared<LinkClip>(def, player, rule));
    });
}

LinkClip::Rule onFrame1(LinkClip::Action action) { return {1, false, {}, false, std::move(action)}; }
// The store and more-games buttons play their first frame and take clicks from frame 2.
LinkClip::Rule stopOnFrame2(LinkClip::Action action) { return {2, true, {}, false, std::move(action)}; }

void openSeriesHome(URLHandler& h) { h.open(settings::PYWLogo); }
}  // namespace

void registerClasses(runtime::Library& library) {
    addLink(library, "gp_142", stopOnFrame2([](URLHandler& h) { h.openGooglePlayBtn(kStoreButtonGame); }));
    addLink(library, "applebtn_144", stopOnFrame2([](URLHandler& h) { h.openApplePlayBtn(kStoreButtonGame); }));
    addLink(library, "moregames_146", stopOnFrame2([](URLHandler& h) { h.openAPKMoreGames(); }));
    addLink(library, "PyWel_112", onFrame1([](URLHandler& h) { h.openPlayMoreGames("baby-pimsy"); }));
    addLink(library, "AddGames_272", onFrame1([](URLHandler& h) { h.openAddMoreGames(); }));
    // The three tiles name their games directly, so reordering promotedGames does not move them.
    addLink(library, "Symbol51_116", onFrame1([](URLHandler& h) { h.getGameLink("PYQuillet"); }));
    addLink(library, "Symbol52_114", onFrame1([](URLHandler& h) { h.getGameLink("PYMornava"); }));
    addLink(library, "Symbol53_118", onFrame1([](URLHandler& h) { h.getGameLink("PYTressel"); }));
    addLink(library, "Welcome_128", onFrame1([](URLHandler& h) { h.openFBURL(); }));
    addLink(library, "welcoMel_ink_135", onFrame1([](URLHandler& h) { h.openMainSiteURL(); }));
    addLink(library, "PYLogo", {1, true, "btnLogo", false, [](URLHandler& h) { h.openMainSiteURL(); }});
    addLink(library, "Symbol105_5", {1, false, {}, true, openSeriesHome});
    addLink(library, "babypimsytext_pr_2", {1, false, {}, true, openSeriesHome});
    library.registerClass("Tolvane_1236", [](const runtime::ClipDef& def, runtime::Player& player) {
        return std::static_pointer_cast<runtime::MovieClip>(std::make_shared<Tolvane_1236>(def, player));
    });
}

// Class names must match those in registerClasses, and PYLogo's child must be the onlyTarget of
// its rule, or its clicks go nowhere.
std::vector<runtime::ClipNeeds> assetNeeds() {
    return {
        {"gp_142", {}, {}},
        {"applebtn_144", {}, {}},
        {"moregames_146", {}, {}},
        {"PyWel_112", {}, {"BtnMoreGame"}},
        {"AddGames_272", {}, {"BtnAddGame"}},
        {"Symbol51_116", {}, {"btnGame1"}},
        {"Symbol52_114", {}, {"btnGame2"}},
        {"Symbol53_118", {}, {"btnGame3"}},
        {"Welcome_128", {}, {"button_FB"}},
        {"welcoMel_ink_135", {}, {"quillnest"}},
        {"PYLogo", {}, {"btnLogo"}},
        {"Symbol105_5", {}, {}},
        {"babypimsytext_pr_2", {}, {}},
        {"Tolvane_1236", {}, {}},
    };
}

}  // namespace links
