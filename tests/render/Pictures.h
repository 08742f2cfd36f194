// Pictures for the renderer tests: the SDL compositor drawing into a surface of its own,
// the Cairo reference at any scale, and how far two pictures are apart.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>

#include "platform/render/CairoPainter.h"
#include "platform/render/SdlRenderer.h"
#include "runtime/Stage.h"

namespace rendertest {

using platform::CairoPainter;
using platform::SdlRenderer;

struct Rgb {
    int r, g, b;
};
inline Rgb rgb(std::uint32_t p) {
    return {static_cast<int>((p >> 16) & 255), static_cast<int>((p >> 8) & 255), static_cast<int>(p & 255)};
}

// An SDL software renderer drawing into a surface: the compositor without a window.
class SoftwareTarget {
public:
    SoftwareTarget(int width, int height)
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer_(surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr) {
        if (renderer_ && (width != runtime::Stage::kWidth || height != runtime::Stage::kHeight))
            SDL_RenderSetLogicalSize(renderer_, runtime::Stage::kWidth, runtime::Stage::kHeight);
    }
    ~SoftwareTarget() {
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (surface_) SDL_FreeSurface(surface_);
    }
    SoftwareTarget(const SoftwareTarget&) = delete;
    SoftwareTarget& operator=(const SoftwareTarget&) = delete;

    [[nodiscard]] SDL_Renderer* renderer() const { return renderer_; }
    // The picture of `root`: while the renderer still shows the one before (a new scene's
    // rasters are made over several frames), frames go on.
    void draw(SdlRenderer& r, const runtime::DisplayObject& root) {
        for (int frame = 0; frame < 100; ++frame) {
            drawOnce(r, root);
            if (!r.stats().held) break;
        }
    }
    void drawOnce(SdlRenderer& r, const runtime::DisplayObject& root) {
        SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
        SDL_RenderClear(renderer_);
        r.render(root);
        SDL_RenderPresent(renderer_);
    }
    [[nodiscard]] int width() const { return surface_->w; }
    [[nodiscard]] int height() const { return surface_->h; }
    [[nodiscard]] const std::uint32_t* row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(surface_->pixels) + y * surface_->pitch);
    }
    [[nodiscard]] std::uint32_t pixel(int x, int y) const { return row(y)[x]; }
    bool writePng(const std::filesystem::path& file) const {
        cairo_surface_t* s = cairo_image_surface_create_for_data(static_cast<unsigned char*>(surface_->pixels),
                                                                 CAIRO_FORMAT_RGB24, width(), height(), surface_->pitch);
        const bool ok = cairo_surface_write_to_png(s, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
        cairo_surface_destroy(s);
        return ok;
    }

private:
    SDL_Surface* surface_;
    SDL_Renderer* renderer_;
};

// The reference at any device scale: Cairo straight into a white picture.
class CairoPicture {
public:
    CairoPicture(const runtime::DisplayObject& root, double scale)
        : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, static_cast<int>(runtime::Stage::kWidth * scale),
                                              static_cast<int>(runtime::Stage::kHeight * scale))) {
        cairo_t* cr = cairo_create(surface_);
        cairo_set_source_rgb(cr, 1, 1, 1);
        cairo_paint(cr);
        cairo_scale(cr, scale, scale);
        CairoPainter::paint(cr, root);
        cairo_destroy(cr);
        cairo_surface_flush(surface_);
    }
    ~CairoPicture() { cairo_surface_destroy(surface_); }
    CairoPicture(const CairoPicture&) = delete;
    CairoPicture& operator=(const CairoPicture&) = delete;
    [[nodiscard]] const std::uint32_t* row(int y) const {
        return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_) +
                                                      y * cairo_image_surface_get_stride(surface_));
    }

private:
    cairo_surface_t* surface_;
};

struct Difference {
    double mean = 0;       // mean absolute difference per channel, 0..255
    double farShare = 0;   // share of pixels with a channel off by more than the threshold
};

template <class A, class B>
Difference compare(const A& a, const B& b, int width, int height, int threshold) {
    double sum = 0;
    long far = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* ra = a.row(y);
        const std::uint32_t* rb = b.row(y);
        for (int x = 0; x < width; ++x) {
            const Rgb p = rgb(ra[x]), q = rgb(rb[x]);
            const int dr = std::abs(p.r - q.r), dg = std::abs(p.g - q.g), db = std::abs(p.b - q.b);
            sum += dr + dg + db;
            if (std::max({dr, dg, db}) > threshold) ++far;
        }
    }
    const double n = static_cast<double>(width) * height;
    return {sum / (3 * n), static_cast<double>(far) / n};
}

}  // namespace rendertest
