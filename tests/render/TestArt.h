// Art made in code for the renderer tests: rectangles, ellipses, polygons and paints.
#pragma once

#include <cmath>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/Graphic.h"

namespace rendertest {

using runtime::Color;
using runtime::Paint;
using runtime::PathCommand;
using runtime::Point;
using runtime::ShapeElement;

// Sets just the kind and the colour, so the gradient fields keep Paint's defaults. Paints from
// here, linear and radial go by value into the shape builders below, which move them into the
// ShapeElement that graphic collects.
inline Paint solid(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) {
    Paint p;
    p.kind = Paint::Kind::Solid;
    p.color = Color{r, g, b, a};
    return p;
}

inline Paint linear(Point p0, Point p1, std::vector<runtime::GradientStop> stops) {
    Paint p;
    p.kind = Paint::Kind::Linear;
    p.p0 = p0;
    p.p1 = p1;
    p.stops = std::move(stops);
    return p;
}

inline Paint radial(Point centre, double radius, std::vector<runtime::GradientStop> stops) {
    Paint p;
    p.kind = Paint::Kind::Radial;
    // Both centres coincide and the first radius is 0, so the stops spread evenly in every
    // direction out to `radius`.
    p.p0 = p.p1 = centre;
    p.r0 = 0;
    p.r1 = radius;
    p.stops = std::move(stops);
    return p;
}

inline ShapeElement polygon(const std::vector<Point>& pts, Paint fill, Paint stroke = {}, double strokeWidth = 0) {
    ShapeElement e;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        PathCommand c;
        // The first point opens the path and the rest draw lines to it in order. Close adds the
        // last side, so callers don't repeat the first point: four points give Move, three Lines,
        // Close.
        c.op = i == 0 ? PathCommand::Op::Move : PathCommand::Op::Line;
        c.p[0] = pts[i];
        e.path.push_back(c);
    }
    e.path.push_back(PathCommand{PathCommand::Op::Close, {}});
    e.fill = std::move(fill);
    e.stroke = std::move(stroke);
    e.strokeWidth = strokeWidth;
    return e;
}

inline ShapeElement rect(double x, double y, double w, double h, Paint fill, Paint stroke = {}, double strokeWidth = 0) {
    // rect(10, 20, 30, 40) has the corners (10,20), (40,20), (40,60), (10,60).
    return polygon({{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}, std::move(fill), std::move(stroke), strokeWidth);
}

// Four cubic arcs.
inline ShapeElement ellipse(double cx, double cy, double rx, double ry, Paint fill, Paint stroke = {},
                            double strokeWidth = 0) {
    // 4/3 * (sqrt(2) - 1), the control point distance that brings a cubic closest to a quarter
    // circle: with a radius of 100 the handles are about 55.2 long.
    constexpr double k = 0.5522847498;
    ShapeElement e;
    const auto cubic = [&](Point c1, Point c2, Point end) {
        PathCommand c;
        c.op = PathCommand::Op::Cubic;
        c.p[0] = c1;
        c.p[1] = c2;
        c.p[2] = end;
        e.path.push_back(c);
    };
    PathCommand m;
    m.op = PathCommand::Op::Move;
    m.p[0] = {cx + rx, cy};
    e.path.push_back(m);
    // Each arc starts where the one before it ended, and the fourth returns to the Move point, so
    // Close adds no visible side.
    cubic({cx + rx, cy + k * ry}, {cx + k * rx, cy + ry}, {cx, cy + ry});
    cubic({cx - k * rx, cy + ry}, {cx - rx, cy + k * ry}, {cx - rx, cy});
    cubic({cx - rx, cy - k * ry}, {cx - k * rx, cy - ry}, {cx, cy - ry});
    cubic({cx + k * rx, cy - ry}, {cx + rx, cy - k * ry}, {cx + rx, cy});
    e.path.push_back(PathCommand{PathCommand::Op::Close, {}});
    e.fill = std::move(fill);
    e.stroke = std::move(stroke);
    e.strokeWidth = strokeWidth;
    return e;
}

inline runtime::GraphicPtr graphic(std::string name, std::vector<ShapeElement> elements) {
    auto g = std::make_shared<runtime::Graphic>();
    g->name = std::move(name);
    g->elements = std::move(elements);
    // Comes last, once the name and the elements are in place.
    g->finalise();
    return g;
}

}  // namespace rendertest
