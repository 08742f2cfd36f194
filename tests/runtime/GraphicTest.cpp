// Shape hit tests and bounds: curves, fill rules, strokes, invisible hit areas, and art
// baked through a mirrored transform.
#include <gtest/gtest.h>

#include <cmath>

#include "runtime/Graphic.h"
#include "runtime/PathData.h"

namespace runtime {
namespace {

ShapeElement filled(std::vector<PathCommand> path, FillRule rule = FillRule::NonZero) {
    ShapeElement e;
    e.path = std::move(path);
    e.fill.kind = Paint::Kind::Solid;
    e.fill.color = Color{10, 20, 30, 255};
    e.fillRule = rule;
    return e;
}

Graphic graphicOf(std::vector<ShapeElement> elements) {
    Graphic g;
    g.elements = std::move(elements);
    g.finalise();
    return g;
}

std::vector<PathCommand> pathOf(const char* data) {
    const PathParse p = parsePathData(data);
    EXPECT_TRUE(p.ok()) << p.error;
    return p.commands;
}

struct HitCase {
    Point p;
    bool hit;
};

void expectHits(const Graphic& g, std::initializer_list<HitCase> cases) {
    for (const HitCase& c : cases)
        EXPECT_EQ(g.contains(c.p), c.hit) << "at (" << c.p.x << ", " << c.p.y << ")";
}

TEST(GraphicHit, CurvesAreFollowedNotTheirControlPolygon) {
    // A bump whose top is at y=75 although its control points reach y=100.
    const Graphic bump = graphicOf({filled(pathOf("M0 0 C 0 100 100 100 100 0 Z"))});
    expectHits(bump, {{{50, 72}, true}, {{50, 78}, false}, {{5, 20}, true}, {{2, 50}, false}, {{50, -1}, false}});
    EXPECT_NEAR(bump.bounds.bottom(), 75, 0.05);

    const Graphic circle = graphicOf({filled(ellipsePath(0, 0, 50, 50))});
    // Diagonal points just inside and outside the radius.
    expectHits(circle, {{{35, 35}, true}, {{-35, 35}, true}, {{36, -36}, false}, {{0, 49.5}, true}, {{0, 50.5}, false}});
}

TEST(GraphicHit, FillRulesDecideAboutHoles) {
    // Outer and inner outline wound the same way: a hole only under even-odd.
    auto ring = [](FillRule rule) {
        std::vector<PathCommand> path = rectPath(0, 0, 100, 100);
        const auto inner = rectPath(25, 25, 50, 50);
        path.insert(path.end(), inner.begin(), inner.end());
        return graphicOf({filled(path, rule)});
    };
    expectHits(ring(FillRule::EvenOdd), {{{50, 50}, false}, {{10, 10}, true}, {{90, 50}, true}, {{110, 50}, false}});
    expectHits(ring(FillRule::NonZero), {{{50, 50}, true}, {{10, 10}, true}});

    // Under non-zero a hole must be wound the other way.
    const Graphic donut = graphicOf({filled(pathOf("M0 0 H100 V100 H0 Z M25 25 V75 H75 V25 Z"))});
    expectHits(donut, {{{50, 50}, false}, {{10, 10}, true}});
}

TEST(GraphicHit, StrokesHitWithinHalfTheirWidth) {
    ShapeElement line;
    line.path = pathOf("M0 0 L100 0");
    line.stroke.kind = Paint::Kind::Solid;
    line.strokeWidth = 10;
    const Graphic g = graphicOf({line});
    expectHits(g, {{{50, 4.9}, true}, {{50, -4.9}, true}, {{50, 5.2}, false}, {{103, 3}, true}, {{106, 0}, false}});
    EXPECT_DOUBLE_EQ(g.bounds.y, -5);
    EXPECT_DOUBLE_EQ(g.bounds.height, 10);
    EXPECT_DOUBLE_EQ(g.bounds.x, -5);

    // A closed outline is stroked along its closing edge too; an open one is not.
    ShapeElement closed = line;
    closed.path = pathOf("M0 0 L100 0 L100 100 Z");
    ShapeElement open = closed;
    open.path = pathOf("M0 0 L100 0 L100 100");
    EXPECT_TRUE(graphicOf({closed}).contains({50, 50}));
    EXPECT_FALSE(graphicOf({open}).contains({50, 50}));
    EXPECT_FALSE(graphicOf({closed}).contains({70, 30}));  // no fill inside
}

TEST(GraphicHit, InvisiblePaintStillHitsButNoPaintDoesNot) {
    ShapeElement hitArea = filled(rectPath(0, 0, 40, 40));
    hitArea.fill.color.a = 0;
    EXPECT_TRUE(graphicOf({hitArea}).contains({20, 20}));

    ShapeElement nothing = hitArea;
    nothing.fill = Paint{};
    EXPECT_FALSE(graphicOf({nothing}).contains({20, 20}));
}

TEST(GraphicHit, AnyElementCountsAndBoundsCoverAll) {
    const Graphic g = graphicOf({filled(rectPath(0, 0, 10, 10)), filled(ellipsePath(100, 50, 5, 5))});
    expectHits(g, {{{5, 5}, true}, {{100, 50}, true}, {{50, 25}, false}});
    EXPECT_NEAR(g.bounds.x, 0, 1e-9);
    EXPECT_NEAR(g.bounds.right(), 105, 1e-9);
    EXPECT_NEAR(g.bounds.bottom(), 55, 1e-9);
}

TEST(GraphicTransform, MirroredCopyHitsWhereItIsDrawn) {
    ShapeElement tri = filled(pathOf("M0 0 L100 0 L0 100 Z"));
    tri.stroke.kind = Paint::Kind::Solid;
    tri.strokeWidth = 4;
    const Graphic src = graphicOf({tri});
    // Hit-tested before it is copied: the copy must not keep the source's outlines.
    ASSERT_TRUE(src.contains({20, 20}));

    Graphic dst;
    dst.name = "mirrored";
    appendTransformed(dst, src, Matrix::fromTransform(300, 0, -2, 2, 0));
    ASSERT_EQ(dst.elements.size(), 1u);
    // The triangle now has its right angle at (300, 0) and reaches left to x=100.
    expectHits(dst, {{{280, 20}, true}, {{130, 20}, true}, {{40, 20}, false}, {{150, 150}, false}, {{250, 100}, true}});
    EXPECT_DOUBLE_EQ(dst.elements[0].strokeWidth, 8);
    EXPECT_NEAR(dst.bounds.x, 96, 1e-9);   // stroke half-width 4 beyond x=100
    EXPECT_NEAR(dst.bounds.right(), 304, 1e-9);
    EXPECT_TRUE(dst.contains({302, 100}));  // on the widened stroke of the vertical edge
    EXPECT_TRUE(src.contains({20, 20}));    // the source is untouched
}

// The point count the manifest's caps use is the count of the outlines hit tests follow.
TEST(GraphicHit, OutlinePointsCountTheFlattenedOutlines) {
    const Graphic g = graphicOf({filled(pathOf("M0 0 C 0 100 100 100 100 0 Z")), filled(ellipsePath(0, 0, 50, 50)),
                                 filled(pathOf("M0 0 L10 0 L10 10"))});
    for (const ShapeElement& e : g.elements) {
        std::size_t n = 0;
        for (const auto& poly : e.polygons()) n += poly.size();
        EXPECT_EQ(e.outlinePoints, n);
        EXPECT_GT(n, 2u);
    }
}

TEST(GraphicTransform, GradientsMoveWithTheArt) {
    ShapeElement e = filled(rectPath(0, 0, 10, 10));
    e.fill.kind = Paint::Kind::Radial;
    e.fill.p0 = e.fill.p1 = {5, 5};
    e.fill.r0 = 1;
    e.fill.r1 = 5;
    ShapeElement lin = e;
    lin.fill.kind = Paint::Kind::Linear;
    lin.fill.p0 = {0, 0};
    lin.fill.p1 = {10, 0};
    const Graphic src = graphicOf({e, lin});

    Graphic dst;
    appendTransformed(dst, src, Matrix::fromTransform(100, 50, 3, 3, 90));
    const Paint& radial = dst.elements[0].fill;
    EXPECT_NEAR(radial.p1.x, 85, 1e-9);  // (5, 5) rotated a quarter turn, scaled 3, moved
    EXPECT_NEAR(radial.p1.y, 65, 1e-9);
    EXPECT_DOUBLE_EQ(radial.r0, 3);
    EXPECT_DOUBLE_EQ(radial.r1, 15);
    const Paint& linear = dst.elements[1].fill;
    EXPECT_NEAR(linear.p1.x, 100, 1e-9);
    EXPECT_NEAR(linear.p1.y, 80, 1e-9);
}

// Uses of uses share their part's commands and see them through each use in turn: what
// they read, bound and hit must be what copying the points through each use gave.
TEST(GraphicTransform, UsesOfUsesReadAsPointsCopiedThroughEach) {
    ShapeElement curve = filled(pathOf("M0 0 C 10 40 60 40 70 0 L 70 -20 Z"));
    curve.stroke.kind = Paint::Kind::Solid;
    curve.strokeWidth = 3;
    const Graphic part = graphicOf({curve, filled(ellipsePath(20, 10, 7, 4))});
    const Matrix inner = Matrix::fromTransform(12.5, -3.25, 1.3, 1.3, 33);
    const Matrix outer = Matrix::fromTransform(401.75, 210.5, -0.7, 0.7, -71);

    Graphic middle;
    appendTransformed(middle, part, inner);
    Graphic shared;
    appendTransformed(shared, middle, outer);

    // The same art with every point copied through one use after the other.
    std::vector<ShapeElement> copied;
    for (const ShapeElement& from : part.elements) {
        std::vector<PathCommand> commands;
        for (const PathCommand& c : from.path) {
            PathCommand moved = c;
            for (Point& q : moved.p) q = outer.apply(inner.apply(q));
            commands.push_back(moved);
        }
        ShapeElement e = from;
        e.path = std::move(commands);
        e.strokeWidth = from.strokeWidth * std::sqrt(std::abs(inner.determinant())) * std::sqrt(std::abs(outer.determinant()));
        copied.push_back(e);
    }
    const Graphic expected = graphicOf(copied);

    ASSERT_EQ(shared.elements.size(), expected.elements.size());
    for (std::size_t i = 0; i < shared.elements.size(); ++i) {
        const ShapeElement& got = shared.elements[i];
        const ShapeElement& want = expected.elements[i];
        ASSERT_EQ(got.path.size(), want.path.size());
        for (std::size_t j = 0; j < got.path.size(); ++j) {
            EXPECT_EQ(got.path[j].op, want.path[j].op);
            for (int k = 0; k < 3; ++k) {
                EXPECT_EQ(got.path[j].p[k].x, want.path[j].p[k].x) << "element " << i << ", command " << j;
                EXPECT_EQ(got.path[j].p[k].y, want.path[j].p[k].y) << "element " << i << ", command " << j;
            }
        }
        EXPECT_EQ(got.bounds, want.bounds) << "element " << i;
        EXPECT_EQ(got.outlinePoints, want.outlinePoints) << "element " << i;
    }
    EXPECT_EQ(shared.bounds, expected.bounds);
    const Point inside = outer.apply(inner.apply(Point{20, 10}));
    EXPECT_TRUE(shared.contains(inside));
    EXPECT_EQ(shared.contains(inside), expected.contains(inside));
    // The part and the use between are as they were.
    EXPECT_EQ(part.elements[1].path[0].p[0].x, 27);
    EXPECT_EQ(middle.elements[1].path.size(), part.elements[1].path.size());
}

// Changing a path that shares its commands changes that path alone.
TEST(GraphicPath, ChangingASharedPathLeavesTheOthers) {
    const Graphic part = graphicOf({filled(rectPath(0, 0, 10, 10))});
    Graphic placed;
    appendTransformed(placed, part, Matrix::fromTransform(100, 0, 2, 2, 0));
    const std::size_t commands = part.elements[0].path.size();

    Path grown = placed.elements[0].path;
    grown.push_back(PathCommand{PathCommand::Op::Line, {{1, 2}}});
    EXPECT_EQ(grown.size(), commands + 1);
    EXPECT_EQ(placed.elements[0].path.size(), commands);
    EXPECT_EQ(part.elements[0].path.size(), commands);
    // A changed path keeps the commands as it saw them.
    EXPECT_EQ(grown[0].p[0].x, 100);
    EXPECT_EQ(grown[commands].p[0].y, 2);

    Path moved = part.elements[0].path;
    for (PathCommand& c : moved) c.p[0].x += 5;
    EXPECT_EQ(moved[0].p[0].x, 5);
    EXPECT_EQ(part.elements[0].path[0].p[0].x, 0);
    EXPECT_EQ(placed.elements[0].path[0].p[0].x, 100);

    Path shortened = part.elements[0].path;
    shortened.pop_back();
    EXPECT_EQ(shortened.size(), commands - 1);
    EXPECT_EQ(part.elements[0].path.size(), commands);
}

}  // namespace
}  // namespace runtime
