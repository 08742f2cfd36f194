// What a level needs from its scene, gathered from its table, checked against a manifest.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "levels/common/Answers.h"
#include "levels/common/SceneNeeds.h"
#include "TestScene.h"

namespace leveltest {
namespace {

using namespace levels;

// Builds a small level table and a matching scene, then checks that every gap between them is
// reported. The table goes through tableNeeds to list what the scene must hold, and checkScene
// compares that list with a library built from a Scene value. Each case removes one thing from a
// full Scene and expects exactly one line naming it. The names in the table and in Scene must
// therefore stay in step.
LevelTable smallTable() {
    LevelTable t;
    TrackConfig heroine;
    heroine.bubble = "bubble";
    heroine.ladder = {step("normal", "watch"), step("watch", "tense")};
    t.tracks = {heroine};
    t.pickItems = {"toy"};
    // One answer of each kind: the carry needs a label on "dragMc", a drop place and a hint label
    // on "hand1", while the tap needs only something to press.
    t.answers = {carry(0, "wantToy", "baby", "toy", "hitSpot").hint("toyLbl"),
                 tap(0, "wantHug", "baby", "hugButton")};
    return t;
}

// A scene that holds everything; each case takes one thing away.
struct Scene {
    std::vector<std::string> babyLabels = {"normal", "watch", "tense"};
    std::vector<std::string> hintLabels = {"wantToy", "wantHug"};
    std::vector<std::string> handLabels = {"blank", "toyLbl"};
    std::vector<std::string> dragLabels = {"toy"};
    bool hitSpot = true, nestedButton = true;
};

std::vector<std::string> problems(const Scene& s) {
    runtime::Library lib;
    lib.addClip(Def("Place", static_cast<int>(s.babyLabels.size())).labels(s.babyLabels).d);
    lib.addClip(Def("Hint", static_cast<int>(s.hintLabels.size())).labels(s.hintLabels).d);
    lib.addClip(Def("Bubble", 3).clip("hint", "Hint").d);
    lib.addClip(Def("Hand", static_cast<int>(s.handLabels.size())).labels(s.handLabels).d);
    lib.addClip(Def("Drag", static_cast<int>(s.dragLabels.size())).labels(s.dragLabels).d);
    lib.addClip(Def("Box", 1).d);
    Def inner("Inner", 1);
    // The button sits inside "holder" and not directly on the level, so finding it takes a search
    // below the top children.
    if (s.nestedButton) inner.clip("hugButton", "Box");
    lib.addClip(inner.d);
    lib.addClip(Def("Smiley", 3).d);
    lib.addClip(Def("ScoreBox", 1).text("levelScore").text("bonusScore").clip("mySmiley", "Smiley").d);
    lib.addClip(Def("Panel", 6).clip("scoreBox", "ScoreBox").d);
    Def level("Small", 1);
    level.clip("baby", "Place").clip("toy", "Box").clip("holder", "Inner").clip("bubble", "Bubble");
    if (s.hitSpot) level.clip("hitSpot", "Box");
    level.clip("hand1", "Hand").clip("dragMc", "Drag").clip("soundBn", "Box").clip("soundBnEffects", "Box");
    level.clip("gameBar", "Box").clip("soundPannel", "Box").clip("btnPause", "Box").clip("levelUp", "Panel");
    level.clip("bigHand", "Box").text("scoreText").text("txtTime");
    lib.addClip(level.d);
    return checkScene(lib, tableNeeds("Small", smallTable()), smallTable());
}

TEST(SceneNeedsCheck, EachThingTheTableNamesIsLookedForInTheScene) {
    // The full scene must come back with no problems first; otherwise the single line expected in
    // each case could not be put down to what was taken away.
    ASSERT_EQ(problems(Scene{}), std::vector<std::string>{});
    struct Case {
        const char* what;
        std::function<void(Scene&)> take;
        const char* reported;  // a part of the one line expected
    };
    const Case cases[] = {
        {"a request picture", [](Scene& s) { s.hintLabels = {"wantToy"}; }, "\"bubble.hint\" lacks the label \"wantHug\""},
        {"a hint-hand label", [](Scene& s) { s.handLabels = {"blank"}; }, "\"hand1\" lacks the label \"toyLbl\""},
        {"a carried-item label", [](Scene& s) { s.dragLabels = {"other"}; }, "\"dragMc\" lacks the label \"toy\""},
        {"a drop place", [](Scene& s) { s.hitSpot = false; }, "child \"hitSpot\""},
        {"a pressed thing at any depth", [](Scene& s) { s.nestedButton = false; }, "\"hugButton\", pressed"},
        {"a ladder's target", [](Scene& s) { s.babyLabels = {"normal", "watch"}; },
         "\"baby\" steps from \"watch\" to \"tense\""},
    };
    for (const Case& c : cases) {
        // A fresh full scene for each case, so that what one case removes is there again for the
        // next.
        Scene s;
        c.take(s);
        const auto found = problems(s);
        // Must be fatal, since front() below needs an element. Exactly one line also shows that a
        // single gap is not reported twice: without "tense", only the step from "watch" is named.
        ASSERT_EQ(found.size(), 1u) << c.what;
        EXPECT_NE(found.front().find(c.reported), std::string::npos) << c.what << ": " << found.front();
    }
}

}  // namespace
}  // namespace leveltest
