// What the benchmark programs share: the SDL compositor on a software renderer drawing
// into an output surface (the stage letterboxed onto it, as in a window), counting only
// what should count under callgrind, and reading `--name=value` arguments.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_TOGGLE_COLLECT
#define CALLGRIND_ZERO_STATS
#define CALLGRIND_DUMP_STATS_AT(label) ((void)(label))
#endif

#include "platform/render/SdlRenderer.h"
#include "runtime/Stage.h"

namespace bench {

class SoftwareCompositor final {
public:
    explicit SoftwareCompositor(int width = runtime::Stage::kWidth, int height = runtime::Stage::kHeight)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)) {
        if (width != runtime::Stage::kWidth || height != runtime::Stage::kHeight)
            SDL_RenderSetLogicalSize(renderer_, runtime::Stage::kWidth, runtime::Stage::kHeight);
        sdl_ = std::make_unique<platform::SdlRenderer>(renderer_);
    }
    ~SoftwareCompositor() {
        sdl_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SoftwareCompositor(const SoftwareCompositor&) = delete;
    SoftwareCompositor& operator=(const SoftwareCompositor&) = delete;

    // As the desktop game does after its ticks: clear, composite, present.
    void frame(const runtime::DisplayObject& root) {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
        sdl_->render(root);
        SDL_RenderPresent(renderer_);
    }
    [[nodiscard]] platform::SdlRenderer& renderer() { return *sdl_; }
    [[nodiscard]] const platform::SdlRenderer& renderer() const { return *sdl_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<platform::SdlRenderer> sdl_;
};

// Runs `uncounted` with callgrind's counting switched off (a no-op outside valgrind).
template <class F>
void uncounted(F&& f) {
    CALLGRIND_TOGGLE_COLLECT;
    f();
    CALLGRIND_TOGGLE_COLLECT;
}

// The value of `--name=value` on the command line, or "" when it is not there.
inline std::string argValue(int argc, char** argv, const std::string& name) {
    const std::string prefix = "--" + name + "=";
    for (int i = 1; i < argc; ++i) {
        const std::string a = argv[i];
        if (a.rfind(prefix, 0) == 0) return a.substr(prefix.size());
    }
    return {};
}

}  // namespace bench
