#include "platform/sdl/Letterbox.h"

#include <cmath>

#include "runtime/Stage.h"

namespace platform {

Letterbox letterbox(Size output) {
    if (output.width <= 0 || output.height <= 0) return {};
    constexpr int kW = runtime::Stage::kWidth;
    constexpr int kH = runtime::Stage::kHeight;
    // SDL works in float and rounds the viewport down to whole pixels; so do we.
    const float want = static_cast<float>(kW) / static_cast<float>(kH);
    const float real = static_cast<float>(output.width) / static_cast<float>(output.height);
    if (std::fabs(want - real) < 0.0001f) {
        return {static_cast<float>(output.width) / static_cast<float>(kW), 0, 0};
    }
    if (want > real) {  // taller than the stage: bars above and below
        const float scale = static_cast<float>(output.width) / static_cast<float>(kW);
        const int h = static_cast<int>(std::floor(static_cast<float>(kH) * scale));
        return {scale, 0, static_cast<double>((output.height - h) / 2)};
    }
    const float scale = static_cast<float>(output.height) / static_cast<float>(kH);
    const int w = static_cast<int>(std::floor(static_cast<float>(kW) * scale));
    return {scale, static_cast<double>((output.width - w) / 2), 0};
}

runtime::Point windowToStage(Size output, runtime::Point windowPoint) {
    const Letterbox box = letterbox(output);
    if (box.scale <= 0) return {-1, -1};
    return {(windowPoint.x - box.x) / box.scale, (windowPoint.y - box.y) / box.scale};
}

}  // namespace platform
