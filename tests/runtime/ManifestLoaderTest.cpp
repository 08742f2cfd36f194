// The manifest loader: a good fixture loads into the facts the runtime relies on, every kind
// of broken manifest gives one message naming the file and the item, and the game's own
// assets load cleanly.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <string>

#include "SoundFixtures.h"
#include "runtime/Library.h"
#include "runtime/ManifestLoader.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;

// Runs loadManifest on folders of JSON and checks both the Library it fills and the LoadResult it
// returns. Tests of the good folder share one fixture. Refusals are data: a BrokenCase holds files
// to write and phrases to find, and one parameterised test writes them to a TempDir, loads them
// and demands exactly one message. Small builders compose the JSON, from single snippets to chains
// of thousands of items, and are used again with arguments at the limits to show that those still
// load. The final tests cover several errors in one load and the game's real assets.
const Placement& placementNamed(const ClipDef& def, const std::string& name) {
    // The first match in placement order wins. The reference points into def, so it is good only
    // while def is alive and its placements are unchanged.
    for (const Placement& p : def.placements)
        if (p.name == name) return p;
    // A wrong name throws, which gtest reports as a failure of the calling test, so callers can
    // use the result without a null check.
    throw std::out_of_range("no placement " + name);
}

class GoodManifest : public ::testing::Test {
protected:
    // A failed ASSERT leaves SetUp, and gtest then skips the test body, so the tests can
    // dereference scene and buddy unchecked. The errors are streamed into the first assertion so
    // that a fixture that does not load says why.
    void SetUp() override {
        result = loadManifest(fs::path(TEST_DATA_DIR) / "good", lib);
        ASSERT_TRUE(result.ok) << ::testing::PrintToString(result.errors);
        ASSERT_TRUE(result.errors.empty());
        scene = lib.findClip("Scene");
        buddy = lib.findClip("Buddy");
        ASSERT_NE(scene, nullptr);
        ASSERT_NE(buddy, nullptr);
    }
    Library lib;
    LoadResult result;
    // Points into lib, as buddy does, so a test must not replace these clips in lib while it still
    // reads through the pointers.
    const ClipDef* scene = nullptr;
    const ClipDef* buddy = nullptr;
};

TEST_F(GoodManifest, ClipsKeepFramesLabelsAndPlacementOrder) {
    EXPECT_EQ(scene->totalFrames, 20);
    EXPECT_THAT(scene->sourceFile, HasSubstr("scenes.json"));
    // ASSERT rather than EXPECT, because front() on an empty list is undefined behaviour.
    ASSERT_EQ(scene->labels.size(), 3u);
    EXPECT_EQ(scene->labels.front().name, "start");  // sorted by frame, not file order
    EXPECT_EQ(scene->labelAt(12), "middle");
    EXPECT_EQ(scene->frameOfLabel("end"), 20);

    // Asserted before the indexes below, the highest of which is 3.
    ASSERT_EQ(scene->placements.size(), 4u);
    EXPECT_EQ(scene->placements[0].kind, Placement::Kind::Shape);
    EXPECT_EQ(scene->placements[2].name, "buddy");  // bottom to top as listed
    EXPECT_EQ(scene->placements[3].kind, Placement::Kind::Text);
}

TEST_F(GoodManifest, SpansDefaultToTheWholeClip) {
    const Placement& sky = scene->placements[0];
    // Frames count from 1, so the whole clip is 1 to totalFrames, here 1..20, and not 0..19.
    EXPECT_EQ(sky.firstFrame, 1);
    EXPECT_EQ(sky.lastFrame, 20);
    const Placement& face = placementNamed(*scene, "face1");
    // The last frame belongs to the span: face1 is still there at frame 10 and gone at 11.
    EXPECT_TRUE(face.spans(10));
    EXPECT_FALSE(face.spans(11));
    const Placement& b = placementNamed(*scene, "buddy");
    EXPECT_EQ(b.firstFrame, 5);
    EXPECT_EQ(b.lastFrame, 20);
    EXPECT_EQ(b.className, "Buddy");
}

TEST_F(GoodManifest, BaseTransformAndKeyframes) {
    const Placement& face = placementNamed(*scene, "face1");
    const Transform t = face.transformAt(1);
    EXPECT_DOUBLE_EQ(t.x, 400);
    // A scale of -1 mirrors the art left to right; scaleY stays at 1, so the art is not turned
    // upside down as well.
    EXPECT_DOUBLE_EQ(t.scaleX, -1);
    EXPECT_DOUBLE_EQ(t.scaleY, 1);

    const Placement& b = placementNamed(*scene, "buddy");
    ASSERT_EQ(b.keys.size(), 2u);
    // The tween is linear: with x 100 and alpha 0.5 at its end, a midpoint of 50 and 0.75 means
    // that it starts from 0 and 1.
    EXPECT_DOUBLE_EQ(b.transformAt(10).x, 50);      // halfway through the tween
    EXPECT_DOUBLE_EQ(b.transformAt(10).alpha, 0.75);
    EXPECT_DOUBLE_EQ(b.transformAt(15).x, 100);
    EXPECT_DOUBLE_EQ(b.transformAt(20).alpha, 0.5);  // the last key holds
}

TEST_F(GoodManifest, TextFieldsCarryTheirFormat) {
    const Placement& title = placementNamed(*scene, "title");
    EXPECT_EQ(title.text.text, "Hello");
    EXPECT_EQ(title.text.format.font, "DejaVu Sans");
    EXPECT_DOUBLE_EQ(title.text.format.size, 32);
    EXPECT_TRUE(title.text.format.bold);
    EXPECT_EQ(title.text.format.align, TextFormat::Align::Centre);
    // The fourth component is alpha, 128 of 255, about half. The extra parentheses keep the commas
    // inside the braces from splitting the macro's arguments.
    EXPECT_EQ(title.text.format.color, (Color{255, 0, 0, 128}));
    EXPECT_DOUBLE_EQ(title.text.width, 300);
    EXPECT_DOUBLE_EQ(title.text.height, 40);
    EXPECT_FALSE(title.visible);
}

TEST_F(GoodManifest, APartUsedByTwoClipsIsOneGraphic) {
    const GraphicPtr part = lib.findPart("face");
    ASSERT_NE(part, nullptr);
    // Compares pointers, not contents: both placements must refer to the very Graphic that the
    // library holds, so an equal copy would fail here.
    EXPECT_EQ(placementNamed(*scene, "face1").graphic, part);
    EXPECT_EQ(buddy->placements[0].graphic, part);
    // Inline art gets a name that says where it came from.
    EXPECT_EQ(buddy->placements[1].graphic->name, "Buddy/hit");
}

TEST_F(GoodManifest, NestedPartsAreBakedWithTheirTransform) {
    const GraphicPtr face = lib.findPart("face");
    // A use leaves no nested part behind. The elements of the used part are put into the list of
    // the part that uses it, with the transform already worked into their geometry, so each eye
    // has bounds in the face's own coordinates.
    ASSERT_EQ(face->elements.size(), 3u);  // the face and two eyes, flat
    const Rect left = face->elements[1].bounds;   // eye r=4, scaleX 2, at (-10, -8)
    // The half-width is 4 * 2 = 8, so around x = -10 the eye covers -18..-2. The height is not
    // scaled, so around y = -8 it covers -12..-4.
    EXPECT_NEAR(left.x, -18, 1e-6);
    EXPECT_NEAR(left.right(), -2, 1e-6);
    EXPECT_NEAR(left.y, -12, 1e-6);
    EXPECT_NEAR(left.bottom(), -4, 1e-6);
    const Rect right = face->elements[2].bounds;  // mirrored, at (10, -8)
    // Mirroring swaps the left and right sides, yet the bounds must still come out with x as the
    // smaller one: 10 - 8 = 2 up to 10 + 8 = 18.
    EXPECT_NEAR(right.x, 2, 1e-6);
    EXPECT_NEAR(right.right(), 18, 1e-6);
    EXPECT_TRUE(face->contains({-14, -8}));
    // A stroke straddles the outline, so only half its width lies outside the circle: 30 + 1 = 31.
    EXPECT_NEAR(face->bounds.x, -31, 1e-6);  // radius 30 plus half the stroke
}

TEST_F(GoodManifest, GradientsAndHitAreas) {
    const Paint& sky = lib.findPart("sky")->elements[0].fill;
    EXPECT_EQ(sky.kind, Paint::Kind::Linear);
    // The size is asserted first because stops[1] is read next.
    ASSERT_EQ(sky.stops.size(), 2u);
    EXPECT_EQ(sky.stops[1].color, (Color{0xe6, 0xf6, 0xff, 255}));
    EXPECT_DOUBLE_EQ(sky.p1.y, 480);
    // An alpha-0 fill is a hit area, not "no fill".
    EXPECT_TRUE(buddy->placements[1].graphic->contains({25, 25}));
}

TEST_F(GoodManifest, SoundsResolveToAbsoluteFiles) {
    const SoundAsset* pop = lib.findSound("Pop");
    ASSERT_NE(pop, nullptr);
    // An absolute path keeps working whatever the current directory is when the sound is opened.
    EXPECT_TRUE(pop->file.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(pop->file));
    EXPECT_EQ(pop->file.filename(), "pop.wav");
}

// The index is named by its folder and file name, with nothing of TEST_DATA_DIR in front, so the
// text is the same on every machine.
TEST_F(GoodManifest, NamesItsIndexAsMessagesDo) { EXPECT_EQ(lib.manifestFile(), "good/library.json"); }

// --- broken manifests, written to a fresh folder per case ---

class TempDir final {
public:
    TempDir() {
        std::random_device rd;
        // Two random numbers in the name keep test processes that run at the same time out of each
        // other's folders. create_directories does not fail on a folder that already exists, so
        // the separation rests on the name alone.
        path_ = fs::temp_directory_path() / ("manifest_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        // With an error_code, remove_all reports a failure in ec instead of throwing. An exception
        // that left this destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    // A copy would own the same folder, and whichever object died first would delete it under the
    // other.
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }
    void write(const std::string& name, const std::string& text) const {
        // A name such as sounds/long.ogg needs its subfolder first, since ofstream creates files
        // but not folders.
        fs::create_directories((path_ / name).parent_path());
        // The stream is a temporary and closes at the end of this statement, so the text has been
        // written out before loadManifest opens the file.
        std::ofstream(path_ / name) << text;
    }

private:
    fs::path path_;
};

// One refusal as data. The cases are written as brace lists, so the members must keep this order.
struct BrokenCase {
    // Becomes the last part of the gtest name, so it must be unique within its suite and hold only
    // letters, digits and underscores.
    const char* name;
    // Path relative to the manifest folder, then the file's text. An empty map leaves the folder
    // without even an index, which NoLibraryFile relies on.
    std::map<std::string, std::string> files;
    std::vector<std::string> mentions;  // all in the one message
};

// An index that lists just a.json, for cases whose fault lies in that one file.
const std::string kLib = R"({"files": ["a.json"]})";

// clipBody may be several objects separated by commas, as classChain passes it, but must not end
// with a comma.
std::string clipFile(const std::string& clipBody) { return R"({"clips": [)" + clipBody + "]}"; }

// A complete, valid part, so that a case using it has only the fault it sets out to test. Its
// radius of 10 also sets the numbers of the case with two nested scales of 900.
const std::string kSun = R"({"name": "sun", "elements": [{"circle": [0, 0, 10], "fill": "#ffdd00"}]})";

// gtest prints a parameter through this operator. Without it, a failing case would be shown as a
// raw dump of the object's bytes. It has to sit in the namespace of BrokenCase for gtest's lookup
// to find it.
std::ostream& operator<<(std::ostream& os, const BrokenCase& c) { return os << c.name; }

// Carries the parameter and no other state: the folder and the Library are made in the test body,
// so each case starts from nothing. The suites Cases, Locations and Limits all run the same test
// through it.
class BrokenManifest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenManifest, GivesOneMessageNamingFileAndItem) {
    const BrokenCase& c = GetParam();
    TempDir dir;
    for (const auto& [name, text] : c.files) dir.write(name, text);
    Library lib;
    LoadResult r;
    // Broken input has to come back in the LoadResult and not as an exception, even when the JSON
    // does not parse at all.
    ASSERT_NO_THROW(r = loadManifest(dir.path(), lib));
    EXPECT_FALSE(r.ok);
    // Exactly one: a fault must not set off further messages, for instance from clips or parts
    // that refer to the broken one. The ASSERT also guards errors[0] below.
    ASSERT_EQ(r.errors.size(), 1u) << ::testing::PrintToString(r.errors);
    // Each phrase is sought on its own, so their order and the words between them are not fixed by
    // a case.
    for (const std::string& m : c.mentions) EXPECT_THAT(r.errors[0], HasSubstr(m));
    // Messages name files as the art editor knows them, never by this machine's paths.
    EXPECT_THAT(r.errors[0], ::testing::Not(HasSubstr(dir.path().parent_path().string() + "/")));
}

// Where a fault is reported is part of the rule. A duplicate is charged to the later file and also
// mentions the first, so DuplicateClass expects both b.json and a.json. A cycle is charged to the
// link that closes it, so A -> B -> A is found at child "back" in b.json. Unnamed items are
// numbered from 1. Ranges include both ends: label frame 6 fails on frames 1..5, and a keyframe at
// 12 fails on the span 1..10 although the clip has 20 frames. The lambda at the end gives each
// test its case's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenManifest,
    ::testing::Values(
        BrokenCase{"NoLibraryFile", {}, {"library.json", "not found"}},
        BrokenCase{"ListedFileMissing", {{"library.json", kLib}}, {"a.json", "file not found"}},
        BrokenCase{"BadJson",
                   {{"library.json", kLib}, {"a.json", "{\n  \"clips\": [\n    {\"className\": \"A\",, }\n  ]\n}"}},
                   {"a.json", "bad JSON", "line 3"}},
        BrokenCase{"FilesNotAList", {{"library.json", R"({"files": "a.json"})"}},
                   {"library.json", "field \"files\" must be a list of file names, not \"a.json\""}},
        BrokenCase{"ClassNameMissing", {{"library.json", kLib}, {"a.json", clipFile(R"({"totalFrames": 2})")}},
                   {"a.json", "\"clips\" item 1", "missing field \"className\""}},
        BrokenCase{"TotalFramesNotANumber",
                   {{"library.json", kLib}, {"a.json", clipFile(R"({"className": "A", "totalFrames": "ten"})")}},
                   {"a.json", "clip \"A\"", "\"totalFrames\" must be a whole number"}},
        BrokenCase{"PlacementFieldWrongType",
                   {{"library.json", kLib},
                    {"a.json", R"({"parts": [)" + kSun +
                                   R"(], "clips": [{"className": "A", "placements": [{"name": "sun", "shape": "sun", "x": "10"}]}]})"}},
                   {"a.json", "clip \"A\", child \"sun\"", "field \"x\" must be a number"}},
        BrokenCase{"MisspeltField",
                   {{"library.json", kLib},
                    {"a.json", R"({"parts": [)" + kSun +
                                   R"(], "clips": [{"className": "A", "placements": [{"shape": "sun", "scalex": 2}]}]})"}},
                   {"a.json", "clip \"A\", placement 1", "unknown field \"scalex\""}},
        BrokenCase{"ChildOfUnknownClass",
                   {{"library.json", kLib},
                    {"a.json", clipFile(R"({"className": "Step1", "placements": [{"name": "toy", "clip": "Toy_12"}]})")}},
                   {"a.json: clip \"Step1\", child \"toy\": unknown class \"Toy_12\""}},
        BrokenCase{"ClassPlacesItself",
                   {{"library.json", R"({"files": ["a.json", "b.json"]})"},
                    {"a.json", clipFile(R"({"className": "A", "placements": [{"clip": "B"}]})")},
                    {"b.json", clipFile(R"({"className": "B", "placements": [{"name": "back", "clip": "A"}]})")}},
                   {"b.json", "clip \"B\", child \"back\"", "A -> B -> A"}},
        BrokenCase{"ShapeOfUnknownPart",
                   {{"library.json", kLib},
                    {"a.json", clipFile(R"({"className": "A", "placements": [{"name": "sun", "shape": "sunn"}]})")}},
                   {"a.json", "child \"sun\"", "unknown part \"sunn\""}},
        BrokenCase{"PartUsesUnknownPart",
                   {{"library.json", kLib},
                    {"a.json", R"({"parts": [{"name": "house", "elements": [{"use": "windo", "x": 3}]}]})"}},
                   {"a.json", "part \"house\", element 1", "unknown part \"windo\""}},
        BrokenCase{"CycleOfParts",
                   {{"library.json", kLib},
                    {"a.json", R"({"parts": [{"name": "a", "elements": [{"use": "b"}]},
                                             {"name": "b", "elements": [{"use": "c", "x": 1}]},
                                             {"name": "c", "elements": [{"use": "a"}]}]})"}},
                   {"a.json", "part \"c\"", "cycle", "a -> b -> c -> a"}},
        BrokenCase{"PartUsesItself",
                   {{"library.json", kLib}, {"a.json", R"({"parts": [{"name": "a", "elements": [{"use": "a"}]}]})"}},
                   {"a.json", "part \"a\"", "cycle of part references: a -> a"}},
        BrokenCase{"DuplicatePart",
                   {{"library.json", R"({"files": ["a.json", "b.json"]})"},
                    {"a.json", R"({"parts": [)" + kSun + "]}"},
                    {"b.json", R"({"parts": [)" + kSun + "]}"}},
                   {"b.json", "part \"sun\"", "duplicate part", "a.json"}},
        BrokenCase{"DuplicateLabel",
                   {{"library.json", kLib},
                    {"a.json", clipFile(R"({"className": "A", "totalFrames": 5,
                                            "labels": [{"name": "go", "frame": 1}, {"name": "go", "frame": 3}]})")}},
                   {"a.json", "clip \"A\", label \"go\"", "duplicate label"}},
        BrokenCase{"DuplicateClass",
                   {{"library.json", R"({"files": ["a.json", "b.json"]})"},
                    {"a.json", clipFile(R"({"className": "A"})")},
                    {"b.json", clipFile(R"({"className": "A"})")}},
                   {"b.json", "clip \"A\"", "duplicate class", "a.json"}},
        BrokenCase{"LabelOutsideFrames",
                   {{"library.json", kLib},
                    {"a.json", clipFile(R"({"className": "A", "totalFrames": 5, "labels": [{"name": "end", "frame": 6}]})")}},
                   {"a.json", "clip \"A\", label \"end\"", "outside the clip's frames 1..5"}},
        BrokenCase{"SpanOutsideFrames",
                   {{"library.json", kLib},
                    {"a.json", R"({"parts": [)" + kSun + R"(], "clips": [{"className": "A", "totalFrames": 20,
                                 "placements": [{"name": "sun", "shape": "sun", "first": 4, "last": 30}]}]})"}},
                   {"a.json", "child \"sun\"", "span 4..30", "1..20"}},
        BrokenCase{"KeyframeOutsideSpan",
                   {{"library.json", kLib},
                    {"a.json", R"({"parts": [)" + kSun + R"(], "clips": [{"className": "A", "totalFrames": 20,
                                 "placements": [{"name": "sun", "shape": "sun", "last": 10,
                                                 "keys": [{"frame": 12, "x": 5}]}]}]})"}},
                   {"a.json", "child \"sun\", keyframe at frame 12", "outside the span 1..10"}},
        BrokenCase{"MissingSoundFile",
                   {{"library.json", R"({"files": [], "sounds": "sounds.json"})"},
                    {"sounds.json", R"({"Pop": "sounds/pop.wav"})"}},
                   {"sounds.json", "sound \"Pop\"", "\"sounds/pop.wav\" not found"}},
        BrokenCase{"SoundTableMissing", {{"library.json", R"({"files": [], "sounds": "sounds.json"})"}},
                   {"sounds.json", "not found"}},
        BrokenCase{"BadPathData",
                   {{"library.json", kLib},
                    {"a.json", R"({"parts": [{"name": "p", "elements": [{"path": "M 0 0 L 10", "fill": "#000000"}]}]})"}},
                   {"a.json", "part \"p\", element 1", "'L' needs 2 numbers"}},
        BrokenCase{"BadColour",
                   {{"library.json", kLib},
                    {"a.json", R"({"parts": [{"name": "p", "elements": [{"rect": [0, 0, 1, 1], "fill": "#12345"}]}]})"}},
                   {"a.json", "part \"p\", element 1", "\"#12345\" is not a colour"}},
        BrokenCase{"ElementWithoutPaint",
                   {{"library.json", kLib}, {"a.json", R"({"parts": [{"name": "p", "elements": [{"circle": [0, 0, 3]}]}]})"}},
                   {"a.json", "part \"p\", element 1", "neither fill nor stroke"}},
        BrokenCase{"GradientWithoutStops",
                   {{"library.json", kLib},
                    {"a.json", R"({"parts": [{"name": "p", "elements": [{"rect": [0, 0, 1, 1], "fill": {"linear": [0, 0, 1, 0]}}]}]})"}},
                   {"a.json", "part \"p\", element 1, fill", "missing field \"stops\""}}),
    [](const ::testing::TestParamInfo<BrokenCase>& c) { return std::string(c.param.name); });

// --- manifests past a cap, most generated to pass it by one step ---

std::string n(std::size_t i) { return std::to_string(i); }
// parts is one or more part objects separated by commas, with no comma after the last.
std::string partsFile(const std::string& parts) { return R"({"parts": [)" + parts + "]}"; }
// Adds the paint, because an element with neither fill nor stroke is refused. geometry is what
// stands between the braces, normally one shape member; the case with two shapes passes two on
// purpose.
std::string drawn(const std::string& geometry) { return "{" + geometry + R"(, "fill": "#000000"})"; }

// p0 uses p1, which uses p2, ... down to a part that draws.
std::string partChain(std::size_t length) {
    // length must be at least 1, since the last part is named from length - 1 and an unsigned 0
    // would wrap round. Depth counts from the drawing end, so part number i is length - i deep: in
    // a chain of 65, p1 is 64 deep and p0 is 65, one past the cap.
    std::string parts;
    for (std::size_t i = 0; i + 1 < length; ++i)
        parts += R"({"name": "p)" + n(i) + R"(", "elements": [{"use": "p)" + n(i + 1) + R"("}]}, )";
    // The last part draws a circle and uses nothing, which ends the chain. The parts before it
    // each refer to one defined later in the file, so the loader also has to cope with forward
    // references.
    return partsFile(parts + R"({"name": "p)" + n(length - 1) + R"(", "elements": [)" +
                     drawn(R"("circle": [0, 0, 1])") + "]}");
}

// C0 places C1 as "next", which places C2, ...
std::string classChain(std::size_t length) {
    // Depth works as in partChain: the last class places nothing and is 1 deep, and C0 is length
    // deep. Here too length must be at least 1.
    std::string clips;
    for (std::size_t i = 0; i + 1 < length; ++i)
        clips += R"({"className": "C)" + n(i) + R"(", "placements": [{"name": "next", "clip": "C)" + n(i + 1) + R"("}]}, )";
    return clipFile(clips + R"({"className": "C)" + n(length - 1) + "\"}");
}

// Ten lines: each part uses the one below ten times, 10^9 copies of p0 if nothing stops it.
std::string partFanOut() {
    // The order is the reverse of partChain's: p0 comes first and each level refers back to the
    // one just written.
    std::string parts = R"({"name": "p0", "elements": [)" + drawn(R"("circle": [0, 0, 10])") + "]}";
    // The circles grow tenfold per level: p1 holds 10, p5 holds 100,000 and p6 would hold
    // 1,000,000. The FanOutOfUses case expects the refusal while p6 is being filled, with no
    // further message for p7 to p9.
    for (int level = 1; level <= 9; ++level) {
        parts += R"(, {"name": "p)" + n(level) + R"(", "elements": [)";
        // The comma goes in front of each item but the first, since JSON allows none after the
        // last.
        for (int i = 0; i < 10; ++i) parts += std::string(i ? ", " : "") + R"({"use": "p)" + n(level - 1) + R"(", "x": )" + n(i) + "}";
        parts += "]}";
    }
    return partsFile(parts);
}

// The same with classes placing classes: K5 would build 211,111 display objects.
std::string classFanOut() {
    // With each clip and each shape counted as one object, K0 builds 2, and each level builds 1
    // plus ten times the level below: 21, 211, 2,111, 21,111 and 211,111. In K5, four children
    // make 1 + 4 * 21,111 = 84,445 and the fifth brings it to 105,556, the first total past
    // 100,000. That is why FanOutOfClasses expects "placement 5".
    std::string clips = R"({"className": "K0", "placements": [{"shape": [)" + drawn(R"("rect": [0, 0, 1, 1])") + "]}]}";
    for (int level = 1; level <= 9; ++level) {
        clips += R"(, {"className": "K)" + n(level) + R"(", "placements": [)";
        for (int i = 0; i < 10; ++i) clips += std::string(i ? ", " : "") + R"({"clip": "K)" + n(level - 1) + R"("})";
        clips += "]}";
    }
    return clipFile(clips);
}

// The coordinates cycle through 0..49 and 0..6, far inside the coordinate limit, so the number of
// points is the only thing that can be refused.
std::string polygonOf(std::size_t points) {
    std::string xy;
    for (std::size_t i = 0; i < points; ++i) xy += (i ? ", " : "") + n(i % 50) + ", " + n(i % 7);
    return partsFile(R"({"name": "star", "elements": [)" + drawn(R"("polygon": [)" + xy + "]") + "]}");
}

// The opening M counts as a command, so the loop starts at 1: pathOf(10001) is one M and 10,000 L
// commands.
std::string pathOf(std::size_t commands) {
    std::string d = "M0 0";
    for (std::size_t i = 1; i < commands; ++i) d += " L" + n(i % 50) + " " + n(i % 7);
    return partsFile(R"({"name": "scribble", "elements": [)" + drawn(R"("path": ")" + d + "\"") + "]}");
}

// fields is spliced in after a comma, so it must hold at least one JSON member and must not end
// with a comma. Messages about "keys" name a keyframe by its frame where that is known, as in
// "keyframe at frame 1", and otherwise by its place in the list, as in "keyframe 2"; the cases
// that pass keys depend on this difference.
std::string sunPlaced(const std::string& fields) {
    return R"({"parts": [)" + kSun + R"(], "clips": [{"className": "A", "placements": [{"name": "sun", "shape": "sun", )" +
           fields + "}]}]}";
}

// fields follows the same rule as in sunPlaced. The child is a text, so the file needs no parts.
std::string textPlaced(const std::string& fields) {
    return clipFile(R"({"className": "A", "placements": [{"name": "label", "text": "Hi", )" + fields + "}]}");
}

// geometry is a single shape member. The part, its name and its paint are fixed and valid, so the
// numbers in the geometry are the only possible fault.
std::string partOf(const std::string& geometry) {
    return partsFile(R"({"name": "p", "elements": [{)" + geometry + R"(, "fill": "#000000"}]})");
}

// An empty file list is valid, so the sound table is all that is left to load and the only source
// of errors.
const std::string kSoundLib = R"({"files": [], "sounds": "sounds.json"})";

// Items numbered in their list, the message whole: one is kept for a check after its file is read.
INSTANTIATE_TEST_SUITE_P(
    Locations, BrokenManifest,
    ::testing::Values(
        BrokenCase{"KeyframeNotAnObject",
                   {{"library.json", kLib}, {"a.json", sunPlaced(R"("keys": [{"frame": 1}, 5])")}},
                   {"a.json: clip \"A\", child \"sun\", keyframe 2: must be an object, not 5"}},
        BrokenCase{"KeyframeWithoutFrame",
                   {{"library.json", kLib}, {"a.json", sunPlaced(R"("keys": [{"x": 4}])")}},
                   {"a.json: clip \"A\", child \"sun\", keyframe 1: missing field \"frame\""}},
        BrokenCase{"ElementOfTwoShapes",
                   {{"library.json", kLib},
                    {"a.json", partsFile(R"({"name": "p", "elements": [)" + drawn(R"("rect": [0, 0, 1, 1])") + ", " +
                                         drawn(R"("circle": [0, 0, 1], "rect": [0, 0, 1, 1])") + "]}")}},
                   {"a.json: part \"p\", element 2: has more than one shape (rect and circle)"}},
        BrokenCase{"LaterUseOfUnknownPart",
                   {{"library.json", kLib},
                    {"a.json", R"({"parts": [)" + kSun + R"(, {"name": "house", "elements": [)" +
                                   drawn(R"("rect": [0, 0, 1, 1])") + R"(, {"use": "sun"}, {"use": "windo", "x": 3}]}]})"}},
                   {"a.json: part \"house\", element 3: unknown part \"windo\""}}),
    [](const ::testing::TestParamInfo<BrokenCase>& c) { return std::string(c.param.name); });

// Some numbers pass their own limit and fail in combination. In "m 90000 0 l 90000 0 z" both moves
// are relative and within 100000, but the second ends at 180000. The sun has radius 10, so big
// reaches 9,000 and is accepted, while bigger reaches 8,100,000 and is refused. In the chains of
// 30000, depth counts from the far end: p29936 is 64 deep and p29935 is 65, so the message belongs
// to p29935. The name art/../../a.json is judged by where it leads, one level above the assets
// folder, not by how it begins.
INSTANTIATE_TEST_SUITE_P(
    Limits, BrokenManifest,
    ::testing::Values(
        // Nesting: one message where the cap is passed, none for everything above it.
        BrokenCase{"PartChainTooDeep", {{"library.json", kLib}, {"a.json", partChain(30000)}},
                   {"a.json", "part \"p29935\", element 1", "parts nested more than 64 deep",
                    "part \"p29936\" used here is 64 deep itself"}},
        BrokenCase{"ClassChainTooDeep", {{"library.json", kLib}, {"a.json", classChain(30000)}},
                   {"a.json", "clip \"C29935\", child \"next\"", "classes nested more than 64 deep",
                    "class \"C29936\" placed here is 64 deep itself"}},
        BrokenCase{"PartChainOneTooDeep", {{"library.json", kLib}, {"a.json", partChain(65)}},
                   {"part \"p0\", element 1", "more than 64 deep"}},
        // Expansion.
        BrokenCase{"FanOutOfUses", {{"library.json", kLib}, {"a.json", partFanOut()}},
                   {"a.json", "part \"p6\", element", "part \"p5\" copied here", "would take the manifest's art past 8000000"}},
        BrokenCase{"FanOutOfClasses", {{"library.json", kLib}, {"a.json", classFanOut()}},
                   {"a.json", "clip \"K5\", placement 5", "class \"K5\" would build more than 100000 display objects"}},
        BrokenCase{"PolygonOfTooManyPoints", {{"library.json", kLib}, {"a.json", polygonOf(10001)}},
                   {"a.json", "part \"star\", element 1", "10001 points, more than the 10000"}},
        BrokenCase{"PathOfTooManyCommands", {{"library.json", kLib}, {"a.json", pathOf(10001)}},
                   {"a.json", "part \"scribble\", element 1", "10001 commands, more than the 10000"}},
        // Numbers.
        BrokenCase{"NegativeRadius", {{"library.json", kLib}, {"a.json", partOf(R"("circle": [0, 0, -3])")}},
                   {"a.json", "part \"p\", element 1", "field \"circle\": the radius must not be negative, not -3"}},
        BrokenCase{"NegativeEllipseRadius", {{"library.json", kLib}, {"a.json", partOf(R"("ellipse": [0, 0, 4, -0.5])")}},
                   {"field \"ellipse\": the radius must not be negative"}},
        BrokenCase{"NegativeWidth", {{"library.json", kLib}, {"a.json", partOf(R"("rect": [0, 0, -10, 5])")}},
                   {"field \"rect\": the width must not be negative, not -10"}},
        BrokenCase{"NegativeCornerRadius", {{"library.json", kLib}, {"a.json", partOf(R"("roundRect": [0, 0, 10, 5, -1])")}},
                   {"field \"roundRect\": the radius must not be negative"}},
        BrokenCase{"NegativeGradientRadius",
                   {{"library.json", kLib},
                    {"a.json", partsFile(R"({"name": "p", "elements": [{"rect": [0, 0, 1, 1], "fill":
                                            {"radial": [0, 0, 1, 0, 0, -2], "stops": [[0, "#ffffff"]]}}]})")}},
                   {"part \"p\", element 1, fill", "field \"radial\": the radius must not be negative, not -2"}},
        BrokenCase{"HugeCoordinate", {{"library.json", kLib}, {"a.json", partOf(R"("circle": [2e6, 0, 3])")}},
                   {"part \"p\", element 1", "field \"circle\" must lie within -100000..100000, not 2000000"}},
        BrokenCase{"PathWanderingOff", {{"library.json", kLib}, {"a.json", partOf(R"("path": "m 90000 0 l 90000 0 z")")}},
                   {"part \"p\", element 1", "path: a point lies beyond 100000 pixels"}},
        BrokenCase{"HugePlacementX", {{"library.json", kLib}, {"a.json", sunPlaced(R"("x": 1e9)")}},
                   {"clip \"A\", child \"sun\"", "field \"x\" must lie within -100000..100000, not 1000000000"}},
        BrokenCase{"HugeScale", {{"library.json", kLib}, {"a.json", sunPlaced(R"("scaleY": -5000)")}},
                   {"child \"sun\"", "field \"scaleY\" must lie within -1000..1000, not -5000"}},
        BrokenCase{"HugeScaleInAKeyframe",
                   {{"library.json", kLib}, {"a.json", sunPlaced(R"("keys": [{"frame": 1, "scaleX": 1e4}])")}},
                   {"child \"sun\", keyframe at frame 1", "field \"scaleX\" must lie within -1000..1000"}},
        BrokenCase{"HugeScaleInAUse",
                   {{"library.json", kLib},
                    {"a.json", R"({"parts": [)" + kSun + R"(, {"name": "big", "elements": [{"use": "sun", "scaleX": 2000}]}]})"}},
                   {"part \"big\", element 1", "field \"scaleX\" must lie within -1000..1000, not 2000"}},
        // Scales that stay within the cap still multiply past what any art needs.
        BrokenCase{"UsesScaledBeyondTheStage",
                   {{"library.json", kLib},
                    {"a.json", R"({"parts": [)" + kSun + R"(, {"name": "big", "elements": [{"use": "sun", "scaleX": 900}]},
                                  {"name": "bigger", "elements": [{"use": "big", "scaleX": 900}]}]})"}},
                   {"a.json: part \"bigger\": the art reaches beyond 100000 pixels once the parts it uses are placed"}},
        BrokenCase{"NegativeTextSize", {{"library.json", kLib}, {"a.json", textPlaced(R"("size": -12)")}},
                   {"clip \"A\", child \"label\"", "field \"size\": the text size must not be negative, not -12"}},
        BrokenCase{"HugeTextSize", {{"library.json", kLib}, {"a.json", textPlaced(R"("size": 5000)")}},
                   {"child \"label\"", "field \"size\" must be at most 1000, not 5000"}},
        BrokenCase{"NegativeTextBox", {{"library.json", kLib}, {"a.json", textPlaced(R"("width": -1)")}},
                   {"child \"label\"", "field \"width\": the width must not be negative"}},
        // Files stay inside the assets folder.
        BrokenCase{"ListedFileAbsolute", {{"library.json", R"({"files": ["/etc/hostname"]})"}},
                   {"library.json", "file \"/etc/hostname\" is outside the assets folder"}},
        BrokenCase{"ListedFileUpwards", {{"library.json", R"({"files": ["art/../../a.json"]})"}},
                   {"library.json", "file \"art/../../a.json\" is outside the assets folder"}},
        BrokenCase{"ListedFileWithNul", {{"library.json", R"({"files": ["a.json\u0000.txt"]})"}},
                   {"library.json", "file \"a.json\\u0000.txt\" has a NUL character in its name"}},
        BrokenCase{"SoundTableUpwards", {{"library.json", R"({"files": [], "sounds": "../sounds.json"})"}},
                   {"library.json", "field \"sounds\": file \"../sounds.json\" is outside the assets folder"}},
        BrokenCase{"SoundFileAbsolute",
                   {{"library.json", kSoundLib}, {"sounds.json", R"({"Pop": "/usr/share/sounds/pop.wav"})"}},
                   {"sounds.json", "sound \"Pop\"", "file \"/usr/share/sounds/pop.wav\" is outside the assets folder"}},
        BrokenCase{"SoundFileUpwards", {{"library.json", kSoundLib}, {"sounds.json", R"({"Pop": "../pop.wav"})"}},
                   {"sound \"Pop\"", "file \"../pop.wav\" is outside the assets folder"}},
        // Sounds are decoded whole: their length is known before.
        BrokenCase{"SoundTooLong",
                   {{"library.json", kSoundLib},
                    {"sounds.json", R"({"Music": "sounds/long.ogg"})"},
                    {"sounds/long.ogg", test::vorbisFile(100)}},
                   {"sounds.json", "sound \"Music\"", "file \"sounds/long.ogg\" plays 410 seconds, more than the 300"}},
        BrokenCase{"SoundNotASound",
                   {{"library.json", kSoundLib}, {"sounds.json", R"({"Pop": "sounds/pop.txt"})"}, {"sounds/pop.txt", "tone"}},
                   {"sound \"Pop\"", "file \"sounds/pop.txt\": not an Ogg Vorbis or WAV file"}}),
    [](const ::testing::TestParamInfo<BrokenCase>& c) { return std::string(c.param.name); });

// Just within the caps, nothing is refused.
TEST(ManifestLoader, TakesArtRightAtTheCaps) {
    // The other side of the Limits suite: the same builders with arguments at the cap, such as 64
    // for the chains and 10000 for points and commands, where that suite passes 65 and 10001.
    // Whoever changes one of these caps has to change the numbers in both places.
    TempDir dir;
    dir.write("library.json", R"({"files": ["a.json", "b.json", "c.json", "d.json", "e.json"], "sounds": "sounds.json"})");
    dir.write("a.json", partChain(64));
    dir.write("b.json", classChain(64));
    dir.write("c.json", polygonOf(10000));
    dir.write("d.json", pathOf(10000));
    // 1e5 and -1e5 lie exactly on the coordinate limit, which therefore includes its ends.
    dir.write("e.json", R"({"parts": [{"name": "edge", "elements": [)" +
                            drawn(R"("polygon": [0, 0, 1e5, 0, 0, -1e5, 1, 1])") + "]}]}");
    dir.write("sounds.json", R"({"Music": "sounds/long.ogg"})");
    // The argument is not a number of seconds: 73 gives 299 and the refused case's 100 gives 410,
    // about 4.1 seconds for each step.
    dir.write("sounds/long.ogg", test::vorbisFile(73));  // 299 seconds
    Library lib;
    const LoadResult r = loadManifest(dir.path(), lib);
    EXPECT_TRUE(r.ok) << ::testing::PrintToString(r.errors);
    // p0 is the top of the chain of 64, so it is the part that would be refused first if the depth
    // cap were one lower.
    for (const char* part : {"p0", "star", "scribble", "edge"}) EXPECT_NE(lib.findPart(part), nullptr) << part;
    ASSERT_NE(lib.findClip("C0"), nullptr);
    // The count matters because a clip can be kept while a refused child is dropped from it;
    // finding C0 alone would not show that its child was accepted.
    EXPECT_EQ(lib.findClip("C0")->placements.size(), 1u);
    EXPECT_NE(lib.findSound("Music"), nullptr);
}

TEST(ManifestLoader, CollectsEveryErrorAndKeepsWhatIsSound) {
    TempDir dir;
    dir.write("library.json", R"({"files": ["a.json", "b.json"]})");
    // Classes are referenced before they are defined, across files.
    dir.write("a.json", clipFile(R"({"className": "A", "totalFrames": 3, "placements": [
        {"name": "b", "clip": "B"}, {"name": "ghost", "clip": "Ghost"}, {"name": "sun", "shape": "sun"}]})"));
    // A can be completed only with this file, which supplies both class B and part sun. B gives no
    // totalFrames, and its label at frame 2 is refused, so a clip without that field is shorter
    // than two frames.
    dir.write("b.json", R"({"parts": [)" + kSun + R"(], "clips": [{"className": "B", "labels": [{"name": "x", "frame": 2}]},
        {"className": "C", "placements": [{"shape": "moon"}]}]})");
    Library lib;
    const LoadResult r = loadManifest(dir.path(), lib);
    EXPECT_FALSE(r.ok);
    // One message for each of the three faults, spread over both files: loading goes on after the
    // first. A's use of B adds none, although B has an error of its own.
    ASSERT_EQ(r.errors.size(), 3u) << ::testing::PrintToString(r.errors);
    // The order is left open. A bad label shows within its own clip, while an unknown class or
    // part is certain only once both files have been read.
    EXPECT_THAT(r.errors, ::testing::UnorderedElementsAre(
                              AllOf(HasSubstr("a.json"), HasSubstr("\"ghost\""), HasSubstr("\"Ghost\"")),
                              AllOf(HasSubstr("b.json"), HasSubstr("label \"x\"")),
                              AllOf(HasSubstr("b.json"), HasSubstr("clip \"C\""), HasSubstr("\"moon\""))));
    // The broken child is left out; the sound ones are kept, in their depth order.
    const ClipDef* a = lib.findClip("A");
    // The clip is kept although one of its children is refused; ASSERT, because the pointer is
    // read below.
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->placements.size(), 2u);
    // b stays although class B had a bad label: the error costs B its label, not its existence.
    // With ghost gone, sun moves up from index 2 to index 1.
    EXPECT_EQ(a->placements[0].name, "b");
    EXPECT_EQ(a->placements[1].name, "sun");
    // The part is defined in the file listed after this clip's, so a set pointer shows that the
    // reference was resolved across files.
    EXPECT_NE(a->placements[1].graphic, nullptr);
}

TEST(GameAssets, LoadCleanlyWithARootClip) {
    Library lib;
    // This reads the game's real folder, so a mistake in the art or the sound table fails the test
    // as well as one in the loader, and the printed errors say which item it is.
    const LoadResult r = loadManifest(GAME_ASSET_DIR, lib);
    ASSERT_TRUE(r.ok) << ::testing::PrintToString(r.errors);
    const ClipDef* root = lib.findClip("MainClass");
    ASSERT_NE(root, nullptr);
    ASSERT_FALSE(root->placements.empty());
    // The title scene covers the whole stage and every shape has art.
    Rect drawn;
    for (const Placement& p : root->placements) {
        // Nested clips and text do not count, so the stage has to be covered by shapes placed
        // directly in the root clip.
        if (p.kind != Placement::Kind::Shape) continue;
        ASSERT_NE(p.graphic, nullptr) << p.name;
        // The graphic's name is printed because it identifies the art even where the placement has
        // no name.
        EXPECT_FALSE(p.graphic->bounds.empty()) << p.graphic->name;
        const Transform t = p.transformAt(1);
        // A graphic's bounds are in its own coordinates. They are carried through the placement's
        // transform at frame 1, the clip's first, so that the rectangles share the root's
        // coordinates before they are merged.
        drawn.include(Matrix::fromTransform(t.x, t.y, t.scaleX, t.scaleY, t.rotation).apply(p.graphic->bounds));
    }
    // The stage is 800 by 480 with its origin at the top left. The merged rectangle may reach past
    // an edge but must not stop short of it, hence the comparisons by at most and at least instead
    // of by equality.
    EXPECT_LE(drawn.x, 0);
    EXPECT_LE(drawn.y, 0);
    EXPECT_GE(drawn.right(), 800);
    EXPECT_GE(drawn.bottom(), 480);
}

}  // namespace
}  // namespace runtime
