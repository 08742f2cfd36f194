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

#include "runtime/Library.h"
#include "runtime/ManifestLoader.h"

namespace runtime {
namespace {

namespace fs = std::filesystem;
using ::testing::AllOf;
using ::testing::HasSubstr;

const Placement& placementNamed(const ClipDef& def, const std::string& name) {
    for (const Placement& p : def.placements)
        if (p.name == name) return p;
    throw std::out_of_range("no placement " + name);
}

class GoodManifest : public ::testing::Test {
protected:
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
    const ClipDef* scene = nullptr;
    const ClipDef* buddy = nullptr;
};

TEST_F(GoodManifest, ClipsKeepFramesLabelsAndPlacementOrder) {
    EXPECT_EQ(scene->totalFrames, 20);
    EXPECT_THAT(scene->sourceFile, HasSubstr("scenes.json"));
    ASSERT_EQ(scene->labels.size(), 3u);
    EXPECT_EQ(scene->labels.front().name, "start");  // sorted by frame, not file order
    EXPECT_EQ(scene->labelAt(12), "middle");
    EXPECT_EQ(scene->frameOfLabel("end"), 20);

    ASSERT_EQ(scene->placements.size(), 4u);
    EXPECT_EQ(scene->placements[0].kind, Placement::Kind::Shape);
    EXPECT_EQ(scene->placements[2].name, "buddy");  // bottom to top as listed
    EXPECT_EQ(scene->placements[3].kind, Placement::Kind::Text);
}

TEST_F(GoodManifest, SpansDefaultToTheWholeClip) {
    const Placement& sky = scene->placements[0];
    EXPECT_EQ(sky.firstFrame, 1);
    EXPECT_EQ(sky.lastFrame, 20);
    const Placement& face = placementNamed(*scene, "face1");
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
    EXPECT_DOUBLE_EQ(t.scaleX, -1);
    EXPECT_DOUBLE_EQ(t.scaleY, 1);

    const Placement& b = placementNamed(*scene, "buddy");
    ASSERT_EQ(b.keys.size(), 2u);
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
    EXPECT_EQ(title.text.format.color, (Color{255, 0, 0, 128}));
    EXPECT_DOUBLE_EQ(title.text.width, 300);
    EXPECT_DOUBLE_EQ(title.text.height, 40);
    EXPECT_FALSE(title.visible);
}

TEST_F(GoodManifest, APartUsedByTwoClipsIsOneGraphic) {
    const GraphicPtr part = lib.findPart("face");
    ASSERT_NE(part, nullptr);
    EXPECT_EQ(placementNamed(*scene, "face1").graphic, part);
    EXPECT_EQ(buddy->placements[0].graphic, part);
    // Inline art gets a name that says where it came from.
    EXPECT_EQ(buddy->placements[1].graphic->name, "Buddy/hit");
}

TEST_F(GoodManifest, NestedPartsAreBakedWithTheirTransform) {
    const GraphicPtr face = lib.findPart("face");
    ASSERT_EQ(face->elements.size(), 3u);  // the face and two eyes, flat
    const Rect left = face->elements[1].bounds;   // eye r=4, scaleX 2, at (-10, -8)
    EXPECT_NEAR(left.x, -18, 1e-6);
    EXPECT_NEAR(left.right(), -2, 1e-6);
    EXPECT_NEAR(left.y, -12, 1e-6);
    EXPECT_NEAR(left.bottom(), -4, 1e-6);
    const Rect right = face->elements[2].bounds;  // mirrored, at (10, -8)
    EXPECT_NEAR(right.x, 2, 1e-6);
    EXPECT_NEAR(right.right(), 18, 1e-6);
    EXPECT_TRUE(face->contains({-14, -8}));
    EXPECT_NEAR(face->bounds.x, -31, 1e-6);  // radius 30 plus half the stroke
}

TEST_F(GoodManifest, GradientsAndHitAreas) {
    const Paint& sky = lib.findPart("sky")->elements[0].fill;
    EXPECT_EQ(sky.kind, Paint::Kind::Linear);
    ASSERT_EQ(sky.stops.size(), 2u);
    EXPECT_EQ(sky.stops[1].color, (Color{0xe6, 0xf6, 0xff, 255}));
    EXPECT_DOUBLE_EQ(sky.p1.y, 480);
    // An alpha-0 fill is a hit area, not "no fill".
    EXPECT_TRUE(buddy->placements[1].graphic->contains({25, 25}));
}

TEST_F(GoodManifest, SoundsResolveToAbsoluteFiles) {
    const SoundAsset* pop = lib.findSound("Pop");
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->file.is_absolute());
    EXPECT_TRUE(fs::is_regular_file(pop->file));
    EXPECT_EQ(pop->file.filename(), "pop.wav");
}

// --- broken manifests, written to a fresh folder per case ---

class TempDir final {
public:
    TempDir() {
        std::random_device rd;
        path_ = fs::temp_directory_path() / ("manifest_test_" + std::to_string(rd()) + std::to_string(rd()));
        fs::create_directories(path_);
    }
    ~TempDir() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    [[nodiscard]] const fs::path& path() const { return path_; }
    void write(const std::string& name, const std::string& text) const {
        fs::create_directories((path_ / name).parent_path());
        std::ofstream(path_ / name) << text;
    }

private:
    fs::path path_;
};

struct BrokenCase {
    const char* name;
    std::map<std::string, std::string> files;
    std::vector<std::string> mentions;  // all in the one message
};

const std::string kLib = R"({"files": ["a.json"]})";

std::string clipFile(const std::string& clipBody) { return R"({"clips": [)" + clipBody + "]}"; }

const std::string kSun = R"({"name": "sun", "elements": [{"circle": [0, 0, 10], "fill": "#ffdd00"}]})";

std::ostream& operator<<(std::ostream& os, const BrokenCase& c) { return os << c.name; }

class BrokenManifest : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenManifest, GivesOneMessageNamingFileAndItem) {
    const BrokenCase& c = GetParam();
    TempDir dir;
    for (const auto& [name, text] : c.files) dir.write(name, text);
    Library lib;
    LoadResult r;
    ASSERT_NO_THROW(r = loadManifest(dir.path(), lib));
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.errors.size(), 1u) << ::testing::PrintToString(r.errors);
    for (const std::string& m : c.mentions) EXPECT_THAT(r.errors[0], HasSubstr(m));
    // Messages name files as the art editor knows them, never by this machine's paths.
    EXPECT_THAT(r.errors[0], ::testing::Not(HasSubstr(dir.path().parent_path().string() + "/")));
}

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

TEST(ManifestLoader, CollectsEveryErrorAndKeepsWhatIsSound) {
    TempDir dir;
    dir.write("library.json", R"({"files": ["a.json", "b.json"]})");
    // Classes are referenced before they are defined, across files.
    dir.write("a.json", clipFile(R"({"className": "A", "totalFrames": 3, "placements": [
        {"name": "b", "clip": "B"}, {"name": "ghost", "clip": "Ghost"}, {"name": "sun", "shape": "sun"}]})"));
    dir.write("b.json", R"({"parts": [)" + kSun + R"(], "clips": [{"className": "B", "labels": [{"name": "x", "frame": 2}]},
        {"className": "C", "placements": [{"shape": "moon"}]}]})");
    Library lib;
    const LoadResult r = loadManifest(dir.path(), lib);
    EXPECT_FALSE(r.ok);
    ASSERT_EQ(r.errors.size(), 3u) << ::testing::PrintToString(r.errors);
    EXPECT_THAT(r.errors, ::testing::UnorderedElementsAre(
                              AllOf(HasSubstr("a.json"), HasSubstr("\"ghost\""), HasSubstr("\"Ghost\"")),
                              AllOf(HasSubstr("b.json"), HasSubstr("label \"x\"")),
                              AllOf(HasSubstr("b.json"), HasSubstr("clip \"C\""), HasSubstr("\"moon\""))));
    // The broken child is left out; the sound ones are kept, in their depth order.
    const ClipDef* a = lib.findClip("A");
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->placements.size(), 2u);
    EXPECT_EQ(a->placements[0].name, "b");
    EXPECT_EQ(a->placements[1].name, "sun");
    EXPECT_NE(a->placements[1].graphic, nullptr);
}

TEST(GameAssets, LoadCleanlyWithARootClip) {
    Library lib;
    const LoadResult r = loadManifest(GAME_ASSET_DIR, lib);
    ASSERT_TRUE(r.ok) << ::testing::PrintToString(r.errors);
    const ClipDef* root = lib.findClip("MainClass");
    ASSERT_NE(root, nullptr);
    ASSERT_FALSE(root->placements.empty());
    // The title scene covers the whole stage and every shape has art.
    Rect drawn;
    for (const Placement& p : root->placements) {
        if (p.kind != Placement::Kind::Shape) continue;
        ASSERT_NE(p.graphic, nullptr) << p.name;
        EXPECT_FALSE(p.graphic->bounds.empty()) << p.graphic->name;
        const Transform t = p.transformAt(1);
        drawn.include(Matrix::fromTransform(t.x, t.y, t.scaleX, t.scaleY, t.rotation).apply(p.graphic->bounds));
    }
    EXPECT_LE(drawn.x, 0);
    EXPECT_LE(drawn.y, 0);
    EXPECT_GE(drawn.right(), 800);
    EXPECT_GE(drawn.bottom(), 480);
}

}  // namespace
}  // namespace runtime
