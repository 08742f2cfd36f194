#include "platform/sdl/SdlWindow.h"

#include <stdexcept>

#include "runtime/Stage.h"

namespace platform {

namespace {

bool isTouch(const SDL_Event& e) {
    return e.type == SDL_FINGERDOWN || e.type == SDL_FINGERUP || e.type == SDL_FINGERMOTION;
}

std::runtime_error sdlFailure(const char* what) {
    return std::runtime_error(std::string(what) + ": " + SDL_GetError());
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
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED));
    if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
    if (!renderer_) throw sdlFailure("cannot create a renderer");
    restoreWatch_.emplace(&SdlWindow::restoreTouch, &touch_);
    if (SDL_RenderSetLogicalSize(renderer_.get(), runtime::Stage::kWidth, runtime::Stage::kHeight) != 0) {
        throw sdlFailure("cannot set the stage size");
    }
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
