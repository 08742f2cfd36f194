// Vector art as the manifest describes it, resolved at load time into flat paths.
// Renderers draw these; the runtime uses the same data for shape hit tests and bounds,
// so what a player sees is exactly what a press can hit.
#pragma once

#include <cstdint>
#include <memory>
#include <cstddef>
#include <string>
#include <vector>

#include "runtime/Geometry.h"

namespace runtime {

struct Color {
    std::uint8_t r = 0, g = 0, b = 0, a = 255;
    friend bool operator==(const Color&, const Color&) = default;
};

struct GradientStop {
    double offset = 0;  // 0..1
    Color color;
};

// How an element is filled or stroked. Gradient geometry is in the graphic's own space.
struct Paint {
    enum class Kind { None, Solid, Linear, Radial };
    Kind kind = Kind::None;
    Color color;                      // Solid
    std::vector<GradientStop> stops;  // Linear, Radial
    Point p0, p1;                     // Linear: from p0 to p1; Radial: centres of the two circles
    double r0 = 0, r1 = 0;            // Radial radii

    [[nodiscard]] bool visible() const { return kind != Kind::None; }
};

struct PathCommand {
    enum class Op { Move, Line, Cubic, Close };
    Op op = Op::Move;
    Point p[3];  // Move/Line: p[0]; Cubic: control 1, control 2, end
};

enum class FillRule { NonZero, EvenOdd };

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct ShapeElement {
    std::vector<PathCommand> path;
    Paint fill;
    Paint stroke;
    double strokeWidth = 0;
    FillRule fillRule = FillRule::NonZero;
    LineCap lineCap = LineCap::Round;
    LineJoin lineJoin = LineJoin::Round;

    // Derived at load time (see finalise()): the bounds including half the stroke width, and
    // how many points the flattened outlines have.
    Rect bounds;
    std::size_t outlinePoints = 0;

    [[nodiscard]] bool contains(Point p) const;
    // The outlines with their curves flattened, made at the first hit test: most art is
    // never tested, and the flattened points of all of it would take tens of megabytes.
    [[nodiscard]] const std::vector<std::vector<Point>>& polygons() const;

    // Forgets the flattened outlines (the path changed).
    void forgetPolygons() {
        flattened_.clear();
        isFlat_ = false;
    }

private:
    mutable std::vector<std::vector<Point>> flattened_;
    mutable bool isFlat_ = false;
};

// One drawable piece of art: the manifest's parts and inline shapes end up as one of these.
struct Graphic {
    std::string name;  // part name, or "<clip>/<placement>" for inline art; for messages
    std::vector<ShapeElement> elements;
    Rect bounds;       // union of the elements' bounds; derived by finalise()

    // Flattens curves and computes bounds; call once after the elements are filled in.
    void finalise();
    [[nodiscard]] bool contains(Point p) const;
};

using GraphicPtr = std::shared_ptr<const Graphic>;

// Appends `src`'s elements to `dst`, transformed by `m` (paths, gradients and stroke widths).
void appendTransformed(Graphic& dst, const Graphic& src, const Matrix& m);

}  // namespace runtime
