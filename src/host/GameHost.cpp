/*
 * Runs the game in a fixed order: load() reads and checks the manifest and installs the setup's
 * code, start() builds the root clip, and tick() advances the player and counts ticks. The flags
 * loaded_ and root_ guard that order: start() throws before a successful load, and tick() does
 * nothing without a root. state() builds its JSON afresh from the host's own values and the
 * registered providers.
 */
#include "host/GameHost.h"

#include <stdexcept>
#include <utility>

#include "runtime/ManifestLoader.h"
#include "runtime/Stage.h"
#include "shell/MainClass.h"

namespace host {

GameHost::GameHost(std::filesystem::path assetDir, platform::Services services, std::uint64_t seed)
    : GameHost(std::move(assetDir), services, seed, gameSetup()) {}

GameHost::GameHost(std::filesystem::path assetDir, platform::Services services, std::uint64_t seed,
                   GameSetup setup)
    : assetDir_(std::move(assetDir)),
      services_(services),
      setup_(std::move(setup)),
      random_(seed),
      player_(library_, random_) {}

GameHost::~GameHost() {
    // The root goes while the player that built it still exists.
    if (root_ && player_.stage().getChildIndex(*root_) >= 0) player_.stage().removeChild(*root_);
    root_.reset();
}

std::vector<std::string> GameHost::load() {
    if (loaded_) return {};
    runtime::LoadResult result = runtime::loadManifest(assetDir_, library_);
    if (!result.ok) {
        // An empty list means success to the caller, so a failed load without a reason still gets
        // one line.
        if (result.errors.empty()) result.errors.push_back(assetDir_.string() + ": the manifest did not load");
        return result.errors;
    }
    std::vector<std::string> problems = library_.check(setup_.needs);
    // The scene check runs only once the basic needs are met. An early return leaves loaded_
    // false, so a later load() reads the manifest again.
    if (problems.empty() && setup_.check) problems = setup_.check(library_);
    if (!problems.empty()) return problems;
    if (setup_.install) setup_.install(*this);
    loaded_ = true;
    return {};
}

void GameHost::start(runtime::Rasterizer* rasterizer) {
    if (!loaded_) throw std::logic_error("GameHost::start before a successful load()");
    // A second start() changes nothing, and a rasterizer passed to it is ignored.
    if (root_) return;
    if (rasterizer) player_.setRasterizer(rasterizer);
    root_ = player_.create("MainClass");
    player_.stage().addChild(root_);
    player_.stage().setFocus(root_.get());
    syncCursor();
}

void GameHost::tick() {
    if (exited() || !root_) return;
    player_.tick();
    ++ticks_;
    syncCursor();
}

void GameHost::syncCursor() {
    services_.cursor.setVisible(player_.pointerVisible());
    services_.cursor.setHand(player_.handCursor());
}

nlohmann::json GameHost::state() const {
    nlohmann::json s = nlohmann::json::object();
    s["tick"] = ticks_;
    // An exit asked for by an event (the back key, a close button) counts at once.
    s["exited"] = exited();
    s["cursor"] = {{"visible", services_.cursor.visible()}, {"hand", services_.cursor.hand()}};
    // Merged fields go in before the single keys, so on a clash of names the provider from
    // addStateProvider() wins.
    for (const auto& [name, provider] : fieldProviders_) s.update(provider());
    for (const auto& [key, provider] : providers_) s[key] = provider();
    return s;
}

void GameHost::addStateProvider(const std::string& key, StateProvider provider) {
    providers_[key] = std::move(provider);
}

void GameHost::removeStateProvider(const std::string& key) { providers_.erase(key); }

void GameHost::addStateFields(const std::string& name, StateProvider provider) {
    fieldProviders_[name] = std::move(provider);
}

const runtime::DisplayObject* GameHost::upcomingScene() {
    auto* main = dynamic_cast<shell::MainClass*>(root_.get());
    return main && !exited() ? main->upcomingScene() : nullptr;
}

}  // namespace host
