// The compositor over whole played games from the shipped assets: the shell's flow with a
// pause, and the wins of levels 1 to 4 with their dragging and level-up panels. Every
// frame is redrawn only where it changed; it must be the very picture a full redraw makes
// and look like the Cairo picture.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>

#include "Pictures.h"
#include "PlayedScript.h"
#include "platform/render/HeadlessRenderer.h"
#include "replay/Script.h"
#include "runtime/Stage.h"

namespace {

using namespace rendertest;

struct Played {
    const char* script;
    int fullEvery;  // frames between comparisons with a full redraw
};

void PrintTo(const Played& p, std::ostream* os) { *os << p.script; }

class PlayedGame : public ::testing::TestWithParam<Played> {
protected:
    static void SetUpTestSuite() {
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
    }
};

TEST_P(PlayedGame, EveryFrameRedrawnWhereItChangedIsTheFullRedrawsPicture) {
    const Played& p = GetParam();
    replay::Options options;
    options.assetDir = GAME_ASSET_DIR;
    options.scriptFile = std::filesystem::path(GAME_SCRIPT_DIR) / p.script;
    options.shots = false;
    std::ostringstream out, err;
    replay::Session session(options, out, err);
    ASSERT_EQ(session.open(), replay::Outcome::Ok) << err.str();
    const runtime::Stage& stage = session.game().player().stage();

    SoftwareTarget kept(800, 480), whole(800, 480);
    SdlRenderer partial(kept.renderer()), full(whole.renderer());
    platform::HeadlessRenderer cairo;
    long frames = 0, partialFrames = 0, compared = 0, worst = 0;
    std::uint64_t worstTick = 0;
    PlayedScript script(session, err, [&] {
        kept.draw(partial, stage);
        ++frames;
        if (partial.stats().rects > 0 && !partial.stats().full) ++partialFrames;
        if (frames % p.fullEvery != 0) return true;
        ++compared;
        full.redrawAll();
        whole.draw(full, stage);
        long different = 0;
        for (int y = 0; y < 480; ++y)
            for (int x = 0; x < 800; ++x) different += (kept.pixel(x, y) & 0xffffffu) != (whole.pixel(x, y) & 0xffffffu);
        if (different > worst) {
            worst = different;
            worstTick = session.game().ticks();
            const std::string name = std::filesystem::path(p.script).stem().string();
            EXPECT_TRUE(kept.writePng(std::filesystem::path(RENDER_TEST_OUTPUT_DIR) / (name + "_partial.png")));
            EXPECT_TRUE(whole.writePng(std::filesystem::path(RENDER_TEST_OUTPUT_DIR) / (name + "_full.png")));
        }
        if (compared % 25 == 0) {
            cairo.render(stage);
            const Difference d = compare(cairo, kept, 800, 480, 48);
            const std::string tick = std::to_string(session.game().ticks());
            // Baked rasters go to whole pixels, up to half a pixel from where Cairo puts
            // them; the crowded party of level 2, outlines at odd positions everywhere,
            // comes to a little over the synthetic scene's share of far pixels. A tween's
            // transform not baked yet is drawn from a nearby raster scale, sampled without
            // smoothing, or shown with a raster baked for a transform near it, so its
            // outlines stray further until it is.
            const std::size_t transformed = partial.stats().transformed, rough = partial.stats().rough;
            const bool moving = transformed > 0 || rough > 0;
            const double meanLimit = moving ? 3.0 : 1.5, farLimit = moving ? 0.025 : 0.01;
            const std::string shown = ", " + std::to_string(transformed) + " drawn transformed, " + std::to_string(rough) + " rough";
            EXPECT_LT(d.mean, meanLimit) << "tick " << tick << shown;
            EXPECT_LT(d.farShare, farLimit) << "tick " << tick << shown;
            if (d.mean >= meanLimit || d.farShare >= farLimit) {
                const std::filesystem::path dir(RENDER_TEST_OUTPUT_DIR);
                EXPECT_TRUE(cairo.writePng(dir / ("played_" + tick + "_cairo.png")));
                EXPECT_TRUE(kept.writePng(dir / ("played_" + tick + "_sdl.png")));
            }
        }
        return true;
    });
    ASSERT_TRUE(script.run(options.scriptFile)) << script.failure();
    EXPECT_EQ(worst, 0) << "pixels differ from a full redraw at tick " << worstTick;
    EXPECT_GT(partialFrames, frames / 3) << "most frames redraw a part only";
}

INSTANTIATE_TEST_SUITE_P(Scripts, PlayedGame,
                         ::testing::Values(Played{"shell_flow.replay", 1}, Played{"level4_win.replay", 1}),
                         [](const auto& param) {
                             return std::filesystem::path(param.param.script).stem().string();
                         });

}  // namespace
