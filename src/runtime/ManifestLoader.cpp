// Reads the JSON asset manifest (format: docs/manifest.md) into a Library.
//
// Every file is read first; class references, part references and cycles are resolved
// afterwards, so clip classes and parts may be defined in any file and any order. Each
// fault becomes one message naming the file and the item, and reading goes on, so that
// one load shows the art editor everything to fix.
#include "runtime/ManifestLoader.h"

#include <algorithm>
#include <cmath>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string_view>
#include <variant>

#include <nlohmann/json.hpp>

#include "runtime/PathData.h"
#include "runtime/SoundLength.h"

namespace runtime {

namespace {

using nlohmann::json;
namespace fs = std::filesystem;

// Beyond this many messages the rest are mostly echoes of the first ones.
constexpr std::size_t kMaxErrors = 100;

std::string inQuotes(std::string_view s) { return "\"" + std::string(s) + "\""; }

// Collects the messages of one load. The count keeps rising past the cap because mark() and
// cleanSince() recognise a fault by it, even one whose text is not kept. Messages 1 to 100 are
// stored, number 101 becomes the closing note, and later ones leave no text.
struct Sink {
    // The caller's list, not a copy: if loading stops with an exception, what was reported up to
    // then is still there.
    std::vector<std::string>& out;
    std::size_t count = 0;
    void add(std::string msg) {
        ++count;
        if (count <= kMaxErrors) out.push_back(std::move(msg));
        else if (count == kMaxErrors + 1) out.push_back("(further errors left out)");
    }
};

// Where in the manifest something is, for messages: "shell.json: clip "Main", child "sun"".
class Where final {
public:
    // The starting point for one file. Only the address of the sink is kept, so the sink must
    // outlive this object and everything derived from it.
    Where(Sink& sink, std::string file) : sink_(&sink), text_(std::move(file)) {}
    // A copy has the whole text, so it may outlive a Where it was numbered from.
    Where(const Where& o) : sink_(o.sink_), text_(o.text()), nested_(o.nested_) {}
    // Goes through the copy constructor, so the target ends up with the whole text and no pointer
    // to a parent. Copying member by member would carry over a parent that may be gone by the time
    // a message is made.
    Where& operator=(const Where& o) {
        if (this != &o) *this = Where(o);
        return *this;
    }
    // Unlike a copy, a move keeps the link to the parent, so a numbered Where that is moved still
    // depends on that parent being alive.
    Where(Where&& o) noexcept = default;
    Where& operator=(Where&& o) noexcept = default;
    ~Where() = default;

    // The first item after the file name follows a colon and later ones a comma: "shell.json" /
    // "clip A" / "label 2" gives "shell.json: clip A, label 2".
    [[nodiscard]] Where operator/(const std::string& item) const {
        Where w = *this;
        w.text_ += (nested_ ? ", " : ": ") + item;
        w.nested_ = true;
        return w;
    }
    // `*this / (label + std::to_string(n))`, with the text made only for a message or a
    // copy: most of the many elements and keyframes never need it. Refers to `*this`, which
    // must outlive it.
    [[nodiscard]] Where numbered(std::string_view label, long long n) const {
        // Only a view of the label is stored, so the characters must last as long as the result;
        // the callers here pass string literals.
        Where w(*this, label, n);
        return w;
    }
    // Reporting does not stop anything. The caller decides whether to give up on the item or to go
    // on looking for more faults.
    void error(const std::string& msg) const { sink_->add(text() + ": " + msg); }
    // Take a mark before reading an item and ask cleanSince() afterwards: the item is good if no
    // message was added in between. This lets a reader ignore the results of the single getters
    // and still know whether one of them failed.
    [[nodiscard]] std::size_t mark() const { return sink_->count; }
    [[nodiscard]] bool cleanSince(std::size_t m) const { return sink_->count == m; }

private:
    Where(const Where& parent, std::string_view label, long long n)
        : sink_(parent.sink_), nested_(true), parent_(&parent), label_(label), number_(n) {}

    // Climbs the parents until it meets one that holds its own text, and adds a label and number
    // at each step on the way back.
    [[nodiscard]] std::string text() const {
        if (!parent_) return text_;
        return parent_->text() + (parent_->nested_ ? ", " : ": ") + std::string(label_) + std::to_string(number_);
    }

    Sink* sink_;
    std::string text_;  // unless numbered
    bool nested_ = false;
    const Where* parent_ = nullptr;  // numbered: the text is the parent's, label_ and number_
    std::string_view label_;
    long long number_ = 0;
};

// --- typed field access: absent optional fields keep the caller's default ---

const json* field(const json& o, std::string_view key) {
    // The result points into `o` and is good only while that document lives. A field written as
    // null is present, not absent, so the typed getters refuse it with a message instead of using
    // the default.
    const auto it = o.find(key);
    return it == o.end() ? nullptr : &*it;
}

// What a wrong value was, short enough for one message line.
std::string describe(const json& v) {
    // Lists and objects are only named, since their contents could be of any length. Other values
    // are shown as JSON, cut to 37 characters plus three dots when longer than 40.
    if (v.is_array()) return v.empty() ? "an empty list" : "a list";
    if (v.is_object()) return "an object";
    std::string s = v.dump();
    if (s.size() > 40) s = s.substr(0, 37) + "...";
    return s;
}

// Returns false, like the two helpers below, so that a getter can report and fail in one return
// statement.
bool wrongType(const json& v, std::string_view key, std::string_view what, const Where& w) {
    w.error("field " + inQuotes(key) + " must be " + std::string(what) + ", not " + describe(v));
    return false;
}

// For a value whose outer type may be right but whose contents are not. It does not show the
// value, which describe() would often reduce to "a list".
bool wrongForm(std::string_view key, std::string_view form, const Where& w) {
    w.error("field " + inQuotes(key) + " must be " + std::string(form));
    return false;
}

bool missing(std::string_view key, const Where& w) {
    w.error("missing field " + inQuotes(key));
    return false;
}

// Whole numbers are written without a decimal point, so a limit of 5000 reads "5000" and not
// "5000.0". The bound of 1e15 keeps the cast well inside the range of long long; the rest go
// through the JSON writer.
std::string numberText(double d) {
    if (std::isfinite(d) && std::floor(d) == d && std::abs(d) < 1e15) return std::to_string(static_cast<long long>(d));
    return describe(json(d));
}

// No art needs a number past these, so the drawing code never meets one.
bool saneNumber(double d, std::string_view key, const Where& w) {
    // This test has to stand on its own: a NaN compares false with everything and would slip
    // through the range test below.
    if (!std::isfinite(d)) {
        w.error("field " + inQuotes(key) + " must be a finite number");
        return false;
    }
    if (std::abs(d) > limits::kMaxCoordinate) {
        w.error("field " + inQuotes(key) + " must lie within -" + numberText(limits::kMaxCoordinate) + ".." +
                numberText(limits::kMaxCoordinate) + ", not " + numberText(d));
        return false;
    }
    return true;
}

bool notNegative(double d, std::string_view key, std::string_view what, const Where& w) {
    if (d >= 0) return true;
    w.error("field " + inQuotes(key) + ": " + std::string(what) + " must not be negative, not " + numberText(d));
    return false;
}

// Writes `out` only after both tests pass, so a refused value leaves the caller's default in
// place.
bool numberOf(const json& v, std::string_view key, double& out, const Where& w) {
    if (!v.is_number()) return wrongType(v, key, "a number", w);
    const double d = v.get<double>();
    if (!saneNumber(d, key, w)) return false;
    out = d;
    return true;
}

// True means nothing is wrong, which includes an optional field that is absent; false means a
// message has already been added. Callers that must tell "absent" from "given" use getOptNumber()
// instead.
bool getNumber(const json& o, std::string_view key, double& out, const Where& w, bool required = false) {
    const json* v = field(o, key);
    if (!v) return required ? missing(key, w) : true;
    return numberOf(*v, key, out, w);
}

// Leaves `out` empty when the field is absent. Keyframes need this: a keyframe that says nothing
// about x is different from one that sets x to 0.
bool getOptNumber(const json& o, std::string_view key, std::optional<double>& out, const Where& w) {
    const json* v = field(o, key);
    if (!v) return true;
    double d = 0;
    if (!numberOf(*v, key, d, w)) return false;
    out = d;
    return true;
}

bool getInt(const json& o, std::string_view key, int& out, const Where& w, bool required = false) {
    const json* v = field(o, key);
    if (!v) return required ? missing(key, w) : true;
    if (!v->is_number()) return wrongType(*v, key, "a whole number", w);
    const double d = v->get<double>();
    // 3.0 passes as 3 and 2.5 is refused. The bound of 1e9 keeps the cast to int within range, as
    // converting a double that does not fit is undefined.
    if (std::floor(d) != d || std::abs(d) > 1e9) return wrongType(*v, key, "a whole number", w);
    out = static_cast<int>(d);
    return true;
}

bool getString(const json& o, std::string_view key, std::string& out, const Where& w, bool required = false) {
    const json* v = field(o, key);
    if (!v) return required ? missing(key, w) : true;
    if (!v->is_string()) return wrongType(*v, key, "a string", w);
    out = v->get<std::string>();
    return true;
}

bool getBool(const json& o, std::string_view key, bool& out, const Where& w) {
    const json* v = field(o, key);
    if (!v) return true;
    if (!v->is_boolean()) return wrongType(*v, key, "true or false", w);
    out = v->get<bool>();
    return true;
}

// A misspelt field would otherwise be ignored without a word.
bool checkFields(const json& o, std::initializer_list<std::string_view> allowed, const Where& w) {
    // Goes through every field even after a bad one, so that several misspelt names are reported
    // in one load.
    bool ok = true;
    for (const auto& [key, value] : o.items()) {
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end()) {
            w.error("unknown field " + inQuotes(key));
            ok = false;
        }
    }
    return ok;
}

bool requireObject(const json& v, const Where& w) {
    if (v.is_object()) return true;
    w.error("must be an object, not " + describe(v));
    return false;
}

// An empty result means the fault has been reported. The length is left to the caller, as only it
// knows which form it expects. One bad number refuses the whole list, because dropping it would
// shift the meaning of those after it.
std::optional<std::vector<double>> numberList(const json& v, std::string_view key, const Where& w) {
    if (!v.is_array()) {
        wrongType(v, key, "a list of numbers", w);
        return std::nullopt;
    }
    std::vector<double> out;
    for (const json& n : v) {
        if (!n.is_number()) {
            wrongForm(key, "a list of numbers", w);
            return std::nullopt;
        }
        if (!saneNumber(n.get<double>(), key, w)) return std::nullopt;
        out.push_back(n.get<double>());
    }
    return out;
}

// --- paint ---

std::optional<Color> parseColor(std::string_view s) {
    if (s.size() != 7 && s.size() != 9) return std::nullopt;
    if (s[0] != '#') return std::nullopt;
    // The alpha byte starts at 255, so the short form #rrggbb is opaque.
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    // `i` stands just before each pair of digits. For "#ff8000", i = 0 reads "ff" as 15 * 16 + 15
    // = 255 into bytes[0], i = 2 reads "80" as 128 into bytes[1], and i = 4 reads "00" into
    // bytes[2]. The loop then ends; with nine characters i = 6 reads the alpha.
    for (std::size_t i = 0; i + 1 < s.size(); i += 2) {
        int v = 0;
        for (std::size_t j = i + 1; j <= i + 2; ++j) {
            const char c = s[j];
            int d = 0;
            if (c >= '0' && c <= '9') d = c - '0';
            else if (c >= 'a' && c <= 'f') d = c - 'a' + 10;
            else if (c >= 'A' && c <= 'F') d = c - 'A' + 10;
            else return std::nullopt;
            v = v * 16 + d;
        }
        bytes[i / 2] = static_cast<std::uint8_t>(v);
    }
    return Color{bytes[0], bytes[1], bytes[2], bytes[3]};
}

bool getColor(const json& o, std::string_view key, Color& out, const Where& w) {
    std::string s;
    // Tested first because getString() also succeeds for an absent field, and the empty string it
    // leaves would then be refused as a colour.
    if (!field(o, key)) return true;
    if (!getString(o, key, s, w)) return false;
    const auto c = parseColor(s);
    if (!c) {
        w.error("field " + inQuotes(key) + ": " + inQuotes(s) + " is not a colour (#rrggbb or #rrggbbaa)");
        return false;
    }
    out = *c;
    return true;
}

// Adds the stops in the order written, without sorting them. After a fault the paint may hold the
// stops read so far; parseElement() then drops the whole element, so such a paint is not used.
bool parseStops(const json& o, Paint& p, const Where& w) {
    const json* stops = field(o, "stops");
    if (!stops) return missing("stops", w);
    if (!stops->is_array() || stops->empty()) return wrongType(*stops, "stops", "a list of [offset, colour] pairs", w);
    for (const json& s : *stops) {
        if (!s.is_array() || s.size() != 2 || !s[0].is_number() || !s[1].is_string())
            return wrongForm("stops", "a list of [offset, colour] pairs", w);
        const double off = s[0].get<double>();
        const auto c = parseColor(s[1].get<std::string>());
        // The offset is tested here because it does not pass through numberOf(). Both ends count
        // as inside, so 0 and 1 are good offsets.
        if (!c || off < 0 || off > 1) {
            w.error("bad gradient stop " + s.dump() + " (offset 0..1, colour #rrggbb or #rrggbbaa)");
            return false;
        }
        p.stops.push_back(GradientStop{off, *c});
    }
    return true;
}

// Accepts a colour string, "none", or an object with one gradient form and its stops. An absent
// field and "none" both leave the paint as it came, which for a new element is Kind::None.
bool parsePaint(const json& o, std::string_view key, Paint& p, const Where& w) {
    const json* v = field(o, key);
    if (!v) return true;
    if (v->is_string()) {
        const std::string s = v->get<std::string>();
        if (s == "none") return true;
        const auto c = parseColor(s);
        if (!c) {
            w.error("field " + inQuotes(key) + ": " + inQuotes(s) + " is not a colour (#rrggbb, #rrggbbaa or none)");
            return false;
        }
        p.kind = Paint::Kind::Solid;
        p.color = *c;
        return true;
    }
    if (!v->is_object()) return wrongType(*v, key, "a colour or a gradient", w);
    const Where gw = w / std::string(key);
    const bool linear = v->contains("linear");
    const bool radial = v->contains("radial");
    // Equal flags mean both forms are there or neither is, and either way there is no single
    // geometry to read.
    if (linear == radial) {
        gw.error("a gradient needs exactly one of \"linear\" or \"radial\"");
        return false;
    }
    if (!checkFields(*v, {"linear", "radial", "stops"}, gw)) return false;
    // at() cannot throw here, since exactly one of the two names is known to be present.
    const auto geo = numberList(v->at(linear ? "linear" : "radial"), linear ? "linear" : "radial", gw);
    if (!geo) return false;
    if (linear) {
        if (geo->size() != 4) return wrongForm("linear", "[x0, y0, x1, y1]", gw);
        p.kind = Paint::Kind::Linear;
        p.p0 = {(*geo)[0], (*geo)[1]};
        p.p1 = {(*geo)[2], (*geo)[3]};
    } else if ((geo->size() == 3 && !notNegative((*geo)[2], "radial", "the radius", gw)) ||
               (geo->size() == 6 && (!notNegative((*geo)[2], "radial", "the radius", gw) ||
                                     !notNegative((*geo)[5], "radial", "the radius", gw)))) {
        // notNegative() has already reported the radius in the condition above, so only the
        // failure is passed on.
        return false;
    } else if (geo->size() == 3) {
        p.kind = Paint::Kind::Radial;
        // The short form is one circle that grows from its own centre: [50, 50, 40] gives p0 = p1
        // = (50, 50), with r0 left at 0 and r1 = 40.
        p.p0 = p.p1 = {(*geo)[0], (*geo)[1]};
        p.r1 = (*geo)[2];
    } else if (geo->size() == 6) {
        p.kind = Paint::Kind::Radial;
        p.p0 = {(*geo)[0], (*geo)[1]};
        p.r0 = (*geo)[2];
        p.p1 = {(*geo)[3], (*geo)[4]};
        p.r1 = (*geo)[5];
    } else {
        return wrongForm("radial", "[cx, cy, r] or [fx, fy, r0, cx, cy, r1]", gw);
    }
    return parseStops(*v, p, gw);
}

// --- art: elements and references to other parts, resolved once every file is read ---

struct UseRef {
    // Just the name as written. It is looked up after every file has been read, so the part may be
    // defined later or in another file.
    std::string part;
    Matrix matrix;
    // A full copy of the place, because a fault in this use may be found long after the JSON
    // document and its parsing calls are gone.
    Where where;
};
using ArtItem = std::variant<ShapeElement, UseRef>;
using RawArt = std::vector<ArtItem>;

// An extra cap for scales, on top of the coordinate range that getNumber() has tested by then.
// Negative scales are allowed, so art can be mirrored.
bool saneScale(double d, std::string_view key, const Where& w) {
    if (std::abs(d) <= limits::kMaxScale) return true;
    w.error("field " + inQuotes(key) + " must lie within -" + numberText(limits::kMaxScale) + ".." +
            numberText(limits::kMaxScale) + ", not " + numberText(d));
    return false;
}

bool getScale(const json& o, std::string_view key, double& out, const Where& w) {
    // Starts from the caller's value, so an absent field keeps it. `out` changes only when both
    // tests pass.
    double d = out;
    if (!getNumber(o, key, d, w) || !saneScale(d, key, w)) return false;
    out = d;
    return true;
}

bool getOptScale(const json& o, std::string_view key, std::optional<double>& out, const Where& w) {
    std::optional<double> d;
    // An absent scale has nothing to test, hence the look at `d` before it is read.
    if (!getOptNumber(o, key, d, w) || (d && !saneScale(*d, key, w))) return false;
    out = d;
    return true;
}

// Each getter is called before `&& ok`. With the two swapped, the first fault would skip the
// remaining fields and their messages would be lost.
bool readTransform(const json& o, Transform& t, const Where& w) {
    bool ok = getNumber(o, "x", t.x, w);
    ok = getNumber(o, "y", t.y, w) && ok;
    ok = getScale(o, "scaleX", t.scaleX, w) && ok;
    ok = getScale(o, "scaleY", t.scaleY, w) && ok;
    ok = getNumber(o, "rotation", t.rotation, w) && ok;
    return ok;
}

// Turns one JSON element into an outline with its paint, or into a use of a part still to be
// resolved. It keeps reading after a fault to report as much as it can, and the mark decides at
// the end whether the element is returned.
std::optional<ArtItem> parseElement(const json& e, const Where& w) {
    if (!requireObject(e, w)) return std::nullopt;
    static constexpr std::string_view kGeometry[] = {"path", "rect", "roundRect", "circle", "ellipse", "polygon", "use"};
    constexpr std::size_t kinds = std::size(kGeometry);
    // One look at the element's few fields rather than a lookup for each kind.
    bool has[kinds] = {};
    for (auto it = e.begin(); it != e.end(); ++it)
        for (std::size_t k = 0; k < kinds; ++k)
            if (it.key() == kGeometry[k]) has[k] = true;
    std::string_view present[2];  // the first two kinds it has, in the order above
    std::size_t shapes = 0;
    for (std::size_t k = 0; k < kinds; ++k) {
        if (!has[k]) continue;
        // Two names are enough for the message, but the count goes on, so that a third shape does
        // not write past the array.
        if (shapes < 2) present[shapes] = kGeometry[k];
        ++shapes;
    }
    if (shapes != 1) {
        w.error(shapes == 0 ? "needs one of path, rect, roundRect, circle, ellipse, polygon or use"
                            : "has more than one shape (" + std::string(present[0]) + " and " +
                                  std::string(present[1]) + ")");
        return std::nullopt;
    }
    const std::string_view kind = present[0];
    // Taken after the shape is settled; from here on, any message means the element is refused.
    const std::size_t mark = w.mark();

    if (kind == "use") {
        UseRef ref{{}, {}, w};
        Transform t;
        checkFields(e, {"use", "x", "y", "scaleX", "scaleY", "rotation"}, w);
        getString(e, "use", ref.part, w, true);
        readTransform(e, t, w);
        // The getters' results are ignored above on purpose: a misspelt field and a bad scale are
        // both reported before the element is given up.
        if (!w.cleanSince(mark)) return std::nullopt;
        // The transform is folded into one matrix here, so later steps do not need to know the
        // separate fields.
        ref.matrix = Matrix::fromTransform(t.x, t.y, t.scaleX, t.scaleY, t.rotation);
        return ref;
    }

    // Naming just the one shape found is enough, as an element with two has been turned away
    // above.
    checkFields(e, {kind, "fill", "stroke", "strokeWidth", "fillRule", "lineCap", "lineJoin"}, w);
    ShapeElement el;
    const json& geo = *field(e, kind);
    if (kind == "path") {
        if (!geo.is_string()) {
            wrongType(geo, kind, "a string of path data", w);
        } else {
            PathParse parsed = parsePathData(geo.get<std::string>());
            if (!parsed.ok()) {
                w.error("path: " + parsed.error);
            } else if (parsed.commands.size() > limits::kMaxVertices) {
                // Counted after parsing, since the length of the text says little about how many
                // commands it makes.
                w.error("path: " + std::to_string(parsed.commands.size()) + " commands, more than the " +
                        std::to_string(limits::kMaxVertices) + " a path may have");
            } else if (!std::all_of(parsed.commands.begin(), parsed.commands.end(), [](const PathCommand& c) {
                           // Looks at control points as well as end points, for they too are
                           // coordinates the drawing code receives.
                           return std::all_of(std::begin(c.p), std::end(c.p), [](Point p) {
                               return std::abs(p.x) <= limits::kMaxCoordinate && std::abs(p.y) <= limits::kMaxCoordinate;
                           });
                       })) {
                // Relative steps add up: each may be sane and still lead far off.
                w.error("path: a point lies beyond " + numberText(limits::kMaxCoordinate) + " pixels");
            } else {
                el.path = std::move(parsed.commands);
            }
        }
    } else if (kind == "polygon" && geo.is_array() && geo.size() > 2 * limits::kMaxVertices) {
        // Refused before its numbers are even read.
        w.error("field \"polygon\": " + std::to_string(geo.size() / 2) + " points, more than the " +
                std::to_string(limits::kMaxVertices) + " a polygon may have");
    } else {
        // Empty when the list was bad. That has been reported, so the paint fields are simply read
        // next.
        const auto n = numberList(geo, kind, w);
        if (n) {
            const auto& a = *n;
            // Must come before sizes() in each condition below: sizes() reads a[i] by index, and
            // only a list of the right length has those entries.
            const auto expect = [&](std::size_t count, const char* form) {
                if (a.size() == count) return true;
                w.error("field " + inQuotes(kind) + " must be " + form);
                return false;
            };
            // Sizes and radii: a negative one has no outline to draw.
            const auto sizes = [&](std::initializer_list<std::pair<std::size_t, const char*>> which) {
                // Reports each negative size, not just the first: a rect of [0, 0, -5, -5] gives
                // one message for the width and one for the height.
                bool ok = true;
                for (const auto& [i, what] : which) ok = notNegative(a[i], kind, what, w) && ok;
                return ok;
            };
            if (kind == "rect") {
                if (expect(4, "[x, y, width, height]") && sizes({{2, "the width"}, {3, "the height"}}))
                    el.path = rectPath(a[0], a[1], a[2], a[3]);
            } else if (kind == "roundRect") {
                if (expect(5, "[x, y, width, height, radius]") &&
                    sizes({{2, "the width"}, {3, "the height"}, {4, "the radius"}}))
                    el.path = roundRectPath(a[0], a[1], a[2], a[3], a[4]);
            } else if (kind == "circle") {
                // A circle is an ellipse with one radius used twice: [10, 20, 5] becomes
                // ellipsePath(10, 20, 5, 5).
                if (expect(3, "[cx, cy, r]") && sizes({{2, "the radius"}})) el.path = ellipsePath(a[0], a[1], a[2], a[2]);
            } else if (kind == "ellipse") {
                if (expect(4, "[cx, cy, rx, ry]") && sizes({{2, "the radius"}, {3, "the radius"}}))
                    el.path = ellipsePath(a[0], a[1], a[2], a[3]);
            } else if (a.size() < 6 || a.size() % 2 != 0) {
                // Only a polygon can get here, as the other kinds are handled above. Six numbers
                // make three points, the fewest it may have; an odd count such as 7 leaves an x
                // without its y.
                w.error("field \"polygon\" must be [x1, y1, x2, y2, x3, y3, ...]");
            } else {
                std::vector<Point> pts;
                for (std::size_t i = 0; i < a.size(); i += 2) pts.push_back({a[i], a[i + 1]});
                el.path = polygonPath(pts);
            }
        }
    }

    // Read even if the outline was refused, so faults in shape and paint show up in the same load.
    parsePaint(e, "fill", el.fill, w);
    parsePaint(e, "stroke", el.stroke, w);
    // A visible stroke is 1 wide unless the file says otherwise. This has to be set before the
    // field is read, or it would overwrite the width given.
    if (el.stroke.visible()) el.strokeWidth = 1;
    getNumber(e, "strokeWidth", el.strokeWidth, w);
    if (el.strokeWidth < 0) w.error("field \"strokeWidth\" must not be negative");

    // These match the defaults of ShapeElement, so "nonzero" and "round" need no assignment below;
    // they are compared only to tell them from a misspelt word.
    std::string rule = "nonzero", cap = "round", join = "round";
    if (getString(e, "fillRule", rule, w)) {
        if (rule == "evenodd") el.fillRule = FillRule::EvenOdd;
        else if (rule != "nonzero") w.error("field \"fillRule\" must be \"nonzero\" or \"evenodd\"");
    }
    if (getString(e, "lineCap", cap, w)) {
        if (cap == "butt") el.lineCap = LineCap::Butt;
        else if (cap == "square") el.lineCap = LineCap::Square;
        else if (cap != "round") w.error("field \"lineCap\" must be \"butt\", \"round\" or \"square\"");
    }
    if (getString(e, "lineJoin", join, w)) {
        if (join == "miter") el.lineJoin = LineJoin::Miter;
        else if (join == "bevel") el.lineJoin = LineJoin::Bevel;
        else if (join != "round") w.error("field \"lineJoin\" must be \"miter\", \"round\" or \"bevel\"");
    }
    // Asked only if nothing else was wrong. A fill that failed to parse is not visible either, and
    // would otherwise bring a second, misleading message.
    if (!el.fill.visible() && !el.stroke.visible() && w.cleanSince(mark))
        w.error("has neither fill nor stroke (a hit area needs a fill such as \"#00000000\")");
    if (!w.cleanSince(mark)) return std::nullopt;
    return el;
}

// All or nothing: each element is read for its messages, but one bad element refuses the whole
// list, so art is not built with a piece missing.
std::optional<RawArt> parseElements(const json& list, const Where& w) {
    if (!list.is_array() || list.empty()) {
        w.error("field \"elements\" must be a non-empty list, not " + describe(list));
        return std::nullopt;
    }
    RawArt art;
    bool ok = true;
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The numbered place refers to `w` and lasts for this call only; parseElement() copies it
        // where a use has to keep it. Numbers in messages start at 1.
        auto item = parseElement(list[i], w.numbered("element ", static_cast<long long>(i + 1)));
        if (item) art.push_back(std::move(*item));
        else ok = false;
    }
    if (!ok) return std::nullopt;
    return art;
}

// A part as read, along with how far it has been resolved. Its art is moved out when the graphic
// is built, so anything that walks the art has to run before resolveArt().
struct RawPart {
    std::string file;
    Where where;
    RawArt art;
    enum class State { Todo, Busy, Done, Failed } state = State::Todo;
    GraphicPtr graphic;
};

// --- clips ---

struct PendingArt {
    // Tells which of the two fields below is filled: the name for a "shape" given as a string, the
    // elements for one given as a list.
    bool isRef = false;
    std::string part;  // isRef
    RawArt art;        // inline
};

// A clip as read, with what the later checks need. The three vectors run parallel to
// def.placements, so index i means the same placement in all four; whatever adds or removes a
// placement must do so in each.
struct RawClip {
    ClipDef def;
    std::vector<Where> where;               // per placement
    std::vector<std::optional<PendingArt>> art;  // per placement, for shapes
    std::vector<bool> broken;               // per placement: dropped after resolving
    Where clipWhere;
};

// Uses the child's name where it has one, as that is easiest to find in the file. The third
// placement without a usable name becomes "placement 3".
std::string placementLabel(const json& p, std::size_t index) {
    if (p.is_object()) {
        const json* n = field(p, "name");
        if (n && n->is_string() && !n->get<std::string>().empty()) return "child " + inQuotes(n->get<std::string>());
    }
    return "placement " + std::to_string(index + 1);
}

// Needs the placement's first and last frame to be set already, because each keyframe is tested
// against that span.
bool parseKeys(const json& list, Placement& pl, const Where& w) {
    if (!list.is_array()) return wrongType(list, "keys", "a list of keyframes", w);
    const std::size_t mark = w.mark();
    for (std::size_t i = 0; i < list.size(); ++i) {
        const json& k = list[i];
        const Where kw = w.numbered("keyframe ", static_cast<long long>(i + 1));
        if (!requireObject(k, kw)) continue;
        Keyframe key;
        checkFields(k, {"frame", "x", "y", "scaleX", "scaleY", "rotation", "alpha", "tween"}, kw);
        // Without a frame the keyframe has no place in the span and cannot be compared with
        // others, so the rest of it is not read.
        if (!getInt(k, "frame", key.frame, kw, true)) continue;
        // From here on messages name the frame instead of the position in the list, which is what
        // an artist sees on a timeline.
        const Where fw = w.numbered("keyframe at frame ", key.frame);
        getOptNumber(k, "x", key.x, fw);
        getOptNumber(k, "y", key.y, fw);
        getOptScale(k, "scaleX", key.scaleX, fw);
        getOptScale(k, "scaleY", key.scaleY, fw);
        getOptNumber(k, "rotation", key.rotation, fw);
        getOptNumber(k, "alpha", key.alpha, fw);
        getBool(k, "tween", key.tween, fw);
        if (!pl.spans(key.frame))
            fw.error("outside the span " + std::to_string(pl.firstFrame) + ".." + std::to_string(pl.lastFrame));
        // Compares with the keyframes read so far, so the second one on a frame is reported and
        // the first is not. It is stored all the same; the message already marks the placement as
        // broken.
        const bool twice = std::any_of(pl.keys.begin(), pl.keys.end(), [&](const Keyframe& o) { return o.frame == key.frame; });
        if (twice) fw.error("two keyframes on one frame");
        pl.keys.push_back(key);
    }
    // The file may list keyframes in any order, but they are handed on by rising frame.
    std::stable_sort(pl.keys.begin(), pl.keys.end(), [](const Keyframe& a, const Keyframe& b) { return a.frame < b.frame; });
    return w.cleanSince(mark);
}

// Reads one child of a clip. Something that is not an object, or that has no single kind, leaves
// no entry at all. Anything else is stored even when faulty and marked broken, so that its place
// and name remain known until publish().
bool parsePlacement(const json& p, RawClip& clip, const Where& w) {
    if (!requireObject(p, w)) return false;
    const std::size_t mark = w.mark();
    Placement pl;
    const json* const clipField = field(p, "clip");
    const json* const shapeField = field(p, "shape");
    const json* const textField = field(p, "text");
    const int kinds = int(clipField != nullptr) + int(shapeField != nullptr) + int(textField != nullptr);
    if (kinds != 1) {
        w.error(kinds == 0 ? "needs one of \"clip\", \"shape\" or \"text\"" : "has more than one of \"clip\", \"shape\" and \"text\"");
        return false;
    }
    // Stays empty for clips and texts, and for a shape whose art could not be read; resolveArt()
    // takes an empty one on a shape as broken.
    std::optional<PendingArt> art;
    if (textField) {
        pl.kind = Placement::Kind::Text;
        checkFields(p, {"name", "text", "font", "size", "color", "bold", "align", "width", "height", "first", "last",
                        "x", "y", "scaleX", "scaleY", "rotation", "alpha", "keys", "visible"},
                    w);
        TextDef& t = pl.text;
        getString(p, "text", t.text, w);
        getString(p, "font", t.format.font, w);
        // The order matters: a size that is no number stops at the first test and a negative one
        // at the second, so a bad size gets one message.
        if (getNumber(p, "size", t.format.size, w) && notNegative(t.format.size, "size", "the text size", w) &&
            t.format.size > limits::kMaxTextSize)
            w.error("field \"size\" must be at most " + numberText(limits::kMaxTextSize) + ", not " +
                    numberText(t.format.size));
        getColor(p, "color", t.format.color, w);
        getBool(p, "bold", t.format.bold, w);
        if (getNumber(p, "width", t.width, w)) notNegative(t.width, "width", "the width", w);
        if (getNumber(p, "height", t.height, w)) notNegative(t.height, "height", "the height", w);
        // Starts with the value that needs no assignment, so an absent field falls through all the
        // tests below without a message.
        std::string align = "left";
        if (getString(p, "align", align, w)) {
            if (align == "centre" || align == "center") t.format.align = TextFormat::Align::Centre;
            else if (align == "right") t.format.align = TextFormat::Align::Right;
            else if (align != "left") w.error("field \"align\" must be \"left\", \"centre\" or \"right\"");
        }
    } else {
        checkFields(p, {"name", "clip", "shape", "first", "last", "x", "y", "scaleX", "scaleY", "rotation", "alpha",
                        "keys", "visible"},
                    w);
        if (clipField) {
            pl.kind = Placement::Kind::Clip;
            // Whether the class exists is left to checkChildren(), since it may be defined in a
            // file not read yet.
            getString(p, "clip", pl.className, w);
        } else {
            pl.kind = Placement::Kind::Shape;
            const json& s = *shapeField;
            PendingArt pending;
            if (s.is_string()) {
                pending.isRef = true;
                pending.part = s.get<std::string>();
                art = std::move(pending);
            } else if (s.is_array()) {
                // On failure `art` stays empty and the messages are already there, so nothing more
                // is said.
                if (auto raw = parseElements(s, w)) {
                    pending.art = std::move(*raw);
                    art = std::move(pending);
                }
            } else {
                wrongType(s, "shape", "a part name or a list of elements", w);
            }
        }
    }
    getString(p, "name", pl.name, w);
    // A child without "last" stays to the end of the clip. This relies on parseClip() having read
    // totalFrames first.
    pl.lastFrame = clip.def.totalFrames;
    getInt(p, "first", pl.firstFrame, w);
    getInt(p, "last", pl.lastFrame, w);
    // Frames count from 1 and both ends are included: in a clip of 10 frames, 1..10 and 10..10 are
    // good, while 0..5, 3..11 and 6..4 are not.
    if (pl.firstFrame < 1 || pl.lastFrame > clip.def.totalFrames || pl.firstFrame > pl.lastFrame)
        w.error("span " + std::to_string(pl.firstFrame) + ".." + std::to_string(pl.lastFrame) +
                " is outside the clip's frames 1.." + std::to_string(clip.def.totalFrames));
    Transform& b = pl.base;
    readTransform(p, b, w);
    getNumber(p, "alpha", b.alpha, w);
    getBool(p, "visible", pl.visible, w);
    // Has to follow the reading of "first" and "last"; earlier, keyframes would be tested against
    // the default span.
    if (const json* keys = field(p, "keys")) parseKeys(*keys, pl, w);

    // These four go together and nothing returns between them, which keeps the parallel vectors
    // the same length.
    clip.def.placements.push_back(std::move(pl));
    clip.where.push_back(w);
    clip.art.push_back(std::move(art));
    // A message of any kind since the mark, an unknown field included, takes the placement out of
    // the published clip.
    clip.broken.push_back(!w.cleanSince(mark));
    return w.cleanSince(mark);
}

// Gives nothing only if the item is no object or has no usable class name. A clip with other
// faults is still returned, so that placements of it in other clips are not reported as an unknown
// class.
std::optional<RawClip> parseClip(const json& c, const std::string& file, const Where& fileWhere, std::size_t index) {
    const Where anon = fileWhere / ("\"clips\" item " + std::to_string(index + 1));
    if (!requireObject(c, anon)) return std::nullopt;
    // A Where has no default state, so this one starts with the item number and is replaced once
    // the class name is known.
    RawClip clip{{}, {}, {}, {}, anon};
    if (!getString(c, "className", clip.def.className, anon, true)) return std::nullopt;
    if (clip.def.className.empty()) {
        anon.error("field \"className\" is empty");
        return std::nullopt;
    }
    const Where w = fileWhere / ("clip " + inQuotes(clip.def.className));
    clip.clipWhere = w;
    clip.def.sourceFile = file;
    checkFields(c, {"className", "totalFrames", "labels", "placements"}, w);
    getInt(c, "totalFrames", clip.def.totalFrames, w);
    if (clip.def.totalFrames < 1) {
        w.error("field \"totalFrames\" must be at least 1");
        // Continues with one frame, so that the labels and placements below are still tested
        // against a span that makes sense.
        clip.def.totalFrames = 1;
    }
    if (const json* labels = field(c, "labels")) {
        if (!labels->is_array()) {
            wrongType(*labels, "labels", "a list", w);
        } else {
            for (std::size_t i = 0; i < labels->size(); ++i) {
                const json& l = (*labels)[i];
                const Where lw = w / ("label " + std::to_string(i + 1));
                if (!requireObject(l, lw)) continue;
                FrameLabel fl;
                checkFields(l, {"name", "frame"}, lw);
                // A label needs both its fields; if one is missing the label is left out, and the
                // message gives its number because its name may not be known.
                if (!getString(l, "name", fl.name, lw, true) || !getInt(l, "frame", fl.frame, lw, true)) continue;
                const Where nw = w / ("label " + inQuotes(fl.name));
                // Asks the labels accepted so far, so the first of two with one name is kept and
                // the later one reported.
                if (clip.def.frameOfLabel(fl.name)) {
                    nw.error("duplicate label");
                    continue;
                }
                if (fl.frame < 1 || fl.frame > clip.def.totalFrames) {
                    nw.error("frame " + std::to_string(fl.frame) + " is outside the clip's frames 1.." +
                             std::to_string(clip.def.totalFrames));
                    continue;
                }
                clip.def.labels.push_back(fl);
            }
            // Sorted by frame whatever the order in the file; labels that share a frame keep the
            // order in which they were written.
            std::stable_sort(clip.def.labels.begin(), clip.def.labels.end(),
                             [](const FrameLabel& a, const FrameLabel& b) { return a.frame < b.frame; });
        }
    }
    if (const json* placements = field(c, "placements")) {
        if (!placements->is_array()) {
            wrongType(*placements, "placements", "a list", w);
        } else {
            // The result is not needed here, as a faulty placement is recorded in clip.broken or
            // was never added.
            for (std::size_t i = 0; i < placements->size(); ++i)
                parsePlacement((*placements)[i], clip, w / placementLabel((*placements)[i], i));
        }
    }
    return clip;
}

// --- files ---

std::string displayName(const fs::path& dir, const fs::path& rel) {
    // Messages show the assets folder by its own name, without the path above it: "data/assets/"
    // and "library.json" give "assets/library.json". The trailing slash leaves an empty last
    // component, which is why the parent is taken then.
    fs::path d = dir.lexically_normal();
    if (d.filename().empty()) d = d.parent_path();
    return (d.filename() / rel).generic_string();
}

std::optional<json> readJson(const fs::path& path, const Where& w) {
    std::error_code ec;
    // The form with an error code reports false instead of throwing. A folder with that name is
    // refused here too.
    if (!fs::is_regular_file(path, ec)) {
        w.error("file not found");
        return std::nullopt;
    }
    // Binary mode keeps the bytes as they are, with no line-end conversion on platforms that do
    // one.
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        w.error("cannot read file");
        return std::nullopt;
    }
    // Into one buffer of the file's size: a string stream would copy it twice over.
    std::string text;
    // Only a hint to avoid regrowing the string; if the size cannot be had, the loop below still
    // reads the whole file.
    if (const std::uintmax_t size = fs::file_size(path, ec); !ec) text.reserve(static_cast<std::size_t>(size));
    char chunk[1 << 16];
    while (in.read(chunk, sizeof chunk) || in.gcount() > 0) text.append(chunk, static_cast<std::size_t>(in.gcount()));
    try {
        // Only the parser's own exceptions become a message about this file. Others, such as
        // running out of memory, pass on to loadManifest().
        return json::parse(text);
    } catch (const json::exception& e) {
        // Drop the library's "[json.exception.parse_error.101] " tag; keep line and column.
        std::string what = e.what();
        // A text that does not start with such a tag is kept whole. The 2 added below steps over
        // the bracket and the space.
        if (const auto close = what.find("] "); !what.empty() && what[0] == '[' && close != std::string::npos)
            what = what.substr(close + 2);
        w.error("bad JSON: " + what);
        return std::nullopt;
    }
}

// A file the manifest names lies inside the assets folder, so that no manifest can make the
// game read anything else on the machine. Empty when it does; otherwise what is wrong.
std::string outsideAssets(const std::string& name) {
    // Tested before a path is made of the name. It is shown through the JSON writer, which escapes
    // the character, so the message stays readable.
    if (name.find('\0') != std::string::npos) return "file " + json(name).dump() + " has a NUL character in its name";
    const fs::path path(name);
    // Looks at whole components, so "a/../b.json" is refused while a file called "a..b.json" is
    // not.
    const bool up = std::any_of(path.begin(), path.end(), [](const fs::path& part) { return part == ".."; });
    if (path.has_root_name() || path.has_root_directory() || up)
        return "file " + inQuotes(name) + " is outside the assets folder (no absolute path, no \"..\")";
    return {};
}

// Does one load from start to end: read all files into parts_, clips_ and sounds_, check and
// resolve them there, then hand the good ones to the library. Until publish() the library receives
// nothing but the manifest's name, so the steps in between are free to mark and drop things.
class Loader final {
public:
    Loader(fs::path dir, Library& lib, std::vector<std::string>& errors)
        : dir_(std::move(dir)), lib_(lib), sink_{errors} {}

    // Runs the steps in the order they depend on. A bad index ends the load at once with the
    // library untouched; a fault further down costs only the item concerned, and the remaining
    // steps still run.
    void run() {
        const Where libWhere(sink_, displayName(dir_, "library.json"));
        const auto index = readJson(dir_ / "library.json", libWhere);
        if (!index) return;
        if (!requireObject(*index, libWhere)) return;
        checkFields(*index, {"files", "sounds"}, libWhere);
        const json* files = field(*index, "files");
        if (!files) {
            missing("files", libWhere);
        } else if (!files->is_array()) {
            wrongType(*files, "files", "a list of file names", libWhere);
        } else {
            std::set<std::string> seen;
            for (const json& f : *files) {
                if (!f.is_string()) {
                    wrongForm("files", "a list of file names", libWhere);
                    continue;
                }
                const std::string name = f.get<std::string>();
                if (const std::string why = outsideAssets(name); !why.empty()) {
                    libWhere.error(why);
                    continue;
                }
                // Reading a file twice would report each of its parts and clips as a duplicate;
                // this gives one message in their place.
                if (!seen.insert(name).second) {
                    libWhere.error("file " + inQuotes(name) + " is listed twice");
                    continue;
                }
                readFile(name);
            }
        }
        std::string sounds;
        // An absent field leaves the string empty, and the game then simply has no sounds from the
        // manifest.
        if (getString(*index, "sounds", sounds, libWhere) && !sounds.empty()) {
            if (const std::string why = outsideAssets(sounds); !why.empty()) libWhere.error("field \"sounds\": " + why);
            else readSounds(sounds);
        }

        // Must come before the walk over nested classes, which looks up each child class and
        // counts on it being there.
        checkChildren();
        checkClassNesting();
        // Must come before resolveArt(): it needs the art still in place, and the recursive
        // builder relies on it to have failed cycles and chains that are too deep.
        checkPartNesting();
        resolveArt();
        lib_.setManifestFile(displayName(dir_, "library.json"));
        // Last, because it moves the definitions out and leaves out whatever the steps above
        // marked as broken.
        publish();
    }

private:
    // Reads the parts and clips of one file. Names are only collected here; what they refer to is
    // checked after the last file.
    void readFile(const std::string& name) {
        const std::string file = displayName(dir_, name);
        const Where w(sink_, file);
        const auto doc = readJson(dir_ / name, w);
        if (!doc || !requireObject(*doc, w)) return;
        checkFields(*doc, {"parts", "clips"}, w);
        if (const json* parts = field(*doc, "parts")) {
            if (!parts->is_array()) wrongType(*parts, "parts", "a list", w);
            else
                for (std::size_t i = 0; i < parts->size(); ++i) readPart((*parts)[i], file, w, i);
        }
        if (const json* clips = field(*doc, "clips")) {
            if (!clips->is_array()) wrongType(*clips, "clips", "a list", w);
            else
                for (std::size_t i = 0; i < clips->size(); ++i) {
                    auto clip = parseClip((*clips)[i], file, w, i);
                    if (!clip) continue;
                    // A copy, since the clip it comes from is moved into the map below.
                    const std::string cls = clip->def.className;
                    // The first definition stays and the later one is dropped whole. The message
                    // stands at the later one and names the file of the first.
                    if (const auto it = clips_.find(cls); it != clips_.end()) {
                        clip->clipWhere.error("duplicate class (first defined in " + it->second.def.sourceFile + ")");
                        continue;
                    }
                    clips_.emplace(cls, std::move(*clip));
                }
        }
    }

    // A part without a name cannot be referred to, so it is not stored. Once the name is known,
    // messages use it instead of the item number.
    void readPart(const json& p, const std::string& file, const Where& fileWhere, std::size_t index) {
        const Where anon = fileWhere / ("\"parts\" item " + std::to_string(index + 1));
        if (!requireObject(p, anon)) return;
        std::string name;
        if (!getString(p, "name", name, anon, true)) return;
        const Where w = fileWhere / ("part " + inQuotes(name));
        checkFields(p, {"name", "elements"}, w);
        if (const auto it = parts_.find(name); it != parts_.end()) {
            w.error("duplicate part (first defined in " + it->second.file + ")");
            return;
        }
        const json* elements = field(p, "elements");
        if (!elements) {
            missing("elements", w);
            return;
        }
        auto art = parseElements(*elements, w);
        RawPart part{file, w, {}, RawPart::State::Failed, nullptr};
        if (art) {
            part.art = std::move(*art);
            part.state = RawPart::State::Todo;
        }
        // A broken part is still known, so uses of it do not add "unknown part" noise.
        parts_.emplace(name, std::move(part));
    }

    // Each field maps an asset name to a sound file. A bad entry is reported and skipped, and the
    // others are still taken.
    void readSounds(const std::string& name) {
        const Where w(sink_, displayName(dir_, name));
        const auto doc = readJson(dir_ / name, w);
        if (!doc || !requireObject(*doc, w)) return;
        for (const auto& [asset, value] : doc->items()) {
            const Where sw = w / ("sound " + inQuotes(asset));
            if (!value.is_string()) {
                sw.error("must be a file name, not " + describe(value));
                continue;
            }
            const std::string rel = value.get<std::string>();
            if (const std::string why = outsideAssets(rel); !why.empty()) {
                sw.error(why);
                continue;
            }
            std::error_code ec;
            const fs::path path = dir_ / rel;
            if (rel.empty() || !fs::is_regular_file(path, ec)) {
                sw.error("file " + inQuotes(rel) + " not found");
                continue;
            }
            // Opens the file now, so one that cannot be measured is found at load time and not
            // when it is first played.
            const SoundLength length = soundLength(path);
            if (!length.error.empty()) {
                sw.error("file " + inQuotes(rel) + ": " + length.error);
                continue;
            }
            if (length.seconds > limits::kMaxSoundSeconds) {
                sw.error("file " + inQuotes(rel) + " plays " + std::to_string(std::lround(length.seconds)) +
                         " seconds, more than the " + numberText(limits::kMaxSoundSeconds) +
                         " a sound may (it is decoded whole into memory)");
                continue;
            }
            fs::path abs = fs::absolute(path, ec);
            // Falls back to the path as joined if no absolute one can be made; the file was found
            // through that path a moment ago.
            sounds_.push_back(SoundAsset{asset, ec ? path : abs.lexically_normal()});
        }
    }

    // Marks placements of classes that no file defines. Those broken already are skipped, as their
    // class name may not have been read.
    void checkChildren() {
        for (auto& [cls, clip] : clips_) {
            for (std::size_t i = 0; i < clip.def.placements.size(); ++i) {
                const Placement& p = clip.def.placements[i];
                if (p.kind != Placement::Kind::Clip || clip.broken[i]) continue;
                if (!clips_.count(p.className)) {
                    clip.where[i].error("unknown class " + inQuotes(p.className));
                    clip.broken[i] = true;
                }
            }
        }
    }

    // Classes in classes, walked without recursion since nothing bounds the depth yet: a
    // class that places itself, however deep, would be built forever, and one nested or
    // fanned out past the caps would exhaust the builder's stack or the memory. The
    // placement where a cap is passed is dropped with a message; every class above it
    // drops its placement of the one below without another.
    void checkClassNesting() {
        // Example: if A places one shape, A has height 1 and 2 objects. If Main places A and a
        // text, Main has height 2 and 1 + 2 + 1 = 4 objects.
        struct Measure {
            int height = 1;            // classes on the longest chain down, itself included
            std::size_t objects = 1;   // display objects a build makes, itself included
            bool cut = false;          // lost a placement to a cap, here or further down
        };
        // One level of the walk, in place of a call on the stack: the class, the placement to look
        // at next, and what has been measured up to now.
        struct Visit {
            std::string cls;
            RawClip* clip;
            std::size_t next = 0;
            Measure m;
        };
        // A class is measured once and the result used for each placement of it. Without this,
        // classes that place the same children twice at each level would double the work with
        // every level.
        std::map<std::string, Measure> done;
        std::vector<Visit> path;
        std::map<std::string, std::size_t> onPath;  // class -> its index in `path`
        // Adds placement `i` of the class being visited, built `below`, to its measure.
        const auto count = [&](Visit& v, std::size_t i, const Measure& below, const std::string& placed) {
            const Where& at = v.clip->where[i];
            const auto drop = [&](const std::string& why) {
                // One message per class is enough; once it has lost a placement to a cap, further
                // ones are dropped without a word.
                if (!why.empty() && !v.m.cut) at.error(why);
                v.clip->broken[i] = true;
                v.m.cut = true;
            };
            // The class below is incomplete and its fault is reported where it arose, so this
            // placement goes too, with no reason given.
            if (below.cut) return drop({});
            // The class doing the placing adds one level: with a cap of 3, a class 3 deep cannot
            // be placed, as 3 + 1 > 3.
            if (below.height + 1 > limits::kMaxNesting)
                return drop("classes nested more than " + std::to_string(limits::kMaxNesting) + " deep (class " +
                            inQuotes(placed) + " placed here is " + std::to_string(below.height) + " deep itself)");
            if (v.m.objects + below.objects > limits::kMaxClassObjects)
                return drop("class " + inQuotes(v.cls) + " would build more than " +
                            std::to_string(limits::kMaxClassObjects) + " display objects with this placement");
            // Height takes the deepest child, while objects add up over all children. Both change
            // only for a placement that is kept.
            v.m.height = std::max(v.m.height, below.height + 1);
            v.m.objects += below.objects;
        };
        for (auto& [root, rootClip] : clips_) {
            // Already measured as a child of an earlier class.
            if (done.count(root)) continue;
            path.push_back({root, &rootClip, 0, {}});
            onPath[root] = 0;
            while (!path.empty()) {
                Visit& v = path.back();
                if (v.next == v.clip->def.placements.size()) {
                    // Taken out before pop_back() destroys the entry that `v` refers to; its name
                    // and measure are needed below.
                    Visit finished = std::move(v);
                    path.pop_back();
                    onPath.erase(finished.cls);
                    done[finished.cls] = finished.m;
                    if (!path.empty()) {
                        Visit& up = path.back();
                        // `next` had moved past the placement before the walk went down, so the
                        // one that led here is at next - 1.
                        count(up, up.next - 1, finished.m, finished.cls);
                    }
                    continue;
                }
                const std::size_t i = v.next++;
                const Placement& p = v.clip->def.placements[i];
                // Broken placements are not built, so they add nothing, and their class may not
                // exist.
                if (v.clip->broken[i]) continue;
                if (p.kind != Placement::Kind::Clip) {
                    // A shape or text is one object and adds no class level: its height of 0 plus
                    // 1 does not raise the 1 a class starts with.
                    count(v, i, Measure{0, 1, false}, {});
                    continue;
                }
                if (const auto known = done.find(p.className); known != done.end()) {
                    count(v, i, known->second, p.className);
                } else if (const auto back = onPath.find(p.className); back != onPath.end()) {
                    // Built from the first meeting to the top of the path: with A placing B and B
                    // placing A, the message reads "A -> B -> A".
                    std::string chain;
                    for (std::size_t j = back->second; j < path.size(); ++j) chain += path[j].cls + " -> ";
                    v.clip->where[i].error("classes place each other: " + chain + p.className);
                    // Dropping the one placement that closes the loop is enough to end it. The
                    // class is not marked as cut, so the classes above keep their placements of
                    // it.
                    v.clip->broken[i] = true;
                } else {
                    // The size before the push is the index the new entry will have. After the
                    // push `v` may no longer be valid, so nothing may use it below.
                    onPath[p.className] = path.size();
                    path.push_back({p.className, &clips_.at(p.className), 0, {}});
                }
            }
        }
    }

    // Parts in parts, measured before any is built and without recursion, so that the
    // builder, which goes one call deeper a level, only meets chains within the cap. A part
    // that cannot be built (a cycle, an unknown or broken part, a chain too deep) fails here
    // with one message at the fault, and every part using it fails without another.
    void checkPartNesting() {
        struct Visit {
            // Points at the key in parts_, which stays where it is for as long as the entry does.
            const std::string* name;
            RawPart* part;
            std::size_t next = 0;
            int height = 1;  // parts on the longest chain down, itself included
            bool failed = false;
        };
        // Good results are remembered here and bad ones in the part's Failed state, so each part
        // is walked only once.
        std::map<std::string, int> height;  // of the parts measured that can be built
        std::vector<Visit> path;
        std::map<std::string, std::size_t> onPath;  // part -> its index in `path`
        const auto count = [](Visit& v, int below, const UseRef& use) {
            if (below + 1 > limits::kMaxNesting) {
                use.where.error("parts nested more than " + std::to_string(limits::kMaxNesting) + " deep (part " +
                                inQuotes(use.part) + " used here is " + std::to_string(below) + " deep itself)");
                v.failed = true;
            }
            // A part of plain elements has height 1; one that uses it has height 2, and so on up
            // the chain.
            v.height = std::max(v.height, below + 1);
        };
        for (auto& [root, rootPart] : parts_) {
            if (rootPart.state != RawPart::State::Todo || height.count(root)) continue;
            path.push_back({&root, &rootPart, 0, 1, false});
            onPath[root] = 0;
            while (!path.empty()) {
                Visit& v = path.back();
                if (v.next == v.part->art.size()) {
                    // A copy, because the entry it comes from is removed on the next line.
                    const Visit finished = v;
                    path.pop_back();
                    onPath.erase(*finished.name);
                    if (finished.failed) finished.part->state = RawPart::State::Failed;
                    else height[*finished.name] = finished.height;
                    if (path.empty()) continue;
                    Visit& up = path.back();
                    // A part with a missing piece is not built at all, so failure climbs to each
                    // part above. The message has been given lower down.
                    if (finished.failed) up.failed = true;
                    else count(up, finished.height, std::get<UseRef>(up.part->art[up.next - 1]));
                    continue;
                }
                const auto* use = std::get_if<UseRef>(&v.part->art[v.next++]);
                // Plain elements end the chain here; only uses lead further down.
                if (!use) continue;
                const auto it = parts_.find(use->part);
                if (it == parts_.end()) {
                    use->where.error("unknown part " + inQuotes(use->part));
                    // Marks the part but goes on with its other uses, so that a second unknown
                    // name in it is reported as well.
                    v.failed = true;
                } else if (it->second.state == RawPart::State::Failed) {
                    v.failed = true;  // its own fault is reported already
                } else if (const auto known = height.find(use->part); known != height.end()) {
                    count(v, known->second, *use);
                } else if (const auto back = onPath.find(use->part); back != onPath.end()) {
                    std::string chain;
                    for (std::size_t j = back->second; j < path.size(); ++j) chain += *path[j].name + " -> ";
                    use->where.error("cycle of part references: " + chain + use->part);
                    v.failed = true;
                } else {
                    onPath[use->part] = path.size();
                    path.push_back({&it->first, &it->second, 0, 1, false});
                }
            }
        }
    }

    // Relies on the elements being finalised, which is when each gets its own count.
    static std::size_t outlinePoints(const Graphic& g) {
        std::size_t n = 0;
        for (const ShapeElement& e : g.elements) n += e.outlinePoints;
        return n;
    }

    // Flattens art into one graphic. What each use copies in is counted before it is copied,
    // so that a fan-out of uses stops at the cap instead of filling the memory. The art is
    // built once: its elements are moved into the graphic, and what is left is freed.
    GraphicPtr build(const std::string& name, RawArt& art, const Where& where, std::vector<std::string>& chain) {
        // Never negative: nothing is kept that would pass the cap.
        const auto left = [this] { return limits::kMaxArtPoints - artPoints_; };
        const auto tooMuch = [](const Where& at, const std::string& what, std::size_t points) {
            at.error(what + " (" + std::to_string(points) + " outline points) would take the manifest's art past " +
                     std::to_string(limits::kMaxArtPoints));
            return nullptr;
        };
        // Every use is resolved and counted first, so that the elements go in with one
        // allocation for the lot.
        std::vector<GraphicPtr> subs(art.size());
        // The number of elements the finished graphic will hold, those copied in from parts
        // included.
        std::size_t elements = 0;
        bool ok = true;
        std::size_t copied = 0;
        for (std::size_t i = 0; i < art.size(); ++i) {
            const auto* use = std::get_if<UseRef>(&art[i]);
            if (!use) {
                ++elements;
                continue;
            }
            // Builds the part first if nothing has asked for it yet. It may raise artPoints_,
            // which is why left() is worked out anew for each test below.
            subs[i] = resolvePart(use->part, use->where, chain);
            if (!subs[i]) {
                // Carries on to the next use, so that faults in several uses come out together.
                ok = false;
                continue;
            }
            const std::size_t points = outlinePoints(*subs[i]);
            // Counts all uses in this art together. With room for 1000 points, two uses of a
            // 600-point part stop at the second: 600 + 600 > 1000, though either alone would fit.
            if (copied + points > left()) return tooMuch(use->where, "part " + inQuotes(use->part) + " copied here", points);
            copied += points;
            elements += subs[i]->elements.size();
        }
        if (!ok) return nullptr;
        Graphic g;
        g.name = name;
        g.elements.reserve(elements);
        for (std::size_t i = 0; i < art.size(); ++i) {
            // Inline elements are finalised as they are added. For a use, `subs[i]` is known to be
            // set, since a failed one has ended the build above.
            if (auto* el = std::get_if<ShapeElement>(&art[i])) appendElement(g, std::move(*el));
            else appendTransformed(g, *subs[i], std::get<UseRef>(art[i]).matrix);
        }
        // Frees the emptied elements at once instead of at the end of the load. The art cannot be
        // built a second time after this.
        art = RawArt{};
        // Counted again over the finished graphic, since inline elements have no point count until
        // they are appended.
        const std::size_t points = outlinePoints(g);
        if (points > left()) return tooMuch(where, "this art", points);
        const Rect& b = g.bounds;
        // Written as "not within" so that a NaN, which fails every comparison, counts as too far.
        const auto far = [](double v) { return !(std::abs(v) <= limits::kMaxCoordinate); };
        if (far(b.x) || far(b.y) || far(b.right()) || far(b.bottom())) {
            where.error("the art reaches beyond " + numberText(limits::kMaxCoordinate) +
                        " pixels once the parts it uses are placed");
            return nullptr;
        }
        // Charged only when the graphic is kept. Copies count in full each time, so a 600-point
        // part used once by another part costs 1200 in all.
        artPoints_ += points;
        return std::make_shared<const Graphic>(std::move(g));
    }

    // Builds a part the first time it is asked for and returns the same graphic from then on.
    // `from` is the place that asked, used for messages about the reference; faults inside the
    // part are reported at the part.
    GraphicPtr resolvePart(const std::string& name, const Where& from, std::vector<std::string>& chain) {
        const auto it = parts_.find(name);
        // Uses inside parts were checked earlier, but a clip's shape names a part for the first
        // time here.
        if (it == parts_.end()) {
            from.error("unknown part " + inQuotes(name));
            return nullptr;
        }
        RawPart& part = it->second;
        switch (part.state) {
            case RawPart::State::Done: return part.graphic;
            // No message: whatever made the part fail has reported it.
            case RawPart::State::Failed: return nullptr;
            case RawPart::State::Busy: {
                std::string path;
                // The chain lists the parts being built, outermost first; the cycle begins where
                // this name first appears in it.
                const auto start = std::find(chain.begin(), chain.end(), name);
                for (auto c = start; c != chain.end(); ++c) path += *c + " -> ";
                from.error("cycle of part references: " + path + name);
                return nullptr;
            }
            case RawPart::State::Todo: break;
        }
        // Set before the recursion, so that a part reached again from within itself is recognised
        // instead of being built without end.
        part.state = RawPart::State::Busy;
        chain.push_back(name);
        GraphicPtr g = build(name, part.art, part.where, chain);
        chain.pop_back();
        // The map may not move entries, so `part` is still valid after the recursion.
        part.graphic = g;
        part.state = g ? RawPart::State::Done : RawPart::State::Failed;
        return g;
    }

    // Parts first, then the shapes of the clips. Each part is built even if no clip uses it, so
    // its faults are reported too.
    void resolveArt() {
        std::vector<std::string> chain;
        // Goes by name, not by dependency; a part that needs another has it built on the way, and
        // the loop later finds it Done.
        for (auto& [name, part] : parts_) resolvePart(name, part.where, chain);
        for (auto& [cls, clip] : clips_) {
            for (std::size_t i = 0; i < clip.def.placements.size(); ++i) {
                auto& pending = clip.art[i];
                if (clip.def.placements[i].kind != Placement::Kind::Shape) continue;
                if (!pending) {
                    // The art could not be read, and the reason was given while parsing.
                    clip.broken[i] = true;
                    continue;
                }
                Placement& pl = clip.def.placements[i];
                GraphicPtr g;
                if (pending->isRef) {
                    // A reference shares the part's graphic, so any number of placements of one
                    // part adds no points to the total.
                    g = resolvePart(pending->part, clip.where[i], chain);
                } else if (pending->art.size() == 1 && std::holds_alternative<UseRef>(pending->art[0]) &&
                           isIdentity(std::get<UseRef>(pending->art[0]).matrix)) {
                    // A lone untransformed use is the part itself: share it.
                    const UseRef& use = std::get<UseRef>(pending->art[0]);
                    g = resolvePart(use.part, use.where, chain);
                } else {
                    // Names the art for messages: an unnamed third placement in Main gives
                    // "Main/#3", which cannot be mixed up with its neighbours.
                    const std::string label = pl.name.empty() ? "#" + std::to_string(i + 1) : pl.name;
                    g = build(cls + "/" + label, pending->art, clip.where[i], chain);
                }
                pl.graphic = g;
                // A shape without a graphic is left out by publish(); the rest of the clip is
                // kept.
                if (!g) clip.broken[i] = true;
            }
        }
    }

    // Compares exactly, so a matrix that is only close to the identity is treated as a real
    // transform and gets its own graphic.
    static bool isIdentity(const Matrix& m) {
        return m.a == 1 && m.b == 0 && m.c == 0 && m.d == 1 && m.tx == 0 && m.ty == 0;
    }

    // Hands over what passed, even when there were errors elsewhere. Definitions are moved out, so
    // clips_ and sounds_ are of no further use afterwards.
    void publish() {
        for (auto& [name, part] : parts_)
            if (part.graphic) lib_.addPart(part.graphic);
        for (auto& [cls, clip] : clips_) {
            // Broken placements are left out so that a half-loaded library never hands a
            // builder a shape without art or a child without a class.
            std::vector<Placement> kept;
            // Keeps the order of the remaining placements. `clip.where` and `clip.art` no longer
            // match them from here on, so nothing may use those by index.
            for (std::size_t i = 0; i < clip.def.placements.size(); ++i)
                if (!clip.broken[i]) kept.push_back(std::move(clip.def.placements[i]));
            clip.def.placements = std::move(kept);
            lib_.addClip(std::move(clip.def));
        }
        for (SoundAsset& s : sounds_) lib_.addSound(std::move(s));
    }

    fs::path dir_;
    Library& lib_;
    Sink sink_;
    // The builder holds references to entries here while it recurses, so the container must not
    // move them, as a vector or a flat map could. The sorted order also makes messages come out
    // the same way on each run.
    std::map<std::string, RawPart> parts_;
    std::map<std::string, RawClip> clips_;
    std::vector<SoundAsset> sounds_;
    std::size_t artPoints_ = 0;  // outline points of the art built so far
};

}  // namespace

// The entry to all of the above. `library` may be filled in part even if the result is not ok, so
// callers must look at the result and not just at what the library contains.
LoadResult loadManifest(const std::filesystem::path& dir, Library& library) {
    LoadResult result;
    try {
        // The loader lives only for this statement, and its messages go straight into `result`,
        // which keeps them.
        Loader(dir, library, result.errors).run();
    } catch (const std::exception& e) {
        // Only a fault of the loader itself gets here; the game still must not crash on it.
        result.errors.push_back(displayName(dir, "library.json") + ": loading stopped: " + e.what());
    }
    // A single message of any kind makes the load fail, also one about an item that was merely
    // left out.
    result.ok = result.errors.empty();
    return result;
}

}  // namespace runtime
