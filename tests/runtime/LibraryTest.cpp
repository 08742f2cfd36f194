// The library's tables and Library::check, which tells at start-up exactly what the code
// expects from the manifest and does not find.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>

#include "runtime/Library.h"

namespace runtime {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;

// Fills a Library by hand, with no manifest read, and compares the answers of check and of the
// lookup calls with fixed expectations. child and text make bare placements that set just a kind,
// a name and, for clips, a class; the LibraryCheck fixture puts them into two clips, one of which
// also places a class that stays undefined. gtest builds a new fixture for each test, so a test
// that replaces a clip or sets the manifest file does not affect the others. The last test starts
// from its own empty Library.
Placement child(std::string name, std::string className) {
    Placement p;
    p.kind = Placement::Kind::Clip;
    p.name = std::move(name);
    p.className = std::move(className);
    return p;
}

Placement text(std::string name) {
    Placement p;
    p.kind = Placement::Kind::Text;
    p.name = std::move(name);
    return p;
}

class LibraryCheck : public ::testing::Test {
protected:
    void SetUp() override {
        ClipDef main;
        main.className = "MainClass";
        main.totalFrames = 10;
        main.labels = {{"intro", 1}, {"game", 5}};
        main.placements = {child("scoreBox", "ScoreBox"), text("title"), child("pet", "Pet")};
        lib.addClip(main);
        ClipDef box;
        box.className = "ScoreBox";
        box.placements = {text("levelScore")};
        lib.addClip(box);
        // "Pet" is placed but not defined.
    }
    Library lib;
};

TEST_F(LibraryCheck, NothingMissingGivesNoLines) {
    // A dotted path is followed class by class: scoreBox in MainClass leads to ScoreBox, and
    // levelScore is looked up there. The undefined Pet gives no line, because nothing here asks
    // for a child inside pet.
    EXPECT_TRUE(lib.check({{"MainClass", {"intro", "game"}, {"title", "scoreBox", "scoreBox.levelScore"}},
                           {"ScoreBox", {}, {"levelScore"}}})
                    .empty());
}

TEST_F(LibraryCheck, EveryMissingItemIsOneLineNamingClassAndItem) {
    const auto lines = lib.check({
        {"MainClass", {"intro", "outro"}, {"scoreBox.levelScore", "scoreBox.bestScore", "hat", "title.x", "pet.tail"}},
        {"Basket", {"full"}, {"apple"}},
    });
    // ElementsAre fixes the order as well: lines follow the expectations as listed, labels before
    // children. Of the seven items asked of MainClass, intro and scoreBox.levelScore exist, which
    // leaves five lines, and Basket adds one.
    EXPECT_THAT(lines, ::testing::ElementsAre(
                           AllOf(HasSubstr("\"MainClass\""), HasSubstr("label \"outro\"")),
                           AllOf(HasSubstr("\"MainClass\""), HasSubstr("\"scoreBox.bestScore\""),
                                 HasSubstr("\"bestScore\" is not placed in class \"ScoreBox\"")),
                           AllOf(HasSubstr("\"MainClass\""), HasSubstr("child \"hat\"")),
                           AllOf(HasSubstr("\"title.x\""), HasSubstr("\"title\" in class \"MainClass\" is not a clip")),
                           AllOf(HasSubstr("\"pet.tail\""), HasSubstr("class \"Pet\"")),
                           // A missing class is one line; its labels and children are not listed.
                           AllOf(HasSubstr("class \"Basket\""), HasSubstr("missing"))));
}

// Several layers need the root class; a manifest without it is one line, at the index.
TEST_F(LibraryCheck, NamesTheFileOfEachLineAndSaysItOnce) {
    lib.setManifestFile("assets/library.json");
    // A copy is changed and added again under the same class name; the file named in the lines
    // below shows that check uses the later definition.
    ClipDef box = lib.clip("ScoreBox");
    box.sourceFile = "assets/shell.json";
    lib.addClip(box);
    const auto lines = lib.check({{"Root", {}, {}},
                                  {"Root", {"intro"}, {"bar"}},
                                  {"ScoreBox", {"full"}, {"levelScore"}},
                                  {"ScoreBox", {"full"}, {"bestScore"}}});
    // Four expectations give three lines: the second Root and the second "full" would repeat a
    // line, and levelScore is present. The extra parentheses keep the commas inside the braces
    // from splitting the macro's arguments.
    EXPECT_EQ(lines, (std::vector<std::string>{
                         "assets/library.json: class \"Root\" is missing",
                         "assets/shell.json: class \"ScoreBox\": label \"full\" is missing",
                         "assets/shell.json: class \"ScoreBox\": child \"bestScore\" is missing "
                         "(\"bestScore\" is not placed in class \"ScoreBox\")"}));
}

TEST(Library, LookupsFindWhatWasAdded) {
    Library lib;
    ClipDef def;
    def.className = "Ball";
    def.totalFrames = 3;
    lib.addClip(def);
    auto g = std::make_shared<Graphic>();
    g->name = "ball";
    lib.addPart(g);
    lib.addSound({"Bounce", "/sounds/bounce.wav"});

    EXPECT_EQ(lib.clip("Ball").totalFrames, 3);
    EXPECT_EQ(lib.findClip("ball"), nullptr);  // names are exact
    // clip throws for an unknown class, where findClip returns null and leaves the decision to the
    // caller.
    EXPECT_THROW((void)lib.clip("Cup"), std::out_of_range);
    EXPECT_EQ(lib.findPart("ball"), g);
    EXPECT_EQ(lib.findPart("cup"), nullptr);
    ASSERT_NE(lib.findSound("Bounce"), nullptr);
    EXPECT_EQ(lib.findSound("Bounce")->file, "/sounds/bounce.wav");
    EXPECT_EQ(lib.findSound("Pop"), nullptr);

    EXPECT_EQ(lib.findFactory("Ball"), nullptr);
    // The factory may return an empty pointer because the test only looks it up and never calls
    // it.
    lib.registerClass("Ball", [](const ClipDef&, Player&) { return std::shared_ptr<MovieClip>(); });
    EXPECT_NE(lib.findFactory("Ball"), nullptr);
    EXPECT_EQ(lib.findFactory("Cup"), nullptr);
}

}  // namespace
}  // namespace runtime
