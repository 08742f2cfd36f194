/*
 * Turns a level number into a Step clip and relays the host's own mouse and frame events to it.
 * addLevel reads MainClass::currentLevel, builds and starts the clip, then subscribes, and the
 * relays reach the level through the shared step pointer. removeListeners has to run before the
 * host is dropped, so that nothing reaches a level on its way out.
 */
#include "shell/Container.h"

#include <optional>
#include <string>

#include "runtime/Library.h"
#include "runtime/Player.h"
#include "shell/MainClass.h"
#include "sound/SoundController.h"

namespace shell {

Container::Container(runtime::Player& player) : runtime::MovieClip(player) { setName("container"); }

Container::~Container() = default;

std::shared_ptr<Step> Container::buildLevel(runtime::Player& player, int level) {
    runtime::Library& lib = player.library();
    const std::string cls = "Step" + std::to_string(level);
    // Level 3 asks for "Step3" and needs both its clip and its factory; a result that is not a
    // Step falls through to the empty level.
    if (lib.findClip(cls) && lib.findFactory(cls))
        if (auto s = std::dynamic_pointer_cast<Step>(player.create(cls))) return s;
    if (lib.findFactory(kEmptyLevelClass))
        if (auto s = std::dynamic_pointer_cast<Step>(player.create(kEmptyLevelClass))) return s;
    return player.make<Step>(kEmptyLevelClass);
}

std::shared_ptr<Step> Container::buildApart(runtime::Player& player, int level) {
    std::optional<sound::SoundController::Hush> quiet;
    // The guard lives until buildLevel has returned; without a sound controller there is nothing
    // to hush.
    if (MainClass::soundController) quiet.emplace(*MainClass::soundController);
    return buildLevel(player, level);
}

void Container::addLevel() {
    const int level = MainClass::currentLevel;
    // With maxLevel at 4, levels 0 and 5 leave step null and add no listeners.
    if (level < 1 || level > MainClass::maxLevel) return;
    step = buildLevel(player(), level);
    if (step->name().empty()) step->setName("step");
    addChild(step);
    step->gotoAndStop(1);
    step->init();
    using runtime::EventType;
    // Subscribed last, so no event is relayed before the level's init has returned.
    addEventListener(EventType::MouseDown, this, [this](runtime::Event& e) { onDown(e); });
    addEventListener(EventType::EnterFrame, this, [this](runtime::Event& e) { onEnter(e); });
    addEventListener(EventType::MouseMove, this, [this](runtime::Event& e) { onMove(e); });
    addEventListener(EventType::MouseOut, this, [this](runtime::Event& e) { onOut(e); });
}

void Container::removeListeners() {
    using runtime::EventType;
    removeEventListener(EventType::MouseDown, this);
    removeEventListener(EventType::EnterFrame, this);
    removeEventListener(EventType::MouseMove, this);
    removeEventListener(EventType::MouseOut, this);
}

bool Container::listening() const {
    using runtime::EventType;
    return hasEventListener(EventType::MouseDown, this) || hasEventListener(EventType::EnterFrame, this) ||
           hasEventListener(EventType::MouseMove, this) || hasEventListener(EventType::MouseOut, this);
}

// The level may end itself from inside these; it is kept alive by the caller's dispatch.
void Container::onDown(runtime::Event& e) {
    // The local copy holds the level until its handler returns, even if step is reset meanwhile.
    if (auto s = step) s->onDown(e);
}
void Container::onMove(runtime::Event& e) {
    if (auto s = step) s->onMove(e);
}
void Container::onEnter(runtime::Event& e) {
    if (auto s = step) s->onEnter(e);
}
void Container::onOut(runtime::Event& e) {
    if (auto s = step) s->onOut(e);
}

}  // namespace shell
