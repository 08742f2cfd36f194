#include "platform/sdl/SdlWindow.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>

#include "platform/sdl/RendererChoice.h"
#include "runtime/Stage.h"

namespace platform {

namespace {

bool isTouch(const SDL_Event& e) {
    return e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION;
}

std::runtime_error sdlFailure(const char* what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
}

// Asking GL for its name loads it, which on a machine without a GPU (no DRM device on
// Linux) costs start-up time and memory for nothing.
bool mayHaveGpu() {
#ifdef __linux__
    std::error_code ignored;
    return std::filesystem::exists("/dev/dri", ignored);
#else
    return true;
#endif
}

// An OpenGL renderer whose GL is a rasteriser on the CPU. The renderer has made its context
// current, so GL can be asked its name.
bool drawsOnTheCpu(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !info.name) return false;
    if (std::string(info.name).rfind("opengl", 0) != 0) return false;
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name && isSoftwareGl(reinterpret_cast<const char*>(name));
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title) {
    if (!video_.ok()) throw sdlFailure("no video");
    // Without this SDL puts a hidden accelerated renderer between the software renderer and
    // the screen; presenting straight to the window cost a ninth of the time on X11.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    // The back key must reach the game (which may keep it) instead of closing the app.
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");

    window_.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   runtime::Stage::kWidth, runtime::Stage::kHeight,
                                   SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    if (!window_) throw sdlFailure("cannot create the window");

    saveWatch_.emplace(&SdlWindow::saveTouch, &touch_);
    const std::optional<RendererKind> setting = rendererSetting(std::getenv("GAME_RENDERER"));
    if (setting == RendererKind::Accelerated || (!setting && mayHaveGpu())) {
        renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
        if (renderer_ && !setting && drawsOnTheCpu(renderer_.get())) renderer_.reset();
    }
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) throw sdlFailure("cannot create a renderer");
    restoreWatch_.emplace(&SdlWindow::restoreTouch, &touch_);
    if (SDL_RenderSetLogicalSize(renderer_.get(), runtime::Stage::kWidth, runtime::Stage::kHeight) != 0) {
        throw sdlFailure("cannot set the stage size");
    }
}

void SdlWindow::setBand(int height) {
    height = std::max(height, 0);
    if (height == band_) return;
    int w = 0, h = 0;
    SDL_GetWindowSize(window_.get(), &w, &h);
    const double scale = std::min(static_cast<double>(w) / runtime::Stage::kWidth,
                                  static_cast<double>(h) / runtime::Stage::kHeight);
    band_ = height;
    if (SDL_RenderSetLogicalSize(renderer_.get(), runtime::Stage::kWidth, runtime::Stage::kHeight + band_) != 0) {
        throw sdlFailure("cannot set the stage size");
    }
    const int need = static_cast<int>(std::ceil((runtime::Stage::kHeight + band_) * scale));
    const bool placed = (SDL_GetWindowFlags(window_.get()) &
                         (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) != 0;
    if (!placed && h < need) SDL_SetWindowSize(window_.get(), w, need);
}

Size SdlWindow::outputSize() const {
    Size s;
    if (SDL_GetRendererOutputSize(renderer_.get(), &s.width, &s.height) != 0) return {};
    return s;
}

int SdlWindow::saveTouch(void* watch, SDL_Event* e) {
    auto& t = *static_cast<TouchWatch*>(watch);
    if (isTouch(*e)) t = TouchWatch{e->tfinger.x, e->tfinger.y, true};
    return 1;
}

int SdlWindow::restoreTouch(void* watch, SDL_Event* e) {
    // Both watches run within one push, under SDL's watcher lock, so the saved point is
    // this event's.
    auto& t = *static_cast<TouchWatch*>(watch);
    if (isTouch(*e) && t.saved) {
        e->tfinger.x = t.x;
        e->tfinger.y = t.y;
        t.saved = false;
    }
    return 1;
}

}  // namespace platform
