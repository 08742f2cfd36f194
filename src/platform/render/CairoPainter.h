// Draws a display tree with Cairo: the reference look of the game. The headless renderer,
// snapshots and the SDL renderer's cached rasters all draw through these functions, so
// every picture of an object is made by the same code.
#pragma once

#include <cairo.h>

#include <string>

#include "runtime/ClipDef.h"
#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"
#include "runtime/Graphic.h"

namespace runtime {
class BitmapData;
}

namespace platform {

class CairoPainter final {
public:
    // Draws `root` and its visible descendants, each with its concatenated transform, on top
    // of the cairo_t's current matrix (the device transform). Alpha multiplies down the tree
    // and is applied per leaf: a shape's elements are composited as one picture first.
    static void paint(cairo_t* cr, const runtime::DisplayObject& root);

    // Leaf drawing in the cairo_t's current user space, fully opaque (alpha 1).
    static void drawGraphic(cairo_t* cr, const runtime::Graphic& graphic);
    static void drawText(cairo_t* cr, const std::string& text, const runtime::TextFormat& format,
                         double boxWidth, double boxHeight, double alpha = 1.0);
    static void drawBitmap(cairo_t* cr, const runtime::BitmapData& data, double alpha = 1.0);

    // A box around everything a graphic can put ink on, in its own space (strokes, miters
    // and caps included; it may be a little larger); empty for a graphic with nothing to
    // draw.
    [[nodiscard]] static runtime::Rect inkBounds(const runtime::Graphic& graphic);

    [[nodiscard]] static cairo_matrix_t toCairo(const runtime::Matrix& m);
    // The family actually drawn for a requested one: itself when fontconfig has it,
    // DejaVu Sans otherwise.
    [[nodiscard]] static const std::string& resolveFamily(const std::string& family);
};

}  // namespace platform
