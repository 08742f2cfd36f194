// Cairo drawing of display objects; see CairoPainter.h.
#include "platform/render/CairoPainter.h"

#include <fontconfig/fontconfig.h>
#include <strings.h>

#include <cmath>
#include <map>
#include <vector>

#include "runtime/DisplayObjectContainer.h"
#include "runtime/Shape.h"
#include "runtime/TextField.h"

namespace platform {
namespace {

using runtime::DisplayObject;
using runtime::Matrix;

constexpr double kTextGutter = 2.0;  // the text box keeps this margin on every side

// Channels run from 0 to 255 and `alpha` scales the colour's own: c.a of 128 with alpha 0.5 gives
// 128 / 255 * 0.5, about 0.25.
void setColor(cairo_t* cr, const runtime::Color& c, double alpha = 1.0) {
    cairo_set_source_rgba(cr, c.r / 255.0, c.g / 255.0, c.b / 255.0, c.a / 255.0 * alpha);
}

// Replaces the current path, so nothing left by an earlier element is drawn again. A cubic takes
// p[0] and p[1] as control points and p[2] as its end.
void buildPath(cairo_t* cr, const runtime::Path& path) {
    cairo_new_path(cr);
    for (const auto& cmd : path) {
        switch (cmd.op) {
        case runtime::PathCommand::Op::Move: cairo_move_to(cr, cmd.p[0].x, cmd.p[0].y); break;
        case runtime::PathCommand::Op::Line: cairo_line_to(cr, cmd.p[0].x, cmd.p[0].y); break;
        case runtime::PathCommand::Op::Cubic:
            cairo_curve_to(cr, cmd.p[0].x, cmd.p[0].y, cmd.p[1].x, cmd.p[1].y, cmd.p[2].x, cmd.p[2].y);
            break;
        case runtime::PathCommand::Op::Close: cairo_close_path(cr); break;
        }
    }
}

// A source for the paint; the caller destroys a returned pattern (null for solid colours,
// which are set directly).
cairo_pattern_t* setPaint(cairo_t* cr, const runtime::Paint& paint) {
    cairo_pattern_t* pattern = nullptr;
    switch (paint.kind) {
    case runtime::Paint::Kind::None: return nullptr;
    case runtime::Paint::Kind::Solid: setColor(cr, paint.color); return nullptr;
    case runtime::Paint::Kind::Linear:
        pattern = cairo_pattern_create_linear(paint.p0.x, paint.p0.y, paint.p1.x, paint.p1.y);
        break;
    case runtime::Paint::Kind::Radial:
        pattern = cairo_pattern_create_radial(paint.p0.x, paint.p0.y, paint.r0, paint.p1.x, paint.p1.y,
                                              paint.r1);
        break;
    }
    for (const auto& stop : paint.stops) {
        const auto& c = stop.color;
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, c.r / 255.0, c.g / 255.0, c.b / 255.0,
                                          c.a / 255.0);
    }
    // A gradient without stops gets a single clear one and so puts no colour down.
    if (paint.stops.empty()) cairo_pattern_add_color_stop_rgba(pattern, 0, 0, 0, 0, 0);
    // Past its ends the gradient goes on in the colour of the nearest end stop.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    // The context takes a reference of its own, so the caller may destroy the pattern as soon as
    // it has filled or stroked.
    cairo_set_source(cr, pattern);
    return pattern;
}

// The width is in user space and scales with the matrix in force when cairo_stroke runs. The miter
// limit stays at Cairo's default, which inkBounds counts on.
void setStrokeStyle(cairo_t* cr, const runtime::ShapeElement& e) {
    cairo_set_line_width(cr, e.strokeWidth);
    switch (e.lineCap) {
    case runtime::LineCap::Butt: cairo_set_line_cap(cr, CAIRO_LINE_CAP_BUTT); break;
    case runtime::LineCap::Round: cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND); break;
    case runtime::LineCap::Square: cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE); break;
    }
    switch (e.lineJoin) {
    case runtime::LineJoin::Miter: cairo_set_line_join(cr, CAIRO_LINE_JOIN_MITER); break;
    case runtime::LineJoin::Round: cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND); break;
    case runtime::LineJoin::Bevel: cairo_set_line_join(cr, CAIRO_LINE_JOIN_BEVEL); break;
    }
}

// Asked by both drawGraphic and inkBounds, so the box grows for exactly the strokes that are
// drawn.
bool strokes(const runtime::ShapeElement& e) { return e.stroke.visible() && e.strokeWidth > 0; }

void setTextFont(cairo_t* cr, const runtime::TextFormat& format) {
    cairo_select_font_face(cr, CairoPainter::resolveFamily(format.font).c_str(), CAIRO_FONT_SLANT_NORMAL,
                           format.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    cairo_set_font_size(cr, format.size);
    // Unhinted outlines and metrics: the layout must not change with the raster scale,
    // or a cached text texture would differ from the direct drawing.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_set_font_options(cr, options);
    cairo_font_options_destroy(options);
}

// How far the pen moves, not how wide the ink is, so trailing spaces count. The font must be set
// first (setTextFont), as the result depends on it.
double advance(cairo_t* cr, const std::string& s) {
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    return ext.x_advance;
}

// Lines split on '\n', each then wrapped at spaces to fit `maxWidth`. A word wider than the
// box gets a line of its own.
std::vector<std::string> layoutLines(cairo_t* cr, const std::string& text, double maxWidth) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        const std::string paragraph = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
        std::string line;
        std::size_t pos = 0;
        // With room for five equal characters, "aa bb cc" goes: "aa", then "aa bb" fits, then "aa
        // bb cc" does not, so "aa bb" is pushed and "cc" starts the next line. The <= lets an
        // empty paragraph, or the empty word after a trailing space, have its turn.
        while (pos <= paragraph.size()) {
            std::size_t next = paragraph.find(' ', pos);
            if (next == std::string::npos) next = paragraph.size();
            const std::string word = paragraph.substr(pos, next - pos);
            const std::string candidate = line.empty() ? word : line + " " + word;
            // The first word is taken whatever its width; otherwise an overlong word would push an
            // empty line ahead of itself. Spaces leading a paragraph are lost here, since an empty
            // line is simply replaced by the next word.
            if (line.empty() || advance(cr, candidate) <= maxWidth) {
                line = candidate;
            } else {
                lines.push_back(line);
                line = word;
            }
            pos = next + 1;
        }
        // Pushed even when empty, so "a\n\nb" gives three lines and the blank one keeps its height
        // in drawText.
        lines.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines;
}

void paintNode(cairo_t* cr, const cairo_matrix_t& device, const DisplayObject& o, const Matrix& m,
               double parentAlpha);

void setObjectMatrix(cairo_t* cr, const cairo_matrix_t& device, const Matrix& m) {
    const cairo_matrix_t local = CairoPainter::toCairo(m);
    cairo_matrix_t full;
    // Cairo applies the first factor first: object to stage, then stage to device. The product
    // replaces the current matrix instead of adding to it, so nothing carries over from the object
    // drawn before.
    cairo_matrix_multiply(&full, &local, &device);
    cairo_set_matrix(cr, &full);
}

// Restricts the clip to the device pixels that `r` (user space) covers, whole pixels, so
// that a group pushed next stays small.
void clipToDeviceBox(cairo_t* cr, const runtime::Rect& r) {
    double xs[4] = {r.x, r.right(), r.x, r.right()};
    double ys[4] = {r.y, r.y, r.bottom(), r.bottom()};
    runtime::Rect box;
    // All four corners are mapped, because under a rotation or skew any of them may be the
    // outermost.
    for (int i = 0; i < 4; ++i) {
        cairo_user_to_device(cr, &xs[i], &ys[i]);
        box.include(runtime::Point{xs[i], ys[i]});
    }
    cairo_save(cr);
    cairo_identity_matrix(cr);
    // One spare pixel on each side: a box from 10.3 to 20.6 becomes 9 to 22, 13 pixels wide.
    const double l = std::floor(box.x) - 1, t = std::floor(box.y) - 1;
    cairo_rectangle(cr, l, t, std::ceil(box.right()) + 1 - l, std::ceil(box.bottom()) + 1 - t);
    // Brings back the user matrix but not the path, which Cairo keeps outside its saved state; the
    // rectangle just built is still there to clip with.
    cairo_restore(cr);
    cairo_clip(cr);
}

// Expects paintNode to have set the object's matrix, and `alpha` to be the product down the tree.
void paintLeaf(cairo_t* cr, const DisplayObject& o, double alpha) {
    switch (o.kind()) {
    case DisplayObject::Kind::Shape: {
        const auto& graphic = static_cast<const runtime::Shape&>(o).graphic();
        if (!graphic) return;
        // At full alpha the elements go straight to the target, which saves the temporary surface
        // of a group.
        if (alpha >= 1.0) {
            CairoPainter::drawGraphic(cr, *graphic);
            return;
        }
        const runtime::Rect ink = CairoPainter::inkBounds(*graphic);
        if (ink.empty()) return;
        cairo_save(cr);
        clipToDeviceBox(cr, ink);
        // The elements are drawn opaque into the group and faded once as a whole. Faded one by
        // one, a fill would show through the stroke that overlaps it.
        cairo_push_group(cr);
        CairoPainter::drawGraphic(cr, *graphic);
        cairo_pop_group_to_source(cr);
        cairo_paint_with_alpha(cr, alpha);
        cairo_restore(cr);
        return;
    }
    case DisplayObject::Kind::Bitmap: {
        const auto& data = static_cast<const runtime::Bitmap&>(o).bitmapData();
        if (data) CairoPainter::drawBitmap(cr, *data, alpha);
        return;
    }
    case DisplayObject::Kind::Text: {
        const auto& field = static_cast<const runtime::TextField&>(o);
        CairoPainter::drawText(cr, field.text(), field.format(), field.boxWidth(), field.boxHeight(), alpha);
        return;
    }
    case DisplayObject::Kind::Container: return;
    }
}

// `m` takes the object's space to the stage and leaves `device` out. Alphas multiply on the way
// down: a child at 0.5 in a parent at 0.5 is drawn at 0.25, and a product of zero ends the whole
// branch.
void paintNode(cairo_t* cr, const cairo_matrix_t& device, const DisplayObject& o, const Matrix& m,
               double parentAlpha) {
    if (!o.visible()) return;
    const double alpha = parentAlpha * o.alpha();
    if (alpha <= 0) return;
    // A collapsed transform shows nothing, and Cairo would refuse the matrix.
    if (std::abs(m.determinant()) < 1e-12) return;

    const auto& clip = o.clipRect();
    if (clip) {
        if (clip->empty()) return;
        // The rectangle lies in the object's own space and narrows any clip set further up. The
        // save is undone at the end of this call, so the clip holds for the subtree but not for
        // the next sibling.
        cairo_save(cr);
        setObjectMatrix(cr, device, m);
        cairo_rectangle(cr, clip->x, clip->y, clip->width, clip->height);
        cairo_clip(cr);
    }
    if (o.kind() == DisplayObject::Kind::Container) {
        // Children are painted in list order, later ones over earlier ones.
        for (const auto& child : static_cast<const runtime::DisplayObjectContainer&>(o).children()) {
            if (child) paintNode(cr, device, *child, m * child->localMatrix(), alpha);
        }
    } else {
        setObjectMatrix(cr, device, m);
        paintLeaf(cr, o, alpha);
    }
    if (clip) cairo_restore(cr);
}

}  // namespace

cairo_matrix_t CairoPainter::toCairo(const runtime::Matrix& m) {
    cairo_matrix_t out;
    // Cairo reads these as x' = a*x + c*y + tx and y' = b*x + d*y + ty.
    cairo_matrix_init(&out, m.a, m.b, m.c, m.d, m.tx, m.ty);
    return out;
}

void CairoPainter::paint(cairo_t* cr, const runtime::DisplayObject& root) {
    cairo_save(cr);
    cairo_matrix_t device;
    // Read before any node sets a matrix, since every object's full matrix is built on this one.
    cairo_get_matrix(cr, &device);
    // The root's matrix includes its ancestors, so a subtree lands where it stands on the stage;
    // alpha starts at 1, so theirs is not counted.
    paintNode(cr, device, root, root.concatenatedMatrix(), 1.0);
    cairo_restore(cr);
}

// Elements are painted in order, each one's fill before its stroke, so the stroke covers the edge
// of the fill.
void CairoPainter::drawGraphic(cairo_t* cr, const runtime::Graphic& graphic) {
    cairo_save(cr);
    cairo_set_antialias(cr, CAIRO_ANTIALIAS_DEFAULT);
    for (const auto& e : graphic.elements) {
        if (e.path.empty()) continue;
        if (e.fill.visible()) {
            buildPath(cr, e.path);
            cairo_set_fill_rule(cr, e.fillRule == runtime::FillRule::EvenOdd ? CAIRO_FILL_RULE_EVEN_ODD
                                                                             : CAIRO_FILL_RULE_WINDING);
            cairo_pattern_t* p = setPaint(cr, e.fill);
            cairo_fill(cr);
            if (p) cairo_pattern_destroy(p);
        }
        if (strokes(e)) {
            // Built again because cairo_fill uses up the path.
            buildPath(cr, e.path);
            setStrokeStyle(cr, e);
            cairo_pattern_t* p = setPaint(cr, e.stroke);
            cairo_stroke(cr);
            if (p) cairo_pattern_destroy(p);
        }
    }
    cairo_new_path(cr);
    cairo_restore(cr);
}

void CairoPainter::drawText(cairo_t* cr, const std::string& text, const runtime::TextFormat& format,
                            double boxWidth, double boxHeight, double alpha) {
    if (text.empty() || boxWidth <= 0 || boxHeight <= 0 || format.size <= 0) return;
    cairo_save(cr);
    cairo_rectangle(cr, 0, 0, boxWidth, boxHeight);
    cairo_clip(cr);
    setTextFont(cr, format);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    // A box 100 wide leaves 96 for the text.
    const double inner = boxWidth - 2 * kTextGutter;
    const auto lines = layoutLines(cr, text, inner);
    setColor(cr, format.color, alpha);
    // With an ascent of 12 the first baseline is at 14; a line height of 15 puts the second at 29.
    double baseline = kTextGutter + fe.ascent;
    for (const auto& line : lines) {
        // Compares the top of the line with the box: a line that starts inside is drawn and cut by
        // the clip, and the first one starting below ends the loop.
        if (baseline - fe.ascent > boxHeight) break;
        if (!line.empty()) {
            const double w = advance(cr, line);
            double x = kTextGutter;
            // For a box of 100 and a line of 40, centred text starts at 30 and right-aligned text
            // at 58. A centred line of 120 starts at -10 and is clipped on both sides.
            if (format.align == runtime::TextFormat::Align::Centre) x = (boxWidth - w) / 2;
            else if (format.align == runtime::TextFormat::Align::Right) x = boxWidth - kTextGutter - w;
            cairo_move_to(cr, x, baseline);
            cairo_show_text(cr, line.c_str());
        }
        baseline += fe.height;
    }
    // cairo_show_text leaves a current point behind the last glyph, which cairo_restore would not
    // remove.
    cairo_new_path(cr);
    cairo_restore(cr);
}

void CairoPainter::drawBitmap(cairo_t* cr, const runtime::BitmapData& data, double alpha) {
    if (data.width() <= 0 || data.height() <= 0) return;
    // Cairo only reads a source surface; the const_cast never leads to a write.
    auto* bytes = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(data.pixels()));
    // Wraps the bitmap's own pixels without copying them, so `data` must outlive the surface; it
    // is released before returning.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(bytes, CAIRO_FORMAT_ARGB32, data.width(), data.height(), data.width() * 4);
    cairo_save(cr);
    cairo_set_source_surface(cr, surface, 0, 0);
    cairo_rectangle(cr, 0, 0, data.width(), data.height());
    // Under a scaling or turning matrix, filtering would otherwise spread a soft edge past the
    // bitmap's box.
    cairo_clip(cr);
    cairo_paint_with_alpha(cr, alpha);
    cairo_restore(cr);
    cairo_surface_destroy(surface);
}

runtime::Rect CairoPainter::inkBounds(const runtime::Graphic& graphic) {
    // Never less than the ink and cheap to find: a curve lies within its control points,
    // and a stroke reaches half its width past the path, or as far as a miter may go
    // (Cairo's default limit of 10 widths) or a square cap's corner.
    constexpr double kMiterLimit = 10;
    runtime::Rect out;
    for (const auto& e : graphic.elements) {
        const bool stroked = strokes(e);
        if (e.path.empty() || (!e.fill.visible() && !stroked)) continue;
        runtime::Rect r;
        for (const auto& cmd : e.path) {
            // A cubic counts its control points as well as its end; a close adds no point of its
            // own.
            const int points = cmd.op == runtime::PathCommand::Op::Cubic  ? 3
                               : cmd.op == runtime::PathCommand::Op::Close ? 0
                                                                            : 1;
            for (int i = 0; i < points; ++i) r.include(cmd.p[i]);
        }
        if (r.empty()) continue;
        double grow = 0;
        if (stroked) {
            // For a width of 4 the box grows by 2, by 20 with miter joins, or by about 2.83 with
            // square caps. The miter case comes first, as its reach already covers a square cap's.
            grow = e.strokeWidth / 2;
            if (e.lineJoin == runtime::LineJoin::Miter) grow *= kMiterLimit;
            else if (e.lineCap == runtime::LineCap::Square) grow *= std::sqrt(2.0);
        }
        out.include(runtime::Rect{r.x - grow, r.y - grow, r.width + 2 * grow, r.height + 2 * grow});
    }
    return out;
}

const std::string& CairoPainter::resolveFamily(const std::string& family) {
    // Each name is looked up in fontconfig once, fallbacks included. Map nodes do not move, so
    // returned references stay valid as more names are added.
    static std::map<std::string, std::string> resolved;
    if (auto it = resolved.find(family); it != resolved.end()) return it->second;
    std::string result = "DejaVu Sans";
    if (FcPattern* pattern = FcPatternCreate()) {
        FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
        // FcFontMatch expects both substitutions to have been made on the pattern.
        FcConfigSubstitute(nullptr, pattern, FcMatchPattern);
        FcDefaultSubstitute(pattern);
        FcResult res = FcResultNoMatch;
        if (FcPattern* match = FcFontMatch(nullptr, pattern, &res)) {
            FcChar8* name = nullptr;
            // A match alone proves nothing, as fontconfig offers the nearest font when the family
            // is missing. The requested name must be among the names of the matched font, ignoring
            // case; otherwise the fallback stays.
            for (int i = 0; FcPatternGetString(match, FC_FAMILY, i, &name) == FcResultMatch; ++i) {
                if (strcasecmp(reinterpret_cast<const char*>(name), family.c_str()) == 0) {
                    result = family;
                    break;
                }
            }
            FcPatternDestroy(match);
        }
        FcPatternDestroy(pattern);
    }
    return resolved.emplace(family, std::move(result)).first->second;
}

}  // namespace platform
