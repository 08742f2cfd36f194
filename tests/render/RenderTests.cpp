// The renderers: the Cairo picture of a scene, and the SDL compositor's picture of the same
// scene made from cached rasters, which must look the same.
#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "Pictures.h"
#include "TestArt.h"
#include "platform/render/CairoPainter.h"
#include "platform/render/CairoRasterizer.h"
#include "platform/render/HeadlessRenderer.h"
#include "platform/render/SdlRenderer.h"
#include "runtime/Library.h"
#include "runtime/MovieClip.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace {

using namespace rendertest;
using platform::CairoPainter;
using platform::HeadlessRenderer;
using platform::SdlRenderer;
using runtime::DisplayObjectContainer;
using runtime::GradientStop;

std::filesystem::path outputFile(const std::string& name) { return std::filesystem::path(RENDER_TEST_OUTPUT_DIR) / name; }

class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
        SDL_Init(SDL_INIT_VIDEO);
    }

    runtime::Stage& stage() { return player.stage(); }

    std::shared_ptr<runtime::Shape> shape(DisplayObjectContainer& parent, runtime::GraphicPtr g, double x = 0,
                                          double y = 0) {
        auto s = std::make_shared<runtime::Shape>(player, std::move(g));
        s->setX(x);
        s->setY(y);
        parent.addChild(s);
        return s;
    }
    std::shared_ptr<runtime::Sprite> sprite(DisplayObjectContainer& parent, double x = 0, double y = 0) {
        auto s = std::make_shared<runtime::Sprite>(player);
        s->setX(x);
        s->setY(y);
        parent.addChild(s);
        return s;
    }
    // A row of `count` upright arms 40 units long, each its own graphic, from (x, y) on.
    std::vector<std::shared_ptr<runtime::Shape>> armRow(int count, double x, double step, double y) {
        std::vector<std::shared_ptr<runtime::Shape>> arms;
        for (int i = 0; i < count; ++i) {
            const auto blue = static_cast<std::uint8_t>(8 * i);
            arms.push_back(shape(stage(), graphic("arm" + std::to_string(i), {rect(-4, 0, 8, 40, solid(200, 40, blue))}),
                                 x + step * i, y));
        }
        return arms;
    }
    std::shared_ptr<runtime::TextField> text(DisplayObjectContainer& parent, const std::string& t, double x, double y,
                                             double w, double h, runtime::TextFormat f = {}) {
        runtime::TextDef def;
        def.text = t;
        def.format = f;
        def.width = w;
        def.height = h;
        auto field = std::make_shared<runtime::TextField>(player, def);
        field->setX(x);
        field->setY(y);
        parent.addChild(field);
        return field;
    }

    // An arrow pointing right, red tip on the right, blue tail on the left with a yellow
    // fin on top: any mirroring shows.
    runtime::GraphicPtr arrow() {
        return graphic("arrow", {rect(-40, -10, 40, 20, solid(30, 60, 220)),
                                 polygon({{-40, -10}, {-22, -10}, {-40, -24}}, solid(250, 200, 0)),
                                 polygon({{0, -25}, {40, 0}, {0, 25}}, solid(220, 30, 30), solid(20, 20, 20), 3)});
    }

    // Gradients, strokes, fill rules, caps and joins, clips made from a class, rotation,
    // mirroring, alpha, text, a bitmap, clip rectangles, an invisible object.
    void buildScene() {
        auto& s = stage();
        shape(s, graphic("sky", {rect(0, 0, 800, 480,
                                      linear({0, 0}, {0, 480}, {GradientStop{0, {150, 200, 255, 255}},
                                                                GradientStop{1, {255, 250, 220, 255}}}))}));
        shape(s, graphic("sun", {ellipse(0, 0, 60, 60,
                                         radial({-15, -15}, 70, {GradientStop{0, {255, 255, 160, 255}},
                                                                 GradientStop{0.7, {255, 190, 40, 255}},
                                                                 GradientStop{1, {240, 120, 20, 255}}}),
                                         solid(180, 80, 10), 4)}),
              690, 90);
        auto star = polygon({{0, -50}, {29, 40}, {-47, -15}, {47, -15}, {-29, 40}}, solid(250, 210, 0), solid(120, 60, 0), 5);
        star.fillRule = runtime::FillRule::EvenOdd;
        star.lineJoin = runtime::LineJoin::Miter;
        shape(s, graphic("star", {star}), 80, 90);
        auto line = polygon({{0, 0}, {120, 30}}, {}, solid(40, 120, 40), 12);
        line.path.pop_back();
        line.lineCap = runtime::LineCap::Butt;
        auto line2 = line;
        line2.lineCap = runtime::LineCap::Square;
        for (auto& c : line2.path) c.p[0].y += 30;
        shape(s, graphic("lines", {line, line2}), 170, 40);

        runtime::ClipDef def;
        def.className = "Arrow";
        runtime::Placement p;
        p.kind = runtime::Placement::Kind::Shape;
        p.graphic = arrow();
        def.placements.push_back(p);
        library.addClip(def);
        const struct {
            double x, y, sx, sy, rot;
        } arrows[] = {{100, 250, 1, 1, 0}, {230, 250, 1, 1, 30}, {360, 250, -1, 1, 0}, {490, 250, 1, -1, 0}, {640, 250, 2.5, 2.5, -20}};
        for (const auto& a : arrows) {
            auto clip = player.create("Arrow");
            clip->setX(a.x);
            clip->setY(a.y);
            clip->setScaleX(a.sx);
            clip->setScaleY(a.sy);
            clip->setRotation(a.rot);
            s.addChild(clip);
        }

        // Alpha down the tree; the overlapping circles composite as one picture.
        auto faded = sprite(s, 80, 390);
        faded->setAlpha(0.6);
        auto pair = shape(*faded, graphic("pair", {ellipse(0, 0, 40, 40, solid(0, 150, 0)),
                                                   ellipse(35, 0, 40, 40, solid(200, 0, 200))}));
        pair->setAlpha(0.8);

        runtime::TextFormat f;
        f.size = 22;
        f.color = {20, 40, 120, 255};
        f.bold = true;
        f.align = runtime::TextFormat::Align::Centre;
        text(s, "Time for a picnic in the park with everybody", 200, 330, 230, 110, f);

        // Clip rectangles: an axis-aligned one and one on a rotated parent.
        auto window = sprite(s, 470, 340);
        window->setClipRect(runtime::Rect{0, 0, 100, 80});
        shape(*window, graphic("ball", {ellipse(0, 0, 70, 70, solid(250, 120, 0), solid(0, 0, 0), 3)}), 80, 60);
        auto tilted = sprite(s, 660, 400);
        tilted->setRotation(25);
        tilted->setClipRect(runtime::Rect{-50, -40, 100, 80});
        shape(*tilted, graphic("stripes", {rect(-80, -60, 160, 40, solid(0, 160, 160)), rect(-80, -20, 160, 40, solid(250, 240, 100)),
                                           rect(-80, 20, 160, 40, solid(160, 0, 80))}));

        auto pixels = std::make_shared<runtime::BitmapData>(40, 30, 0xff3080c0u);
        for (int y = 0; y < 30; y += 2)
            for (int x = 0; x < 40; ++x) pixels->pixels()[y * 40 + x] = 0xfff0f0f0u;
        auto bitmap = std::make_shared<runtime::Bitmap>(player, pixels);
        bitmap->setX(20);
        bitmap->setY(170);
        s.addChild(bitmap);

        auto hidden = shape(s, graphic("hidden", {rect(0, 0, 200, 200, solid(255, 0, 0))}), 300, 100);
        hidden->setVisible(false);
    }

    // The test scene played: clips whose timelines move an arrow (tweened, then held),
    // build a ball for some frames and fade it, in several places (rotated, mirrored,
    // scaled, inside a clip rectangle); changeByCode() does what code does between ticks.
    void buildPlayedScene() {
        buildScene();
        runtime::ClipDef def;
        def.className = "Walker";
        def.totalFrames = 40;
        runtime::Placement a;
        a.kind = runtime::Placement::Kind::Shape;
        a.graphic = arrow();
        const auto key = [](int frame, double x, double y, bool tween, std::optional<double> alpha = {}) {
            runtime::Keyframe k;
            k.frame = frame;
            k.x = x;
            k.y = y;
            k.tween = tween;
            k.alpha = alpha;
            return k;
        };
        a.firstFrame = 1;
        a.lastFrame = 40;
        a.keys = {key(1, 0, 0, true), key(12, 170.5, 23.25, false), key(20, 170.5, 23.25, true), key(32, 0, 0, false)};
        def.placements.push_back(a);
        runtime::Placement ball;
        ball.kind = runtime::Placement::Kind::Shape;
        ball.graphic = graphic("walkerBall", {ellipse(0, 0, 18, 18, solid(240, 60, 160), solid(40, 0, 20), 2)});
        ball.firstFrame = 8;
        ball.lastFrame = 16;
        ball.keys = {key(8, 60, -30, true, 1.0), key(16, 90, -30, false, 0.2)};
        def.placements.push_back(ball);
        library.addClip(def);

        const struct {
            double x, y, sx, sy, rot;
        } walkers[] = {{40, 60, 1, 1, 0}, {420, 140, -1, 1, 0}, {300, 420, 0.7, 0.7, 15}};
        for (const auto& w : walkers) {
            auto clip = player.create("Walker");
            clip->setX(w.x);
            clip->setY(w.y);
            clip->setScaleX(w.sx);
            clip->setScaleY(w.sy);
            clip->setRotation(w.rot);
            stage().addChild(clip);
        }
        // One inside the clipped window.
        auto framed = player.create("Walker");
        framed->setX(-30);
        framed->setY(40);
        static_cast<DisplayObjectContainer&>(*stage().getChildAt(11)).addChild(framed);

        runtime::TextFormat f;
        f.size = 18;
        f.color = {120, 20, 20, 255};
        caption = text(stage(), "Tick 0", 560, 20, 200, 40, f);
        dragged = shape(stage(), graphic("dragged", {rect(-20, -20, 40, 40, solid(20, 160, 60), solid(0, 60, 0), 2)}), 600, 300);
    }

    // What code changes at a tick: labels, visibility, order, removal, bitmap pixels,
    // alpha, mirroring, a clip rectangle, a dragged object at sub-pixel positions. Some
    // ticks change nothing at all.
    void changeByCode(int tick) {
        auto& s = stage();
        if (tick % 7 == 0) caption->setText("Tick " + std::to_string(tick));
        if (tick % 5 == 0) s.getChildAt(2)->setVisible(!s.getChildAt(2)->visible());  // the star
        if (tick % 9 == 0) s.setChildIndex(*s.getChildAt(5), s.numChildren() - 1);    // an arrow on top
        if (tick % 11 == 0) {
            auto sun = s.removeChildAt(1);
            s.addChildAt(sun, 1);
            sun->setY(sun->y() + 7);
        }
        if (tick % 6 == 0) {
            for (const auto& c : s.children())
                if (c->kind() == runtime::DisplayObject::Kind::Bitmap)
                    static_cast<runtime::Bitmap&>(*c).bitmapData()->fill(tick % 12 == 0 ? 0xffc03030u : 0xff3080c0u);
        }
        if (tick % 3 == 0) s.getChildAt(8)->setAlpha(0.3 + 0.5 * std::abs(std::sin(tick)));  // the faded pair
        if (tick % 13 == 0) s.getChildAt(4)->setMirror(!s.getChildAt(4)->mirroredX(), false);
        if (tick % 4 == 0) s.getChildAt(12)->setClipRect(runtime::Rect{-50.0 + tick % 8, -40, 100, 80});
        if (tick % 2 == 0) {
            dragged->setX(600 + 33.3 * std::sin(tick * 0.7));
            dragged->setY(300 - 1.7 * (tick % 30));
        }
    }

    std::shared_ptr<runtime::TextField> caption;
    std::shared_ptr<runtime::Shape> dragged;
    runtime::Library library;
    runtime::SeededRandom random{7};
    runtime::Player player{library, random};
};

// --- the two renderers agree -------------------------------------------------------

TEST_F(RenderTest, CompositorMatchesCairoAtStageSize) {
    buildScene();
    HeadlessRenderer headless;
    headless.render(stage());
    ASSERT_TRUE(headless.writePng(outputFile("scene_cairo.png")));

    SoftwareTarget target(800, 480);
    ASSERT_NE(target.renderer(), nullptr) << SDL_GetError();
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    ASSERT_TRUE(target.writePng(outputFile("scene_sdl.png")));

    const Difference d = compare(headless, target, 800, 480, 48);
    EXPECT_LT(d.mean, 1.5);
    EXPECT_LT(d.farShare, 0.005);
    EXPECT_GT(sdl.stats().draws, 10u);
}

// Rasters per scale bucket, drawn under the full affine transform: by SDL's textured
// triangles (the path of renderers with fast ones) and by Cairo on the CPU.
TEST_F(RenderTest, CompositorMatchesCairoWithTransformedRasters) {
    buildScene();
    HeadlessRenderer headless;
    headless.render(stage());
    for (const bool cpu : {false, true}) {
        SCOPED_TRACE(cpu ? "on the CPU" : "SDL's triangles");
        SoftwareTarget target(800, 480);
        SdlRenderer sdl(target.renderer());
        sdl.setCompositesOnCpu(cpu);
        sdl.setBakesTransforms(false);
        target.draw(sdl, stage());
        ASSERT_TRUE(target.writePng(outputFile(cpu ? "scene_cpu_transformed.png" : "scene_sdl_triangles.png")));
        const Difference d = compare(headless, target, 800, 480, 48);
        EXPECT_LT(d.mean, 1.5);
        EXPECT_LT(d.farShare, 0.005);
        EXPECT_GT(sdl.stats().transformed, 10u);
        // a warm frame rasterises nothing
        target.draw(sdl, stage());
        EXPECT_EQ(sdl.stats().rasterised, 0u);
    }
}

TEST_F(RenderTest, CompositorMatchesCairoAtDoubleScale) {
    buildScene();
    const CairoPicture reference(stage(), 2.0);
    SoftwareTarget target(1600, 960);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    EXPECT_DOUBLE_EQ(sdl.deviceScale(), 2.0);
    ASSERT_TRUE(target.writePng(outputFile("scene_sdl_2x.png")));

    // Rasters made at device resolution: edges as sharp as the direct drawing.
    const Difference d = compare(reference, target, 1600, 960, 48);
    EXPECT_LT(d.mean, 1.5);
    EXPECT_LT(d.farShare, 0.005);
}

// A compositor that ignored the transform, the mirroring or the clip would be far off;
// this guards the comparison itself against passing on anything.
TEST_F(RenderTest, ComparisonSeesAWrongPicture) {
    buildScene();
    HeadlessRenderer headless;
    headless.render(stage());
    // What a compositor ignoring rotation, mirroring and clips would show.
    stage().getChildAt(5)->setRotation(0);
    stage().getChildAt(6)->setScaleX(1);
    stage().getChildAt(7)->setScaleY(1);
    stage().getChildAt(11)->setClipRect(std::nullopt);
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    EXPECT_GT(compare(headless, target, 800, 480, 48).farShare, 0.005);
}

// --- redrawing only what changed ----------------------------------------------------

struct PlayCase {
    const char* name;
    int width, height;  // the output; the stage is letterboxed onto it
    bool bake;
    bool cpu;  // composited on the CPU, else by SDL
    // Share of pixels allowed far off the Cairo picture. SDL's software triangles, which
    // stand in here for a GPU's, put edges up to a pixel off, and this scene has many.
    double farShare;
};

void PrintTo(const PlayCase& c, std::ostream* os) { *os << c.name; }

class PartialRedrawTest : public RenderTest, public ::testing::WithParamInterface<PlayCase> {};

// Over a played sequence every frame of the kept picture, redrawn only where something
// changed, looks like the Cairo picture and is the very picture a full redraw makes.
TEST_P(PartialRedrawTest, EveryFrameOfAPlayedSceneMatchesAFullRedraw) {
    const PlayCase& c = GetParam();
    buildPlayedScene();
    const double scale = c.width / 800.0;
    SoftwareTarget partial(c.width, c.height), full(c.width, c.height);
    SdlRenderer kept(partial.renderer()), whole(full.renderer());
    kept.setBakesTransforms(c.bake);
    whole.setBakesTransforms(c.bake);
    kept.setCompositesOnCpu(c.cpu);
    whole.setCompositesOnCpu(c.cpu);
    int partialFrames = 0, stillFrames = 0, worstDifferent = 0;
    for (int tick = 1; tick <= 90; ++tick) {
        SCOPED_TRACE("tick " + std::to_string(tick));
        player.tick();
        changeByCode(tick);
        partial.draw(kept, stage());
        whole.redrawAll();
        full.draw(whole, stage());
        ASSERT_TRUE(tick == 1 || !kept.stats().full || kept.stats().pixels > 0);
        if (kept.stats().rects == 0) {
            ++stillFrames;
            EXPECT_EQ(kept.stats().draws, 0u);
        } else if (!kept.stats().full) {
            ++partialFrames;
        }

        const CairoPicture reference(stage(), scale);
        const Difference d = compare(reference, partial, c.width, c.height, 48);
        EXPECT_LT(d.mean, 1.5);
        EXPECT_LT(d.farShare, c.farShare);
        int different = 0;
        for (int y = 0; y < c.height; ++y)
            for (int x = 0; x < c.width; ++x) different += (partial.pixel(x, y) & 0xffffffu) != (full.pixel(x, y) & 0xffffffu);
        worstDifferent = std::max(worstDifferent, different);
        if (different > 0 && worstDifferent == different) {
            ASSERT_TRUE(partial.writePng(outputFile(std::string("partial_") + c.name + ".png")));
            ASSERT_TRUE(full.writePng(outputFile(std::string("full_") + c.name + ".png")));
        }
    }
    EXPECT_EQ(worstDifferent, 0) << "pixels left stale or cut differently by the redrawn rectangles";
    EXPECT_GT(partialFrames, 45) << "the sequence must mostly redraw parts";
    EXPECT_GT(stillFrames, 3) << "and have frames where nothing changes";
}

INSTANTIATE_TEST_SUITE_P(Outputs, PartialRedrawTest,
                         ::testing::Values(PlayCase{"Baked", 800, 480, true, true, 0.005},
                                           PlayCase{"BakedDoubleScale", 1600, 960, true, true, 0.005},
                                           PlayCase{"BakedBySdl", 800, 480, true, false, 0.005},
                                           PlayCase{"Triangles", 800, 480, false, false, 0.01}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(RenderTest, AFrameWithNoChangeDrawsNothingAndAChangeRedrawsItsPlaceOnly) {
    buildScene();
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    EXPECT_TRUE(sdl.stats().full);
    const std::uint32_t starPixel = target.pixel(80, 80);

    // Nothing changed: nothing composited, the kept picture shown again.
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().draws, 0u);
    EXPECT_EQ(sdl.stats().rects, 0u);
    EXPECT_EQ(sdl.stats().rasterised, 0u);
    EXPECT_EQ(target.pixel(80, 80), starPixel);
    // Setting what is already there is no change either.
    stage().getChildAt(2)->setX(stage().getChildAt(2)->x());
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().draws, 0u);

    // The star moves a little: its old and new places, a small part of the stage.
    stage().getChildAt(2)->setX(90);
    target.draw(sdl, stage());
    EXPECT_FALSE(sdl.stats().full);
    EXPECT_GE(sdl.stats().rects, 1u);
    EXPECT_LT(sdl.stats().pixels, 800u * 480u / 10);
    EXPECT_LT(sdl.stats().draws, 6u) << "only what lies there";
    HeadlessRenderer headless;
    headless.render(stage());
    EXPECT_LT(compare(headless, target, 800, 480, 48).farShare, 0.005);

    // Hidden: the sky shows where it was.
    stage().getChildAt(2)->setVisible(false);
    target.draw(sdl, stage());
    headless.render(stage());
    EXPECT_EQ(rgb(target.pixel(90, 90)).r, rgb(headless.pixel(90, 90)).r);
    EXPECT_LT(sdl.stats().pixels, 800u * 480u / 10);

    // A bitmap's pixels change with no change to the display list.
    runtime::Bitmap* bitmap = nullptr;
    for (const auto& o : stage().children())
        if (o->kind() == runtime::DisplayObject::Kind::Bitmap) bitmap = static_cast<runtime::Bitmap*>(o.get());
    ASSERT_NE(bitmap, nullptr);
    bitmap->bitmapData()->fill(0xff00ff00u);
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().uploads, 1u);
    EXPECT_EQ(target.pixel(40, 185) & 0xffffffu, 0x00ff00u);
    EXPECT_LT(sdl.stats().pixels, 800u * 480u / 10);

    // Asked for, everything again.
    sdl.redrawAll();
    target.draw(sdl, stage());
    EXPECT_TRUE(sdl.stats().full);
}

// What a frame draws is decided by what each object draws, not by what was set: a change
// that leaves every pixel where it was draws nothing, and a new place in the order of
// drawing, which moves no pixel of the object's own, redraws it.
TEST_F(RenderTest, AChangeThatShowsNothingDrawsNothingAndARaiseRedrawsTheOverlap) {
    auto& s = stage();
    shape(s, graphic("ground", {rect(0, 0, 800, 480, solid(250, 250, 250))}));
    auto group = sprite(s, 100, 100);
    auto red = shape(*group, graphic("red", {rect(0, 0, 60, 60, solid(220, 0, 0))}));
    shape(*group, graphic("blue", {rect(30, 30, 60, 60, solid(0, 0, 220))}));
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    ASSERT_EQ(target.pixel(145, 145) & 0xffffffu, 0x0000dcu) << "blue over red";

    // A parent moved a fraction of a pixel, a child moved and back within the frame.
    group->setX(100.2);
    red->setY(4);
    red->setY(0);
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().rects, 0u);
    EXPECT_EQ(sdl.stats().draws, 0u);

    // Red raised above blue: nothing of either moved, the overlap turns red.
    group->setChildIndex(*red, 1);
    target.draw(sdl, stage());
    EXPECT_EQ(target.pixel(145, 145) & 0xffffffu, 0xdc0000u);
    EXPECT_FALSE(sdl.stats().full);
    // The group put under the ground: a parent's new place counts for its children.
    s.setChildIndex(*group, 0);
    target.draw(sdl, stage());
    EXPECT_EQ(target.pixel(145, 145) & 0xffffffu, 0xfafafau);
}

// A snapshot uses the rasters on show without showing them; a long still spell after it
// must not evict them from under the picture, and a raster made anew in the place of an
// evicted one is still another raster: a new text shows.
TEST_F(RenderTest, ATextChangedAfterASnapshotAndALongStillSpellIsRedrawn) {
    auto& s = stage();
    shape(s, graphic("ground", {rect(0, 0, 800, 480, solid(250, 250, 250))}));
    runtime::TextFormat f;
    f.size = 30;
    auto score = text(s, "1111", 100, 100, 200, 50, f);
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    target.draw(sdl, stage());
    player.setRasterizer(&sdl);
    auto snapshot = std::make_shared<runtime::BitmapData>(200, 50, 0xffffffffu);
    snapshot->draw(*score);
    player.setRasterizer(nullptr);
    for (int frame = 0; frame < 400; ++frame) target.draw(sdl, stage());
    score->setText("2222");
    target.draw(sdl, stage());
    EXPECT_GE(sdl.stats().rects, 1u);
    EXPECT_LT(compare(CairoPicture(stage(), 1.0), target, 800, 480, 48).farShare, 0.001);
}

// Scenery several stages wide, scrolling at a large device scale: its raster is made whole
// (composited on the CPU there is no texture limit to shrink it for), so it is copied, and
// a frame that moves it a little redraws only what changed.
TEST_F(RenderTest, AShapeWiderThanATextureIsCopiedAtItsDeviceSize) {
    auto& s = stage();
    shape(s, graphic("sky", {rect(0, 0, 800, 480, solid(200, 230, 250))}));
    auto band = shape(s, graphic("band", {rect(0, 0, 2400, 60, solid(40, 160, 60)), ellipse(1200, 30, 25, 25, solid(250, 200, 0))}),
                      -800, 200);
    constexpr int width = 1600, height = 960;  // the band is 4800 device pixels wide
    SoftwareTarget target(width, height);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    band->setY(203);
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().transformed, 0u);
    EXPECT_FALSE(sdl.stats().full);
    EXPECT_LT(compare(CairoPicture(stage(), 2.0), target, width, height, 48).farShare, 0.002);
}

// Past the largest texture the compositor makes there is no picture to keep: every frame
// is drawn whole straight into the output, and rasters too large are drawn scaled up.
TEST_F(RenderTest, WithoutAKeptPictureEveryFrameIsDrawnWhole) {
    buildScene();
    constexpr int width = 4200, height = 2520;  // 5.25 times the stage, past 4096 pixels
    SoftwareTarget target(width, height);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    const CairoPicture reference(stage(), 5.25);
    const Difference d = compare(reference, target, width, height, 48);
    EXPECT_LT(d.mean, 1.5);
    EXPECT_LT(d.farShare, 0.005);
    target.draw(sdl, stage());
    EXPECT_TRUE(sdl.stats().full);
    EXPECT_GT(sdl.stats().draws, 10u);
}

TEST_F(RenderTest, OpaqueRastersAreCopiedWithoutBlendingAndClearOnesNotAtAll) {
    shape(stage(), graphic("ground", {rect(0, 0, 800, 480, solid(90, 160, 90))}));
    auto panel = shape(stage(), graphic("panel", {rect(0, 0, 300, 200, solid(200, 180, 120))}), 100, 100);
    // An invisible hit area: a fill with no colour to it.
    shape(stage(), graphic("hitArea", {rect(0, 0, 300, 300, solid(255, 255, 255, 0))}), 50, 50);
    auto dot = shape(stage(), graphic("dot", {ellipse(0, 0, 10, 10, solid(20, 20, 160))}), 200, 200);

    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().draws, 3u) << "the hit area is not drawn";
    EXPECT_EQ(sdl.stats().opaqueCopies, 2u) << "the ground and the panel";

    // The dot moves on the panel: the panel covers the redrawn place, so nothing beneath
    // it is drawn, and the panel goes in without blending.
    dot->setX(230);
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().draws, 2u);
    EXPECT_EQ(sdl.stats().opaqueCopies, 1u);
    HeadlessRenderer headless;
    headless.render(stage());
    const Difference d = compare(headless, target, 800, 480, 48);
    EXPECT_LT(d.mean, 0.5);
    EXPECT_EQ(target.pixel(200, 200) & 0xffffffu, 0xc8b478u) << "the panel where the dot was";

    // Faded, an opaque raster blends again.
    panel->setAlpha(0.5);
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().opaqueCopies, 1u) << "only the ground";
    headless.render(stage());
    EXPECT_LT(compare(headless, target, 800, 480, 48).mean, 0.5);
}

// --- transforms, visibility, alpha --------------------------------------------------

struct MirrorCase {
    const char* name;
    double scaleX, scaleY;
    int redX, redY;    // where the red tip must be
    int blueX, blueY;  // where the blue tail must be
};

class MirrorTest : public RenderTest, public ::testing::WithParamInterface<MirrorCase> {};

TEST_P(MirrorTest, ArtLandsOnTheMirroredSide) {
    const MirrorCase& c = GetParam();
    // Tip on the right and below: flipping either axis moves it.
    auto g = graphic("corner", {rect(-40, -40, 40, 40, solid(0, 0, 255)), rect(5, 5, 30, 30, solid(255, 0, 0))});
    auto s = shape(stage(), g, 400, 240);
    s->setScaleX(c.scaleX);
    s->setScaleY(c.scaleY);

    HeadlessRenderer headless;
    headless.render(stage());
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());

    const auto isRed = [](std::uint32_t p) { const Rgb q = rgb(p); return q.r > 200 && q.g < 50 && q.b < 50; };
    const auto isBlue = [](std::uint32_t p) { const Rgb q = rgb(p); return q.b > 200 && q.r < 50 && q.g < 50; };
    EXPECT_TRUE(isRed(headless.pixel(c.redX, c.redY))) << "cairo";
    EXPECT_TRUE(isBlue(headless.pixel(c.blueX, c.blueY))) << "cairo";
    EXPECT_TRUE(isRed(target.pixel(c.redX, c.redY))) << "sdl";
    EXPECT_TRUE(isBlue(target.pixel(c.blueX, c.blueY))) << "sdl";
    // and no red is left where the unmirrored tip would be
    if (c.scaleX < 0 || c.scaleY < 0) {
        EXPECT_FALSE(isRed(headless.pixel(420, 260))) << "cairo";
        EXPECT_FALSE(isRed(target.pixel(420, 260))) << "sdl";
    }
}

INSTANTIATE_TEST_SUITE_P(Flips, MirrorTest,
                         ::testing::Values(MirrorCase{"None", 1, 1, 420, 260, 380, 220},
                                           MirrorCase{"ScaleXMinus1", -1, 1, 380, 260, 420, 220},
                                           MirrorCase{"ScaleYMinus1", 1, -1, 420, 220, 380, 260},
                                           MirrorCase{"Both", -1, -1, 380, 220, 420, 260}),
                         [](const auto& param) { return std::string(param.param.name); });

// A clip that cuts nothing of a shape changes nothing of how it is drawn: baked and copied
// under a turned clip, by its own outline when drawn transformed.
TEST_F(RenderTest, AClipThatCutsNothingIsDrawnAsIfThereWereNone) {
    auto& s = stage();
    shape(s, graphic("ground", {rect(0, 0, 800, 480, solid(250, 250, 250))}));
    auto turned = sprite(s, 300, 200);
    turned->setRotation(20);
    turned->setClipRect(runtime::Rect{-150, -150, 300, 300});
    shape(*turned, graphic("inside", {ellipse(0, 0, 40, 30, solid(0, 120, 200), solid(0, 0, 0), 2)}));
    auto cut = shape(*turned, graphic("cut", {rect(100, -20, 120, 40, solid(200, 60, 0))}));
    for (const bool bake : {true, false}) {
        SCOPED_TRACE(bake ? "baked" : "transformed");
        SoftwareTarget target(800, 480);
        SdlRenderer sdl(target.renderer());
        sdl.setBakesTransforms(bake);
        cut->setVisible(false);
        target.draw(sdl, stage());
        EXPECT_EQ(sdl.stats().transformed, bake ? 0u : 2u);
        EXPECT_LT(compare(CairoPicture(stage(), 1.0), target, 800, 480, 48).farShare, 0.002);
        // One the clip cuts is drawn through the cut polygon.
        cut->setVisible(true);
        target.draw(sdl, stage());
        EXPECT_EQ(sdl.stats().transformed, bake ? 1u : 3u);
        EXPECT_LT(compare(CairoPicture(stage(), 1.0), target, 800, 480, 48).farShare, 0.002);
    }
}

TEST_F(RenderTest, InvisibleObjectsAndTheirChildrenAreNotDrawn) {
    auto red = graphic("red", {rect(0, 0, 50, 50, solid(255, 0, 0))});
    shape(stage(), red, 100, 100)->setVisible(false);
    auto hiddenParent = sprite(stage(), 300, 100);
    shape(*hiddenParent, red);
    hiddenParent->setVisible(false);
    shape(stage(), red, 500, 100);  // the control: drawn

    HeadlessRenderer headless;
    headless.render(stage());
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    for (const int x : {125, 325}) {
        EXPECT_EQ(headless.pixel(x, 125), 0xffffffffu) << x;
        EXPECT_EQ(target.pixel(x, 125) & 0xffffffu, 0xffffffu) << x;
    }
    EXPECT_EQ(rgb(headless.pixel(525, 125)).g, 0);
    EXPECT_EQ(rgb(target.pixel(525, 125)).g, 0);
    EXPECT_EQ(sdl.stats().draws, 1u);
}

TEST_F(RenderTest, AlphaMultipliesDownTheTreeAndAShapeFadesAsOnePicture) {
    auto outer = sprite(stage());
    outer->setAlpha(0.5);
    auto inner = sprite(*outer);
    inner->setAlpha(0.5);
    // Two overlapping black squares: faded as one picture the overlap is no darker.
    shape(*inner, graphic("pair", {rect(100, 100, 60, 60, solid(0, 0, 0)), rect(130, 100, 60, 60, solid(0, 0, 0))}));

    HeadlessRenderer headless;
    headless.render(stage());
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    // white under black at 0.25: 255 * 0.75
    for (const int x : {110, 145, 180}) {
        EXPECT_NEAR(rgb(headless.pixel(x, 130)).r, 191, 2) << x;
        EXPECT_NEAR(rgb(target.pixel(x, 130)).r, 191, 2) << x;
    }
}

// --- text -----------------------------------------------------------------------------

// Rows and columns with ink (darker than mid grey) inside a box of the picture.
struct Ink {
    int top = 1 << 20, bottom = -1, left = 1 << 20, right = -1;
};
Ink inkIn(const HeadlessRenderer& r, int x0, int y0, int w, int h) {
    Ink ink;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            if (rgb(r.pixel(x, y)).r < 128) {
                ink.top = std::min(ink.top, y - y0);
                ink.bottom = std::max(ink.bottom, y - y0);
                ink.left = std::min(ink.left, x - x0);
                ink.right = std::max(ink.right, x - x0);
            }
    return ink;
}

TEST_F(RenderTest, TextWrapsToTheBoxAndSplitsOnNewlines) {
    runtime::TextFormat f;
    f.size = 20;
    text(stage(), "Hello little world", 10, 10, 400, 100, f);
    text(stage(), "Hello little world", 10, 150, 80, 100, f);
    text(stage(), "Hello\nworld", 450, 10, 300, 100, f);
    HeadlessRenderer headless;
    headless.render(stage());
    ASSERT_TRUE(headless.writePng(outputFile("text.png")));

    const Ink oneLine = inkIn(headless, 10, 10, 400, 100);
    const Ink wrapped = inkIn(headless, 10, 150, 80, 100);
    const Ink split = inkIn(headless, 450, 10, 300, 100);
    ASSERT_GE(oneLine.bottom, 0) << "no text drawn";
    EXPECT_LT(oneLine.bottom, 30);
    EXPECT_GT(wrapped.bottom, 50);  // three lines of ~23 units
    EXPECT_LT(wrapped.right, 80);
    EXPECT_GT(split.bottom, 30);
    EXPECT_LT(split.right, 100);
}

struct AlignCase {
    const char* name;
    runtime::TextFormat::Align align;
    int minLeft, maxLeft;  // where the ink starts in a 300 wide box
};

class AlignTest : public RenderTest, public ::testing::WithParamInterface<AlignCase> {};

TEST_P(AlignTest, TextSitsWhereItsAlignmentSays) {
    runtime::TextFormat f;
    f.size = 20;
    f.align = GetParam().align;
    text(stage(), "Picnic", 100, 100, 300, 40, f);
    HeadlessRenderer headless;
    headless.render(stage());
    const Ink ink = inkIn(headless, 100, 100, 300, 40);
    EXPECT_GE(ink.left, GetParam().minLeft);
    EXPECT_LE(ink.left, GetParam().maxLeft);
}

INSTANTIATE_TEST_SUITE_P(Alignments, AlignTest,
                         ::testing::Values(AlignCase{"Left", runtime::TextFormat::Align::Left, 0, 6},
                                           AlignCase{"Centre", runtime::TextFormat::Align::Centre, 110, 140},
                                           AlignCase{"Right", runtime::TextFormat::Align::Right, 220, 280}),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(FontFamily, KnownFamilyIsUsedAndUnknownFallsBackToDejaVuSans) {
    EXPECT_EQ(CairoPainter::resolveFamily("Andika"), "Andika");
    EXPECT_EQ(CairoPainter::resolveFamily("No Such Family Anywhere"), "DejaVu Sans");
}

// --- snapshots ------------------------------------------------------------------------

TEST_F(RenderTest, SnapshotOfASubtreeHoldsItsPixels) {
    platform::CairoRasterizer rasterizer;
    player.setRasterizer(&rasterizer);
    auto group = sprite(stage(), 20, 10);
    shape(*group, graphic("red", {rect(0, 0, 30, 30, solid(255, 0, 0))}), 10, 10);
    shape(stage(), graphic("green", {rect(0, 0, 100, 100, solid(0, 255, 0))}));  // not in the subtree

    auto data = std::make_shared<runtime::BitmapData>(100, 80, 0u);
    const auto before = data->version();
    data->draw(*group);
    EXPECT_NE(data->version(), before);
    const auto at = [&](int x, int y) { return data->pixels()[y * data->width() + x]; };
    EXPECT_EQ(at(45, 35), 0xffff0000u);  // the red square, where it is on the stage
    EXPECT_EQ(at(5, 5), 0u);             // the green square is not part of the snapshot
    EXPECT_EQ(at(75, 70), 0u);

    // Shown as a bitmap elsewhere, both renderers draw the snapshot's pixels.
    group->setVisible(false);
    auto bitmap = std::make_shared<runtime::Bitmap>(player, data);
    bitmap->setX(300);
    bitmap->setY(200);
    stage().addChild(bitmap);
    HeadlessRenderer headless;
    headless.render(stage());
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    EXPECT_EQ(headless.pixel(345, 235), 0xffff0000u);
    EXPECT_EQ(target.pixel(345, 235) & 0xffffffu, 0xff0000u);
    EXPECT_EQ(headless.pixel(305, 205), 0xffffffffu);
}

// The renderer serves snapshots of what it shows from its rasters, as Cairo would draw
// them, at the stage's size and at twice it; nothing is rastered again for that.
TEST_F(RenderTest, ASnapshotOfWhatIsOnShowIsCompositedFromItsRasters) {
    buildScene();
    auto& scene = static_cast<DisplayObjectContainer&>(stage());
    platform::CairoRasterizer cairo;
    auto expected = std::make_shared<runtime::BitmapData>(800, 480, 0xffffffffu);
    cairo.draw(scene, *expected);
    for (const int scale : {1, 2}) {
        SCOPED_TRACE("device scale " + std::to_string(scale));
        SoftwareTarget target(800 * scale, 480 * scale);
        SdlRenderer sdl(target.renderer());
        ASSERT_TRUE(sdl.compositesOnCpu());
        target.draw(sdl, stage());
        const std::size_t made = sdl.stats().rasterised, draws = sdl.stats().draws;
        player.setRasterizer(&sdl);
        auto snapshot = std::make_shared<runtime::BitmapData>(800, 480, 0xffffffffu);
        const auto version = snapshot->version();
        snapshot->draw(scene);
        player.setRasterizer(nullptr);
        EXPECT_NE(snapshot->version(), version);
        EXPECT_EQ(sdl.stats().rasterised, made) << "no raster made for the snapshot";
        EXPECT_GT(sdl.stats().draws, draws) << "composited, not drawn again";
        double total = 0;
        int far = 0;
        for (int i = 0; i < 800 * 480; ++i) {
            const auto a = snapshot->pixels()[i], b = expected->pixels()[i];
            int worst = 0;
            for (const int shift : {0, 8, 16})
                worst = std::max(worst, std::abs(int((a >> shift) & 255u) - int((b >> shift) & 255u)));
            total += worst;
            far += worst > 48;
        }
        EXPECT_LT(total / (800 * 480), 1.5);
        EXPECT_LT(far, 800 * 480 / 100);
        // Shown, it is what the stage showed.
        stage().removeChildren();
        stage().addChild(std::make_shared<runtime::Bitmap>(player, snapshot));
        target.draw(sdl, stage());
        for (const auto& [x, y] : {std::pair{5, 5}, std::pair{100, 250}, std::pair{700, 90}}) {
            const auto shown = rgb(target.pixel(x * scale, y * scale)), taken = rgb(snapshot->pixels()[y * 800 + x]);
            EXPECT_NEAR(shown.r, taken.r, 3) << x << "," << y;
            EXPECT_NEAR(shown.g, taken.g, 3) << x << "," << y;
            EXPECT_NEAR(shown.b, taken.b, 3) << x << "," << y;
        }
        buildScene();
    }
}

// A snapshot is shown still for as long as it is up: a pose shown roughly while it moves
// is baked as it stands for it, as a renderer that never saw the move makes it.
TEST_F(RenderTest, ASnapshotTakenMidMoveHoldsEveryPoseAsItStands) {
    auto arm = shape(stage(), graphic("arm", {rect(-4, 0, 8, 40, solid(200, 40, 90))}), 400, 200);
    const auto snapshotBy = [&](SdlRenderer& sdl) {
        player.setRasterizer(&sdl);
        auto snapshot = std::make_shared<runtime::BitmapData>(800, 480, 0xffffffffu);
        snapshot->draw(stage());
        player.setRasterizer(nullptr);
        return snapshot;
    };
    SoftwareTarget target(800, 480), fresh(800, 480);
    SdlRenderer moving(target.renderer());
    target.draw(moving, stage());
    arm->setRotation(1.2);
    target.draw(moving, stage());
    ASSERT_EQ(moving.stats().rough, 1u);
    const auto taken = snapshotBy(moving);
    SdlRenderer exact(fresh.renderer());
    fresh.draw(exact, stage());
    const auto expected = snapshotBy(exact);
    int different = 0;
    for (int i = 0; i < 800 * 480; ++i) different += taken->pixels()[i] != expected->pixels()[i];
    EXPECT_EQ(different, 0);
}

// --- the compositor's caches -------------------------------------------------------

TEST_F(RenderTest, OneRasterPerGraphicAndNoneOnAWarmFrame) {
    auto g = graphic("dot", {ellipse(0, 0, 20, 20, solid(0, 0, 200))});
    for (int i = 0; i < 5; ++i) shape(stage(), g, 50 + 60 * i, 100);
    text(stage(), "Hi", 10, 10, 100, 30);
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().rasterised, 2u);
    EXPECT_EQ(sdl.stats().draws, 6u);
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().rasterised, 0u);
    EXPECT_EQ(sdl.stats().textures, 2u);

    // A changed text is a new raster; a scaled-up instance gets its own sharper one.
    stage().getChildAt(5)->setScaleX(1);
    static_cast<runtime::TextField&>(*stage().getChildAt(5)).setText("Hello");
    stage().getChildAt(0)->setScaleX(3);
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().rasterised, 2u);
}

// A tween shows a new transform every frame: only a few are baked a frame, the rest drawn
// transformed meanwhile, until each transform of its loop is baked and merely copied.
TEST_F(RenderTest, ATweenBakesAFewRastersAFrameUntilItsLoopIsBaked) {
    const auto arms = armRow(30, 20, 25, 200);
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    ASSERT_TRUE(sdl.bakesTransforms());
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().rasterised, 30u) << "a new scene is baked at once";
    const double angles[] = {10, 20, 30, 20, 10, 0};
    std::size_t made = 0;
    int busy = 0;
    for (int frame = 0; frame < 60; ++frame) {
        for (auto& arm : arms) arm->setRotation(angles[frame % 6]);
        target.draw(sdl, stage());
        made += sdl.stats().rasterised;
        // Once, the frame where a stand-in is too far off makes each graphic's one raster
        // to draw it transformed from as well.
        if (sdl.stats().rasterised > 12) ++busy;
        EXPECT_LE(sdl.stats().rasterised, 12u + 30u);
    }
    EXPECT_LE(busy, 1);
    EXPECT_LE(made, 30u * 3 + 30) << "three new transforms each, and a raster to draw them from meanwhile";
    EXPECT_EQ(sdl.stats().rasterised, 0u);
    EXPECT_EQ(sdl.stats().transformed, 0u) << "the loop is baked whole by now";
    const CairoPicture reference(stage(), 1.0);
    EXPECT_LT(compare(reference, target, 800, 480, 48).mean, 1.5);
}

// A pose shown roughly while it moves (a raster baked for a transform near it, one further
// off standing in, or one drawn from its scale bucket) is baked as it stands once it holds
// still: frames go on, with nothing changed, until the picture is the one a renderer that
// never saw the move makes. A reused pose held for a frame or two (a tween's turn) is not
// baked; those past the frame's bakes are baked on the frames after, as ever.
TEST_F(RenderTest, ARoughPoseIsBakedExactlyOnceItHoldsStill) {
    const struct {
        double degrees;
        const char* shown;
        std::size_t rough, transformed;  // after the move: all reuse, or a frame's bakes and the rest
        std::size_t bakedNext;           // on each of the two frames after it
    } cases[] = {{1.2, "reused", 30, 0, 0}, {9, "standing in", 18, 0, 12}, {20, "drawn from its bucket", 18, 18, 12}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        stage().removeChildren();
        const auto arms = armRow(30, 20, 25, 200);
        SoftwareTarget target(800, 480);
        SdlRenderer sdl(target.renderer());
        target.draw(sdl, stage());
        for (auto& arm : arms) arm->setRotation(c.degrees);
        target.draw(sdl, stage());
        EXPECT_EQ(sdl.stats().rough, c.rough);
        EXPECT_EQ(sdl.stats().transformed, c.transformed);
        EXPECT_TRUE(sdl.hasChanges(stage())) << "the rough poses wait for a frame to be baked";
        target.drawOnce(sdl, stage());
        EXPECT_EQ(sdl.stats().rasterised, c.bakedNext) << "still for a frame";
        target.drawOnce(sdl, stage());
        EXPECT_EQ(sdl.stats().rasterised, std::min<std::size_t>(c.bakedNext, 6)) << "still for two frames";
        int frames = 0;
        while (sdl.hasChanges(stage()) && frames < 20) {
            target.drawOnce(sdl, stage());
            EXPECT_LE(sdl.stats().rasterised, 12u) << "as many as a frame bakes";
            ++frames;
        }
        EXPECT_FALSE(sdl.hasChanges(stage()));
        EXPECT_LE(frames, 8) << "a few frames";

        SoftwareTarget fresh(800, 480);
        SdlRenderer exact(fresh.renderer());
        fresh.draw(exact, stage());
        EXPECT_EQ(compare(fresh, target, 800, 480, 0).farShare, 0.0);
    }
}

// A rough pose whose raster lies wholly off the picture, or outside its clip, while the
// true pose shows a little: drawn it is nothing, and it is baked as it stands all the same.
TEST_F(RenderTest, ARoughPoseThatDrawsNothingWhereItShowsIsBakedAsItStands) {
    for (const bool clipped : {false, true}) {
        SCOPED_TRACE(clipped ? "outside its clip" : "off the picture");
        stage().removeChildren();
        const auto arms = armRow(12, 60, 25, 300);
        // Its ink is 8 px wide about its origin: at rest just left of the picture, or of
        // the clip; turned, its far end reaches in.
        auto holder = sprite(stage());
        if (clipped) holder->setClipRect(runtime::Rect{400, 0, 200, 480});
        auto bar = shape(*holder, graphic("bar", {rect(-4, 0, 8, 100, solid(30, 60, 220))}), clipped ? 393 : -7, 100);
        SoftwareTarget target(800, 480);
        SdlRenderer sdl(target.renderer());
        target.draw(sdl, stage());
        // The arms take the frame's bakes; the bar's upright raster stands in, and shows
        // nothing.
        for (auto& arm : arms) arm->setRotation(30);
        bar->setRotation(-6.5);
        target.draw(sdl, stage());
        EXPECT_EQ(sdl.stats().rough, 1u);
        int frames = 0;
        while (sdl.hasChanges(stage()) && frames < 20) {
            target.drawOnce(sdl, stage());
            ++frames;
        }
        EXPECT_FALSE(sdl.hasChanges(stage()));
        SoftwareTarget fresh(800, 480);
        SdlRenderer exact(fresh.renderer());
        fresh.draw(exact, stage());
        EXPECT_EQ(compare(fresh, target, 800, 480, 0).farShare, 0.0);
    }
}

// Past the frame's bakes, small shapes with nothing near enough to stand in are drawn
// transformed for a frame; a large one is baked all the same, as drawn transformed it
// would cost more and widen the rectangle redrawn around it.
TEST_F(RenderTest, PastTheFramesBakesALargeShapeIsBakedAllTheSame) {
    auto turning = armRow(20, 20, 30, 150);
    turning.push_back(shape(stage(), graphic("large", {rect(-150, -20, 300, 40, solid(40, 90, 200))}), 400, 380));
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    for (auto& s : turning) s->setRotation(40);
    target.draw(sdl, stage());
    // (Drawn transformed, the large shape would need a raster too.)
    EXPECT_EQ(sdl.stats().rasterised, 12u + 1u + 8u) << "the frame's bakes, the large shape's, and the small ones' to draw them from";
    EXPECT_EQ(sdl.stats().transformed, 8u) << "the small shapes past them";
    const CairoPicture reference(stage(), 1.0);
    EXPECT_LT(compare(reference, target, 800, 480, 48).mean, 3.0);
}

// A scene of many big rasters, each its own graphic, in a sprite of its own.
std::shared_ptr<runtime::Sprite> bigScene(runtime::Player& player, int count) {
    auto scene = std::make_shared<runtime::Sprite>(player);
    for (int i = 0; i < count; ++i) {
        const auto shade = static_cast<std::uint8_t>(40 + 3 * i);
        auto s = std::make_shared<runtime::Shape>(
            player, graphic("big" + std::to_string(i), {ellipse(0, 0, 140, 120, solid(shade, 90, 200 - shade), solid(0, 0, 0), 3)}));
        s->setX(60 + 11 * i);
        s->setY(100 + 5 * (i % 40));
        scene->addChild(s);
    }
    return scene;
}

// A new scene whose rasters are more than a frame's work shows the picture before it
// until they are all made, a share a frame; a new pose in a scene on show never waits.
TEST_F(RenderTest, ANewSceneTooBigForOneFrameComesWhenItsRastersAreMade) {
    shape(stage(), graphic("before", {rect(0, 0, 800, 480, solid(250, 230, 40))}));
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    ASSERT_FALSE(sdl.stats().held);

    stage().removeChildren();
    constexpr int kShapes = 60;
    stage().addChild(bigScene(player, kShapes));
    std::size_t made = 0;
    int frames = 0;
    do {
        target.drawOnce(sdl, stage());
        made += sdl.stats().rasterised;
        ++frames;
        if (sdl.stats().held) {
            EXPECT_LT(sdl.stats().rasterised, kShapes / 2u) << "frame " << frames;
            EXPECT_EQ(target.pixel(5, 5) & 0xffffffu, 0xfae628u) << "the picture before, whole";
        }
    } while (sdl.stats().held && frames < 50);
    EXPECT_GE(frames, 3);
    EXPECT_FALSE(sdl.stats().held);
    EXPECT_TRUE(sdl.stats().full);
    EXPECT_EQ(made, std::size_t{kShapes}) << "each raster made once";
    const CairoPicture reference(stage(), 1.0);
    EXPECT_LT(compare(reference, target, 800, 480, 48).mean, 1.5);

    shape(stage(), graphic("pose", {ellipse(0, 0, 30, 30, solid(200, 0, 0))}), 700, 60);
    target.drawOnce(sdl, stage());
    EXPECT_FALSE(sdl.stats().held);
    EXPECT_EQ(sdl.stats().rasterised, 1u);
}

// A scene prepared while another is on show finds its rasters made when it comes; the one
// on show never waits for it.
TEST_F(RenderTest, APreparedSceneComesAtOnce) {
    shape(stage(), graphic("card", {rect(0, 0, 800, 480, solid(250, 230, 40))}));
    auto card = stage().getChildAt(0);
    // Baked (the software renderer's way) and by scale bucket (the GPU's).
    for (const bool bake : {true, false}) {
        SCOPED_TRACE(bake ? "baked" : "by scale bucket");
        stage().removeChildren();
        stage().addChild(card);
        auto next = bigScene(player, 60);
        SoftwareTarget target(800, 480);
        SdlRenderer sdl(target.renderer());
        sdl.setBakesTransforms(bake);
        for (int frame = 0; frame < 12; ++frame) {
            target.drawOnce(sdl, stage());
            EXPECT_FALSE(sdl.stats().held) << "frame " << frame;
            sdl.prepare(*next);
        }
        // Frames the window skips (nothing changed) still prepare.
        for (int frame = 0; frame < 4; ++frame) sdl.prepare(*next);

        stage().removeChildren();
        stage().addChild(next);
        target.drawOnce(sdl, stage());
        EXPECT_FALSE(sdl.stats().held);
        EXPECT_EQ(sdl.stats().rasterised, 0u);
        const CairoPicture reference(stage(), 1.0);
        EXPECT_LT(compare(reference, target, 800, 480, 48).mean, 1.5);
    }
}

// A transform that would put no point of the ink more than a pixel or so away from one
// baked reuses its raster; one further off, or mirrored, is baked.
TEST_F(RenderTest, ANearTransformReusesABakedRaster) {
    auto arm = shape(stage(), graphic("arm", {rect(-4, 0, 8, 40, solid(200, 40, 90))}), 400, 200);
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    const struct {
        double rotation, scaleX;
        std::size_t rasters;
    } steps[] = {{10, 1, 1}, {10.3, 1, 0}, {14, 1, 1}, {10.1, 1, 0}, {10.1, -1, 1}};
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.rotation) + (step.scaleX < 0 ? " mirrored" : ""));
        arm->setRotation(step.rotation);
        arm->setScaleX(step.scaleX);
        target.draw(sdl, stage());
        EXPECT_EQ(sdl.stats().rasterised, step.rasters);
        EXPECT_EQ(sdl.stats().transformed, 0u);
        const CairoPicture reference(stage(), 1.0);
        EXPECT_LT(compare(reference, target, 800, 480, 48).mean, 1.5);
    }
}

TEST_F(RenderTest, ANewDeviceScaleRasterisesAgain) {
    shape(stage(), graphic("dot", {ellipse(0, 0, 20, 20, solid(0, 0, 200))}), 100, 100);
    SoftwareTarget target(1600, 960);
    SdlRenderer sdl(target.renderer());
    SDL_RenderSetLogicalSize(target.renderer(), 1600, 960);  // as if the window were 2x smaller
    target.draw(sdl, stage());
    EXPECT_DOUBLE_EQ(sdl.deviceScale(), 1.0);
    SDL_RenderSetLogicalSize(target.renderer(), 800, 480);
    target.draw(sdl, stage());
    EXPECT_DOUBLE_EQ(sdl.deviceScale(), 2.0);
    EXPECT_EQ(sdl.stats().rasterised, 1u);
    EXPECT_EQ(sdl.stats().textures, 1u);  // the old-scale raster is gone
}

TEST_F(RenderTest, ChangedBitmapIsUploadedAgain) {
    auto data = std::make_shared<runtime::BitmapData>(20, 20, 0xff0000ffu);
    auto bitmap = std::make_shared<runtime::Bitmap>(player, data);
    bitmap->setX(100);
    bitmap->setY(100);
    stage().addChild(bitmap);
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    EXPECT_EQ(target.pixel(110, 110) & 0xffffffu, 0x0000ffu);
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().uploads, 0u);
    data->fill(0xff00ff00u);
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().uploads, 1u);
    EXPECT_EQ(target.pixel(110, 110) & 0xffffffu, 0x00ff00u);
}

TEST_F(RenderTest, UnusedRastersAreEvicted) {
    for (int i = 0; i < 10; ++i) shape(stage(), graphic("g" + std::to_string(i), {rect(0, 0, 10, 10, solid(0, 0, 0))}), i * 20, 0);
    SoftwareTarget target(800, 480);
    SdlRenderer sdl(target.renderer());
    target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().textures, 10u);
    const std::size_t bytes = sdl.stats().bytes;
    EXPECT_GT(bytes, 0u);
    stage().removeChildren();
    shape(stage(), graphic("kept", {rect(0, 0, 10, 10, solid(0, 0, 0))}));
    for (int i = 0; i < 200; ++i) target.draw(sdl, stage());
    EXPECT_EQ(sdl.stats().textures, 1u);
    EXPECT_LT(sdl.stats().bytes, bytes);
}

}  // namespace
