// Path data parsing and primitive outlines for the manifest loader.
#include "runtime/PathData.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

namespace runtime {

namespace {

// Cubic handle length that makes a quarter circle from one Bezier segment.
constexpr double kKappa = 0.5522847498307936;

// Move and Line fill only the first of the three points; Cubic holds its two handles and then the
// end point.
PathCommand moveTo(Point p) { return PathCommand{PathCommand::Op::Move, {p, {}, {}}}; }
PathCommand lineTo(Point p) { return PathCommand{PathCommand::Op::Line, {p, {}, {}}}; }
PathCommand cubicTo(Point c1, Point c2, Point e) { return PathCommand{PathCommand::Op::Cubic, {c1, c2, e}}; }
PathCommand closePath() { return PathCommand{PathCommand::Op::Close, {}}; }

// Reads a path string from left to right through a view, so the text must outlive the scanner.
// Numbers may touch: "10-5" gives 10 and then -5, because from_chars stops at the first character
// that cannot continue the number.
class Scanner final {
public:
    explicit Scanner(std::string_view s) : s_(s) {}

    void skipSeparators() {
        // The cast matters: isspace() is undefined for a negative char, which a non-ASCII byte can
        // be.
        while (pos_ < s_.size() && (std::isspace(static_cast<unsigned char>(s_[pos_])) || s_[pos_] == ','))
            ++pos_;
    }
    // Skips separators first, so that after a false result peek() and pos() refer to a real
    // character.
    [[nodiscard]] bool atEnd() {
        skipSeparators();
        return pos_ >= s_.size();
    }
    [[nodiscard]] bool nextIsNumber() {
        skipSeparators();
        if (pos_ >= s_.size()) return false;
        const char c = s_[pos_];
        return std::isdigit(static_cast<unsigned char>(c)) || c == '-' || c == '+' || c == '.';
    }
    // No bounds check: call it only after atEnd() has returned false.
    [[nodiscard]] char peek() const { return s_[pos_]; }
    void advance() { ++pos_; }
    [[nodiscard]] std::size_t pos() const { return pos_; }

    std::optional<double> number() {
        skipSeparators();
        // from_chars rejects a leading '+', which path data allows.
        if (pos_ < s_.size() && s_[pos_] == '+') ++pos_;
        double v = 0;
        const char* first = s_.data() + pos_;
        const char* last = s_.data() + s_.size();
        const auto [ptr, ec] = std::from_chars(first, last, v, std::chars_format::general);
        // from_chars accepts "inf" and "nan", which the isfinite() test turns away; a value too
        // large for a double fails through ec. The position then stays where the number should
        // have begun, for the caller's message.
        if (ec != std::errc{} || ptr == first || !std::isfinite(v)) return std::nullopt;
        pos_ += static_cast<std::size_t>(ptr - first);
        return v;
    }

private:
    std::string_view s_;
    std::size_t pos_ = 0;
};

// -1 marks an unsupported letter and must differ from the 0 of Z, which is valid but takes no
// numbers.
int argCount(char upper) {
    switch (upper) {
        case 'M': case 'L': return 2;
        case 'H': case 'V': return 1;
        case 'C': return 6;
        case 'S': case 'Q': return 4;
        case 'Z': return 0;
        default: return -1;
    }
}

}  // namespace

// Each turn of the loop handles one command with its numbers. A letter stays in force until the
// next one, so "L 1 2 3 4" draws two lines. After an error, commands still holds what was read
// before it, so check ok() first.
PathParse parsePathData(std::string_view data) {
    PathParse out;
    Scanner sc(data);
    Point cur, start;
    Point lastCubicControl;
    bool lastWasCubic = false;
    bool haveStart = false;
    char cmd = 0;

    while (!sc.atEnd()) {
        // Counted from 0, while messages count from 1: in "M 0 0 A" the A is reported at character
        // 7.
        const std::size_t at = sc.pos();
        if (std::isalpha(static_cast<unsigned char>(sc.peek()))) {
            cmd = sc.peek();
            sc.advance();
            if (argCount(static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)))) < 0) {
                out.error = std::string("unsupported command '") + cmd + "' at character " + std::to_string(at + 1);
                return out;
            }
        } else if (cmd == 0 || std::toupper(static_cast<unsigned char>(cmd)) == 'Z') {
            // Z takes no numbers, so repeating it for a stray number would consume nothing and the
            // loop would never end.
            out.error = "expected a command at character " + std::to_string(at + 1);
            return out;
        }
        const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(cmd)));
        const bool rel = cmd != upper;
        if (!haveStart && upper != 'M') {
            out.error = "path must start with M (character " + std::to_string(at + 1) + ")";
            return out;
        }

        double a[6] = {};
        const int n = argCount(upper);
        for (int i = 0; i < n; ++i) {
            const auto v = sc.number();
            if (!v) {
                out.error = std::string("command '") + cmd + "' needs " + std::to_string(n) +
                            " numbers (character " + std::to_string(sc.pos() + 1) + ")";
                return out;
            }
            a[i] = *v;
        }
        // All points of a relative command count from where the command began, not from each
        // other: at (10, 10), "c 0 5 5 10 10 10" has handles (10, 15) and (15, 20) and ends at
        // (20, 20).
        const Point base = rel ? cur : Point{0, 0};
        auto pt = [&](int i) { return Point{base.x + a[i], base.y + a[i + 1]}; };

        // Only C and S set this, so an S after a line, a Q or a Z has no handle to mirror and
        // starts from the current point.
        bool cubicNow = false;
        switch (upper) {
            case 'M':
                // start is remembered for Z, which brings the current point back to it.
                cur = start = pt(0);
                haveStart = true;
                out.commands.push_back(moveTo(cur));
                // Further pairs after a moveto are lines.
                cmd = rel ? 'l' : 'L';
                break;
            case 'L':
                cur = pt(0);
                out.commands.push_back(lineTo(cur));
                break;
            case 'H':
                cur = Point{rel ? cur.x + a[0] : a[0], cur.y};
                out.commands.push_back(lineTo(cur));
                break;
            case 'V':
                cur = Point{cur.x, rel ? cur.y + a[0] : a[0]};
                out.commands.push_back(lineTo(cur));
                break;
            case 'C': {
                const Point c1 = pt(0), c2 = pt(2), e = pt(4);
                out.commands.push_back(cubicTo(c1, c2, e));
                lastCubicControl = c2;
                cur = e;
                cubicNow = true;
                break;
            }
            case 'S': {
                // Mirrors the previous second handle through the current point for a smooth join:
                // at (10, 0) with the last handle at (8, 3), the new one is (12, -3).
                const Point c1 = lastWasCubic ? Point{2 * cur.x - lastCubicControl.x, 2 * cur.y - lastCubicControl.y} : cur;
                const Point c2 = pt(0), e = pt(2);
                out.commands.push_back(cubicTo(c1, c2, e));
                lastCubicControl = c2;
                cur = e;
                cubicNow = true;
                break;
            }
            case 'Q': {
                const Point q = pt(0), e = pt(2);
                // The same curve as a cubic: each handle lies two thirds of the way from its end
                // point to q. From (0, 0) to (6, 0) with q at (3, 6), the handles are (2, 4) and
                // (4, 4).
                const Point c1{cur.x + 2.0 / 3.0 * (q.x - cur.x), cur.y + 2.0 / 3.0 * (q.y - cur.y)};
                const Point c2{e.x + 2.0 / 3.0 * (q.x - e.x), e.y + 2.0 / 3.0 * (q.y - e.y)};
                out.commands.push_back(cubicTo(c1, c2, e));
                cur = e;
                break;
            }
            case 'Z':
                out.commands.push_back(closePath());
                // After "M 5 5 L 20 5 Z", a relative "l 0 10" therefore ends at (5, 15).
                cur = start;
                break;
            default:
                break;
        }
        lastWasCubic = cubicNow;
    }
    // Reached without commands only when the text is empty or nothing but separators.
    if (out.commands.empty()) out.error = "empty path";
    return out;
}

std::vector<PathCommand> rectPath(double x, double y, double w, double h) {
    return {moveTo({x, y}), lineTo({x + w, y}), lineTo({x + w, y + h}), lineTo({x, y + h}), closePath()};
}

std::vector<PathCommand> roundRectPath(double x, double y, double w, double h, double r) {
    // A 40 x 20 box with radius 15 gets 10. A negative radius or a side of zero gives 0 and so a
    // plain rectangle.
    r = std::clamp(r, 0.0, std::min(std::abs(w), std::abs(h)) / 2);
    if (r <= 0) return rectPath(x, y, w, h);
    // Distance of each handle from its end of the arc, towards the corner: a radius of 10 gives
    // about 5.52.
    const double k = r * kKappa;
    const double r0 = x + w, b = y + h;
    return {
        moveTo({x + r, y}),
        lineTo({r0 - r, y}),
        cubicTo({r0 - r + k, y}, {r0, y + r - k}, {r0, y + r}),
        lineTo({r0, b - r}),
        cubicTo({r0, b - r + k}, {r0 - r + k, b}, {r0 - r, b}),
        lineTo({x + r, b}),
        cubicTo({x + r - k, b}, {x, b - r + k}, {x, b - r}),
        lineTo({x, y + r}),
        cubicTo({x, y + r - k}, {x + r - k, y}, {x + r, y}),
        closePath(),
    };
}

// One cubic per quarter, starting and ending at (cx + rx, cy). The handle length is scaled
// separately for each axis, so unequal radii work.
std::vector<PathCommand> ellipsePath(double cx, double cy, double rx, double ry) {
    const double kx = rx * kKappa, ky = ry * kKappa;
    return {
        moveTo({cx + rx, cy}),
        cubicTo({cx + rx, cy + ky}, {cx + kx, cy + ry}, {cx, cy + ry}),
        cubicTo({cx - kx, cy + ry}, {cx - rx, cy + ky}, {cx - rx, cy}),
        cubicTo({cx - rx, cy - ky}, {cx - kx, cy - ry}, {cx, cy - ry}),
        cubicTo({cx + kx, cy - ry}, {cx + rx, cy - ky}, {cx + rx, cy}),
        closePath(),
    };
}

std::vector<PathCommand> polygonPath(const std::vector<Point>& points) {
    std::vector<PathCommand> out;
    // front() is undefined on an empty vector; no points give no commands, not even a close.
    if (points.empty()) return out;
    out.push_back(moveTo(points.front()));
    for (std::size_t i = 1; i < points.size(); ++i) out.push_back(lineTo(points[i]));
    out.push_back(closePath());
    return out;
}

}  // namespace runtime
