// Leaf display objects that show art but never take pointer input themselves: vector
// shapes from the manifest, and bitmaps (snapshots).
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Graphic.h"

namespace runtime {

class Shape final : public DisplayObject {
public:
    Shape(Player& player, GraphicPtr graphic);
    [[nodiscard]] const GraphicPtr& graphic() const { return graphic_; }
    [[nodiscard]] Rect contentBounds() const override;
    [[nodiscard]] bool hitShape(Point local) const override;

private:
    GraphicPtr graphic_;
};

// Pixels in Cairo's ARGB32 layout: native-endian 32-bit words, premultiplied alpha,
// rows of `width` words. `version` changes with every change of the pixels so that a
// renderer can tell when a cached texture is stale.
class BitmapData final {
public:
    BitmapData(int width, int height, std::uint32_t argbFill);
    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] std::uint32_t* pixels() { return pixels_.data(); }
    [[nodiscard]] const std::uint32_t* pixels() const { return pixels_.data(); }
    [[nodiscard]] std::uint64_t version() const { return version_; }
    void touch() { ++version_; }
    void fill(std::uint32_t argb);

    // Draws `source` (and its children) as it looks on the stage into these pixels, over
    // what is there. Needs the player's rasterizer; without one it only counts as a change.
    void draw(const DisplayObject& source);

private:
    int width_, height_;
    std::vector<std::uint32_t> pixels_;
    std::uint64_t version_ = 1;
};

class Bitmap final : public DisplayObject {
public:
    Bitmap(Player& player, std::shared_ptr<BitmapData> data);
    [[nodiscard]] const std::shared_ptr<BitmapData>& bitmapData() const { return data_; }
    [[nodiscard]] Rect contentBounds() const override;
    [[nodiscard]] bool hitShape(Point local) const override;

private:
    std::shared_ptr<BitmapData> data_;
};

// Draws a subtree into pixels; implemented by the platform's renderer.
class Rasterizer {
public:
    virtual ~Rasterizer() = default;
    // `source` drawn with its concatenated transform (as on the stage) into `target`.
    virtual void draw(const DisplayObject& source, BitmapData& target) = 0;
};

}  // namespace runtime
