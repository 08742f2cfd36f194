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

// Walks the outlines with their curves flattened: `start()` opens an outline, `point(p)`
// adds to it. Bounds and point counts come from this walk without keeping the points.
template <class Start, class Add>
void walkOutlines(const ShapeElement& e, Start start, Add point) {
    bool open = false;
    Point cur, first;
    for (const PathCommand& c : e.path) {
        switch (c.op) {
            case PathCommand::Op::Move:
                start();
                open = true;
                cur = first = c.p[0];
                point(cur);
                break;
            case PathCommand::Op::Line:
                if (!open) {  // a path that does not start with a move starts at the origin
                    start();
                    open = true;
                    point(cur);
                }
                cur = c.p[0];
                point(cur);
                break;
            case PathCommand::Op::Cubic: {
                if (!open) {
                    start();
                    open = true;
                    point(cur);
                }
                const int n = segmentsFor(cur, c);
                for (int i = 1; i <= n; ++i) point(cubicAt(cur, c.p[0], c.p[1], c.p[2], static_cast<double>(i) / n));
                cur = c.p[2];
                break;
            }
            case PathCommand::Op::Close:
                // A closed outline repeats its first point so that stroke tests see the
                // closing edge; fills close every outline anyway.
                if (open) point(first);
                cur = first;
                open = false;
                break;
        }
    }
}

std::vector<std::vector<Point>> flatten(const ShapeElement& e) {
    std::vector<std::vector<Point>> polygons;
    walkOutlines(e, [&] { polygons.emplace_back(); }, [&](Point p) { polygons.back().push_back(p); });
    return polygons;
}

void finaliseElement(ShapeElement& e) {
    e.forgetPolygons();
    e.bounds = Rect{};
    e.outlinePoints = 0;
    walkOutlines(e, [] {}, [&e](Point p) {
        ++e.outlinePoints;
        e.bounds.include(p);
    });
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

Path::Path(std::vector<PathCommand> commands) {
    commands.shrink_to_fit();  // kept as long as the art
    commands_ = std::make_shared<std::vector<PathCommand>>(std::move(commands));
}

Path Path::seenThrough(std::shared_ptr<const PathTransform> transform) const {
    Path p = *this;
    p.transform_ = std::move(transform);
    return p;
}

std::vector<PathCommand>& Path::own() {
    if (!commands_) {
        commands_ = std::make_shared<std::vector<PathCommand>>();
    } else if (transform_ || commands_.use_count() > 1) {
        const Path& seen = *this;  // the commands as transformed
        commands_ = std::make_shared<std::vector<PathCommand>>(seen.begin(), seen.end());
        transform_.reset();
    }
    return *commands_;
}

void appendTransformed(Graphic& dst, const Graphic& src, const Matrix& m) {
    // Lengths (stroke widths, radii) scale by the mean scale of the transform; exact for
    // the uniform and mirrored scales the art uses.
    const double lengthScale = std::sqrt(std::abs(m.determinant()));
    // One transform for each chain `src`'s paths are seen through (mostly a single one).
    std::vector<std::shared_ptr<const PathTransform>> through;
    const auto seenThrough = [&](const Path& path) {
        const auto same = std::find_if(through.begin(), through.end(),
                                       [&](const auto& t) { return t->inner == path.transform(); });
        if (same != through.end()) return path.seenThrough(*same);
        through.push_back(std::make_shared<const PathTransform>(PathTransform{m, path.transform()}));
        return path.seenThrough(through.back());
    };
    for (const ShapeElement& from : src.elements) {
        ShapeElement e = from;
        e.path = seenThrough(from.path);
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

void appendElement(Graphic& dst, ShapeElement e) {
    finaliseElement(e);
    dst.bounds.include(e.bounds);
    dst.elements.push_back(std::move(e));
}

}  // namespace runtime
