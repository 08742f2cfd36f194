// The game window: resizable, starting at 800 x 480, with an SDL_Renderer whose logical
// size is the stage and the band above it (none at first), so SDL letterboxes both and
// reports the mouse in their pixels: the band's rows first, then the stage's.
#pragma once

#include <SDL.h>

#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/Letterbox.h"
#include "platform/sdl/SdlSubsystem.h"

namespace platform {

class SdlWindow final {
public:
    // Throws std::runtime_error with SDL's reason when no window or renderer can be made.
    explicit SdlWindow(const std::string& title);
    ~SdlWindow() = default;
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    [[nodiscard]] SDL_Window* window() const { return window_.get(); }
    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_.get(); }
    // The renderer's output in pixels (larger than the window size on high-density screens).
    [[nodiscard]] Size outputSize() const;
    // Output pixels per stage pixel.
    [[nodiscard]] double deviceScale() const { return letterbox(outputSize(), band_).scale; }
    // The band above the stage, in stage pixels (0: none). A window too low to show it
    // beside the stage at the stage's present size grows by it.
    void setBand(int height);
    [[nodiscard]] int band() const { return band_; }

private:
    struct WindowFree {
        void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
    };
    struct RendererFree {
        void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
    };
    // SDL's renderer rewrites touch coordinates to its viewport and clamps touches in the
    // bars onto the stage's edge. One watch before the renderer's saves them and one after
    // puts them back, so touch events keep SDL's documented window coordinates.
    struct TouchWatch {
        float x = 0, y = 0;
        bool saved = false;
    };
    static int saveTouch(void* watch, SDL_Event* e);
    static int restoreTouch(void* watch, SDL_Event* e);

    class EventWatch final {
    public:
        EventWatch(SDL_EventFilter fn, void* data) : fn_(fn), data_(data) { SDL_AddEventWatch(fn, data); }
        ~EventWatch() { SDL_DelEventWatch(fn_, data_); }
        EventWatch(const EventWatch&) = delete;
        EventWatch& operator=(const EventWatch&) = delete;

    private:
        SDL_EventFilter fn_;
        void* data_;
    };

    // Declared in the order they are made, so they go in the reverse one.
    SdlSubsystem video_{SDL_INIT_VIDEO};
    std::unique_ptr<SDL_Window, WindowFree> window_;
    TouchWatch touch_;
    std::optional<EventWatch> saveWatch_;
    std::unique_ptr<SDL_Renderer, RendererFree> renderer_;
    std::optional<EventWatch> restoreWatch_;
    int band_ = 0;
};

}  // namespace platform
