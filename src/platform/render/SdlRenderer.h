// The on-screen renderer: every graphic, text field and bitmap is drawn once with Cairo at
// device resolution into a raster, and those rasters are composited into a picture of the
// stage that the renderer keeps from frame to frame. A frame composites again only where
// something changed since the last one (the old and new bounds of every object that
// changed, appeared or went), and nothing when nothing did.
//
// On SDL's software renderer the picture and the rasters are Cairo images composited on
// the CPU (pixman's vector loops blend several times faster than SDL's software blits, and
// rasters stay premultiplied, as Cairo made them); the changed rectangles are then copied
// into a texture for the output. Elsewhere the rasters are textures and SDL_Renderer
// composites them into a target texture.
#pragma once

#include <SDL.h>
#include <cairo.h>

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "runtime/DisplayObject.h"
#include "runtime/Geometry.h"
#include "runtime/Graphic.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace runtime {
class BitmapData;
}

namespace platform {

namespace detail {
// A corner of a drawn polygon: device position and texture position.
struct ClipVertex {
    double x, y, u, v;
    friend bool operator==(const ClipVertex&, const ClipVertex&) = default;
};
}  // namespace detail

class SdlRenderer final : public runtime::Rasterizer {
public:
    // The renderer must outlive this object. It pictures `width` x `height` units of its
    // root from the root's origin (by default the 800 x 480 stage); the caller sets the
    // letterboxing logical size, clears and presents.
    explicit SdlRenderer(SDL_Renderer* renderer, int width = runtime::Stage::kWidth,
                         int height = runtime::Stage::kHeight);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Brings the kept picture up to date with the stage and copies it whole into the
    // renderer's current target.
    void render(const runtime::DisplayObject& stageRoot);
    // The next render() composites the whole stage again (say, the window lost its pixels).
    void redrawAll() { redrawAll_ = true; }
    // Whether render() would draw anything new: else the output may keep what it shows
    // (as long as the window did not lose or resize it).
    [[nodiscard]] bool hasChanges(const runtime::DisplayObject& stageRoot) const;
    // Where the picture's top-left corner goes in the renderer's logical units (0, 0 until
    // set): another picture may share the window, beside or above it.
    void setPlace(int x, int y);
    // Once a frame, after render() if there was one: makes, with what is left of the
    // frame's raster budget, rasters that `root` (a scene about to be shown, not on the
    // stage) needs where it stands, so that its first frame finds them made.
    void prepare(const runtime::DisplayObject& root);
    // The game's snapshots (BitmapData::draw): composited on the CPU from the rasters at
    // hand, which a snapshot of what is on show already has; else drawn with Cairo.
    void draw(const runtime::DisplayObject& source, runtime::BitmapData& target) override;

    struct Stats {
        std::size_t rasterised = 0;  // Cairo rasters made during the last frame
        std::size_t uploads = 0;     // bitmap uploads during the last frame
        std::size_t draws = 0;       // textured draws in the last frame (0: nothing changed)
        std::size_t opaqueCopies = 0;  // of which copied without blending
        std::size_t rects = 0;       // rectangles composited in the last frame
        std::size_t pixels = 0;      // device pixels they cover
        bool full = false;           // whether the last frame composited the whole stage
        // Whether the last frame showed the picture before it, as the rasters the stage
        // needs did not fit in one frame's budget: later frames make the rest.
        bool held = false;
        std::size_t transformed = 0;  // draws on show that are transformed, not copied
        // Shapes on show with a raster baked for a transform near theirs (moving; baked
        // as they stand once still).
        std::size_t rough = 0;
        std::size_t textures = 0;    // cached textures after the last frame
        std::size_t bytes = 0;       // their pixel memory
    };
    [[nodiscard]] const Stats& stats() const { return stats_; }
    // Device pixels per stage unit in the last frame.
    [[nodiscard]] double deviceScale() const { return deviceScale_; }
    // Whether textures hold premultiplied colour (renderers that take a custom blend mode)
    // or straight colour with SDL's ordinary blending (the software renderer).
    [[nodiscard]] bool premultiplied() const { return premultiplied_; }
    // Whether shapes, texts and scaled bitmaps are rastered with their rotation, mirroring
    // and scale baked in and copied upright, texel for texel. On by default for the
    // software renderer, whose textured triangles cost hundreds of instructions a pixel
    // (and whose scaled copies would not cut cleanly at a redrawn rectangle's edge);
    // otherwise rasters are per scale bucket and drawn as transformed triangles.
    [[nodiscard]] bool bakesTransforms() const { return bake_; }
    void setBakesTransforms(bool on);
    // Whether the picture is composited on the CPU with Cairo (see the top): on by default
    // for the software renderer, off elsewhere and when no texture can hold the picture.
    [[nodiscard]] bool compositesOnCpu() const { return cpu_; }
    void setCompositesOnCpu(bool on);
    void clearCaches();

private:
    // Owns what a C library made, freed with that library's own call.
    template <auto release>
    struct Release {
        template <class T>
        void operator()(T* p) const { release(p); }
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, Release<SDL_DestroyTexture>>;
    using SurfacePtr = std::unique_ptr<cairo_surface_t, Release<cairo_surface_destroy>>;
    using ContextPtr = std::unique_ptr<cairo_t, Release<cairo_destroy>>;
    using PatternPtr = std::unique_ptr<cairo_pattern_t, Release<cairo_pattern_destroy>>;

    struct Entry {
        TexturePtr texture;            // composited by SDL: null when the object draws nothing
        SurfacePtr surface;            // composited on the CPU: the same, premultiplied
        PatternPtr pattern;            // and the source pattern that draws it, made once
        runtime::Rect area;            // bucket rasters: the own space the texture covers;
                                       // baked ones: device pixels around the device origin
        std::shared_ptr<const void> keepAlive;  // the source, so its address is not reused
        std::uint64_t version = 0;     // bitmaps: the BitmapData version uploaded
        std::uint64_t lastUsed = 0;
        // The last look at the stage that drew it (prepared scenes and snapshots use
        // entries too, without showing them): what is on show is never evicted.
        mutable std::uint64_t shownOnVisit = 0;
        // Which raster this is: an entry made where an evicted one was has another.
        std::uint64_t serial = ++lastSerial;
        static inline std::uint64_t lastSerial = 0;
        std::size_t bytes = 0;
        int width = 0, height = 0;     // the texture's pixels
        // Texture pixels that are all opaque, everything around them clear (w = 0: none):
        // copied without blending when drawn at full alpha.
        SDL_Rect solid{0, 0, 0, 0};
        // Large rasters that are not: each kTile square as clear, opaque or mixed, row by row.
        std::vector<std::uint8_t> tiles;
        int tileColumns = 0;
        [[nodiscard]] bool draws() const { return texture || surface; }
    };
    static constexpr int kTile = 32;
    static constexpr int kTiledArea = 128 * 128;
    static constexpr std::uint8_t kClearTile = 0, kOpaqueTile = 1, kMixedTile = 2;
    struct Run {
        SDL_Rect rect;  // texture pixels
        std::uint8_t kind;
        int lastRow;    // the last tile row it takes in
    };
    // A source's raster: for a scale bucket (`bucket`, linear all zero), or with the whole
    // device-space linear part baked in (`linear` in 1/256 steps).
    struct GraphicKey {
        const void* source;
        int bucket;
        std::int32_t linear[4];
        friend bool operator==(const GraphicKey&, const GraphicKey&) = default;
    };
    struct GraphicKeyHash {
        std::size_t operator()(const GraphicKey& k) const {
            std::size_t h = std::hash<const void*>()(k.source);
            for (const std::int32_t v : {k.bucket, k.linear[0], k.linear[1], k.linear[2], k.linear[3]})
                h = (h ^ static_cast<std::size_t>(static_cast<std::uint32_t>(v))) * 0x100000001b3ULL;
            return h;
        }
    };
    using Polygon = std::vector<runtime::Point>;

    // One textured draw of a frame, in device pixels of the kept picture.
    struct Item {
        const runtime::DisplayObject* object;
        const Entry* entry;
        SDL_Rect bounds;  // every pixel it may touch; for a copy, where `src` goes
        SDL_Rect src;     // copy: texture pixels copied upright, texel for texel
        std::uint32_t firstVertex = 0, vertexCount = 0;  // otherwise: a convex polygon
        runtime::Matrix map;  // polygons: texture pixels to picture pixels
        std::uint8_t alpha;
        bool copy;
        std::uint64_t version;  // bitmaps: the pixels' version
        bool outline = false;   // polygons: the raster's own outline, cut by no clip
    };
    // What an object looked like when last drawn, to see what changed: how it was drawn,
    // whole, so that a change that shows nothing (a move of a fraction of a pixel, a
    // parent's move that leaves it where it was) draws nothing.
    struct Shown {
        SDL_Rect bounds{};
        SDL_Rect src{};
        std::uint64_t entry = 0;  // the raster's serial
        std::uint64_t version = 0;
        std::uint8_t alpha = 0;
        bool copy = true;
        bool outline = false;                     // polygons only
        runtime::Matrix map;                      // the same
        std::vector<detail::ClipVertex> polygon;  // the same
        std::uint64_t visit = 0;
        // Baked shapes: the transform asked for (as quantised for a raster's key), and
        // whether the raster shown for it was a rough one, made for another.
        std::array<std::int32_t, 4> asked{};
        bool rough = false;
        int still = 0;  // frames since it was last asked for another transform, while rough
    };

    // `placed`: the latest revision at which the object or a parent took a new place in
    // the order of drawing (DisplayObject::placedAt).
    void collect(const runtime::DisplayObject& o, const runtime::Matrix& m, double parentAlpha, const Polygon* clip,
                 std::uint64_t placed);
    void addItem(Item item, std::uint64_t placed);
    // Whether device box `box` meets the picture inside `clip` (device pixels; null: none).
    [[nodiscard]] bool meets(const runtime::Rect& box, const Polygon* clip) const;
    void addCopy(const runtime::DisplayObject& o, const Entry& e, const runtime::Matrix& m, std::uint8_t alpha,
                 const Polygon* clip, std::uint64_t placed);
    void addQuad(const runtime::DisplayObject& o, const Entry& e, const runtime::Matrix& m, std::uint8_t alpha,
                 const Polygon* clip, std::uint64_t placed);
    void addPolygon(const runtime::DisplayObject& o, const Entry& e, const std::vector<detail::ClipVertex>& polygon,
                    const runtime::Matrix& map, std::uint8_t alpha, std::uint64_t placed, bool outline = false);
    void addDirty(SDL_Rect r);
    std::vector<SDL_Rect> dirtyRectangles();
    // The same, grown until each transformed draw they touch lies inside one of them.
    std::vector<SDL_Rect> rectanglesHoldingTransformedDraws();
    void composite(const std::vector<SDL_Rect>& rects);
    // Counts a rectangle about to be composited into the frame's stats.
    void countRect(const SDL_Rect& rect);
    // The first of the frame's items that shows in `rect`: past an opaque copy that covers
    // it whole nothing beneath shows (`covered`).
    std::size_t firstShowing(const SDL_Rect& rect, bool& covered) const;
    // `clip`: the rectangle being composited (null when drawing straight to the output).
    void submit(const Item& item, const SDL_Rect* clip);
    // Into runs_: the tiles of a tiled raster `e` over its pixels `src`, clear ones left
    // out, runs of a kind along a tile row, and runs continuing the same columns of the
    // row above taken into those. Opaque tiles count as mixed unless at full alpha.
    void tileRuns(const Entry& e, const SDL_Rect& src, bool fullAlpha);
    void compositeOnCpu(const std::vector<SDL_Rect>& rects);
    // `item` where it meets `rect`, over what the surface of `cr` holds there.
    void drawOnCpu(const Item& item, const SDL_Rect& rect, cairo_t* cr);
    bool ensureTarget(int width, int height);
    [[nodiscard]] bool bitmapsChanged() const;

    // A graphic's ink bounds in its own space (null when it draws nothing), kept while in use.
    const runtime::Rect* inkOf(const runtime::GraphicPtr& graphic);
    const Entry* graphicEntry(const runtime::GraphicPtr& graphic, const runtime::Matrix& m);
    // Null, making nothing, for a new transform of a graphic shown before once the frame's
    // bakes are spent: that one is drawn transformed from its scale bucket instead.
    // `error`: how far the raster returned puts the ink from where `m` does, in device
    // pixels. `settle`: bake `m` itself rather than reuse one near it.
    const Entry* bakedGraphicEntry(const runtime::GraphicPtr& graphic, const runtime::Matrix& m, bool settle,
                                   double& error);
    const Entry* textEntry(const runtime::DisplayObject& field, const runtime::Matrix& m);
    const Entry* bitmapEntry(const std::shared_ptr<runtime::BitmapData>& data);
    const Entry* bakedBitmapEntry(const std::shared_ptr<runtime::BitmapData>& data, const runtime::Matrix& m);
    Entry rasterise(double scale, const runtime::Rect& ink, const std::function<void(cairo_t*)>& draw);
    static void classifyTiles(Entry& e, const std::uint32_t* pixels, int width, int height, int strideWords);
    TexturePtr upload(const std::uint32_t* pixels, int width, int height, int strideWords);
    void updateTexture(SDL_Texture* texture, const std::uint32_t* pixels, int width, int height, int strideWords);
    [[nodiscard]] std::uint64_t age(const Entry& e) const;
    void evict();

    SDL_Renderer* renderer_;
    bool premultiplied_ = false;
    bool bake_ = false;
    bool cpu_ = false;
    int laterBakes_ = 0;  // this frame's bakes of graphics shown before
    long rasterSpent_ = 0;  // this frame's raster work (see affords())
    bool short_ = false;    // this frame went without a raster it needed
    long shortCost_ = 0;    // the raster work it went without
    double newArea_ = 0;    // device pixels of objects it shows for the first time
    bool pictured_ = false;  // a picture was made: one that could wait in its place
    bool unlimited_ = false;  // the frame makes every raster it needs
    bool preparing_ = false;
    bool snapshotting_ = false;
    bool renderedSincePrepare_ = false;
    // The last look at the stage showed a shape roughly: the next frame looks again, even
    // with nothing changed, to bake the still ones as they stand.
    bool unsettled_ = false;
    // Whether the frame's raster budget takes a raster of about `pixels` device pixels of
    // `commands` path commands (then spent on it); an entry refused one is null.
    bool affords(double pixels, std::size_t commands);
    SDL_BlendMode blendMode_ = SDL_BLENDMODE_BLEND;
    int maxTextureSize_ = 4096;
    double deviceScale_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    Stats stats_;
    std::unordered_map<GraphicKey, Entry, GraphicKeyHash> graphics_;
    std::unordered_map<std::string, Entry> texts_;
    std::unordered_map<const runtime::BitmapData*, Entry> bitmaps_;
    struct Ink {
        runtime::GraphicPtr graphic;  // so its address is not reused
        runtime::Rect ink;
        std::uint64_t lastUsed = 0;
        std::uint64_t firstBaked = 0;  // the frame it was first baked on (0: never)
        std::vector<std::array<std::int32_t, 4>> baked;  // linear parts baked, oldest first
    };
    std::unordered_map<const runtime::Graphic*, Ink> inks_;
    // A graphic's record, made (with its ink bounds) when first asked for.
    Ink& inkRecord(const runtime::GraphicPtr& graphic);
    std::vector<std::uint32_t> scratch_;  // straight-alpha conversion buffer
    std::vector<SDL_Vertex> vertices_;
    std::vector<Run> runs_;
    std::vector<int> indices_;

    // The kept picture, in device pixels; null when the renderer cannot make one, and then
    // every frame is drawn whole into the caller's target.
    TexturePtr target_;
    // Composited on the CPU: the picture itself, its Cairo context, and its pixels.
    SurfacePtr picture_;
    ContextPtr pictureCairo_;
    int targetWidth_ = 0, targetHeight_ = 0;
    int width_, height_;        // what is pictured, in the root's units
    int placeX_ = 0, placeY_ = 0;  // where it goes, in logical units
    bool redrawAll_ = true;
    std::uint64_t drawnRevision_ = 0;  // the player's revision the picture shows
    std::uint64_t visit_ = 0;          // frames that looked at the stage
    std::uint64_t lastVisitFrame_ = 0;
    std::vector<Item> items_;
    std::vector<detail::ClipVertex> polygons_;  // the items' polygons
    std::unordered_map<const runtime::DisplayObject*, Shown> shown_;
    std::vector<SDL_Rect> dirty_;
    std::vector<std::pair<std::shared_ptr<const runtime::BitmapData>, std::uint64_t>> shownBitmaps_;
};

}  // namespace platform
