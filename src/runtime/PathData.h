// Turns the manifest's path data and shape primitives into path commands. Only what the
// art tools of this game export is understood: M/L/H/V/C/S/Q/Z in absolute and relative
// form; quadratic curves become cubics so that the rest of the runtime sees one curve kind.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "runtime/Graphic.h"

namespace runtime {

struct PathParse {
    std::vector<PathCommand> commands;
    std::string error;  // empty on success; otherwise says what and where
    [[nodiscard]] bool ok() const { return error.empty(); }
};

[[nodiscard]] PathParse parsePathData(std::string_view data);

[[nodiscard]] std::vector<PathCommand> rectPath(double x, double y, double w, double h);
// Corner radius is clamped to half the shorter side.
[[nodiscard]] std::vector<PathCommand> roundRectPath(double x, double y, double w, double h, double r);
[[nodiscard]] std::vector<PathCommand> ellipsePath(double cx, double cy, double rx, double ry);
// Closed polygon through the points.
[[nodiscard]] std::vector<PathCommand> polygonPath(const std::vector<Point>& points);

}  // namespace runtime
