// The game without a window: the asset library, the manifest check, the seeded random
// source, the player with the root clip "MainClass" on its stage, and the game's state as
// JSON. The desktop loop and the replay tool both drive the game through this class.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/Services.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/Player.h"
#include "runtime/Random.h"

namespace host {

class GameHost;

// What a build of the game brings on top of the manifest: the needs it checks and the code
// it installs (class factories, services, state providers) once the manifest has loaded.
struct GameSetup {
    std::vector<runtime::ClipNeeds> needs;
    // Checks beyond `needs` (the levels' scenes with their labels); one line a problem.
    std::function<std::vector<std::string>(const runtime::Library&)> check;
    std::function<void(GameHost&)> install;
};

// The game as shipped: host::assetNeeds() and every layer's installer.
[[nodiscard]] GameSetup gameSetup();

class GameHost final {
public:
    // Adds one key to state(); called each time state() is asked for.
    using StateProvider = std::function<nlohmann::json()>;

    GameHost(std::filesystem::path assetDir, platform::Services services, std::uint64_t seed);
    GameHost(std::filesystem::path assetDir, platform::Services services, std::uint64_t seed,
             GameSetup setup);
    ~GameHost();
    GameHost(const GameHost&) = delete;
    GameHost& operator=(const GameHost&) = delete;

    // Reads the manifest and checks the code's needs against it. Returns every problem as
    // one line; empty when the game can start. Never throws for bad assets.
    [[nodiscard]] std::vector<std::string> load();

    // Builds the root clip, puts it on the stage with the keyboard focus. The rasterizer,
    // when given, serves the game's snapshots; it must outlive the host.
    void start(runtime::Rasterizer* rasterizer = nullptr);
    [[nodiscard]] bool started() const { return root_ != nullptr; }

    // One tick of the game, then the system pointer follows the game's wishes. Does
    // nothing once the game has exited.
    void tick();
    // Pushes the player's pointer look to the platform cursor; input between ticks changes
    // it too (the hand over a button).
    void syncCursor();
    [[nodiscard]] bool exited() const { return services_.device.exitRequested(); }
    [[nodiscard]] std::uint64_t ticks() const { return ticks_; }

    // {"tick": ticks run, "exited": bool, "cursor": {...}} plus one key per provider.
    [[nodiscard]] nlohmann::json state() const;
    // A provider added under an existing key replaces it.
    void addStateProvider(const std::string& key, StateProvider provider);
    void removeStateProvider(const std::string& key);
    // A provider of several top-level keys at once (its JSON object is merged into the
    // state), for a layer whose keys all come from one look at the game. `name` only
    // identifies it; adding under the same name replaces it.
    void addStateFields(const std::string& name, StateProvider provider);

    [[nodiscard]] runtime::Player& player() { return player_; }
    [[nodiscard]] const runtime::Player& player() const { return player_; }
    [[nodiscard]] runtime::Library& library() { return library_; }
    [[nodiscard]] runtime::Random& random() { return random_; }
    [[nodiscard]] const platform::Services& services() const { return services_; }
    [[nodiscard]] const std::filesystem::path& assetDir() const { return assetDir_; }
    // The root clip, null before start().
    [[nodiscard]] runtime::MovieClip* root() const { return root_.get(); }
    // The scene the game is about to show, built apart, for a renderer to prepare while
    // the one before is up (the level behind a tutorial card); null when there is none.
    [[nodiscard]] const runtime::DisplayObject* upcomingScene();

private:
    std::filesystem::path assetDir_;
    platform::Services services_;
    GameSetup setup_;
    runtime::Library library_;
    runtime::SeededRandom random_;
    runtime::Player player_;
    runtime::MovieClipPtr root_;
    std::map<std::string, StateProvider> providers_;
    std::map<std::string, StateProvider> fieldProviders_;
    std::uint64_t ticks_ = 0;
    bool loaded_ = false;
};

}  // namespace host
