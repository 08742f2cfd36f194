// Where the 800 x 480 stage sits in a window of any size: scaled to fit, centred, with bars
// on the two sides that are too long. Above the stage the window may show a band (the ad
// banner's) of its own height, scaled with the stage: the two are fitted as one picture and
// the stage lies below the band. The numbers follow SDL_RenderSetLogicalSize exactly, so a
// touch mapped here lands where SDL puts the mouse for the same pixel.
#pragma once

#include "runtime/Geometry.h"

namespace platform {

struct Size {
    int width = 0;
    int height = 0;
};

struct Letterbox {
    double scale = 0;    // output pixels per stage pixel
    double x = 0;        // the stage's top-left corner in output pixels
    double y = 0;
};

// The placement for an output of this many pixels (scale 0 when it has no area), with a
// band of `band` stage pixels above the stage (0: none).
[[nodiscard]] Letterbox letterbox(Size output, int band = 0);

// A point in output pixels as a stage point; points in the bars come out off the stage
// (x outside 0..800 or y outside 0..480), and with no area every point does. Points in the
// band come out just above the stage, with y from -band up to 0.
[[nodiscard]] runtime::Point windowToStage(Size output, runtime::Point windowPoint, int band = 0);

}  // namespace platform
