// See SdlRenderer.h.
#include "platform/render/SdlRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/render/CairoPainter.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/Player.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"
#include "runtime/TextField.h"

namespace platform {
namespace {

using runtime::DisplayObject;
using runtime::Matrix;
using runtime::Point;
using runtime::Rect;

// Entries unused for this many frames (6 s) go; so does the oldest beyond the budget. A
// character's loops come round within that, and find their rasters made.
constexpr std::uint64_t kIdleFrames = 150;
constexpr std::size_t kBudgetBytes = 96u << 20;
// New transforms of graphics shown before that a frame bakes; the rest wait, transformed.
constexpr int kLaterBakesPerFrame = 12;
// Device pixels of a shape too large to draw transformed meanwhile.
constexpr double kLargeArea = 64 * 64;
// A baked raster stands in for a transform that would move no point of the ink further
// than this (device pixels): a tween turning or scaling a little a frame reuses rasters.
// Only while it moves (see kSettledError). A character's part turns about its own
// origin, where the part before it ends, so the error is at its far end, where the next
// part's round cap lies over the joint.
constexpr double kReuseError = 1.5;
// Past a frame's bakes, a baked raster this near, turned the same way, stands in until the
// transform's turn comes (a pose a frame or two behind); one further off or mirrored
// would show wrong, and the graphic is drawn transformed instead.
constexpr double kStandInError = 12.0;
// A pose that shows no further off than this from its true transform is as good as baked.
// One further off (reused, standing in, or drawn transformed from its bucket) is baked as
// it stands once it has asked for the same transform on kStillFrames frames after the
// first (a tween's turn, which holds for a frame or two, is not worth a raster): the
// picture of a still scene is exact, and so is a snapshot.
constexpr double kSettledError = 0.25;
constexpr int kStillFrames = 3;
// How far a curve flattened for a raster may stray from the true one, in device pixels:
// under antialiasing a quarter pixel does not show, and it makes rasters of curved
// outlines a good deal cheaper than Cairo's tenth.
constexpr double kCurveTolerance = 0.25;
// Baked transforms a graphic remembers to look among.
constexpr std::size_t kRememberedBakes = 64;
// The largest raster side composited on the CPU (a scrolling band of scenery several
// stages wide, at a large device scale).
constexpr int kCpuRasterSize = 8192;
// Raster work a frame does at most, in device pixels rastered, kCommandCost a path command
// and kRasterOverhead a raster (weights fitted to the shipped art's rasters): about 17 M
// instructions, so that a new scene's first frame is spread over several (the picture
// before it shown meanwhile) instead of taking a tenth of a second at once.
constexpr long kRasterBudget = 1'000'000;
constexpr long kCommandCost = 1'500;
constexpr long kRasterOverhead = 3'400;
// The picture waits only for a new scene: more work left over than this, for objects new
// to the picture that cover this share of it. Else (a new pose here and there, a group
// animating frame by frame) the work is done at once: a picture that stopped for each
// would stutter.
constexpr long kHoldCost = kRasterBudget / 8;
constexpr double kHoldShare = 0.5;
// Raster scales step in quarter octaves between 1/8 and 8 of the device scale.
constexpr int kMinBucket = -12;
constexpr int kMaxBucket = 12;
// Baked bitmaps share the graphics' map; their keys carry this in place of a bucket.
constexpr int kBitmapTag = std::numeric_limits<int>::min();

// Redrawn rectangles: each costs a pass over the frame's draws, so a dozen at most, two
// that nearly meet become one, and past a share of the picture the whole is redrawn.
constexpr std::size_t kMaxRects = 12;
constexpr long kRectOverhead = 64 * 64;
constexpr double kWholeShare = 0.7;

// The quarter octave at or above the largest axis scale of `m`, so that an object scaled
// up stays crisp and one rendered at its own size is drawn pixel for pixel.
int scaleBucket(const Matrix& m) {
    const double s = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
    if (!(s > 0)) return 0;
    const int k = static_cast<int>(std::ceil(std::log2(s) * 4 - 1e-6));
    return std::clamp(k, kMinBucket, kMaxBucket);
}

double bucketScale(int bucket) { return std::exp2(bucket / 4.0); }

// The linear part of a device matrix in steps of 1/256: under half a pixel off across a
// 128-pixel object, and instances drawn alike share one raster.
std::int32_t quantised(double v) { return static_cast<std::int32_t>(std::lround(v * 256)); }
Matrix fromQuantised(const std::int32_t (&q)[4]) { return Matrix{q[0] / 256.0, q[1] / 256.0, q[2] / 256.0, q[3] / 256.0, 0, 0}; }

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

// Clips `quad` to `clip`; whether that cut anything away (a polygon wholly inside comes
// out as it went in).
bool cutTo(std::vector<ClipVertex>& quad, const std::vector<Point>& clip) {
    std::vector<ClipVertex> kept = clipToPolygon(quad, clip);
    const bool cut = kept != quad;
    quad.swap(kept);
    return cut;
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

long area(const SDL_Rect& r) { return static_cast<long>(r.w) * r.h; }
bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}
bool inside(const SDL_Rect& inner, const SDL_Rect& outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}
bool sameRect(const SDL_Rect& a, const SDL_Rect& b) { return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h; }
SDL_Rect unite(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    return {x0, y0, std::max(a.x + a.w, b.x + b.w) - x0, std::max(a.y + a.h, b.y + b.h) - y0};
}
// The parts of `a` outside `b`: up to four rectangles.
void subtract(const SDL_Rect& a, const SDL_Rect& b, std::vector<SDL_Rect>& out) {
    if (!overlaps(a, b)) {
        out.push_back(a);
        return;
    }
    const int ab = a.y + a.h, bb = b.y + b.h, ar = a.x + a.w, br = b.x + b.w;
    if (b.y > a.y) out.push_back({a.x, a.y, a.w, b.y - a.y});
    if (bb < ab) out.push_back({a.x, bb, a.w, ab - bb});
    const int y0 = std::max(a.y, b.y), y1 = std::min(ab, bb);
    if (b.x > a.x) out.push_back({a.x, y0, b.x - a.x, y1 - y0});
    if (br < ar) out.push_back({br, y0, ar - br, y1 - y0});
}
SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    return {x0, y0, std::min(a.x + a.w, b.x + b.w) - x0, std::min(a.y + a.h, b.y + b.h) - y0};
}
// Every pixel a polygon can touch, with a pixel to spare for the rasteriser's rounding.
SDL_Rect pixelsOf(const std::vector<ClipVertex>& polygon) {
    double x0 = polygon[0].x, y0 = polygon[0].y, x1 = x0, y1 = y0;
    for (const auto& v : polygon) {
        x0 = std::min(x0, v.x);
        y0 = std::min(y0, v.y);
        x1 = std::max(x1, v.x);
        y1 = std::max(y1, v.y);
    }
    const auto lo = [](double v) { return static_cast<int>(std::clamp(std::floor(v) - 1, -1e6, 1e6)); };
    const auto hi = [](double v) { return static_cast<int>(std::clamp(std::ceil(v) + 1, -1e6, 1e6)); };
    return {lo(x0), lo(y0), hi(x1) - lo(x0), hi(y1) - lo(y0)};
}

std::size_t commandsOf(const runtime::Graphic& g) {
    std::size_t n = 0;
    for (const auto& e : g.elements) n += e.path.size();
    return n;
}

// Whether a paint can put any colour down.
bool shows(const runtime::Paint& p) {
    switch (p.kind) {
    case runtime::Paint::Kind::None: return false;
    case runtime::Paint::Kind::Solid: return p.color.a > 0;
    case runtime::Paint::Kind::Linear:
    case runtime::Paint::Kind::Radial:
        return std::any_of(p.stops.begin(), p.stops.end(), [](const runtime::GradientStop& s) { return s.color.a > 0; });
    }
    return true;
}

// A graphic that draws nothing whatever its transform (an invisible hit area).
bool drawsNothing(const runtime::Graphic& g) {
    return std::none_of(g.elements.begin(), g.elements.end(), [](const runtime::ShapeElement& e) {
        return !e.path.empty() && (shows(e.fill) || (e.strokeWidth > 0 && shows(e.stroke)));
    });
}

struct Coverage {
    bool ink = false;    // any pixel not fully clear
    bool solid = false;  // everything inside `border` clear pixels fully opaque, the border clear
};
Coverage coverage(const std::uint32_t* pixels, int width, int height, int strideWords, int border) {
    // Row by row, the inside and-ed and every pixel or-ed (loops the compiler vectorises),
    // the border or-ed apart; stops once the answer cannot change.
    const bool hasInside = width > 2 * border && height > 2 * border;
    std::uint32_t all = 0xffffffffu, any = 0, edge = 0;
    for (int y = 0; y < height; ++y) {
        const std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * strideWords;
        std::uint32_t rowAll = 0xffffffffu, rowAny = 0, rowEdge = 0;
        if (y < border || y >= height - border) {
            for (int x = 0; x < width; ++x) rowEdge |= row[x];
        } else {
            for (int x = 0; x < border; ++x) rowEdge |= row[x] | row[width - 1 - x];
            for (int x = border; x < width - border; ++x) {
                rowAll &= row[x];
                rowAny |= row[x];
            }
        }
        all &= rowAll;
        any |= rowAny | rowEdge;
        edge |= rowEdge;
        if ((any >> 24) != 0 && ((all >> 24) != 255 || (edge >> 24) != 0)) return Coverage{true, false};
    }
    return Coverage{(any >> 24) != 0, hasInside && (all >> 24) == 255 && (edge >> 24) == 0};
}

// Straight colour from premultiplied: un[a][c] = c * 255 / a, rounded.
const std::uint8_t (&unpremultiplyTable())[256][256] {
    static const auto table = [] {
        static std::uint8_t t[256][256];
        for (std::uint32_t a = 1; a < 256; ++a)
            for (std::uint32_t c = 0; c < 256; ++c) t[a][c] = static_cast<std::uint8_t>(std::min<std::uint32_t>(255, (c * 255 + a / 2) / a));
        return &t;
    }();
    return *table;
}

void unpremultiply(const std::uint32_t* src, int width, int height, int strideWords, std::vector<std::uint32_t>& dst) {
    const auto& un = unpremultiplyTable();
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
            const std::uint8_t* u = un[a];
            out[x] = (a << 24) | (std::uint32_t{u[(p >> 16) & 255]} << 16) | (std::uint32_t{u[(p >> 8) & 255]} << 8) | u[p & 255];
        }
    }
}

void appendKey(std::string& key, const void* data, std::size_t size) {
    key.append(static_cast<const char*>(data), size);
}

}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* renderer, int width, int height)
    : renderer_(renderer), width_(std::max(1, width)), height_(std::max(1, height)) {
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
    cpu_ = bake_;
}

void SdlRenderer::setPlace(int x, int y) {
    placeX_ = x;
    placeY_ = y;
}

void SdlRenderer::setBakesTransforms(bool on) {
    if (on == bake_) return;
    bake_ = on;
    clearCaches();
}

void SdlRenderer::setCompositesOnCpu(bool on) {
    if (on == cpu_) return;
    cpu_ = on;
    clearCaches();
    // The picture is made again the other way.
    target_.reset();
    picture_.reset();
    pictureCairo_.reset();
    targetWidth_ = targetHeight_ = 0;
}

SdlRenderer::~SdlRenderer() = default;

void SdlRenderer::clearCaches() {
    graphics_.clear();
    texts_.clear();
    bitmaps_.clear();
    inks_.clear();
    bytes_ = 0;
    // The pictures' records point at entries that are gone.
    shown_.clear();
    redrawAll_ = true;
}

void SdlRenderer::render(const runtime::DisplayObject& stageRoot) {
    ++frame_;
    renderedSincePrepare_ = true;
    stats_.rasterised = stats_.uploads = stats_.draws = stats_.opaqueCopies = stats_.rects = stats_.pixels = 0;
    laterBakes_ = 0;
    rasterSpent_ = 0;
    short_ = false;
    shortCost_ = 0;
    newArea_ = 0;
    unlimited_ = false;
    stats_.full = false;
    // The picture waits for a new scene: it goes on waiting while the scene is short.
    const bool holding = stats_.held;
    stats_.held = false;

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
        shown_.clear();
        deviceScale_ = scale;
        redrawAll_ = true;
    }
    // The picture's size as SDL rounds the stage onto the output, so that it goes there
    // texel for texel.
    const int width = std::max(1, static_cast<int>(static_cast<float>(width_) * sx));
    const int height = std::max(1, static_cast<int>(static_cast<float>(height_) * sy));
    const bool kept = ensureTarget(width, height);

    const std::uint64_t revision = stageRoot.player().revision();
    if (!kept || redrawAll_ || revision != drawnRevision_ || bitmapsChanged() || unsettled_) {
        ++visit_;
        lastVisitFrame_ = frame_;
        dirty_.clear();
        const Matrix toDevice = Matrix{scale, 0, 0, scale, 0, 0} * stageRoot.concatenatedMatrix();
        const auto look = [&] {
            items_.clear();
            polygons_.clear();
            shownBitmaps_.clear();
            unsettled_ = false;
            stats_.rough = 0;
            collect(stageRoot, toDevice, 1.0, nullptr, 0);
        };
        look();
        // With no picture made yet there is none to wait in the new one's place.
        if (short_ && (!pictured_ || shortCost_ < kHoldCost || (!holding && newArea_ < kHoldShare * width * height))) {
            // Again with every raster; the changes the first look found stay found.
            short_ = false;
            unlimited_ = true;
            look();
        }
        // What was drawn before and is not now: hidden, removed, faded out, moved off.
        for (auto it = shown_.begin(); it != shown_.end();) {
            if (it->second.visit != visit_) {
                addDirty(it->second.bounds);
                it = shown_.erase(it);
            } else {
                ++it;
            }
        }
        if (short_) {
            // Not all there yet: the picture before stays up; once the rest is made the
            // whole picture is composited again.
            stats_.held = true;
            stats_.transformed = stats_.rough = 0;
            redrawAll_ = true;
        } else {
            pictured_ = true;
            drawnRevision_ = revision;
            stats_.transformed = static_cast<std::size_t>(
                std::count_if(items_.begin(), items_.end(), [](const Item& i) { return !i.copy; }));
            const SDL_Rect whole{0, 0, targetWidth_, targetHeight_};
            if (cpu_) {
                compositeOnCpu(redrawAll_ ? std::vector<SDL_Rect>{whole} : rectanglesHoldingTransformedDraws());
                redrawAll_ = false;
            } else if (!kept) {
                composite({whole});
            } else if (redrawAll_) {
                composite({whole});
                redrawAll_ = false;
            } else {
                composite(bake_ ? rectanglesHoldingTransformedDraws() : dirtyRectangles());
            }
        }
    }
    if (kept) {
        const SDL_Rect place{placeX_, placeY_, width_, height_};
        SDL_RenderCopy(renderer_, target_.get(), nullptr, &place);
    }
    evict();
    stats_.textures = graphics_.size() + texts_.size() + bitmaps_.size();
    stats_.bytes = bytes_;
}

void SdlRenderer::prepare(const DisplayObject& root) {
    if (renderedSincePrepare_) {
        renderedSincePrepare_ = false;
    } else {
        // A frame that drew nothing: its budget is all the scene's.
        ++frame_;
        rasterSpent_ = 0;
        laterBakes_ = 0;
    }
    if (!(deviceScale_ > 0) || rasterSpent_ >= kRasterBudget) return;
    const double ds = deviceScale_;
    preparing_ = true;
    collect(root, Matrix{ds, 0, 0, ds, 0, 0} * root.concatenatedMatrix(), 1.0, nullptr, 0);
    preparing_ = false;
}

void SdlRenderer::draw(const DisplayObject& source, runtime::BitmapData& target) {
    const int w = target.width(), h = target.height();
    if (w <= 0 || h <= 0) return;
    const SurfacePtr pixels{cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(target.pixels()),
                                                                CAIRO_FORMAT_ARGB32, w, h, w * 4)};
    const double ds = deviceScale_;
    if (!cpu_ || !(ds > 0) || cairo_surface_status(pixels.get()) != CAIRO_STATUS_SUCCESS) {
        const ContextPtr cr{cairo_create(pixels.get())};
        CairoPainter::paint(cr.get(), source);
        cairo_surface_flush(pixels.get());
        target.touch();
        return;
    }
    // At device resolution, as the rasters are; the frame's own records are left alone.
    const int dw = static_cast<int>(std::ceil(w * ds)), dh = static_cast<int>(std::ceil(h * ds));
    std::vector<Item> frameItems;
    std::vector<ClipVertex> framePolygons;
    items_.swap(frameItems);
    polygons_.swap(framePolygons);
    const int frameWidth = targetWidth_, frameHeight = targetHeight_;
    targetWidth_ = dw;
    targetHeight_ = dh;
    snapshotting_ = true;
    unlimited_ = true;
    collect(source, Matrix{ds, 0, 0, ds, 0, 0} * source.concatenatedMatrix(), 1.0, nullptr, 0);
    snapshotting_ = false;
    unlimited_ = false;
    targetWidth_ = frameWidth;
    targetHeight_ = frameHeight;

    const bool same = dw == w && dh == h;
    const SurfacePtr device{same ? cairo_surface_reference(pixels.get()) : cairo_image_surface_create(CAIRO_FORMAT_ARGB32, dw, dh)};
    if (cairo_surface_status(device.get()) == CAIRO_STATUS_SUCCESS) {
        const ContextPtr cr{cairo_create(device.get())};
        for (const Item& item : items_) drawOnCpu(item, SDL_Rect{0, 0, dw, dh}, cr.get());
        cairo_surface_flush(device.get());
        if (!same) {
            const ContextPtr out{cairo_create(pixels.get())};
            cairo_scale(out.get(), 1 / ds, 1 / ds);
            cairo_set_source_surface(out.get(), device.get(), 0, 0);
            cairo_pattern_set_filter(cairo_get_source(out.get()), CAIRO_FILTER_GOOD);
            cairo_paint(out.get());
        }
    }
    cairo_surface_flush(pixels.get());
    items_.swap(frameItems);
    polygons_.swap(framePolygons);
    target.touch();
}

bool SdlRenderer::affords(double pixels, std::size_t commands) {
    const long cost = kRasterOverhead + static_cast<long>(std::min(pixels, 1e9)) + kCommandCost * static_cast<long>(commands);
    // One raster a frame at least, so that a scene always comes.
    if (!unlimited_ && rasterSpent_ > 0 && rasterSpent_ + cost > kRasterBudget) {
        if (!preparing_) shortCost_ += cost;
        return false;
    }
    rasterSpent_ += cost;
    return true;
}

bool SdlRenderer::ensureTarget(int width, int height) {
    if (width == targetWidth_ && height == targetHeight_) return target_ != nullptr;
    target_.reset();
    picture_.reset();
    pictureCairo_.reset();
    targetWidth_ = width;
    targetHeight_ = height;
    redrawAll_ = true;
    pictured_ = false;
    if (cpu_) {
        if (width <= maxTextureSize_ && height <= maxTextureSize_)
            target_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height));
        picture_.reset(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
        if (target_ && cairo_surface_status(picture_.get()) == CAIRO_STATUS_SUCCESS) {
            pictureCairo_.reset(cairo_create(picture_.get()));
            SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
            return true;
        }
        // No texture to show it in: SDL composites, as on other renderers.
        SDL_Log("renderer: no %dx%d picture to composite on the CPU; SDL composites", width, height);
        setCompositesOnCpu(false);
        return ensureTarget(width, height);
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE) ||
        width > maxTextureSize_ || height > maxTextureSize_) {
        SDL_Log("renderer: no %dx%d picture to keep; every frame is drawn whole", width, height);
        return false;
    }
    target_.reset(SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, width, height));
    if (!target_) {
        SDL_Log("renderer: no %dx%d picture to keep (%s); every frame is drawn whole", width, height, SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(target_.get(), SDL_BLENDMODE_NONE);
    return true;
}

bool SdlRenderer::hasChanges(const runtime::DisplayObject& stageRoot) const {
    return !target_ || redrawAll_ || stageRoot.player().revision() != drawnRevision_ || bitmapsChanged() || unsettled_;
}

bool SdlRenderer::bitmapsChanged() const {
    for (const auto& [data, version] : shownBitmaps_)
        if (data->version() != version) return true;
    return false;
}

// --- what a frame draws ------------------------------------------------------------

void SdlRenderer::collect(const DisplayObject& o, const Matrix& m, double parentAlpha, const Polygon* clip,
                          std::uint64_t placed) {
    if (!o.visible()) return;
    const double alpha = parentAlpha * o.alpha();
    if (alpha <= 0) return;
    if (std::abs(m.determinant()) < 1e-12) return;
    placed = std::max(placed, o.placedAt());

    Polygon ownClip;
    if (const auto& r = o.clipRect()) {
        if (r->empty()) return;
        ownClip = transformedRect(*r, m);
        if (clip) ownClip = clipToPolygon(std::move(ownClip), *clip);
        if (ownClip.size() < 3 || std::abs(signedArea(ownClip)) < 1e-9) return;
        clip = &ownClip;
    }

    if (o.kind() == DisplayObject::Kind::Container) {
        for (const auto& child : static_cast<const runtime::DisplayObjectContainer&>(o).children()) {
            if (child) collect(*child, m * child->localMatrix(), alpha, clip, placed);
        }
        return;
    }
    const std::uint8_t a = toByte(alpha);
    if (a == 0) return;
    const Entry* entry = nullptr;
    bool transformed = !bake_;
    // How far the raster shown is from the transform asked for (baked shapes only).
    double error = 0;
    std::array<std::int32_t, 4> asked{};
    int still = 0;  // frames it has asked for this transform and been shown roughly
    bool wasRough = false;
    // A raster this frame could not afford: the frame is short, by so much more of what is
    // new to the picture (`box`, in own space) if the object is.
    const auto wentWithout = [&](const Rect& box) {
        if (preparing_) return;
        short_ = true;
        if (!box.empty() && !shown_.contains(&o)) {
            const Rect device = m.apply(box);
            newArea_ += device.width * device.height;
        }
    };
    switch (o.kind()) {
    case DisplayObject::Kind::Container: return;
    case DisplayObject::Kind::Shape: {
        const auto& graphic = static_cast<const runtime::Shape&>(o).graphic();
        if (!graphic) break;
        if (bake_) {
            asked = {quantised(m.a), quantised(m.b), quantised(m.c), quantised(m.d)};
            // Shown roughly and still for long enough: now it is baked as it stands. (A
            // frame's second look finds the record its first one left.)
            const auto before = preparing_ || snapshotting_ ? shown_.end() : shown_.find(&o);
            wasRough = before != shown_.end() && before->second.rough;
            if (wasRough && before->second.asked == asked)
                still = before->second.still + (before->second.visit == visit_ ? 0 : 1);
            // A snapshot is shown still for as long as it is up.
            entry = bakedGraphicEntry(graphic, m, snapshotting_ || still >= kStillFrames, error);
        }
        // Prepared, a shape refused its baked raster waits for its turn rather than get one
        // to draw it transformed from.
        if (!entry && (!preparing_ || !bake_)) {
            entry = graphicEntry(graphic, m);
            transformed = true;
            error = std::numeric_limits<double>::infinity();
        }
        if (!entry) {
            const Rect* ink = inkOf(graphic);
            wentWithout(ink ? *ink : Rect{});
        }
        break;
    }
    case DisplayObject::Kind::Text: {
        entry = textEntry(o, m);
        const auto& field = static_cast<const runtime::TextField&>(o);
        if (!entry) wentWithout(Rect{0, 0, field.boxWidth(), field.boxHeight()});
        break;
    }
    case DisplayObject::Kind::Bitmap: {
        const auto& data = static_cast<const runtime::Bitmap&>(o).bitmapData();
        if (!data || preparing_) return;
        // Its pixels change without the display list knowing.
        if (!snapshotting_) shownBitmaps_.emplace_back(data, data->version());
        const bool upright = quantised(m.a) == 256 && quantised(m.d) == 256 && quantised(m.b) == 0 && quantised(m.c) == 0;
        entry = bake_ && !upright ? bakedBitmapEntry(data, m) : bitmapEntry(data);
        break;
    }
    }
    if (!entry || !entry->draws() || preparing_) return;
    // Baked rasters (and bitmaps at their own size) are copied; bucket rasters transformed,
    // and so is a baked one that had to be made smaller than its device size.
    if (transformed) {
        addQuad(o, *entry, m, a, clip, placed);
    } else if (entry->width == std::lround(entry->area.width) && entry->height == std::lround(entry->area.height)) {
        addCopy(o, *entry, m, a, clip, placed);
    } else {
        addQuad(o, *entry, Matrix{1, 0, 0, 1, m.tx, m.ty}, a, clip, placed);
    }
    // Only shapes are ever rough; a record that was not and is not stays as it is.
    const bool rough = error > kSettledError;
    if (snapshotting_ || !bake_ || !(rough || wasRough)) return;
    auto s = shown_.find(&o);
    if (s == shown_.end() || s->second.visit != visit_) {
        // Its raster drew nothing here (off the picture, or cut away by the clip) where the
        // true pose may show: a record with nothing drawn keeps it to be baked.
        const Rect* ink = rough ? inkOf(static_cast<const runtime::Shape&>(o).graphic()) : nullptr;
        if (!ink || !meets(m.apply(*ink), clip)) return;
        if (s != shown_.end()) addDirty(s->second.bounds);
        s = shown_.insert_or_assign(&o, Shown{}).first;
        s->second.visit = visit_;
    }
    s->second.rough = rough;
    s->second.asked = asked;
    s->second.still = still;
    if (rough) {
        unsettled_ = true;
        ++stats_.rough;
    }
}

bool SdlRenderer::meets(const Rect& box, const Polygon* clip) const {
    if (box.empty()) return false;
    double left = std::max(0.0, box.x), top = std::max(0.0, box.y);
    double right = std::min<double>(targetWidth_, box.right()), bottom = std::min<double>(targetHeight_, box.bottom());
    if (clip) {
        Rect cut;
        for (const Point& p : *clip) cut.include(p);
        if (cut.empty()) return false;
        left = std::max(left, cut.x);
        top = std::max(top, cut.y);
        right = std::min(right, cut.right());
        bottom = std::min(bottom, cut.bottom());
    }
    return left < right && top < bottom;
}

void SdlRenderer::addCopy(const DisplayObject& o, const Entry& e, const Matrix& m, std::uint8_t alpha,
                          const Polygon* clip, std::uint64_t placed) {
    // An upright copy at whole device pixels, so SDL copies it texel for texel.
    const int w = static_cast<int>(std::lround(e.area.width)), h = static_cast<int>(std::lround(e.area.height));
    SDL_Rect dst{static_cast<int>(std::lround(m.tx + e.area.x)), static_cast<int>(std::lround(m.ty + e.area.y)), w, h};
    SDL_Rect src{0, 0, w, h};
    if (clip && clip->size() == 4 && isUpright(*clip)) {
        // The usual clip, an upright box: cut at whole pixels too.
        Rect box;
        for (const Point& p : *clip) box.include(p);
        const SDL_Rect cut{static_cast<int>(std::lround(box.x)), static_cast<int>(std::lround(box.y)),
                           static_cast<int>(std::lround(box.right())) - static_cast<int>(std::lround(box.x)),
                           static_cast<int>(std::lround(box.bottom())) - static_cast<int>(std::lround(box.y))};
        const SDL_Rect kept = intersect(dst, cut);
        if (kept.w <= 0 || kept.h <= 0) return;
        src = {kept.x - dst.x, kept.y - dst.y, kept.w, kept.h};
        dst = kept;
    } else if (clip) {
        std::vector<ClipVertex> quad = {{double(dst.x), double(dst.y), 0, 0},
                                        {double(dst.x + w), double(dst.y), 1, 0},
                                        {double(dst.x + w), double(dst.y + h), 1, 1},
                                        {double(dst.x), double(dst.y + h), 0, 1}};
        // Inside the clip whole, it is copied as if there were none.
        if (cutTo(quad, *clip)) {
            if (quad.size() >= 3) addPolygon(o, e, quad, Matrix{1, 0, 0, 1, double(dst.x), double(dst.y)}, alpha, placed);
            return;
        }
    }
    if (!overlaps(dst, SDL_Rect{0, 0, targetWidth_, targetHeight_})) return;
    addItem(Item{&o, &e, dst, src, 0, 0, Matrix{}, alpha, true, e.version}, placed);
}

void SdlRenderer::addQuad(const DisplayObject& o, const Entry& e, const Matrix& m, std::uint8_t alpha,
                          const Polygon* clip, std::uint64_t placed) {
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
    // Drawn by its own outline unless a clip cuts into it.
    const bool cut = clip && cutTo(quad, *clip);
    if (quad.size() < 3 || e.width <= 0 || e.height <= 0) return;
    const Matrix texelsToOwn{r.width / e.width, 0, 0, r.height / e.height, r.x, r.y};
    addPolygon(o, e, quad, m * texelsToOwn, alpha, placed, !cut);
}

void SdlRenderer::addPolygon(const DisplayObject& o, const Entry& e, const std::vector<ClipVertex>& polygon,
                             const Matrix& map, std::uint8_t alpha, std::uint64_t placed, bool outline) {
    const SDL_Rect bounds = pixelsOf(polygon);
    if (!overlaps(bounds, SDL_Rect{0, 0, targetWidth_, targetHeight_})) return;
    Item item{&o, &e, bounds, SDL_Rect{0, 0, 0, 0}, static_cast<std::uint32_t>(polygons_.size()),
              static_cast<std::uint32_t>(polygon.size()), map, alpha, false, e.version, outline};
    polygons_.insert(polygons_.end(), polygon.begin(), polygon.end());
    addItem(item, placed);
}

void SdlRenderer::addItem(Item item, std::uint64_t placed) {
    if (snapshotting_) {
        items_.push_back(item);
        return;
    }
    auto [it, added] = shown_.try_emplace(item.object);
    Shown& s = it->second;
    if (added) newArea_ += static_cast<double>(area(intersect(item.bounds, SDL_Rect{0, 0, targetWidth_, targetHeight_})));
    // On show: not to be evicted while the picture holds it.
    item.entry->shownOnVisit = visit_;
    const ClipVertex* const vertices = polygons_.data() + item.firstVertex;
    // Drawn otherwise than in the picture, or put in a new place in the order of drawing.
    const bool same = !added && placed <= drawnRevision_ && s.entry == item.entry->serial && s.alpha == item.alpha &&
                      s.version == item.version && sameRect(s.bounds, item.bounds) && s.copy == item.copy &&
                      (item.copy ? sameRect(s.src, item.src)
                                 : s.outline == item.outline && s.map == item.map &&
                                       std::equal(s.polygon.begin(), s.polygon.end(), vertices, vertices + item.vertexCount));
    if (!same) {
        if (!added) addDirty(s.bounds);
        addDirty(item.bounds);
        s.bounds = item.bounds;
        s.src = item.src;
        s.entry = item.entry->serial;
        s.version = item.version;
        s.alpha = item.alpha;
        s.copy = item.copy;
        s.outline = item.outline;
        s.map = item.map;
        if (item.copy) {
            s.polygon.clear();
        } else {
            s.polygon.assign(vertices, vertices + item.vertexCount);
        }
    }
    s.visit = visit_;
    items_.push_back(item);
}

// --- where a frame draws -------------------------------------------------------------

void SdlRenderer::addDirty(SDL_Rect r) {
    r = intersect(r, SDL_Rect{0, 0, targetWidth_, targetHeight_});
    if (r.w > 0 && r.h > 0) dirty_.push_back(r);
}

std::vector<SDL_Rect> SdlRenderer::dirtyRectangles() {
    // Pixels a union of two rectangles takes beyond what the two cover.
    const auto waste = [](const SDL_Rect& a, const SDL_Rect& b) {
        const SDL_Rect both = intersect(a, b);
        return area(unite(a, b)) - area(a) - area(b) + (both.w > 0 && both.h > 0 ? area(both) : 0);
    };
    // Each rectangle joins those it nearly meets; past a few dozen, the one it adds least to.
    std::vector<SDL_Rect> rects;
    for (SDL_Rect r : dirty_) {
        for (bool grew = true; grew;) {
            grew = false;
            std::size_t best = rects.size();
            long least = std::numeric_limits<long>::max();
            for (std::size_t i = 0; i < rects.size(); ++i) {
                const long w = waste(rects[i], r);
                if (w < least) least = w, best = i;
            }
            if (best < rects.size() && (least <= kRectOverhead || rects.size() >= 4 * kMaxRects)) {
                r = unite(rects[best], r);
                rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(best));
                grew = true;
            }
        }
        rects.push_back(r);
    }
    while (rects.size() > kMaxRects) {
        std::size_t bi = 0, bj = 1;
        long least = std::numeric_limits<long>::max();
        for (std::size_t i = 0; i < rects.size(); ++i)
            for (std::size_t j = i + 1; j < rects.size(); ++j)
                if (const long w = waste(rects[i], rects[j]); w < least) least = w, bi = i, bj = j;
        rects[bi] = unite(rects[bi], rects[bj]);
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    }
    // Overlaps cut away, so that no pixel is composited twice (an overlap would be correct,
    // each pass repainting its rectangle from the bottom, but wasted), unless that takes
    // too many pieces.
    std::vector<SDL_Rect> disjoint, pieces, next;
    for (const SDL_Rect& r : rects) {
        pieces.assign(1, r);
        for (std::size_t i = 0; i < disjoint.size() && !pieces.empty(); ++i) {
            next.clear();
            for (const SDL_Rect& p : pieces) subtract(p, disjoint[i], next);
            pieces.swap(next);
        }
        disjoint.insert(disjoint.end(), pieces.begin(), pieces.end());
    }
    if (disjoint.size() <= 2 * kMaxRects) rects.swap(disjoint);
    long total = 0;
    for (const SDL_Rect& r : rects) total += area(r);
    if (static_cast<double>(total) > kWholeShare * targetWidth_ * targetHeight_)
        return {SDL_Rect{0, 0, targetWidth_, targetHeight_}};
    return rects;
}

std::vector<SDL_Rect> SdlRenderer::rectanglesHoldingTransformedDraws() {
    // A transformed draw comes out a little differently when the rectangle cuts it (SDL's
    // software triangles and pixman's sampling both step across a span from where it
    // starts), so it is never cut: the picture stays the one a full redraw gives.
    const SDL_Rect whole{0, 0, targetWidth_, targetHeight_};
    for (int round = 0; round < 4; ++round) {
        std::vector<SDL_Rect> rects = dirtyRectangles();
        bool grew = false;
        for (const Item& item : items_) {
            if (item.copy) continue;
            const SDL_Rect b = intersect(item.bounds, whole);
            bool touched = false, held = false;
            for (const SDL_Rect& r : rects) {
                if (!overlaps(b, r)) continue;
                touched = true;
                held = held || inside(b, r);
            }
            if (touched && !held) {
                addDirty(b);
                grew = true;
            }
        }
        if (!grew) return rects;
    }
    return {whole};
}

void SdlRenderer::composite(const std::vector<SDL_Rect>& rects) {
    if (rects.empty()) return;
    SDL_Texture* const previous = SDL_GetRenderTarget(renderer_);
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    SDL_GetRenderDrawColor(renderer_, &r, &g, &b, &a);
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetRenderDrawBlendMode(renderer_, &mode);
    if (target_) {
        SDL_SetRenderTarget(renderer_, target_.get());
    } else {
        // Straight onto the output: nothing of the root beyond the picture shows.
        const SDL_Rect place{placeX_, placeY_, width_, height_};
        SDL_RenderSetClipRect(renderer_, &place);
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, 255, 255, 255, 255);
    for (const SDL_Rect& rect : rects) {
        countRect(rect);
        bool covered = false;
        const std::size_t first = target_ ? firstShowing(rect, covered) : 0;
        if (target_) {
            SDL_RenderSetClipRect(renderer_, &rect);
            if (!covered) SDL_RenderFillRect(renderer_, &rect);
        }
        for (std::size_t i = first; i < items_.size(); ++i)
            if (overlaps(items_[i].bounds, rect)) submit(items_[i], target_ ? &rect : nullptr);
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
    if (target_) SDL_SetRenderTarget(renderer_, previous);
    SDL_SetRenderDrawColor(renderer_, r, g, b, a);
    SDL_SetRenderDrawBlendMode(renderer_, mode);
}

void SdlRenderer::countRect(const SDL_Rect& rect) {
    stats_.full = stats_.full || sameRect(rect, SDL_Rect{0, 0, targetWidth_, targetHeight_});
    ++stats_.rects;
    stats_.pixels += static_cast<std::size_t>(area(rect));
}

std::size_t SdlRenderer::firstShowing(const SDL_Rect& rect, bool& covered) const {
    covered = false;
    for (std::size_t i = items_.size(); i-- > 0;) {
        const Item& item = items_[i];
        if (!item.copy || item.alpha != 255 || item.entry->solid.w == 0) continue;
        const SDL_Rect s = intersect(item.src, item.entry->solid);
        if (s.w <= 0 || s.h <= 0) continue;
        if (inside(rect, SDL_Rect{item.bounds.x + s.x - item.src.x, item.bounds.y + s.y - item.src.y, s.w, s.h})) {
            covered = true;
            return i;
        }
    }
    return 0;
}

void SdlRenderer::submit(const Item& item, const SDL_Rect* clip) {
    SDL_Texture* const texture = item.entry->texture.get();
    const std::uint8_t a = item.alpha;
    const SDL_Color color = premultiplied_ ? SDL_Color{a, a, a, a} : SDL_Color{255, 255, 255, a};
    // Without a kept picture, SDL maps stage units onto the output; a quarter pixel towards
    // the pixel's inside keeps its truncation on the intended pixel.
    const double toOut = target_ ? 1.0 : 1.0 / deviceScale_;
    const double nudge = target_ ? 0.0 : 0.25;
    const double placeX = target_ ? 0.0 : placeX_, placeY = target_ ? 0.0 : placeY_;
    ++stats_.draws;
    if (item.copy) {
        SDL_Rect src = item.src;
        SDL_Rect dst = item.bounds;
        if (clip) {
            // Only what the rectangle shows (texel for texel, so cut exactly).
            const SDL_Rect d = intersect(dst, *clip);
            if (d.w <= 0 || d.h <= 0) return;
            src = SDL_Rect{src.x + d.x - dst.x, src.y + d.y - dst.y, d.w, d.h};
            dst = d;
        }
        const Entry& e = *item.entry;
        SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
        SDL_SetTextureAlphaMod(texture, color.a);
        const auto copy = [&](const SDL_Rect& s) {
            const double x = dst.x + s.x - src.x, y = dst.y + s.y - src.y;
            const SDL_FRect out{static_cast<float>((x + nudge) * toOut + placeX), static_cast<float>((y + nudge) * toOut + placeY),
                                static_cast<float>((s.w + nudge) * toOut), static_cast<float>((s.h + nudge) * toOut)};
            SDL_RenderCopyF(renderer_, texture, &s, &out);
        };
        if (a == 255 && e.solid.w > 0) {
            // Only the opaque inside, without blending: the rest is clear.
            const SDL_Rect s = intersect(src, e.solid);
            if (s.w <= 0 || s.h <= 0) return;
            ++stats_.opaqueCopies;
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            copy(s);
            return;
        }
        SDL_SetTextureBlendMode(texture, blendMode_);
        if (e.tiles.empty()) {
            copy(src);
            return;
        }
        // A large raster by its tiles: runs of opaque ones copied without blending, the
        // rest blended.
        tileRuns(e, src, a == 255);
        bool opaque = false;
        for (const Run& run : runs_)
            if (run.kind == kOpaqueTile) opaque = true;
        if (opaque) {
            ++stats_.opaqueCopies;
            SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
            for (const Run& run : runs_)
                if (run.kind == kOpaqueTile) copy(run.rect);
            SDL_SetTextureBlendMode(texture, blendMode_);
        }
        for (const Run& run : runs_)
            if (run.kind == kMixedTile) copy(run.rect);
        return;
    }
    vertices_.clear();
    indices_.clear();
    for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
        const ClipVertex& v = polygons_[item.firstVertex + i];
        vertices_.push_back(SDL_Vertex{SDL_FPoint{static_cast<float>(v.x * toOut + placeX), static_cast<float>(v.y * toOut + placeY)},
                                       color, SDL_FPoint{static_cast<float>(v.u), static_cast<float>(v.v)}});
    }
    const int n = static_cast<int>(item.vertexCount);
    for (int i = 1; i + 1 < n; ++i) indices_.insert(indices_.end(), {0, i, i + 1});
    SDL_SetTextureBlendMode(texture, blendMode_);
    SDL_RenderGeometry(renderer_, texture, vertices_.data(), n, indices_.data(), static_cast<int>(indices_.size()));
}

void SdlRenderer::tileRuns(const Entry& e, const SDL_Rect& src, bool fullAlpha) {
    runs_.clear();
    for (int ty = src.y / kTile; ty * kTile < src.y + src.h; ++ty) {
        const std::size_t rowStart = runs_.size();
        for (int tx = src.x / kTile; tx * kTile < src.x + src.w;) {
            std::uint8_t kind = e.tiles[static_cast<std::size_t>(ty * e.tileColumns + tx)];
            int end = tx + 1;
            while (end * kTile < src.x + src.w && e.tiles[static_cast<std::size_t>(ty * e.tileColumns + end)] == kind) ++end;
            if (kind == kOpaqueTile && !fullAlpha) kind = kMixedTile;
            const SDL_Rect r = intersect(SDL_Rect{tx * kTile, ty * kTile, (end - tx) * kTile, kTile}, src);
            tx = end;
            if (kind == kClearTile || r.w <= 0 || r.h <= 0) continue;
            const auto up = std::find_if(runs_.begin(), runs_.begin() + static_cast<std::ptrdiff_t>(rowStart), [&](const Run& u) {
                return u.lastRow == ty - 1 && u.kind == kind && u.rect.x == r.x && u.rect.w == r.w;
            });
            if (up != runs_.begin() + static_cast<std::ptrdiff_t>(rowStart)) {
                up->rect.h += r.h;
                up->lastRow = ty;
            } else {
                runs_.push_back(Run{r, kind, ty});
            }
        }
    }
}

// --- compositing on the CPU ---------------------------------------------------------

void SdlRenderer::compositeOnCpu(const std::vector<SDL_Rect>& rects) {
    if (rects.empty() || !picture_) return;
    cairo_surface_flush(picture_.get());
    auto* const pixels = reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(picture_.get()));
    const int stride = cairo_image_surface_get_stride(picture_.get());
    for (const SDL_Rect& rect : rects) {
        countRect(rect);
        bool covered = false;
        const std::size_t first = firstShowing(rect, covered);
        if (!covered) {
            for (int y = rect.y; y < rect.y + rect.h; ++y) {
                std::uint32_t* row = pixels + static_cast<std::ptrdiff_t>(y) * (stride / 4) + rect.x;
                std::fill(row, row + rect.w, 0xffffffffu);
            }
            // Written behind Cairo's back: else it may still take the picture for clear.
            cairo_surface_mark_dirty_rectangle(picture_.get(), rect.x, rect.y, rect.w, rect.h);
        }
        for (std::size_t i = first; i < items_.size(); ++i)
            if (overlaps(items_[i].bounds, rect)) drawOnCpu(items_[i], rect, pictureCairo_.get());
    }
    cairo_surface_flush(picture_.get());
    for (const SDL_Rect& rect : rects) {
        const auto* from = reinterpret_cast<const unsigned char*>(pixels) + static_cast<std::ptrdiff_t>(rect.y) * stride +
                           static_cast<std::ptrdiff_t>(rect.x) * 4;
        SDL_UpdateTexture(target_.get(), &rect, from, stride);
    }
}

void SdlRenderer::drawOnCpu(const Item& item, const SDL_Rect& rect, cairo_t* cr) {
    const Entry& e = *item.entry;
    cairo_surface_t* const raster = e.surface.get();
    cairo_surface_t* const into = cairo_get_target(cr);
    const std::uint8_t a = item.alpha;
    ++stats_.draws;
    if (!item.copy) {
        // Sampled through its transform (never cut by the rectangle, see
        // rectanglesHoldingTransformedDraws).
        cairo_save(cr);
        // The pixels it may touch: a clip no larger keeps Cairo's masks small.
        const SDL_Rect d = intersect(item.bounds, rect);
        cairo_rectangle(cr, d.x, d.y, d.w, d.h);
        if (!item.outline) {
            // Cut by a clip: through the polygon's coverage. Else nothing shows outside
            // the raster (its border is clear), and the box is painted without a mask.
            cairo_clip(cr);
            for (std::uint32_t i = 0; i < item.vertexCount; ++i) {
                const ClipVertex& v = polygons_[item.firstVertex + i];
                cairo_line_to(cr, v.x, v.y);
            }
            cairo_close_path(cr);
        }
        cairo_pattern_t* const pattern = e.pattern.get();
        const cairo_matrix_t toTexels = CairoPainter::toCairo(item.map.inverted());
        cairo_pattern_set_matrix(pattern, &toTexels);
        cairo_pattern_set_filter(pattern, CAIRO_FILTER_BILINEAR);
        cairo_set_source(cr, pattern);
        if (a == 255) {
            cairo_fill(cr);
        } else {
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, a / 255.0);
        }
        cairo_restore(cr);
        return;
    }
    const SDL_Rect d = intersect(item.bounds, rect);
    if (d.w <= 0 || d.h <= 0) return;
    const SDL_Rect src{item.src.x + d.x - item.bounds.x, item.src.y + d.y - item.bounds.y, d.w, d.h};
    const int dx = d.x - src.x, dy = d.y - src.y;  // texture pixels to picture pixels
    // Opaque texture pixels, straight in.
    const auto copyIn = [&](const SDL_Rect& s) {
        cairo_surface_flush(into);
        const int from = cairo_image_surface_get_stride(raster), to = cairo_image_surface_get_stride(into);
        const unsigned char* in = cairo_image_surface_get_data(raster) + static_cast<std::ptrdiff_t>(s.y) * from + s.x * 4;
        unsigned char* out = cairo_image_surface_get_data(into) + static_cast<std::ptrdiff_t>(s.y + dy) * to +
                             static_cast<std::ptrdiff_t>(s.x + dx) * 4;
        for (int y = 0; y < s.h; ++y, in += from, out += to) std::memcpy(out, in, static_cast<std::size_t>(s.w) * 4);
        cairo_surface_mark_dirty_rectangle(into, s.x + dx, s.y + dy, s.w, s.h);
    };
    const auto blendIn = [&](const SDL_Rect& s) {
        cairo_matrix_t offset;
        cairo_matrix_init_translate(&offset, -dx, -dy);
        cairo_pattern_set_matrix(e.pattern.get(), &offset);
        cairo_pattern_set_filter(e.pattern.get(), CAIRO_FILTER_NEAREST);
        cairo_set_source(cr, e.pattern.get());
        cairo_rectangle(cr, s.x + dx, s.y + dy, s.w, s.h);
        if (a == 255) {
            cairo_fill(cr);
        } else {
            cairo_save(cr);
            cairo_clip(cr);
            cairo_paint_with_alpha(cr, a / 255.0);
            cairo_restore(cr);
        }
    };
    if (a == 255 && e.solid.w > 0) {
        const SDL_Rect s = intersect(src, e.solid);
        if (s.w <= 0 || s.h <= 0) return;
        ++stats_.opaqueCopies;
        copyIn(s);
        return;
    }
    if (e.tiles.empty()) {
        blendIn(src);
        return;
    }
    tileRuns(e, src, a == 255);
    bool opaque = false;
    for (const Run& run : runs_) {
        if (run.kind == kOpaqueTile) {
            opaque = true;
            copyIn(run.rect);
        } else {
            blendIn(run.rect);
        }
    }
    if (opaque) ++stats_.opaqueCopies;
}

// --- the rasters -----------------------------------------------------------------------

const SdlRenderer::Entry* SdlRenderer::graphicEntry(const runtime::GraphicPtr& graphic, const Matrix& m) {
    const double ds = deviceScale_;
    const int bucket = scaleBucket(Matrix{m.a / ds, m.b / ds, m.c / ds, m.d / ds, 0, 0});
    const GraphicKey key{graphic.get(), bucket, {0, 0, 0, 0}};
    auto it = graphics_.find(key);
    if (it == graphics_.end()) {
        const Rect* ink = inkOf(graphic);
        const double scale = ds * bucketScale(bucket);
        if (ink && !affords(ink->width * ink->height * scale * scale, commandsOf(*graphic))) return nullptr;
        it = graphics_.try_emplace(key).first;
        const runtime::Graphic& g = *graphic;
        if (ink) it->second = rasterise(scale, *ink, [&g](cairo_t* cr) { CairoPainter::drawGraphic(cr, g); });
        it->second.keepAlive = graphic;
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

const SdlRenderer::Entry* SdlRenderer::bakedGraphicEntry(const runtime::GraphicPtr& graphic, const Matrix& m, bool settle,
                                                         double& error) {
    GraphicKey key{graphic.get(), 0, {quantised(m.a), quantised(m.b), quantised(m.c), quantised(m.d)}};
    error = 0;
    if (const auto found = graphics_.find(key); found != graphics_.end()) {
        found->second.lastUsed = frame_;
        return &found->second;
    }
    // A tween shows a new transform on every frame until its loop comes round again: one
    // near enough reuses a raster, a few a frame are baked, and the rest make do meanwhile.
    Ink& record = inkRecord(graphic);
    // The nearest transform baked before that is mirrored alike, and how far from this one
    // it puts the ink.
    const bool mirrored = static_cast<std::int64_t>(key.linear[0]) * key.linear[3] <
                          static_cast<std::int64_t>(key.linear[1]) * key.linear[2];
    Entry* nearest = nullptr;
    double nearestError = std::numeric_limits<double>::infinity();
    const Rect& ink = record.ink;
    // Found by arithmetic first, squared distances in steps of the quantised transform:
    // only the nearest is looked up (one that was evicted is forgotten, and the next
    // nearest tried).
    const Point corners[4] = {{ink.x, ink.y}, {ink.right(), ink.y}, {ink.x, ink.bottom()}, {ink.right(), ink.bottom()}};
    while (!record.baked.empty()) {
        std::size_t best = record.baked.size();
        double bestSquared = std::numeric_limits<double>::infinity();
        for (std::size_t i = 0; i < record.baked.size(); ++i) {
            const auto& b = record.baked[i];
            if ((static_cast<std::int64_t>(b[0]) * b[3] < static_cast<std::int64_t>(b[1]) * b[2]) != mirrored) continue;
            const double da = b[0] - key.linear[0], db = b[1] - key.linear[1];
            const double dc = b[2] - key.linear[2], dd = b[3] - key.linear[3];
            double squared = 0;
            for (const Point& p : corners) {
                const double x = da * p.x + dc * p.y, y = db * p.x + dd * p.y;
                squared = std::max(squared, x * x + y * y);
            }
            if (squared < bestSquared) {
                bestSquared = squared;
                best = i;
            }
        }
        if (best == record.baked.size()) break;
        const auto& b = record.baked[best];
        if (const auto found = graphics_.find(GraphicKey{graphic.get(), 0, {b[0], b[1], b[2], b[3]}}); found != graphics_.end()) {
            nearest = &found->second;
            nearestError = std::sqrt(bestSquared) / 256.0;
            break;
        }
        record.baked.erase(record.baked.begin() + static_cast<std::ptrdiff_t>(best));
    }
    if (nearest && (nearestError <= kSettledError || (!settle && nearestError <= kReuseError))) {
        nearest->lastUsed = frame_;
        error = nearestError;
        return nearest;
    }
    // A transform not baked yet, past what the frame bakes: the nearest one baked shows
    // meanwhile (a pose a frame or two behind), else the graphic is drawn transformed.
    // A graphic first shown this frame bakes every transform it shows at.
    const bool later = record.firstBaked != 0 && record.firstBaked != frame_;
    const Matrix linear = fromQuantised(key.linear);
    const Rect box = linear.apply(ink);
    // Past the frame's bakes a large shape with no stand-in is baked all the same: drawn
    // transformed it would cost more on every frame, and widen the rectangle redrawn.
    const bool standsIn = nearest && nearestError <= kStandInError;
    const bool capped = later && !snapshotting_ && laterBakes_ >= kLaterBakesPerFrame &&
                        (standsIn || box.width * box.height < kLargeArea);
    const bool refused = capped || (!ink.empty() && !affords(box.width * box.height, commandsOf(*graphic)));
    if (refused) {
        if (!standsIn) return nullptr;
        nearest->lastUsed = frame_;
        error = nearestError;
        return nearest;
    }
    if (later) ++laterBakes_;
    if (record.firstBaked == 0) record.firstBaked = frame_;
    record.baked.push_back({key.linear[0], key.linear[1], key.linear[2], key.linear[3]});
    if (record.baked.size() > kRememberedBakes) record.baked.erase(record.baked.begin());
    Entry& e = graphics_[key];
    if (!record.ink.empty() && std::abs(linear.determinant()) > 1e-9) {
        // Rastered in device pixels around the object's origin.
        const runtime::Graphic& g = *graphic;
        e = rasterise(1.0, box, [&g, &linear](cairo_t* cr) {
            const cairo_matrix_t cm = CairoPainter::toCairo(linear);
            cairo_transform(cr, &cm);
            CairoPainter::drawGraphic(cr, g);
        });
    }
    e.keepAlive = graphic;
    e.lastUsed = frame_;
    return &e;
}

SdlRenderer::Ink& SdlRenderer::inkRecord(const runtime::GraphicPtr& graphic) {
    auto [it, added] = inks_.try_emplace(graphic.get());
    if (added) {
        it->second.graphic = graphic;
        if (!drawsNothing(*graphic)) it->second.ink = CairoPainter::inkBounds(*graphic);
    }
    it->second.lastUsed = frame_;
    return it->second;
}

const Rect* SdlRenderer::inkOf(const runtime::GraphicPtr& graphic) {
    const Ink& record = inkRecord(graphic);
    return record.ink.empty() ? nullptr : &record.ink;
}

const SdlRenderer::Entry* SdlRenderer::textEntry(const DisplayObject& o, const Matrix& m) {
    const auto& field = static_cast<const runtime::TextField&>(o);
    const auto& f = field.format();
    const double ds = deviceScale_;
    // Baked: the device linear part; else the scale bucket.
    const std::int32_t linear[4] = {quantised(m.a), quantised(m.b), quantised(m.c), quantised(m.d)};
    const int bucket = bake_ ? 0 : scaleBucket(Matrix{m.a / ds, m.b / ds, m.c / ds, m.d / ds, 0, 0});
    const double box[3] = {field.boxWidth(), field.boxHeight(), f.size};
    const int flags[3] = {bucket, f.bold ? 1 : 0, static_cast<int>(f.align)};
    std::string key = field.text();
    key += '\0';
    key += f.font;
    key += '\0';
    appendKey(key, box, sizeof box);
    appendKey(key, flags, sizeof flags);
    appendKey(key, &f.color, sizeof f.color);
    if (bake_) appendKey(key, linear, sizeof linear);
    auto it = texts_.find(key);
    if (it == texts_.end()) {
        const double s = bake_ ? std::sqrt(std::abs(m.determinant())) : ds * bucketScale(bucket);
        if (!affords(field.boxWidth() * field.boxHeight() * s * s, field.text().size() * 4)) return nullptr;
        it = texts_.try_emplace(std::move(key)).first;
        const std::string text = field.text();
        const runtime::TextFormat format = f;
        const double w = field.boxWidth(), h = field.boxHeight();
        if (!text.empty() && w > 0 && h > 0) {
            if (bake_) {
                const Matrix lin = fromQuantised(linear);
                if (std::abs(lin.determinant()) > 1e-9) {
                    it->second = rasterise(1.0, lin.apply(Rect{0, 0, w, h}), [&](cairo_t* cr) {
                        const cairo_matrix_t cm = CairoPainter::toCairo(lin);
                        cairo_transform(cr, &cm);
                        CairoPainter::drawText(cr, text, format, w, h);
                    });
                }
            } else {
                it->second = rasterise(ds * bucketScale(bucket), Rect{0, 0, w, h},
                                       [&](cairo_t* cr) { CairoPainter::drawText(cr, text, format, w, h); });
            }
        }
    }
    it->second.lastUsed = frame_;
    return &it->second;
}

const SdlRenderer::Entry* SdlRenderer::bitmapEntry(const std::shared_ptr<runtime::BitmapData>& data) {
    if (data->width() <= 0 || data->height() <= 0) return nullptr;
    auto [it, added] = bitmaps_.try_emplace(data.get());
    Entry& e = it->second;
    const auto solidOf = [](const runtime::BitmapData& d) {
        return coverage(d.pixels(), d.width(), d.height(), d.width(), 0).solid ? SDL_Rect{0, 0, d.width(), d.height()}
                                                                                : SDL_Rect{0, 0, 0, 0};
    };
    if (added) {
        if (cpu_) {
            // The bitmap's own pixels, not a copy: they are already Cairo's layout.
            e.surface.reset(cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(data->pixels()),
                                                                CAIRO_FORMAT_ARGB32, data->width(), data->height(),
                                                                data->width() * 4));
            e.pattern.reset(cairo_pattern_create_for_surface(e.surface.get()));
        } else {
            e.texture = upload(data->pixels(), data->width(), data->height(), data->width());
        }
        e.width = data->width();
        e.height = data->height();
        e.area = Rect{0, 0, static_cast<double>(data->width()), static_cast<double>(data->height())};
        e.keepAlive = data;
        e.version = data->version();
        e.solid = solidOf(*data);
        e.bytes = cpu_ ? 0 : static_cast<std::size_t>(data->width()) * static_cast<std::size_t>(data->height()) * 4;
        bytes_ += e.bytes;
        ++stats_.uploads;
    } else if (e.version != data->version()) {
        if (e.texture) updateTexture(e.texture.get(), data->pixels(), data->width(), data->height(), data->width());
        if (e.surface) cairo_surface_mark_dirty(e.surface.get());
        e.version = data->version();
        e.solid = solidOf(*data);
        ++stats_.uploads;
    }
    e.lastUsed = frame_;
    return &e;
}

const SdlRenderer::Entry* SdlRenderer::bakedBitmapEntry(const std::shared_ptr<runtime::BitmapData>& data,
                                                        const Matrix& m) {
    if (data->width() <= 0 || data->height() <= 0) return nullptr;
    GraphicKey key{data.get(), kBitmapTag, {quantised(m.a), quantised(m.b), quantised(m.c), quantised(m.d)}};
    auto [it, added] = graphics_.try_emplace(key);
    Entry& e = it->second;
    if (added || e.version != data->version()) {
        bytes_ -= e.bytes;
        e = Entry{};
        const Matrix linear = fromQuantised(key.linear);
        const runtime::BitmapData& d = *data;
        if (std::abs(linear.determinant()) > 1e-9) {
            e = rasterise(1.0, linear.apply(Rect{0, 0, double(d.width()), double(d.height())}), [&d, &linear](cairo_t* cr) {
                const cairo_matrix_t cm = CairoPainter::toCairo(linear);
                cairo_transform(cr, &cm);
                CairoPainter::drawBitmap(cr, d);
            });
        }
        e.keepAlive = data;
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
    // A raster composited on the CPU is a Cairo image, not a texture: it may be longer
    // than a texture (one made smaller than its device size would be drawn scaled on
    // every frame), though no larger in pixels than the largest texture.
    const int limit = cpu_ ? std::max(maxTextureSize_, kCpuRasterSize) : maxTextureSize_;
    const double most = static_cast<double>(maxTextureSize_) * maxTextureSize_;
    for (int attempt = 0; attempt < 4; ++attempt) {
        x0 = std::floor(ink.x * scale) - 1;
        y0 = std::floor(ink.y * scale) - 1;
        w = static_cast<int>(std::ceil(ink.right() * scale) + 1 - x0);
        h = static_cast<int>(std::ceil(ink.bottom() * scale) + 1 - y0);
        const double pixels = static_cast<double>(w) * h;
        if (w <= limit && h <= limit && pixels <= most) break;
        scale *= 0.95 * std::min(static_cast<double>(limit) / std::max(w, h), std::sqrt(most / pixels));
    }
    if (w <= 0 || h <= 0 || w > limit || h > limit || static_cast<double>(w) * h > most) return e;

    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h);
    cairo_t* cr = cairo_create(surface);
    cairo_set_tolerance(cr, kCurveTolerance);
    cairo_translate(cr, -x0, -y0);
    cairo_scale(cr, scale, scale);
    draw(cr);
    cairo_destroy(cr);
    cairo_surface_flush(surface);
    const auto* pixels = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(surface));
    const int stride = cairo_image_surface_get_stride(surface) / 4;
    ++stats_.rasterised;
    e.area = Rect{x0 / scale, y0 / scale, w / scale, h / scale};
    // Nothing to draw (an invisible hit area): no texture at all.
    const Coverage c = coverage(pixels, w, h, stride, 1);
    if (c.ink) {
        if (cpu_) {
            e.surface.reset(surface);
            e.pattern.reset(cairo_pattern_create_for_surface(e.surface.get()));
            surface = nullptr;
        } else {
            e.texture = upload(pixels, w, h, stride);
        }
        e.width = w;
        e.height = h;
        if (c.solid) e.solid = SDL_Rect{1, 1, w - 2, h - 2};
        else if (w * h >= kTiledArea) classifyTiles(e, pixels, w, h, stride);
        e.bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
        bytes_ += e.bytes;
    }
    if (surface) cairo_surface_destroy(surface);
    return e;
}

void SdlRenderer::classifyTiles(Entry& e, const std::uint32_t* pixels, int width, int height, int strideWords) {
    e.tileColumns = (width + kTile - 1) / kTile;
    const int rows = (height + kTile - 1) / kTile;
    e.tiles.assign(static_cast<std::size_t>(e.tileColumns * rows), kClearTile);
    for (int ty = 0; ty < rows; ++ty)
        for (int tx = 0; tx < e.tileColumns; ++tx) {
            const int w = std::min(kTile, width - tx * kTile), h = std::min(kTile, height - ty * kTile);
            const Coverage c =
                coverage(pixels + static_cast<std::ptrdiff_t>(ty * kTile) * strideWords + tx * kTile, w, h, strideWords, 0);
            e.tiles[static_cast<std::size_t>(ty * e.tileColumns + tx)] = !c.ink ? kClearTile : c.solid ? kOpaqueTile : kMixedTile;
        }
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

// An entry drawn in the last look at the stage is still on show, however long ago that was.
std::uint64_t SdlRenderer::age(const Entry& e) const {
    return e.shownOnVisit != 0 && e.shownOnVisit == visit_ ? frame_ : e.lastUsed;
}

void SdlRenderer::evict() {
    if (frame_ % 25 != 0 && bytes_ <= kBudgetBytes) return;
    const auto sweep = [this](auto& map, std::uint64_t olderThan) {
        for (auto it = map.begin(); it != map.end();) {
            if (age(it->second) < olderThan) {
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
        std::erase_if(inks_, [this](const auto& i) { return i.second.lastUsed + kIdleFrames < lastVisitFrame_; });
    }
    // Still over budget: drop the least recently used, never what is on show. One look at
    // every entry finds the age up to which that takes.
    if (bytes_ <= kBudgetBytes) return;
    std::vector<std::pair<std::uint64_t, std::size_t>> byAge;
    const auto gather = [this, &byAge](const auto& map) {
        for (const auto& [key, e] : map)
            if (age(e) < frame_) byAge.emplace_back(age(e), e.bytes);
    };
    gather(graphics_);
    gather(texts_);
    gather(bitmaps_);
    std::sort(byAge.begin(), byAge.end());
    std::size_t left = bytes_;
    std::uint64_t cut = 0;
    for (std::size_t i = 0; i < byAge.size() && left > kBudgetBytes;) {
        const std::uint64_t a = byAge[i].first;
        for (; i < byAge.size() && byAge[i].first == a; ++i) left -= byAge[i].second;
        cut = a + 1;
    }
    if (cut == 0) return;
    sweep(graphics_, cut);
    sweep(texts_, cut);
    sweep(bitmaps_, cut);
}

}  // namespace platform
