// The game as shipped: which needs are checked and which code is installed after loading.
#include "host/AssetNeeds.h"
#include "host/GameHost.h"
#include "host/GameSetup.h"
#include "levels/Levels.h"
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

// The shell's part of the state report: every key from one look at the root.
void installShellState(GameHost& game) {
    game.addStateFields("shell", [&game] {
        const auto st = shell::shellState(game.root());
        nlohmann::json effects = nlohmann::json::object();
        for (const auto& [name, volume] : st.effects) effects[name] = volume;
        return nlohmann::json{
            {"screen", st.screen},
            {"paused", st.paused},
            {"currentLevel", st.currentLevel},
            {"totalScore", st.totalScore},
            {"star", st.star},
            {"starCount", st.starCount},
            {"isLevelUp", st.isLevelUp},
            {"musicOff", st.musicOff},
            {"soundOff", st.soundOff},
            {"goingToClose", st.goingToClose},
            {"music", orNull(st.music)},
            {"musicVolume", st.musicVolume},
            {"effects", effects},
            {"pointerVisible", st.pointerVisible},
            {"tutorialFrame", orNull(st.tutorialFrame)},
            {"finalScore", orNull(st.finalScore)},
            {"smiley", orNull(st.smiley)},
        };
    });
    installLinkState(game);
}
}  // namespace

namespace {
GameSetup makeSetup(std::optional<platform::MobileServices> mobile) {
    GameSetup setup;
    setup.needs = assetNeeds();
    setup.check = [](const runtime::Library& library) { return levels::sceneProblems(library); };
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
