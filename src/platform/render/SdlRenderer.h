// The on-screen renderer: every graphic, text field and bitmap is drawn once with Cairo at
// device resolution into a texture, and each frame composites those textures with
// SDL_Renderer, one textured quad per object under its full affine transform.
#pragma once

#include <SDL.h>
#include <cairo.h>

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

namespace runtime {
class BitmapData;
}

namespace platform {

namespace detail {
// A corner of a drawn quad: stage position and texture position.
struct ClipVertex {
    double x, y, u, v;
};
}  // namespace detail

class SdlRenderer final {
public:
    // The renderer must outlive this object. Coordinates are the 800 x 480 stage; the
    // caller sets the letterboxing logical size, clears and presents.
    explicit SdlRenderer(SDL_Renderer* renderer);
    ~SdlRenderer();
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    // Draws the stage into the renderer's current target.
    void render(const runtime::DisplayObject& stageRoot);

    struct Stats {
        std::size_t rasterised = 0;  // Cairo rasters made during the last frame
        std::size_t uploads = 0;     // bitmap uploads during the last frame
        std::size_t draws = 0;       // textured objects drawn in the last frame
        std::size_t textures = 0;    // cached textures after the last frame
        std::size_t bytes = 0;       // their pixel memory
    };
    [[nodiscard]] const Stats& stats() const { return stats_; }
    // Device pixels per stage unit in the last frame.
    [[nodiscard]] double deviceScale() const { return deviceScale_; }
    // Whether textures hold premultiplied colour (renderers that take a custom blend mode)
    // or straight colour with SDL's ordinary blending (the software renderer).
    [[nodiscard]] bool premultiplied() const { return premultiplied_; }
    // Whether shapes are rastered with their rotation, mirroring and scale baked in and
    // copied upright. On by default for the software renderer, whose textured triangles
    // cost hundreds of instructions a pixel; otherwise rasters are per scale bucket and
    // drawn as transformed triangles.
    [[nodiscard]] bool bakesTransforms() const { return bake_; }
    void setBakesTransforms(bool on);
    void clearCaches();

private:
    struct TextureDeleter {
        void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
    };
    using TexturePtr = std::unique_ptr<SDL_Texture, TextureDeleter>;

    struct Entry {
        TexturePtr texture;            // null when the object draws nothing
        runtime::Rect area;            // the object's own space the texture covers
        std::shared_ptr<const void> keepAlive;  // the source, so its address is not reused
        std::uint64_t version = 0;     // bitmaps: the BitmapData version uploaded
        std::uint64_t lastUsed = 0;
        std::size_t bytes = 0;
    };
    // A graphic's raster: for a scale bucket (`bucket`, linear all zero), or with the
    // whole device-space linear part baked in (`linear` in 1/256 steps).
    struct GraphicKey {
        const runtime::Graphic* graphic;
        int bucket;
        std::int32_t linear[4];
        friend bool operator==(const GraphicKey&, const GraphicKey&) = default;
    };
    struct GraphicKeyHash {
        std::size_t operator()(const GraphicKey& k) const {
            std::size_t h = std::hash<const void*>()(k.graphic);
            for (const std::int32_t v : {k.bucket, k.linear[0], k.linear[1], k.linear[2], k.linear[3]})
                h = (h ^ static_cast<std::size_t>(static_cast<std::uint32_t>(v))) * 0x100000001b3ULL;
            return h;
        }
    };
    using Polygon = std::vector<runtime::Point>;

    void visit(const runtime::DisplayObject& o, const runtime::Matrix& m, double parentAlpha, const Polygon* clip);
    const Entry* graphicEntry(const runtime::GraphicPtr& graphic, const runtime::Matrix& m);
    const Entry* bakedGraphicEntry(const runtime::GraphicPtr& graphic, const runtime::Matrix& m);
    const Entry* textEntry(const runtime::DisplayObject& field, const runtime::Matrix& m);
    const Entry* bitmapEntry(const std::shared_ptr<runtime::BitmapData>& data);
    Entry rasterise(double scale, const runtime::Rect& ink, const std::function<void(cairo_t*)>& draw);
    TexturePtr upload(const std::uint32_t* pixels, int width, int height, int strideWords);
    void updateTexture(SDL_Texture* texture, const std::uint32_t* pixels, int width, int height, int strideWords);
    void drawQuad(const Entry& e, const runtime::Matrix& m, double alpha, const Polygon* clip);
    void drawBaked(const Entry& e, const runtime::Matrix& m, double alpha, const Polygon* clip);
    void submit(SDL_Texture* texture, const std::vector<detail::ClipVertex>& polygon, SDL_Color color);
    void evict();

    SDL_Renderer* renderer_;
    bool premultiplied_ = false;
    bool bake_ = false;
    SDL_BlendMode blendMode_ = SDL_BLENDMODE_BLEND;
    int maxTextureSize_ = 4096;
    double deviceScale_ = 0;
    std::uint64_t frame_ = 0;
    std::size_t bytes_ = 0;
    Stats stats_;
    std::unordered_map<GraphicKey, Entry, GraphicKeyHash> graphics_;
    std::unordered_map<std::string, Entry> texts_;
    std::unordered_map<const runtime::BitmapData*, Entry> bitmaps_;
    std::vector<std::uint32_t> scratch_;  // straight-alpha conversion buffer
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
};

}  // namespace platform
