// Vector art as the manifest describes it, resolved at load time into flat paths.
// Renderers draw these; the runtime uses the same data for shape hit tests and bounds,
// so what a player sees is exactly what a press can hit.
#pragma once

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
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

// The transforms a path is seen through, innermost first: each use of a part adds one.
struct PathTransform {
    Matrix matrix;
    std::shared_ptr<const PathTransform> inner;  // applied before `matrix`; null for none

    // One matrix after the other, as copying the points through each would give.
    [[nodiscard]] Point apply(Point p) const { return matrix.apply(inner ? inner->apply(p) : p); }
};

// An element's outline: commands shared by every graphic that uses the same art, seen
// through the transforms of the uses that placed them. A part drawn in a hundred places
// keeps one copy of its commands; reading gives them transformed. A change (push_back,
// pop_back, writing through begin()) first gives the path commands of its own.
class Path {
public:
    class const_iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = PathCommand;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = PathCommand;

        const_iterator() = default;
        const_iterator(const Path* path, std::size_t i) : path_(path), i_(i) {}
        PathCommand operator*() const { return (*path_)[i_]; }
        const_iterator& operator++() {
            ++i_;
            return *this;
        }
        const_iterator operator++(int) {
            const_iterator before = *this;
            ++i_;
            return before;
        }
        friend bool operator==(const const_iterator& a, const const_iterator& b) { return a.i_ == b.i_; }

    private:
        const Path* path_ = nullptr;
        std::size_t i_ = 0;
    };

    Path() = default;
    // Not explicit: a path is its commands, and art is written as lists of them.
    Path(std::vector<PathCommand> commands);
    Path(std::initializer_list<PathCommand> commands) : Path(std::vector<PathCommand>(commands)) {}

    [[nodiscard]] std::size_t size() const { return commands_ ? commands_->size() : 0; }
    [[nodiscard]] bool empty() const { return size() == 0; }
    [[nodiscard]] PathCommand operator[](std::size_t i) const {
        PathCommand c = (*commands_)[i];
        if (transform_)
            for (Point& p : c.p) p = transform_->apply(p);
        return c;
    }
    [[nodiscard]] const_iterator begin() const { return {this, 0}; }
    [[nodiscard]] const_iterator end() const { return {this, size()}; }

    // What the commands are seen through; null for none.
    [[nodiscard]] const std::shared_ptr<const PathTransform>& transform() const { return transform_; }
    // The same commands seen through `transform` in place of this path's own transforms.
    [[nodiscard]] Path seenThrough(std::shared_ptr<const PathTransform> transform) const;

    void push_back(const PathCommand& c) { own().push_back(c); }
    void pop_back() { own().pop_back(); }
    std::vector<PathCommand>::iterator begin() { return own().begin(); }
    std::vector<PathCommand>::iterator end() { return own().end(); }

private:
    std::vector<PathCommand>& own();

    std::shared_ptr<std::vector<PathCommand>> commands_;
    std::shared_ptr<const PathTransform> transform_;
};

enum class FillRule { NonZero, EvenOdd };

enum class LineCap { Butt, Round, Square };
enum class LineJoin { Miter, Round, Bevel };

struct ShapeElement {
    Path path;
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

// Appends `src`'s elements to `dst`, transformed by `m` (paths, gradients and stroke widths);
// the paths share `src`'s commands.
void appendTransformed(Graphic& dst, const Graphic& src, const Matrix& m);
// Appends one element to `dst`. Either way the appended elements come finalised and in
// `dst.bounds`, so a graphic built only by these needs no finalise().
void appendElement(Graphic& dst, ShapeElement e);

}  // namespace runtime
