// See SdlRenderer.h.
#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/render/CairoPainter.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace platform {
namespace {

using runtime::DisplayObject;
using runtime::Matrix;
using runtime::Point;
using runtime::Rect;

// Entries unused for this many frames (3 s) go; so does the oldest beyond the budget.
constexpr std::uint64_t kIdleFrames = 75;
constexpr std::size_t kBudgetBytes = 96u << 20;
// Raster scales step in quarter octaves between 1/8 and 8 of the device scale.
constexpr int kMinBucket = -12;
constexpr int kMaxBucket = 12;

// The quarter octave at or above the largest axis scale of `m`, so that an object scaled
// up stays crisp and one rendered at its own size is drawn pixel for pixel.
int scaleBucket(const Matrix& m) {
    const double s = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    if (!(s > 0)) return 0;
    const int k = static_cast<int>(std::ceil(std::log2(s) * 4 - 1e-6));
    return std::clamp(k, kMinBucket, kMaxBucket);
}

double bucketScale(int bucket) { return std::exp2(bucket / 4.0); }

using detail::ClipVertex;

ClipVertex lerp(const ClipVertex& p, const ClipVertex& q, double t) {
    return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t, p.u + (q.u - p.u) * t, p.v + (q.v - p.v) * t};
}
Point lerp(const Point& p, const Point& q, double t) { return {p.x + (q.x - p.x) * t, p.y + (q.y - p.y) * t}; }

double signedArea(const std::vector<Point>& poly) {
    double area = 0;
    for (std::size_t i = 0; i < poly.size(); ++i) {
        const Point& p = poly[i];
        const Point& q = poly[(i + 1) % poly.size()];
        area += p.x * q.y - q.x * p.y;
    }
    return area / 2;
}

// Sutherland-Hodgman: `in` cut to the convex polygon `clip` (either winding).
template <class V>
std::vector<V> clipToPolygon(std::vector<V> in, const std::vector<Point>& clip) {
    const double orientation = signedArea(clip) < 0 ? -1.0 : 1.0;
    std::vector<V> out;
    for (std::size_t i = 0; i < clip.size() && !in.empty(); ++i) {
        const Point a = clip[i];
        const Point b = clip[(i + 1) % clip.size()];
        const auto side = [&](const V& p) { return orientation * ((b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x)); };
        out.clear();
        for (std::size_t j = 0; j < in.size(); ++j) {
            const V& p = in[j];
            const V& q = in[(j + 1) % in.size()];
            const double sp = side(p), sq = side(q);
            if (sp >= 0) out.push_back(p);
            if ((sp >= 0) != (sq >= 0)) out.push_back(lerp(p, q, sp / (sp - sq)));
        }
        in.swap(out);
    }
    return in;
}

bool isUpright(const std::vector<Point>& quad) {
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const Point& p = quad[i];
        const Point& q = quad[(i + 1) % quad.size()];
        if (std::abs(p.x - q.x) > 1e-9 && std::abs(p.y - q.y) > 1e-9) return false;
    }
    return true;
}

std::vector<Point> transformedRect(const Rect& r, const Matrix& m) {
    return {m.apply(Point{r.x, r.y}), m.apply(Point{r.right(), r.y}), m.apply(Point{r.right(), r.bottom()}),
            m.apply(Point{r.x, r.bottom()})};
}

std::uint8_t toByte(double v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0, 1.0) * 255)); }

void unpremultiply(const std::uint32_t* src, int width, int height, int strideWords, std::vector<std::uint32_t>& dst) {
    dst.resize(static_cast<std::size_t>(width) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = src + static_cast<std::ptrdiff_t>(y) * strideWords;
        std::uint32_t* out = dst.data() + static_cast<std::ptrdiff_t>(y) * width;
        for (int x = 0; x < width; ++x) {
            const std::uint32_t p = row[x];
            const std::uint32_t a = p >> 24;
            if (a == 0 || a == 255) {
                out[x] = a == 0 ? 0 : p;
                continue;
            }
            const auto un = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
            out[x] = (a << 24) | (un((p >> 16) & 255) << 16) | (un((p >> 8) & 255) << 8) | un(p & 255);
        }
    }
}

void appendKey(std::string& key, const void* data, std::size_t size) {
    key.append(static_cast<const char*>(data), size);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) {
        const int limit = std::min(info.max_texture_width, info.max_texture_height);
        if (limit > 0) maxTextureSize_ = limit;
    }
    // Cairo rasters are premultiplied; use them as they are where the renderer can blend
    // them so (filtered edges stay clean), else convert to straight colour for SDL's blend.
    const SDL_BlendMode premul =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (TexturePtr probe{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 1, 1)}) {
        if (SDL_SetTextureBlendMode(probe.get(), premul) == 0) {
            premultiplied_ = true;
            blendMode_ = premul;
        }
    }
    bake_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::setBakesTransforms(bool on) {
    if (on == bake_) return;
    bake_ = on;
    clearCaches();
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::clearCaches() {
    graphics_.clear();
    texts_.clear();
    bitmaps_.clear();
    bytes_ = 0;
}

void SdlRenderer::render(const runtime::DisplayObject& stageRoot) {
    ++frame_;
    stats_.rasterised = stats_.uploads = stats_.draws = 0;

    // With a logical size set, SDL's render scale is the letterbox scale: device pixels
    // per stage unit. Rasters made for another scale are stale.
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    const double scale = std::max(1e-3, static_cast<double>(std::min(sx, sy)));
    if (scale != deviceScale_) {
        graphics_.clear();
        texts_.clear();
        bytes_ = 0;
        for (const auto& [key, e] : bitmaps_) bytes_ += e.bytes;
        deviceScale_ = scale;
    }

    visit(stageRoot, stageRoot.concatenatedMatrix(), 1.0, nullptr);
    evict();
    stats_.textures = graphics_.size() + texts_.size() + bitmaps_.size();
    stats_.bytes = bytes_;
}

void SdlRenderer::visit(const DisplayObject& o, const Matrix& m, double parentAlpha, const Polygon* clip) {
    if (!o.visible()) return;
    const double alpha = parentAlpha * o.alpha();
    if (alpha <= 0) return;
    if (std::abs(m.determinant()) < 1e-12) return;

    Polygon ownClip;
    if (const auto& r = o.clipRect()) {
        if (r->empty()) return;
        ownClip = transformedRect(*r, m);
        if (clip) ownClip = clipToPolygon(std::move(ownClip), *clip);
        if (ownClip.size() < 3 || std::abs(signedArea(ownClip)) < 1e-9) return;
        clip = &ownClip;
    }

    const Entry* entry = nullptr;
    switch (o.kind()) {
    case DisplayObject::Kind::Container:
        for (const auto& child : static_cast<const runtime::DisplayObjectContainer&>(o).children()) {
            if (child) visit(*child, m * child->localMatrix(), alpha, clip);
        }
        return;
    case DisplayObject::Kind::Shape: {
        const auto& graphic = static_cast<const runtime::Shape&>(o).graphic();
        if (!graphic) break;
        if (bake_) {
            if (const Entry* e = bakedGraphicEntry(graphic, m); e && e->texture) drawBaked(*e, m, alpha, clip);
            return;
        }
        entry = graphicEntry(graphic, m);
        break;
    }
    case DisplayObject::Kind::Text: entry = textEntry(o, m); break;
    case DisplayObject::Kind::Bitmap: {
        const auto& data = static_cast<const runtime::Bitmap&>(o).bitmapData();
        if (data) entry = bitmapEntry(data);
        break;
    }
    }
    if (entry && entry->texture) drawQuad(*entry, m, alpha, clip);
}

const SdlRenderer::Entry* SdlRenderer::graphicEntry(const runtime::GraphicPtr& graphic, const Matrix& m) {
    const int bucket = scaleBucket(m);
    auto [it, added] = graphics_.try_emplace(GraphicKey{graphic.get(), bucket, {0, 0, 0, 0}});
    if (added) {
        const runtime::Graphic& g = *graphic;
        it->second = rasterise(deviceScale_ * bucketScale(bucket), CairoPainter::inkBounds(g),
                               [&g](cairo_t* cr) { CairoPainter::drawGraphic(cr, g); });
        it->second.keepAlive = graphic;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

const SdlRenderer::Entry* SdlRenderer::bakedGraphicEntry(const runtime::GraphicPtr& graphic, const Matrix& m) {
    // The device-space linear part in steps of 1/256: under half a pixel off across a
    // 128-pixel object, and instances drawn alike share one raster.
    const auto q = [this](double v) { return static_cast<std::int32_t>(std::lround(v * deviceScale_ * 256)); };
    GraphicKey key{graphic.get(), 0, {q(m.a), q(m.b), q(m.c), q(m.d)}};
    auto [it, added] = graphics_.try_emplace(key);
    if (added) {
        const Matrix linear{key.linear[0] / 256.0, key.linear[1] / 256.0, key.linear[2] / 256.0, key.linear[3] / 256.0, 0, 0};
        const runtime::Graphic& g = *graphic;
        const Rect ink = linear.apply(CairoPainter::inkBounds(g));
        if (std::abs(linear.determinant()) > 1e-9) {
            // Rastered in device pixels around the object's origin.
            it->second = rasterise(1.0, ink, [&g, &linear](cairo_t* cr) {
                const cairo_matrix_t cm = CairoPainter::toCairo(linear);
                cairo_transform(cr, &cm);
                CairoPainter::drawGraphic(cr, g);
            });
        }
        it->second.keepAlive = graphic;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

const SdlRenderer::Entry* SdlRenderer::textEntry(const DisplayObject& o, const Matrix& m) {
    const auto& field = static_cast<const runtime::TextField&>(o);
    const auto& f = field.format();
    const int bucket = scaleBucket(m);
    const double box[3] = {field.boxWidth(), field.boxHeight(), f.size};
    const int flags[3] = {bucket, f.bold ? 1 : 0, static_cast<int>(f.align)};
    std::string key = field.text();
    key += '\0';
    key += f.font;
    key += '\0';
    appendKey(key, box, sizeof box);
    appendKey(key, flags, sizeof flags);
    appendKey(key, &f.color, sizeof f.color);
    auto [it, added] = texts_.try_emplace(std::move(key));
    if (added) {
        const std::string text = field.text();
        const runtime::TextFormat format = f;
        const double w = field.boxWidth(), h = field.boxHeight();
        if (!text.empty() && w > 0 && h > 0) {
            it->second = rasterise(deviceScale_ * bucketScale(bucket), Rect{0, 0, w, h},
                                   [&](cairo_t* cr) { CairoPainter::drawText(cr, text, format, w, h); });
        }
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

const SdlRenderer::Entry* SdlRenderer::bitmapEntry(const std::shared_ptr<runtime::BitmapData>& data) {
    if (data->width() <= 0 || data->height() <= 0) return nullptr;
    auto [it, added] = bitmaps_.try_emplace(data.get());
    Entry& e = it->second;
    if (added) {
        e.texture = upload(data->pixels(), data->width(), data->height(), data->width());
        e.area = Rect{0, 0, static_cast<double>(data->width()), static_cast<double>(data->height())};
        e.keepAlive = data;
        e.version = data->version();
        e.bytes = static_cast<std::size_t>(data->width()) * static_cast<std::size_t>(data->height()) * 4;
        bytes_ += e.bytes;
        ++stats_.uploads;
    } else if (e.version != data->version()) {
        if (e.texture) updateTexture(e.texture.get(), data->pixels(), data->width(), data->height(), data->width());
        e.version = data->version();
        ++stats_.uploads;
    }
    e.lastUsed = frame_;
    return &e;
}

SdlRenderer::Entry SdlRenderer::rasterise(double scale, const Rect& ink, const std::function<void(cairo_t*)>& draw) {
    Entry e;
    if (ink.empty() || ink.width <= 0 || ink.height <= 0) return e;
    // Whole raster pixels around the ink plus a clear border for filtering; the grid is
    // the object's own origin, so an object at a whole-pixel position matches the direct
    // drawing exactly.
    double x0 = 0, y0 = 0;
    int w = 0, h = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        x0 = std::floor(ink.x * scale) - 1;
        y0 = std::floor(ink.y * scale) - 1;
        w = static_cast<int>(std::ceil(ink.right() * scale) + 1 - x0);
        h = static_cast<int>(std::ceil(ink.bottom() * scale) + 1 - y0);
        if (w <= maxTextureSize_ && h <= maxTextureSize_) break;
        scale *= 0.95 * maxTextureSize_ / std::max(w, h);
    }
    if (w <= 0 || h <= 0 || w > maxTextureSize_ || h > maxTextureSize_) return e;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_translate(cr, -x0, -y0);
    cairo_scale(cr, scale, scale);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    e.texture = upload(pixels, w, h, cairo_image_surface_get_stride(surface) / 4);
    cairo_surface_destroy(surface);

    e.area = Rect{x0 / scale, y0 / scale, w / scale, h / scale};
    e.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
    bytes_ += e.bytes;
    ++stats_.rasterised;
    return e;
}

SdlRenderer::TexturePtr SdlRenderer::upload(const std::uint32_t* pixels, int width, int height, int strideWords) {
    TexturePtr t{SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height)};
    if (!t) {
        SDL_Log("renderer: no %dx%d texture: %s", width, height, SDL_GetError());
        return t;
    }
    SDL_SetTextureBlendMode(t.get(), blendMode_);
    SDL_SetTextureScaleMode(t.get(), SDL_ScaleModeLinear);
    updateTexture(t.get(), pixels, width, height, strideWords);
    return t;
}

void SdlRenderer::updateTexture(SDL_Texture* texture, const std::uint32_t* pixels, int width, int height,
                                int strideWords) {
    if (premultiplied_) {
        SDL_UpdateTexture(texture, nullptr, pixels, strideWords * 4);
    } else {
        unpremultiply(pixels, width, height, strideWords, scratch_);
        SDL_UpdateTexture(texture, nullptr, scratch_.data(), width * 4);
    }
}

void SdlRenderer::drawQuad(const Entry& e, const Matrix& m, double alpha, const Polygon* clip) {
    const std::uint8_t a = toByte(alpha);
    if (a == 0) return;
    const SDL_Color color = premultiplied_ ? SDL_Color{a, a, a, a} : SDL_Color{255, 255, 255, a};
    const Rect& r = e.area;
    std::vector<ClipVertex> quad = {{r.x, r.y, 0, 0}, {r.right(), r.y, 1, 0}, {r.right(), r.bottom(), 1, 1},
                                    {r.x, r.bottom(), 0, 1}};
    for (auto& v : quad) {
        const Point p = m.apply(Point{v.x, v.y});
        v.x = p.x;
        v.y = p.y;
    }
    // Mirroring turns the quad over; SDL's software triangles sample a reversed winding
    // wrongly (texels repeat and skip), so keep every quad the same way round.
    if (m.determinant() < 0) std::reverse(quad.begin(), quad.end());
    if (clip) {
        quad = clipToPolygon(std::move(quad), *clip);
        if (quad.size() < 3) return;
    }
    submit(e.texture.get(), quad, color);
}

void SdlRenderer::drawBaked(const Entry& e, const Matrix& m, double alpha, const Polygon* clip) {
    const std::uint8_t a = toByte(alpha);
    if (a == 0) return;
    // An upright copy at whole device pixels, so SDL blits it texel for texel.
    const double ds = deviceScale_;
    const double left = std::round(m.tx * ds + e.area.x), top = std::round(m.ty * ds + e.area.y);
    const double w = e.area.width, h = e.area.height;
    double x0 = left, y0 = top, x1 = left + w, y1 = top + h;
    std::vector<ClipVertex> quad;
    if (clip && clip->size() == 4 && isUpright(*clip)) {
        // The usual clip, an upright box: cut at whole pixels too.
        Rect box;
        for (const Point& p : *clip) box.include(p);
        x0 = std::max(x0, std::round(box.x * ds));
        y0 = std::max(y0, std::round(box.y * ds));
        x1 = std::min(x1, std::round(box.right() * ds));
        y1 = std::min(y1, std::round(box.bottom() * ds));
        if (x1 <= x0 || y1 <= y0) return;
        clip = nullptr;
    }
    // A quarter pixel towards the pixel's inside keeps SDL's truncation and rounding on
    // the same pixel.
    const auto logical = [ds](double v) { return (v + (v >= 0 ? 0.25 : -0.25)) / ds; };
    const double u0 = (x0 - left) / w, u1 = (x1 - left) / w, v0 = (y0 - top) / h, v1 = (y1 - top) / h;
    quad = {{logical(x0), logical(y0), u0, v0}, {logical(x1), logical(y0), u1, v0}, {logical(x1), logical(y1), u1, v1},
            {logical(x0), logical(y1), u0, v1}};
    if (clip) {
        quad = clipToPolygon(std::move(quad), *clip);
        if (quad.size() < 3) return;
    }
    submit(e.texture.get(), quad, SDL_Color{255, 255, 255, a});
}

void SdlRenderer::submit(SDL_Texture* texture, const std::vector<ClipVertex>& polygon, SDL_Color color) {
    vertices_.clear();
    indices_.clear();
    for (const auto& v : polygon) {
        vertices_.push_back(SDL_Vertex{SDL_FPoint{static_cast<float>(v.x), static_cast<float>(v.y)}, color,
                                       SDL_FPoint{static_cast<float>(v.u), static_cast<float>(v.v)}});
    }
    for (int i = 1; i + 1 < static_cast<int>(polygon.size()); ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), static_cast<int>(vertices_.size()), indices_.data(),
                       static_cast<int>(indices_.size()));
    ++stats_.draws;
}

void SdlRenderer::evict() {
    if (frame_ % 25 != 0 && bytes_ <= kBudgetBytes) return;
    const auto sweep = [this](auto& map, std::uint64_t olderThan) {
        for (auto it = map.begin(); it != map.end();) {
            if (it->second.lastUsed < olderThan) {
                bytes_ -= it->second.bytes;
                it = map.erase(it);
            } else {
                ++it;
            }
        }
    };
    if (frame_ > kIdleFrames) {
        sweep(graphics_, frame_ - kIdleFrames);
        sweep(texts_, frame_ - kIdleFrames);
        sweep(bitmaps_, frame_ - kIdleFrames);
    }
    // Still over budget: drop the least recently used, never what this frame drew.
    while (bytes_ > kBudgetBytes) {
        std::uint64_t oldest = frame_;
        const auto scan = [&oldest](const auto& map) {
            for (const auto& [key, e] : map) oldest = std::min(oldest, e.lastUsed);
        };
        scan(graphics_);
        scan(texts_);
        scan(bitmaps_);
        if (oldest >= frame_) break;
        sweep(graphics_, oldest + 1);
        sweep(texts_, oldest + 1);
        sweep(bitmaps_, oldest + 1);
    }
}

}  // namespace platform
