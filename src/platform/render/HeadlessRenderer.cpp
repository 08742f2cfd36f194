// See HeadlessRenderer.h.
#include "platform/render/HeadlessRenderer.h"

#include "platform/render/CairoPainter.h"
#include "runtime/Stage.h"

namespace platform {

// surface_ is declared before cr_ and so made first, as cairo_create needs it.
HeadlessRenderer::HeadlessRenderer()
    : surface_(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, runtime::Stage::kWidth, runtime::Stage::kHeight)),
      cr_(cairo_create(surface_)) {}

HeadlessRenderer::~HeadlessRenderer() {
    cairo_destroy(cr_);
    cairo_surface_destroy(surface_);
}

void HeadlessRenderer::render(const runtime::DisplayObject& stageRoot) {
    cairo_save(cr_);
    // Replaces the pixels instead of blending, so nothing of the last picture remains. The restore
    // below brings the usual operator back before the tree is drawn.
    cairo_set_operator(cr_, CAIRO_OPERATOR_SOURCE);
    cairo_set_source_rgb(cr_, 1, 1, 1);
    cairo_paint(cr_);
    cairo_restore(cr_);
    CairoPainter::paint(cr_, stageRoot);
    // pixels(), row() and pixel() read the memory directly, so pending drawing has to be in it by
    // now.
    cairo_surface_flush(surface_);
}

bool HeadlessRenderer::writePng(const std::filesystem::path& file) const {
    return cairo_surface_write_to_png(surface_, file.string().c_str()) == CAIRO_STATUS_SUCCESS;
}

int HeadlessRenderer::width() const { return cairo_image_surface_get_width(surface_); }
int HeadlessRenderer::height() const { return cairo_image_surface_get_height(surface_); }

const std::uint32_t* HeadlessRenderer::pixels() const {
    return reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface_));
}

}  // namespace platform
