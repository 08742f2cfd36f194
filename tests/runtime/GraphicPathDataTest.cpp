// Path data as the art tools write it: absolute and relative commands, shorthand curves,
// number syntax without separators, and clear errors for what is not understood.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runtime/PathData.h"

namespace runtime {
namespace {

using Op = PathCommand::Op;

// The end point of every command, as "M0,0 L10,0 C... Z" for compact comparisons.
std::string endpoints(const std::vector<PathCommand>& cmds) {
    std::string out;
    for (const PathCommand& c : cmds) {
        if (!out.empty()) out += ' ';
        const auto num = [](double v) {
            std::string s = std::to_string(v);
            s.erase(s.find_last_not_of('0') + 1);
            if (s.back() == '.') s.pop_back();
            return s;
        };
        const Point p = c.op == Op::Cubic ? c.p[2] : c.p[0];
        switch (c.op) {
            case Op::Move: out += "M" + num(p.x) + "," + num(p.y); break;
            case Op::Line: out += "L" + num(p.x) + "," + num(p.y); break;
            case Op::Cubic: out += "C" + num(p.x) + "," + num(p.y); break;
            case Op::Close: out += "Z"; break;
        }
    }
    return out;
}

struct PathCase {
    const char* data;
    const char* expected;
};

class PathDataEndpoints : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathDataEndpoints, Parse) {
    const PathParse p = parsePathData(GetParam().data);
    ASSERT_TRUE(p.ok()) << p.error;
    EXPECT_EQ(endpoints(p.commands), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, PathDataEndpoints,
    ::testing::Values(PathCase{"M10 20 L30 40 Z", "M10,20 L30,40 Z"},
                      PathCase{"m10 20 l5 5 h10 v-5 z", "M10,20 L15,25 L25,25 L25,20 Z"},
                      PathCase{"M0 0 H50 V30 H0", "M0,0 L50,0 L50,30 L0,30"},
                      // Pairs after a move are lines, relative after a relative move.
                      PathCase{"M1 1 2 2 3 3", "M1,1 L2,2 L3,3"}, PathCase{"m1 1 2 2 3 3", "M1,1 L3,3 L6,6"},
                      PathCase{"M0,0C1,2,3,4,5,6c1 1 2 2 3 3", "M0,0 C5,6 C8,9"},
                      // Numbers run together the way exporters squeeze them.
                      PathCase{"M-1-2L.5.5l1e1-1E1", "M-1,-2 L0.5,0.5 L10.5,-9.5"},
                      // After a close, a relative command starts from the outline's start.
                      PathCase{"M10 10 L20 10 Z l5 0", "M10,10 L20,10 Z L15,10"},
                      PathCase{"M0 0 Q10 10 20 0 q10 -10 20 0", "M0,0 C20,0 C40,0"}));

TEST(PathData, QuadraticsBecomeExactCubics) {
    const PathParse p = parsePathData("M0 0 Q30 60 60 0");
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.commands.size(), 2u);
    const PathCommand& c = p.commands[1];
    EXPECT_NEAR(c.p[0].x, 20, 1e-9);  // 2/3 of the way to the quadratic control point
    EXPECT_NEAR(c.p[0].y, 40, 1e-9);
    EXPECT_NEAR(c.p[1].x, 40, 1e-9);
    EXPECT_NEAR(c.p[1].y, 40, 1e-9);
}

TEST(PathData, SmoothCubicsMirrorThePreviousControl) {
    const PathParse p = parsePathData("M0 0 C10 -10 20 -10 30 0 S50 10 60 0 s10 -10 20 0");
    ASSERT_TRUE(p.ok());
    ASSERT_EQ(p.commands.size(), 4u);
    EXPECT_NEAR(p.commands[2].p[0].x, 40, 1e-9);  // (20,-10) reflected about (30,0)
    EXPECT_NEAR(p.commands[2].p[0].y, 10, 1e-9);
    EXPECT_NEAR(p.commands[3].p[0].x, 70, 1e-9);  // (50,10) reflected about (60,0)
    EXPECT_NEAR(p.commands[3].p[0].y, -10, 1e-9);
    EXPECT_NEAR(p.commands[3].p[1].x, 70, 1e-9);  // relative to (60,0)
    EXPECT_NEAR(p.commands[3].p[2].x, 80, 1e-9);

    // Without a cubic before it, S starts its curve at the current point.
    const PathParse q = parsePathData("M5 5 L10 10 S20 20 30 10");
    ASSERT_TRUE(q.ok());
    EXPECT_NEAR(q.commands[2].p[0].x, 10, 1e-9);
    EXPECT_NEAR(q.commands[2].p[0].y, 10, 1e-9);
}

struct BadPath {
    const char* data;
    const char* message;
};

class PathDataErrors : public ::testing::TestWithParam<BadPath> {};

TEST_P(PathDataErrors, SayWhatIsWrong) {
    const PathParse p = parsePathData(GetParam().data);
    EXPECT_FALSE(p.ok());
    EXPECT_NE(p.error.find(GetParam().message), std::string::npos) << p.error;
}

INSTANTIATE_TEST_SUITE_P(Cases, PathDataErrors,
                         ::testing::Values(BadPath{"M0 0 A5 5 0 0 1 10 10", "unsupported command 'A' at character 6"},
                                           BadPath{"L10 10", "must start with M"},
                                           BadPath{"M0 0 C1 2 3 4 5", "'C' needs 6 numbers"},
                                           BadPath{"M0 0 Z 5 5", "expected a command at character 8"},
                                           BadPath{"", "empty path"}, BadPath{"M0 0 Lx", "'L' needs 2 numbers"}));

}  // namespace
}  // namespace runtime
