// Where window points land on the stage for windows of other shapes than 800 x 480.
#include <gtest/gtest.h>

#include <ostream>

#include "platform/sdl/Letterbox.h"

namespace platform {
namespace {

struct MapCase {
    const char* what;
    Size window;
    runtime::Point at;
    runtime::Point stage;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.what; }

class LetterboxMapping : public testing::TestWithParam<MapCase> {};

TEST_P(LetterboxMapping, MapsWindowPointsToTheStage) {
    const MapCase& c = GetParam();
    const runtime::Point p = windowToStage(c.window, c.at);
    EXPECT_NEAR(p.x, c.stage.x, 1e-3) << c.what;
    EXPECT_NEAR(p.y, c.stage.y, 1e-3) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Table, LetterboxMapping,
    testing::Values(
        // exact size and exact multiples: no bars
        MapCase{"exact origin", {800, 480}, {0, 0}, {0, 0}},
        MapCase{"exact corner", {800, 480}, {800, 480}, {800, 480}},
        MapCase{"double", {1600, 960}, {400, 240}, {200, 120}},
        // wide window 1000 x 480: 100-pixel bars left and right
        MapCase{"wide left edge", {1000, 480}, {100, 0}, {0, 0}},
        MapCase{"wide centre", {1000, 480}, {500, 240}, {400, 240}},
        MapCase{"wide right edge", {1000, 480}, {900, 480}, {800, 480}},
        MapCase{"wide left bar", {1000, 480}, {50, 240}, {-50, 240}},
        MapCase{"wide right bar", {1000, 480}, {950, 240}, {850, 240}},
        // wide and scaled, 1920 x 960: scale 2, bars of 160
        MapCase{"wide scaled", {1920, 960}, {160, 0}, {0, 0}},
        MapCase{"wide scaled centre", {1920, 960}, {960, 480}, {400, 240}},
        // tall window 800 x 800: bars of 160 above and below
        MapCase{"tall top edge", {800, 800}, {0, 160}, {0, 0}},
        MapCase{"tall centre", {800, 800}, {400, 400}, {400, 240}},
        MapCase{"tall top bar", {800, 800}, {400, 80}, {400, -80}},
        MapCase{"tall bottom bar", {800, 800}, {400, 720}, {400, 560}},
        // tall and scaled down, 400 x 600: scale 0.5, stage 240 high from y 180
        MapCase{"tall half", {400, 600}, {200, 300}, {400, 240}},
        MapCase{"tall half top bar", {400, 600}, {200, 100}, {400, -160}},
        // odd sizes round as SDL does: 801 x 480 keeps scale 1 and a 0-pixel bar on the left
        MapCase{"odd width", {801, 480}, {0, 0}, {0, 0}},
        MapCase{"odd height", {800, 481}, {0, 0}, {0, 0}}));

TEST(Letterbox, ScaleIsOutputPixelsPerStagePixel) {
    EXPECT_FLOAT_EQ(static_cast<float>(letterbox({800, 480}).scale), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(letterbox({1600, 960}).scale), 2.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(letterbox({1000, 480}).scale), 1.0f);  // height limits
    EXPECT_FLOAT_EQ(static_cast<float>(letterbox({800, 800}).scale), 1.0f);   // width limits
    EXPECT_FLOAT_EQ(static_cast<float>(letterbox({400, 600}).scale), 0.5f);
}

TEST(Letterbox, AWindowWithoutAreaPutsEveryPointOffTheStage) {
    for (const Size s : {Size{0, 0}, Size{0, 480}, Size{800, 0}, Size{-5, 10}}) {
        EXPECT_EQ(letterbox(s).scale, 0.0);
        const runtime::Point p = windowToStage(s, {0, 0});
        EXPECT_TRUE(p.x < 0 || p.y < 0) << s.width << "x" << s.height;
    }
}

}  // namespace
}  // namespace platform
