// What the benchmark programs share: the SDL compositor on a software renderer drawing
// into a stage-sized surface, and reading `--name=value` arguments.
#pragma once

#include <SDL.h>

#include <memory>
#include <string>

#include "platform/render/SdlRenderer.h"
#include "runtime/Stage.h"

namespace bench {

class SoftwareCompositor final {
public:
    SoftwareCompositor()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, runtime::Stage::kWidth, runtime::Stage::kHeight, 32,
                                                  SDL_PIXELFORMAT_ARGB8888)),
          renderer_(SDL_CreateSoftwareRenderer(surface_)),
          sdl_(std::make_unique<platform::SdlRenderer>(renderer_)) {}
    ~SoftwareCompositor() {
        sdl_.reset();
        SDL_DestroyRenderer(renderer_);
        SDL_FreeSurface(surface_);
    }
    SoftwareCompositor(const SoftwareCompositor&) = delete;
    SoftwareCompositor& operator=(const SoftwareCompositor&) = delete;

    void frame(const runtime::DisplayObject& root) {
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        SDL_RenderClear(renderer_);
        sdl_->render(root);
        SDL_RenderPresent(renderer_);
    }
    [[nodiscard]] const platform::SdlRenderer& renderer() const { return *sdl_; }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
    std::unique_ptr<platform::SdlRenderer> sdl_;
};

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
