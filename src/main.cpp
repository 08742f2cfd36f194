// The desktop game: one window, the system's sound, and a fixed 25 ticks a second with the
// stage drawn after each round of ticks. Reads no command line and writes no files.
#include <SDL.h>
#ifdef __linux__
#include <time.h>
#include <unistd.h>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "host/GameHost.h"
#include "host/GameSetup.h"
#include "links/LinkSettings.h"
#include "platform/ads/BuiltInAdvertising.h"
#include "platform/net/CurlAnalytics.h"
#include "platform/net/CurlReachability.h"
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

// The system pointer as the game wants it, except over the banner's band, which is not the
// game's: there it always shows, as the hand over the banner's buttons.
class WindowCursor final : public platform::Cursor {
public:
    explicit WindowCursor(platform::Cursor& system) : system_(system) {}
    void setVisible(bool visible) override {
        visible_ = visible;
        apply();
    }
    void setHand(bool hand) override {
        hand_ = hand;
        apply();
    }
    [[nodiscard]] bool visible() const override { return visible_; }
    [[nodiscard]] bool hand() const override { return hand_; }
    // The band's player while the pointer is over it, else null.
    void setBand(const runtime::Player* band) {
        band_ = band;
        apply();
    }

private:
    void apply() {
        system_.setVisible(band_ || visible_);
        system_.setHand(band_ ? band_->handCursor() : hand_);
    }

    platform::Cursor& system_;
    const runtime::Player* band_ = nullptr;
    bool visible_ = true;
    bool hand_ = false;
};

// For bench/startup.sh: milliseconds since the process was started (the kernel's start
// time, so loading the libraries and the assets counts), -1 if the system cannot tell. The
// start time comes in clock ticks (10 ms), rounded down, so this errs on the slow side.
long msSinceProcessStart() {
#ifdef __linux__
    std::ifstream stat("/proc/self/stat");
    std::string line;
    std::getline(stat, line);
    const std::size_t name = line.rfind(')');  // the program's name may hold spaces
    if (name == std::string::npos) return -1;
    std::istringstream fields(line.substr(name + 1));
    std::string skipped;
    for (int field = 3; field < 22; ++field) fields >> skipped;  // the start time is field 22
    unsigned long long startTicks = 0;
    timespec now{};
    const long hz = sysconf(_SC_CLK_TCK);
    if (!(fields >> startTicks) || hz <= 0 || clock_gettime(CLOCK_BOOTTIME, &now) != 0) return -1;
    const long long nowMs = now.tv_sec * 1000LL + now.tv_nsec / 1000000;
    return static_cast<long>(nowMs - static_cast<long long>(startTicks) * 1000 / hz);
#else
    return -1;
#endif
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
    platform::SdlCursor systemCursor;
    WindowCursor cursor(systemCursor);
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

    platform::SdlRenderer renderer(window.renderer());
    std::optional<platform::SdlRenderer> bandRenderer;
    platform::SdlInput input(window);
    // The game's snapshots come from the renderer's rasters; it goes before the game, so
    // the game lets go of it first.
    game.start(&renderer);
    const struct Unhook {
        runtime::Player& player;
        ~Unhook() { player.setRasterizer(nullptr); }
    } unhook{game.player()};

    // Once the banner is placed it has a band of its own above the stage, for good.
    // Returns whether the band changed.
    const auto followBand = [&] {
        const int band = ads.bandHeight();
        if (band == window.band()) return false;
        window.setBand(band);
        renderer.setPlace(0, band);
        bandRenderer.reset();
        if (band > 0) bandRenderer.emplace(window.renderer(), runtime::Stage::kWidth, band);
        input.setBand(ads.band());
        return true;
    };

    const std::uint64_t frequency = SDL_GetPerformanceFrequency();
    const std::uint64_t tickLength = std::max<std::uint64_t>(1, frequency / kTicksPerSecond);
    std::uint64_t last = SDL_GetPerformanceCounter();
    std::uint64_t owed = tickLength;  // draw the first frame at once
    // Start-up benchmarks wait for this line.
    bool reportFirstFrame = std::getenv("GAME_REPORT_FIRST_FRAME") != nullptr;
    while (!game.exited()) {
        SDL_Event e;
        // A window shown again, resized or exposed shows its picture again.
        bool repaint = false;
        while (SDL_PollEvent(&e)) {
            if (e.type == SDL_WINDOWEVENT) repaint = true;
            if (e.type == SDL_RENDER_TARGETS_RESET || e.type == SDL_RENDER_DEVICE_RESET) {
                repaint = true;
                renderer.redrawAll();
                if (bandRenderer) bandRenderer->redrawAll();
            }
            input.handle(e, game.player(), device);
        }
        cursor.setBand(input.overBand() ? ads.band() : nullptr);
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
        if (followBand()) repaint = true;
        // A frame that changes nothing presents nothing.
        const bool changed = repaint || renderer.hasChanges(game.player().stage()) ||
                             (bandRenderer && ads.band() && bandRenderer->hasChanges(ads.band()->stage()));
        if (ran > 0 && changed && !game.exited()) {
            SDL_SetRenderDrawColor(window.renderer(), 0, 0, 0, 255);
            SDL_RenderClear(window.renderer());
            if (bandRenderer && ads.band()) bandRenderer->render(ads.band()->stage());
            renderer.render(game.player().stage());
            SDL_RenderPresent(window.renderer());
            if (reportFirstFrame && !renderer.stats().held) {
                SDL_RendererInfo info{};
                SDL_GetRendererInfo(window.renderer(), &info);
                std::cerr << "first frame after " << msSinceProcessStart() << " ms, renderer "
                          << (info.name ? info.name : "unknown") << std::endl;
                reportFirstFrame = false;
            }
        }
        // The scene about to come gets its rasters while the one before is up.
        if (ran > 0 && !game.exited())
            if (const runtime::DisplayObject* next = game.upcomingScene()) renderer.prepare(*next);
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
