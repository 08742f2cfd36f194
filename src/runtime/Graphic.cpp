// Flattening, bounds and hit tests of vector art, and baking of part references.
#include "runtime/Graphic.h"

#include <algorithm>
#include <cmath>

namespace runtime {

namespace {

// Enough segments that a flattened curve stays well within a pixel of the real one at
// the sizes the art is drawn.
int segmentsFor(Point p0, const PathCommand& c) {
    const auto dist = [](Point a, Point b) { return std::hypot(b.x - a.x, b.y - a.y); };
    const double len = dist(p0, c.p[0]) + dist(c.p[0], c.p[1]) + dist(c.p[1], c.p[2]);
    return std::clamp(static_cast<int>(std::ceil(len / 3.0)), 4, 64);
}

Point cubicAt(Point p0, Point c1, Point c2, Point p3, double t) {
    const double u = 1 - t;
    const double w0 = u * u * u, w1 = 3 * u * u * t, w2 = 3 * u * t * t, w3 = t * t * t;
    return {w0 * p0.x + w1 * c1.x + w2 * c2.x + w3 * p3.x, w0 * p0.y + w1 * c1.y + w2 * c2.y + w3 * p3.y};
}

double distanceToSegmentSq(Point p, Point a, Point b) {
    const double dx = b.x - a.x, dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    double t = len2 > 0 ? ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2 : 0;
    t = std::clamp(t, 0.0, 1.0);
    const double ex = a.x + t * dx - p.x, ey = a.y + t * dy - p.y;
    return ex * ex + ey * ey;
}

// Signed crossings of a ray to the right of p (winding number contribution).
int winding(const std::vector<Point>& poly, Point p) {
    int w = 0;
    const std::size_t n = poly.size();
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = poly[i];
        const Point b = poly[(i + 1) % n];
        if (a.y <= p.y) {
            if (b.y > p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) > 0) ++w;
        } else if (b.y <= p.y && (b.x - a.x) * (p.y - a.y) - (p.x - a.x) * (b.y - a.y) < 0) {
            --w;
        }
    }
    return w;
}

bool stroked(const ShapeElement& e) { return e.stroke.visible() && e.strokeWidth > 0; }

std::vector<std::vector<Point>> flatten(const ShapeElement& e) {
    std::vector<std::vector<Point>> polygons;
    std::vector<Point>* poly = nullptr;
    Point cur, start;
    for (const PathCommand& c : e.path) {
        switch (c.op) {
            case PathCommand::Op::Move:
                polygons.emplace_back();
                poly = &polygons.back();
                cur = start = c.p[0];
                poly->push_back(cur);
                break;
            case PathCommand::Op::Line:
                if (!poly) {  // a path that does not start with a move starts at the origin
                    polygons.emplace_back(1, cur);
                    poly = &polygons.back();
                }
                cur = c.p[0];
                poly->push_back(cur);
                break;
            case PathCommand::Op::Cubic: {
                if (!poly) {
                    polygons.emplace_back(1, cur);
                    poly = &polygons.back();
                }
                const int n = segmentsFor(cur, c);
                for (int i = 1; i <= n; ++i)
                    poly->push_back(cubicAt(cur, c.p[0], c.p[1], c.p[2], static_cast<double>(i) / n));
                cur = c.p[2];
                break;
            }
            case PathCommand::Op::Close:
                // A closed outline repeats its first point so that stroke tests see the
                // closing edge; fills close every outline anyway.
                if (poly) poly->push_back(start);
                cur = start;
                poly = nullptr;
                break;
        }
    }
    return polygons;
}

void finaliseElement(ShapeElement& e) {
    e.forgetPolygons();
    e.bounds = Rect{};
    e.outlinePoints = 0;
    for (const auto& pl : flatten(e)) {
        e.outlinePoints += pl.size();
        for (const Point& p : pl) e.bounds.include(p);
    }
    if (stroked(e) && !e.bounds.empty()) {
        const double h = e.strokeWidth / 2;
        e.bounds = Rect{e.bounds.x - h, e.bounds.y - h, e.bounds.width + 2 * h, e.bounds.height + 2 * h};
    }
}

}  // namespace

const std::vector<std::vector<Point>>& ShapeElement::polygons() const {
    if (!isFlat_) {
        flattened_ = flatten(*this);
        isFlat_ = true;
    }
    return flattened_;
}

bool ShapeElement::contains(Point p) const {
    if (!bounds.contains(p)) return false;
    // Paint with alpha 0 still counts: hit areas are drawn that way on purpose.
    if (fill.visible()) {
        int w = 0;
        for (const auto& poly : polygons())
            if (poly.size() >= 3) w += winding(poly, p);
        if (fillRule == FillRule::EvenOdd ? (w % 2 != 0) : (w != 0)) return true;
    }
    if (stroked(*this)) {
        const double r2 = strokeWidth * strokeWidth / 4;
        for (const auto& poly : polygons()) {
            if (poly.size() == 1 && distanceToSegmentSq(p, poly[0], poly[0]) <= r2) return true;
            for (std::size_t i = 1; i < poly.size(); ++i)
                if (distanceToSegmentSq(p, poly[i - 1], poly[i]) <= r2) return true;
        }
    }
    return false;
}

void Graphic::finalise() {
    bounds = Rect{};
    for (ShapeElement& e : elements) {
        finaliseElement(e);
        bounds.include(e.bounds);
    }
}

bool Graphic::contains(Point p) const {
    if (!bounds.contains(p)) return false;
    return std::any_of(elements.begin(), elements.end(), [p](const ShapeElement& e) { return e.contains(p); });
}

void appendTransformed(Graphic& dst, const Graphic& src, const Matrix& m) {
    // Lengths (stroke widths, radii) scale by the mean scale of the transform; exact for
    // the uniform and mirrored scales the art uses.
    const double lengthScale = std::sqrt(std::abs(m.determinant()));
    for (const ShapeElement& from : src.elements) {
        ShapeElement e = from;
        for (PathCommand& c : e.path)
            for (Point& p : c.p) p = m.apply(p);
        for (Paint* paint : {&e.fill, &e.stroke}) {
            paint->p0 = m.apply(paint->p0);
            paint->p1 = m.apply(paint->p1);
            paint->r0 *= lengthScale;
            paint->r1 *= lengthScale;
        }
        e.strokeWidth *= lengthScale;
        finaliseElement(e);
        dst.bounds.include(e.bounds);
        dst.elements.push_back(std::move(e));
    }
}

}  // namespace runtime
