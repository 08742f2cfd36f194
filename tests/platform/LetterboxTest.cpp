// Where window points land on the stage for windows of other shapes than 800 x 480, and
// with a band above the stage (the ad banner's) fitted into the window with it.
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
    int band = 0;
};

void PrintTo(const MapCase& c, std::ostream* os) { *os << c.what; }

class LetterboxMapping : public testing::TestWithParam<MapCase> {};

TEST_P(LetterboxMapping, MapsWindowPointsToTheStage) {
    const MapCase& c = GetParam();
    const runtime::Point p = windowToStage(c.window, c.at, c.band);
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
        MapCase{"odd height", {800, 481}, {0, 0}, {0, 0}},
        // a band of 32 in a window of its shape, 800 x 512: the stage starts 32 down
        MapCase{"band exact, in the band", {800, 512}, {400, 16}, {400, -16}, 32},
        MapCase{"band exact, top of the band", {800, 512}, {0, 0}, {0, -32}, 32},
        MapCase{"band exact, stage origin", {800, 512}, {0, 32}, {0, 0}, 32},
        MapCase{"band exact, stage corner", {800, 512}, {800, 512}, {800, 480}, 32},
        MapCase{"band doubled", {1600, 1024}, {800, 64}, {400, 0}, 32},
        MapCase{"band doubled, in the band", {1600, 1024}, {800, 32}, {400, -16}, 32},
        // the same band in an 800 x 480 window: scale 0.9375, bars of 25 at the sides
        MapCase{"band squeezed, stage origin", {800, 480}, {25, 30}, {0, 0}, 32},
        MapCase{"band squeezed, stage corner", {800, 480}, {775, 480}, {800, 480}, 32},
        MapCase{"band squeezed, in the band", {800, 480}, {400, 15}, {400, -16}, 32},
        MapCase{"band squeezed, left bar", {800, 480}, {10, 200}, {-16, 181.33333}, 32},
        // a band of 50 in a tall 800 x 800 window: 800 x 530 from y 135, the stage from 185
        MapCase{"band tall, stage origin", {800, 800}, {0, 185}, {0, 0}, 50},
        MapCase{"band tall, in the band", {800, 800}, {400, 160}, {400, -25}, 50},
        MapCase{"band tall, top bar", {800, 800}, {400, 100}, {400, -85}, 50},
        MapCase{"band tall, bottom edge", {800, 800}, {400, 665}, {400, 480}, 50}));

TEST(Letterbox, ScaleIsOutputPixelsPerStagePixel) {
    EXPECT_FLOAT_EQ(static_cast<float>(letterbox({800, 480}).scale), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(letterbox({1600, 960}).scale), 2.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(letterbox({1000, 480}).scale), 1.0f);  // height limits
    EXPECT_FLOAT_EQ(static_cast<float>(letterbox({800, 800}).scale), 1.0f);   // width limits
    EXPECT_FLOAT_EQ(static_cast<float>(letterbox({400, 600}).scale), 0.5f);
    // the band and the stage are scaled as one picture
    EXPECT_FLOAT_EQ(static_cast<float>(letterbox({800, 512}, 32).scale), 1.0f);
    EXPECT_FLOAT_EQ(static_cast<float>(letterbox({800, 480}, 32).scale), 0.9375f);
    EXPECT_FLOAT_EQ(static_cast<float>(letterbox({1600, 1024}, 32).scale), 2.0f);
    EXPECT_EQ(letterbox({800, 480}, -5).y, 0.0) << "a negative band is none";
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
