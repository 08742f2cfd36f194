// The player's rasterizer for snapshots (BitmapData::draw): draws a subtree with Cairo.
#pragma once

#include "runtime/Shape.h"

namespace platform {

class CairoRasterizer final : public runtime::Rasterizer {
public:
    // `source` with its concatenated transform, alpha from `source` down, over the pixels.
    void draw(const runtime::DisplayObject& source, runtime::BitmapData& target) override;
};

}  // namespace platform
