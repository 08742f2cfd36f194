// The layer table of ARCHITECTURE.md holds for every include under src/ and tools/, and
// the check finds what breaks it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "LayerRules.h"

namespace archtest {
namespace {

namespace fs = std::filesystem;

// Every path in these tests hangs off this directory: the table is read from it, the walk starts
// in its src and tools, and file names are made relative to it before they are matched with rows.
// The build has to define the macro as a string naming the folder that holds ARCHITECTURE.md.
const fs::path kTop = GAME_SOURCE_DIR;

// Binary mode keeps carriage returns as they are on disk, so the parsers see the same bytes on
// every platform. A file that cannot be opened reads as an empty string and raises no error; the
// include count in the walk below guards against a run that read nothing.
std::string readText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Puts each entry on a line of its own, indented by two spaces, for use after a heading in a
// failure message. An empty list gives an empty string.
std::string listed(const std::vector<std::string>& lines) {
    std::string out;
    for (const std::string& line : lines) out += "\n  " + line;
    return out;
}

// The table is parsed on the first call and kept for the whole run, so the many parameterised
// cases share one reading of the file, and the returned reference stays valid between tests.
const LayerTable& shippedTable() {
    static const LayerTable table = readLayerTable(readText(kTop / "ARCHITECTURE.md"));
    return table;
}

// The existence test that checkFile uses to resolve an include. It takes a path relative to the
// top folder, and a directory of that name does not count as a file.
bool inCheckout(const std::string& path) { return fs::is_regular_file(kTop / path); }

// --- the shipped table and code ---

TEST(ShippedLayers, TableReadsWithEveryWordKnown) {
    const LayerTable& table = shippedTable();
    EXPECT_TRUE(table.problems.empty()) << "ARCHITECTURE.md:" << listed(table.problems);
    // A row is found from the path text alone, so X.h need not exist in any of these folders. The
    // expectation above does not stop the test, so a table with problems still gets its folders
    // checked.
    for (const char* folder : {"src/runtime/", "src/platform/", "src/shell/", "src/host/", "tools/replay/"})
        EXPECT_TRUE(table.layerOf(std::string(folder) + "X.h")) << folder << " has no row";
}

// Gathers the faults of all sources before it judges, so one run lists every include that has to
// change and not just the first.
TEST(ShippedLayers, EveryIncludeUnderSrcAndToolsKeepsToItsLayer) {
    std::vector<fs::path> sources;
    for (const char* root : {"src", "tools"}) {
        for (const auto& entry : fs::recursive_directory_iterator(kTop / root)) {
            const std::string ext = entry.path().extension().string();
            // The file type is tested as well as the ending, since a directory may carry a name
            // that ends in .h.
            if (entry.is_regular_file() && (ext == ".h" || ext == ".hpp" || ext == ".cpp" || ext == ".cc"))
                sources.push_back(entry.path());
        }
    }
    // Directory iteration has no fixed order; sorting makes the list of faults come out the same
    // on every machine.
    std::sort(sources.begin(), sources.end());
    std::vector<std::string> faults;
    std::size_t includes = 0;
    for (const fs::path& path : sources) {
        const std::string text = readText(path);
        // checkFile returns faults and no count, so the includes are counted here by a separate
        // call on the same text.
        includes += quotedIncludes(text).size();
        // The relative path with forward slashes has the form the table's rows use, such as
        // `src/runtime/`; a native path on Windows would carry backslashes and match no row.
        for (std::string& fault :
             checkFile(shippedTable(), path.lexically_relative(kTop).generic_string(), text, inCheckout))
            faults.push_back(std::move(fault));
    }
    // An empty fault list proves something only if includes were read. With a wrong top folder or
    // unreadable sources the check below would pass on nothing, so the test stops here first.
    ASSERT_GT(includes, 100U) << "the walk found " << sources.size() << " sources; the check read almost nothing";
    EXPECT_TRUE(faults.empty()) << "includes the Layers table of ARCHITECTURE.md does not allow:" << listed(faults);
}

// One question to a table. Both paths are given from the top folder, so `included` is the file an
// include leads to, not the text between its quotes.
struct RuleCase {
    const char* file;
    const char* included;
    bool allowed;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// RuleCase. Without it a failing case would be shown as the raw bytes of the struct.
void PrintTo(const RuleCase& c, std::ostream* os) { *os << c.file << " including " << c.included; }

class ShippedRules : public testing::TestWithParam<RuleCase> {};

// Asks the table directly, without opening either file. The layer is asserted before it is
// dereferenced, because a path outside every row yields an empty result.
TEST_P(ShippedRules, AllowOnlyWhatTheTableSays) {
    const RuleCase& c = GetParam();
    const LayerTable& table = shippedTable();
    const auto layer = table.layerOf(c.file);
    ASSERT_TRUE(layer) << c.file << " lies in no layer";
    EXPECT_EQ(table.allows(*layer, c.included), c.allowed) << c.file << " including " << c.included;
}

// The refused cases matter as much as the allowed ones: a table that let everything through would
// satisfy the first group alone. Some permissions are finer than a folder: src/sound may include
// src/platform/Audio.h, yet neither Services.h beside it nor sdl/SdlAudio.h below it.
INSTANTIATE_TEST_SUITE_P(Layers, ShippedRules,
                         testing::Values(
                             // Downward and within a layer.
                             RuleCase{"src/runtime/Player.cpp", "src/runtime/Stage.h", true},
                             RuleCase{"src/platform/sdl/SdlAudio.cpp", "src/runtime/Player.h", true},
                             RuleCase{"src/sound/SoundController.h", "src/platform/Audio.h", true},
                             RuleCase{"src/links/URLHandler.h", "src/platform/UrlOpener.h", true},
                             RuleCase{"src/shell/MainClass.h", "src/platform/Services.h", true},  // through links
                             RuleCase{"src/levels/level1/Step1.cpp", "src/shell/Step.h", true},   // through common
                             RuleCase{"src/levels/Levels.cpp", "src/levels/level4/Step4.h", true},
                             RuleCase{"src/host/GameHost.cpp", "src/levels/Levels.h", true},
                             RuleCase{"src/main.cpp", "src/platform/sdl/SdlWindow.h", true},
                             RuleCase{"tools/replay/Script.cpp", "src/platform/headless/RecordingAudio.h", true},
                             RuleCase{"tools/artshot/main.cpp", "src/platform/render/HeadlessRenderer.h", true},
                             // Upward, sideways, or past what a layer names.
                             RuleCase{"src/runtime/Player.cpp", "src/shell/MainClass.h", false},
                             RuleCase{"src/runtime/Player.cpp", "src/platform/Audio.h", false},
                             RuleCase{"src/platform/render/CairoPainter.cpp", "src/sound/SoundController.h", false},
                             RuleCase{"src/sound/SoundController.cpp", "src/platform/Services.h", false},
                             RuleCase{"src/sound/SoundController.cpp", "src/platform/sdl/SdlAudio.h", false},
                             RuleCase{"src/links/URLHandler.cpp", "src/platform/sdl/SdlUrlOpener.h", false},
                             RuleCase{"src/links/URLHandler.cpp", "src/shell/MainClass.h", false},
                             RuleCase{"src/shell/MainClass.cpp", "src/levels/common/Level.h", false},
                             RuleCase{"src/shell/MainClass.cpp", "src/host/GameHost.h", false},
                             RuleCase{"src/levels/common/Level.cpp", "src/levels/level1/Step1.h", false},
                             RuleCase{"src/levels/level1/Step1.cpp", "src/levels/level2/Step2.h", false},
                             RuleCase{"src/levels/level2/Step2.cpp", "src/host/GameHost.h", false},
                             RuleCase{"src/host/GameHost.cpp", "tools/replay/Script.h", false},
                             RuleCase{"tools/artshot/main.cpp", "src/host/GameHost.h", false}));

// --- the check on a small table ---

constexpr const char* kSmallTable = R"(# A game

## Layers

| folder | what lives there | may include |
|---|---|---|
| `src/base/` | the bottom | the standard library |
| `src/mid/` | in between | base |
| `src/top/`, `src/side/` | the top | mid |
| `src/app.cpp` | the program | all of the above |

## Later

| folder | what lives there | may include |
|---|---|---|
| `src/late/` | not a layer | all |
)";

// The files that exist as far as the checks on the small table are concerned. An include that
// leads to none of them, such as gone/g.h, is reported as unresolved.
const std::set<std::string> kSmallTree = {"src/base/b.h", "src/mid/m.h", "src/top/t.h", "src/side/s.h", "src/app.cpp"};

// Takes the place of inCheckout, so these tests need no files on disk.
bool inSmallTree(const std::string& path) { return kSmallTree.count(path) > 0; }

// Four rows make four layers, although one row names two folders: top and side share a layer.
// Reading ends at the next heading, so the row for `src/late/` must not appear.
TEST(SmallTable, ReadsItsRowsAndNothingAfter) {
    const LayerTable table = readLayerTable(kSmallTable);
    EXPECT_TRUE(table.problems.empty()) << listed(table.problems);
    ASSERT_EQ(table.layers.size(), 4U);
    EXPECT_EQ(table.layerOf("src/side/s.h"), table.layerOf("src/top/t.h"));
    EXPECT_FALSE(table.layerOf("src/late/l.h"));
    EXPECT_FALSE(table.layerOf("src/basement/x.h")) << "a folder holds what lies below it, not a longer name";
}

class SmallRules : public testing::TestWithParam<RuleCase> {};

// Permission passes down through the layers a row names: top names mid, and mid names base, so
// t.cpp may include b.h although its own row never mentions base. The reverse direction is
// refused.
TEST_P(SmallRules, FollowTheNamedLayersDown) {
    const RuleCase& c = GetParam();
    const LayerTable table = readLayerTable(kSmallTable);
    const auto layer = table.layerOf(c.file);
    ASSERT_TRUE(layer);
    EXPECT_EQ(table.allows(*layer, c.included), c.allowed) << c.file << " including " << c.included;
}

INSTANTIATE_TEST_SUITE_P(
    Layers, SmallRules,
    testing::Values(RuleCase{"src/mid/m.cpp", "src/mid/m.h", true}, RuleCase{"src/mid/m.cpp", "src/base/b.h", true},
                    RuleCase{"src/top/t.cpp", "src/base/b.h", true},  // through mid
                    RuleCase{"src/side/s.cpp", "src/top/t.h", true},  // one row
                    RuleCase{"src/app.cpp", "src/top/t.h", true}, RuleCase{"src/base/b.cpp", "src/mid/m.h", false},
                    RuleCase{"src/mid/m.cpp", "src/top/t.h", false}, RuleCase{"src/top/t.cpp", "src/app.cpp", false}));

// Swaps one cell of the small table for one with an unknown word. The cell text must match the
// table exactly, since replace throws when find comes back empty-handed. The known word `base`
// stays in the cell, so exactly one problem is due, and it has to name both row and word.
TEST(SmallTable, NamesTheRowAndTheWordItCannotRead) {
    std::string text = kSmallTable;
    const std::string cell = "| in between | base |";
    text.replace(text.find(cell), cell.size(), "| in between | base, gizmos |");
    const LayerTable table = readLayerTable(text);
    ASSERT_EQ(table.problems.size(), 1U) << listed(table.problems);
    EXPECT_NE(table.problems[0].find("`src/mid/`"), std::string::npos) << table.problems[0];
    EXPECT_NE(table.problems[0].find("\"gizmos\""), std::string::npos) << table.problems[0];
}

// Three ways to have no usable table: no Layers heading, a table without the `may include` column,
// and a heading followed by prose. In the third text a well-formed table stands under a later
// heading, and it must not be taken for the missing one.
TEST(SmallTable, WithoutTheColumnsTheHeadingOrItsOwnTableNothingIsAllowed) {
    for (const char* text :
         {"# A game\n\nno table here\n", "## Layers\n\n| folder | what |\n|---|---|\n| `src/a/` | x |\n",
          "## Layers\n\nsee below\n\n## Later\n\n| folder | may include |\n|---|---|\n| `src/a/` | all |\n"}) {
        const LayerTable table = readLayerTable(text);
        EXPECT_EQ(table.problems.size(), 1U) << text;
        EXPECT_TRUE(table.layers.empty()) << text;
    }
}

TEST(IncludeCheck, NamesFileLineAndTheForbiddenInclude) {
    const LayerTable table = readLayerTable(kSmallTable);
    const std::string source =
        "// The middle.\n"
        "#include \"base/b.h\"\n"
        "\n"
        "#  include \"top/t.h\"\n"
        "// #include \"top/t.h\"\n"
        "#include <vector>\n"
        "#include \"gone/g.h\"\n";
    const std::vector<std::string> faults = checkFile(table, "src/mid/m.cpp", source, inSmallTree);
    ASSERT_EQ(faults.size(), 2U) << listed(faults);
    // The whole message is compared, so a change to its wording has to be made here too. It names
    // the full row of the target, both folders, and not just the one that holds the file.
    EXPECT_EQ(faults[0],
              "src/mid/m.cpp:4: #include \"top/t.h\": `src/mid/` may not include src/top/t.h (in `src/top/`, "
              "`src/side/`)");
    EXPECT_EQ(faults[1], "src/mid/m.cpp:7: #include \"gone/g.h\" is no file beside it, in src/ or in tools/");
}

// The bare name m.h can be found only next to m.cpp, as the small tree has no src/m.h. A path with
// dots is reduced to src/mid/m.h before it is judged, so climbing out of a folder does not get
// round its row.
TEST(IncludeCheck, ResolvesBesideTheFileFirst) {
    const LayerTable table = readLayerTable(kSmallTable);
    EXPECT_TRUE(checkFile(table, "src/mid/m.cpp", "#include \"m.h\"\n", inSmallTree).empty());
    const std::vector<std::string> faults =
        checkFile(table, "src/base/b.cpp", "#include \"../mid/m.h\"\n", inSmallTree);
    ASSERT_EQ(faults.size(), 1U) << listed(faults);
    EXPECT_NE(faults[0].find("`src/base/` may not include src/mid/m.h (in `src/mid/`)"), std::string::npos)
        << faults[0];
}

// The source is empty, so the fault comes from the file's place and not from an include. A new
// folder therefore needs a row before its first file can pass.
TEST(IncludeCheck, AFileInNoLayerIsAFault) {
    const LayerTable table = readLayerTable(kSmallTable);
    const std::vector<std::string> faults = checkFile(table, "src/other/o.cpp", "", inSmallTree);
    ASSERT_EQ(faults.size(), 1U);
    EXPECT_EQ(faults[0], "src/other/o.cpp: lies in no layer of the table in ARCHITECTURE.md");
}

// Carriage returns, leading blanks, a trailing comment and a tab after the hash are all tolerated.
// A line that opens with a block comment or with another directive is not an include, even with a
// quoted name in it. Lines are counted from 1, skipped ones included, which gives 2 and 5.
TEST(IncludeCheck, ReadsOnlyQuotedIncludeLines) {
    const std::vector<Include> found = quotedIncludes(
        "#include <string>\r\n"
        "  #include \"a/b.h\"  // why\r\n"
        "/* #include \"c.h\" */\n"
        "#define X \"d.h\"\n"
        "#\tinclude \"e.h\"\n");
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0].line, 2);
    EXPECT_EQ(found[0].path, "a/b.h");
    EXPECT_EQ(found[1].line, 5);
    EXPECT_EQ(found[1].path, "e.h");
}

}  // namespace
}  // namespace archtest
