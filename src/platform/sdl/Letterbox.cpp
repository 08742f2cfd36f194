/*
 * Fits stage and band into the output as one picture, then moves the origin down past the band;
 * the inverse mapping divides by the same placement, so both directions agree.
 */
#include "platform/sdl/Letterbox.h"

#include <algorithm>
#include <cmath>

#include "runtime/Stage.h"

namespace platform {

Letterbox letterbox(Size output, int band) {
    if (output.width <= 0 || output.height <= 0) return {};
    band = std::max(band, 0);
    constexpr int kW = runtime::Stage::kWidth;
    const int kH = runtime::Stage::kHeight + band;
    // SDL works in float and rounds the viewport down to whole pixels; so do we.
    const float want = static_cast<float>(kW) / static_cast<float>(kH);
    const float real = static_cast<float>(output.width) / static_cast<float>(output.height);
    Letterbox box;
    // Nearly equal aspect ratios count as an exact fit, so float error adds no bars.
    if (std::fabs(want - real) < 0.0001f) {
        box = {static_cast<float>(output.width) / static_cast<float>(kW), 0, 0};
    } else if (want > real) {  // taller than the picture: bars above and below
        const float scale = static_cast<float>(output.width) / static_cast<float>(kW);
        const int h = static_cast<int>(std::floor(static_cast<float>(kH) * scale));
        box = {scale, 0, static_cast<double>((output.height - h) / 2)};
    } else {
        const float scale = static_cast<float>(output.height) / static_cast<float>(kH);
        const int w = static_cast<int>(std::floor(static_cast<float>(kW) * scale));
        box = {scale, static_cast<double>((output.width - w) / 2), 0};
    }
    // Until here y is the top of the band. An 800 x 600 output with band 60 has scale 1 and y 30,
    // so the stage starts at 90.
    box.y += band * box.scale;
    return box;
}

runtime::Point windowToStage(Size output, runtime::Point windowPoint, int band) {
    const Letterbox box = letterbox(output, band);
    // Without area the scale is 0 and would be a divisor below.
    if (box.scale <= 0) return {-1, -1};
    return {(windowPoint.x - box.x) / box.scale, (windowPoint.y - box.y) / box.scale};
}

}  // namespace platform
