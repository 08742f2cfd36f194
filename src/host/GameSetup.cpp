// The game as shipped: which needs are checked and which code is installed after loading.
#include "host/AssetNeeds.h"
#include "host/GameHost.h"
#include "host/GameSetup.h"
#include "levels/Levels.h"
#include "links/LinkClips.h"
#include "links/MobileApps.h"
#include "shell/Container.h"
#include "shell/MainClass.h"
#include "shell/Registration.h"
#include "shell/ShellState.h"

namespace host {

namespace {
template <class T>
nlohmann::json orNull(const std::optional<T>& v) {
    return v ? nlohmann::json(*v) : nlohmann::json(nullptr);
}

// The mobile services' part: the banner up (null or its kind and alignment) and the
// interstitials asked for and shown.
void installLinkState(GameHost& game) {
    auto ads = [&game]() -> const platform::Advertising* {
        const auto* root = dynamic_cast<const shell::MainClass*>(game.root());
        return root ? &root->mobileApps().ads() : nullptr;
    };
    game.addStateProvider("banner", [ads] {
        const auto* a = ads();
        const auto b = a ? a->banner() : std::nullopt;
        return b ? nlohmann::json{{"kind", platform::toString(b->kind)}, {"align", platform::toString(b->align)}}
                 : nlohmann::json(nullptr);
    });
    game.addStateProvider("interstitials", [ads] {
        const auto* a = ads();
        return nlohmann::json{{"requested", a ? a->interstitialsRequested() : 0},
                              {"shown", a ? a->interstitialsShown() : 0}};
    });
}

// The shell's part of the state report, one key each.
void installShellState(GameHost& game) {
    auto state = [&game] { return shell::shellState(game.root()); };
    game.addStateProvider("screen", [state] { return nlohmann::json(state().screen); });
    game.addStateProvider("paused", [state] { return nlohmann::json(state().paused); });
    game.addStateProvider("currentLevel", [state] { return nlohmann::json(state().currentLevel); });
    game.addStateProvider("totalScore", [state] { return nlohmann::json(state().totalScore); });
    game.addStateProvider("star", [state] { return nlohmann::json(state().star); });
    game.addStateProvider("starCount", [state] { return nlohmann::json(state().starCount); });
    game.addStateProvider("isLevelUp", [state] { return nlohmann::json(state().isLevelUp); });
    game.addStateProvider("musicOff", [state] { return nlohmann::json(state().musicOff); });
    game.addStateProvider("soundOff", [state] { return nlohmann::json(state().soundOff); });
    game.addStateProvider("goingToClose", [state] { return nlohmann::json(state().goingToClose); });
    game.addStateProvider("music", [state] { return orNull(state().music); });
    game.addStateProvider("musicVolume", [state] { return nlohmann::json(state().musicVolume); });
    game.addStateProvider("effects", [state] {
        nlohmann::json effects = nlohmann::json::object();
        for (const auto& [name, volume] : state().effects) effects[name] = volume;
        return effects;
    });
    game.addStateProvider("pointerVisible", [state] { return nlohmann::json(state().pointerVisible); });
    game.addStateProvider("tutorialFrame", [state] { return orNull(state().tutorialFrame); });
    game.addStateProvider("finalScore", [state] { return orNull(state().finalScore); });
    game.addStateProvider("smiley", [state] { return orNull(state().smiley); });
    installLinkState(game);
}
}  // namespace

namespace {
GameSetup makeSetup(std::optional<platform::MobileServices> mobile) {
    GameSetup setup;
    setup.needs = assetNeeds();
    const auto linkNeeds = links::assetNeeds();
    setup.needs.insert(setup.needs.end(), linkNeeds.begin(), linkNeeds.end());
    // Each layer registers its clip classes and state providers here.
    setup.install = [mobile](GameHost& game) {
        shell::registerClasses(game.library(), game.services(), mobile);
        levels::registerClasses(game.library());
        installShellState(game);
        // The running level's own report, while a level host is up.
        game.addStateProvider("level", [&game] {
            const auto* root = dynamic_cast<const shell::MainClass*>(game.root());
            const shell::Container* host = root ? root->container() : nullptr;
            return host && host->step ? levels::levelState(*host->step) : nlohmann::json(nullptr);
        });
    };
    return setup;
}
}  // namespace

GameSetup gameSetup() { return makeSetup(std::nullopt); }

GameSetup gameSetup(const platform::MobileServices& mobile) { return makeSetup(mobile); }

}  // namespace host
