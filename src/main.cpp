// The desktop game: one window, the system's sound, and a fixed 25 ticks a second with the
// stage drawn after each round of ticks. Reads no command line or environment and writes
// no files.
#include <SDL.h>

#include <algorithm>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <iostream>
#include <random>
#include <string>
#include <vector>

#include "host/GameHost.h"
#include "host/GameSetup.h"
#include "links/LinkSettings.h"
#include "platform/ads/BuiltInAdvertising.h"
#include "platform/net/CurlAnalytics.h"
#include "platform/net/CurlReachability.h"
#include "platform/render/CairoRasterizer.h"
#include "platform/render/SdlRenderer.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlCursor.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlSubsystem.h"
#include "platform/sdl/SdlUrlOpener.h"
#include "platform/sdl/SdlWindow.h"
#include "runtime/Stage.h"

namespace {

constexpr int kTicksPerSecond = 25;
// After a stall (a dragged window, a slow disk) the game catches up this many ticks at
// most and lets the rest go, rather than falling further behind trying.
constexpr int kMaxCatchUp = 5;

// A packaged game keeps its assets next to the program; a build from the tree uses the
// source folder.
std::filesystem::path assetFolder() {
    if (char* base = SDL_GetBasePath()) {
        const std::filesystem::path beside = std::filesystem::path(base) / "assets";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_regular_file(beside / "library.json", ec)) return beside;
    }
    return GAME_ASSET_DIR;
}

std::uint64_t freshSeed() {
    std::random_device device;
    return (std::uint64_t{device()} << 32) ^ device();
}

int run() {
    const platform::SdlSubsystem events(SDL_INIT_EVENTS);
    if (!events.ok()) {
        std::cerr << "The game cannot start: " << SDL_GetError() << '\n';
        return 1;
    }
    const platform::SdlSubsystem video(SDL_INIT_VIDEO);
    if (!video.ok()) {
        std::cerr << "The game cannot start: no display (" << SDL_GetError() << ")\n";
        return 1;
    }
    // Without a display SDL falls back to drawing off screen, where nobody would see the game.
    const char* const driver = SDL_GetCurrentVideoDriver();
    if (driver && std::string(driver) == "offscreen" && !SDL_GetHint(SDL_HINT_VIDEODRIVER)) {
        std::cerr << "The game cannot start: there is no display to show it on. Start it from a desktop session.\n";
        return 1;
    }
    platform::SdlWindow window("Pimsy's Day Out");
    platform::SdlAudio audio;  // silent when there is no sound device
    platform::SdlDevice device;
    platform::SdlCursor cursor;
    platform::SdlUrlOpener urls;
    platform::BuiltInAdvertising ads(urls);
    platform::net::CurlAnalytics analytics(links::settings::analyticsEndpoint);
    platform::net::CurlReachability reachability;

    const std::filesystem::path assets = assetFolder();
    host::GameHost game(assets, platform::Services{audio, device, cursor, urls}, freshSeed(),
                        host::gameSetup(platform::MobileServices{ads, analytics, reachability}));
    if (const std::vector<std::string> problems = game.load(); !problems.empty()) {
        std::cerr << "The game cannot start: its assets in " << assets.string() << " have "
                  << problems.size() << " problem" << (problems.size() == 1 ? "" : "s") << ":\n";
        for (const std::string& p : problems) std::cerr << "  " << p << '\n';
        return 1;
    }

    platform::CairoRasterizer rasterizer;
    platform::SdlRenderer renderer(window.renderer());
    platform::SdlInput input(window);
    game.start(&rasterizer);

    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t tickLength = std::max<std::uint64_t>(1, frequency / kTicksPerSecond);
    std::uint64_t last = SDL_GetPerformanceCounter();
    std::uint64_t owed = tickLength;  // draw the first frame at once
    while (!game.exited()) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) input.handle(e, game.player(), device);
        game.syncCursor();

        const std::uint64_t now = SDL_GetPerformanceCounter();
        owed = std::min(owed + (now - last), tickLength * kMaxCatchUp);
        last = now;
        int ran = 0;
        while (owed >= tickLength && !game.exited()) {
            // The reachability status reaches the game between ticks, on this thread.
            reachability.pump();
            game.tick();
            owed -= tickLength;
            ++ran;
        }
        if (ran > 0 && !game.exited()) {
            SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
            SDL_RenderClear(window.renderer());
            renderer.render(game.player().stage());
            SDL_RenderPresent(window.renderer());
        }
        const std::uint64_t waitMs = (tickLength - std::min(owed, tickLength)) * 1000 / frequency;
        if (waitMs > 1) SDL_WaitEventTimeout(nullptr, static_cast<int>(waitMs - 1));
    }
    return 0;
}

}  // namespace

int main(int /*argc*/, char* /*argv*/[]) {
    try {
        return run();
    } catch (const std::exception& e) {
        std::cerr << "The game stopped: " << e.what() << '\n';
        return 1;
    }
}
