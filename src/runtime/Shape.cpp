/*
 * Art leaves answer bounds and hit queries from the graphic or pixels they hold, and every change
 * made here to a pixel buffer ends in touch(), so a renderer that compares versions sees it.
 */
#include "runtime/Shape.h"

#include <algorithm>

#include "runtime/Player.h"

namespace runtime {

Shape::Shape(Player& player, GraphicPtr graphic) : DisplayObject(Kind::Shape, player), graphic_(std::move(graphic)) {
    setMouseEnabled(false);
}

Rect Shape::contentBounds() const { return graphic_ ? graphic_->bounds : Rect{}; }

bool Shape::hitShape(Point local) const { return graphic_ && graphic_->contains(local); }

// pixels_ is sized from the clamped members, which are declared, and so initialised, before it: -5
// by 10 gives no pixels. The product is taken in size_t because it could overflow int.
BitmapData::BitmapData(int width, int height, std::uint32_t argbFill)
    : width_(std::max(0, width)), height_(std::max(0, height)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_), argbFill) {}

void BitmapData::fill(std::uint32_t argb) {
    std::fill(pixels_.begin(), pixels_.end(), argb);
    touch();
}

void BitmapData::draw(const DisplayObject& source) {
    if (Rasterizer* r = source.player().rasterizer()) r->draw(source, *this);
    touch();
}

Bitmap::Bitmap(Player& player, std::shared_ptr<BitmapData> data)
    : DisplayObject(Kind::Bitmap, player), data_(std::move(data)) {
    setMouseEnabled(false);
}

Rect Bitmap::contentBounds() const {
    if (!data_) return Rect{};
    return Rect{0, 0, static_cast<double>(data_->width()), static_cast<double>(data_->height())};
}

bool Bitmap::hitShape(Point local) const { return contentBounds().contains(local); }

}  // namespace runtime
