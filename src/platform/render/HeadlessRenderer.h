// Draws the stage into an 800 x 480 picture in memory: tests, the replay tool and the
// reference the on-screen renderer is compared with.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <filesystem>

#include "runtime/DisplayObject.h"

namespace platform {

class HeadlessRenderer final {
public:
    HeadlessRenderer();
    ~HeadlessRenderer();
    HeadlessRenderer(const HeadlessRenderer&) = delete;
    HeadlessRenderer& operator=(const HeadlessRenderer&) = delete;

    // Clears to white and draws the tree.
    void render(const runtime::DisplayObject& stageRoot);
    [[nodiscard]] bool writePng(const std::filesystem::path& file) const;

    [[nodiscard]] int width() const;
    [[nodiscard]] int height() const;
    // Cairo ARGB32 words (premultiplied), row after row of width() words.
    [[nodiscard]] const std::uint32_t* pixels() const;
    [[nodiscard]] const std::uint32_t* row(int y) const { return pixels() + y * width(); }
    [[nodiscard]] std::uint32_t pixel(int x, int y) const { return row(y)[x]; }

private:
    cairo_surface_t* surface_;
    cairo_t* cr_;
};

}  // namespace platform
