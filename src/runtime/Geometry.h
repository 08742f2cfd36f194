// Plain 2D geometry shared by the display list, the hit tests and the renderers.
#pragma once

#include <algorithm>
#include <cmath>
#include <limits>

namespace runtime {

struct Point {
    double x = 0;
    double y = 0;
};

// Axis-aligned rectangle. An empty rectangle (no content) has width or height < 0.
struct Rect {
    double x = 0;
    double y = 0;
    // The negative default marks "nothing yet". A size of 0 is not empty: it is a single point or
    // a line.
    double width = -1;
    double height = -1;

    friend bool operator==(const Rect&, const Rect&) = default;
    [[nodiscard]] bool empty() const { return width < 0 || height < 0; }
    [[nodiscard]] double right() const { return x + width; }
    [[nodiscard]] double bottom() const { return y + height; }
    // All four edges count as inside, so two rectangles that share an edge both contain the points
    // on it.
    [[nodiscard]] bool contains(Point p) const {
        return !empty() && p.x >= x && p.x <= right() && p.y >= y && p.y <= bottom();
    }
    [[nodiscard]] Point centre() const { return {x + width / 2, y + height / 2}; }

    void include(Point p) {
        // The first point replaces the default, so the origin is not drawn in. Including (3, 4)
        // gives {3, 4, 0, 0}, and then (1, 9) gives {1, 4, 2, 5}.
        if (empty()) {
            *this = Rect{p.x, p.y, 0, 0};
            return;
        }
        const double l = std::min(x, p.x);
        const double t = std::min(y, p.y);
        const double r = std::max(right(), p.x);
        const double b = std::max(bottom(), p.y);
        *this = Rect{l, t, r - l, b - t};
    }
    void include(const Rect& o) {
        // Without this test the corners (0, 0) and (-1, -1) of a default Rect would be included as
        // content.
        if (o.empty()) return;
        include(Point{o.x, o.y});
        include(Point{o.right(), o.bottom()});
    }
};

// 2D affine transform, column vectors: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    friend bool operator==(const Matrix&, const Matrix&) = default;

    // Scales first, then rotates, then moves. With scaleX 2 and 90 degrees, (1, 0) goes to about
    // (0, 2) before x and y are added.
    static Matrix fromTransform(double x, double y, double scaleX, double scaleY, double rotationDeg) {
        const double r = rotationDeg * 3.14159265358979323846 / 180.0;
        const double cs = std::cos(r);
        const double sn = std::sin(r);
        return Matrix{cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }

    // this * o : apply o first, then this.
    [[nodiscard]] Matrix operator*(const Matrix& o) const {
        return Matrix{a * o.a + c * o.b,      b * o.a + d * o.b,      a * o.c + c * o.d,
                      b * o.c + d * o.d,      a * o.tx + c * o.ty + tx, b * o.tx + d * o.ty + ty};
    }

    [[nodiscard]] Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    [[nodiscard]] double determinant() const { return a * d - b * c; }

    [[nodiscard]] Matrix inverted() const {
        const double det = determinant();
        // A transform flattened to a line or point has no inverse. The zero matrix returned
        // instead sends each point to (0, 0), so callers get finite numbers but no way back.
        if (std::abs(det) < 1e-12) return Matrix{0, 0, 0, 0, 0, 0};
        const double ia = d / det, ib = -b / det, ic = -c / det, id = a / det;
        // The offset is undone in the scaled-back space: for scale 2 and tx 10 the inverse has
        // scale 0.5 and tx -5, so 14 goes back to 2.
        return Matrix{ia, ib, ic, id, -(ia * tx + ic * ty), -(ib * tx + id * ty)};
    }

    // Gives the upright box around all four moved corners, which can be larger than the shape: a
    // 10 by 10 square turned by 45 degrees yields about 14.1 by 14.1.
    [[nodiscard]] Rect apply(const Rect& r) const {
        Rect out;
        if (r.empty()) return out;
        out.include(apply(Point{r.x, r.y}));
        out.include(apply(Point{r.right(), r.y}));
        out.include(apply(Point{r.x, r.bottom()}));
        out.include(apply(Point{r.right(), r.bottom()}));
        return out;
    }
};

}  // namespace runtime
