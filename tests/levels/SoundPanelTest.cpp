// The sound switches of every shipped level: a press toggles them while nothing is carried;
// while something is, the panel over them takes the press, so the sound stays as it was and
// the press is a drop like any other (the item glides back).
#include <gtest/gtest.h>

#include <string>

#include "ShippedLevel.h"
#include "levels/common/Level.h"

namespace leveltest {
namespace {

struct LevelCase {
    const char* className;
    const char* item;  // pickable from the start
};

void PrintTo(const LevelCase& c, std::ostream* os) { *os << c.className; }

class SoundSwitchesInLevels : public ShippedLevel<levels::Level>, public testing::WithParamInterface<LevelCase> {
protected:
    SoundSwitchesInLevels() : ShippedLevel(GetParam().className) {}

    [[nodiscard]] static bool flag(const std::string& switchName) {
        return switchName == "soundBn" ? shell::MainClass::musicOff : shell::MainClass::soundOff;
    }
    void pick() {
        pressOn(GetParam().item);
        tick();
        ASSERT_EQ(level->dragObject, "dragMc") << GetParam().item << " was not picked";
    }
};

TEST_P(SoundSwitchesInLevels, TogglesOnlyWhileNothingIsCarried) {
    // The first press comes straight after init, before the level's first tick.
    for (const std::string sw : {"soundBn", "soundBnEffects"}) {
        SCOPED_TRACE(sw);
        const bool before = flag(sw);
        pressOn(sw);
        EXPECT_NE(flag(sw), before) << "not carrying: the switch turns";
        tick();
        pressOn(sw);
        EXPECT_EQ(flag(sw), before) << "and back";
        tick();

        pick();
        const int drops = plays(SC::SOUND_DROP);
        pressOn(sw);
        EXPECT_EQ(flag(sw), before) << "carrying: the switch stays";
        EXPECT_EQ(plays(SC::SOUND_DROP), drops + 1) << "the press is a wrong drop";
        ASSERT_TRUE(until([&] { return level->dragObject.empty(); }, 30)) << "the item glides back";
        EXPECT_EQ(flag(sw), before);
        tick();
    }
}

INSTANTIATE_TEST_SUITE_P(Shipped, SoundSwitchesInLevels,
                         testing::Values(LevelCase{"Step1", "toy"}, LevelCase{"Step2", "pimsyBottle"},
                                         LevelCase{"Step3", "drinkPimsy"}, LevelCase{"Step4", "ball"}));

}  // namespace
}  // namespace leveltest
