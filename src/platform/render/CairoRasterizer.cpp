// See CairoRasterizer.h.
#include "platform/render/CairoRasterizer.h"

#include <cairo.h>

#include "platform/render/CairoPainter.h"

namespace platform {

void CairoRasterizer::draw(const runtime::DisplayObject& source, runtime::BitmapData& target) {
    if (target.width() <= 0 || target.height() <= 0) return;
    // Draws straight into the target's own pixels, so nothing is copied back and what is already
    // there stays underneath.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels()), CAIRO_FORMAT_ARGB32,
                                            target.width(), target.height(), target.width() * 4);
    cairo_t* cr = cairo_create(surface);
    CairoPainter::paint(cr, source);
    cairo_destroy(cr);
    // Cairo must finish its drawing before the pixels are used directly, hence flush first and
    // touch last.
    cairo_surface_flush(surface);
    cairo_surface_destroy(surface);
    target.touch();
}

}  // namespace platform
