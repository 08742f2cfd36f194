// The level behind a tutorial card is built apart while the card is up, for the renderer to
// make its rasters; building it must leave the game exactly as it was.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "ShippedLevel.h"
#include "levels/common/Level.h"
#include "runtime/Player.h"
#include "runtime/Random.h"
#include "shell/Container.h"
#include "shell/MainClass.h"

namespace {

using leveltest::ShippedAssets;

TEST(UpcomingScene, BuildingEachLevelApartDrawsNoRandomAndPlaysNoSound) {
    ShippedAssets assets;
    ASSERT_TRUE(assets.problems.empty()) << assets.problems.front();
    shell::MainClass::resetClassFields();
    assets.audio.setCheckFiles(false);
    shell::MainClass::soundController = std::make_shared<sound::SoundController>(assets.audio, assets.lib);
    for (int n = 1; n <= shell::MainClass::maxLevel; ++n) {
        SCOPED_TRACE("level " + std::to_string(n));
        runtime::SeededRandom built{5}, untouched{5};
        runtime::Player player(assets.lib, built);
        const std::size_t sounds = assets.audio.records().size();
        const auto scene = shell::Container::buildApart(player, n);
        const auto* level = dynamic_cast<const levels::Level*>(scene.get());
        ASSERT_NE(level, nullptr);
        EXPECT_EQ(level->className(), "Step" + std::to_string(n));
        EXPECT_GT(level->numChildren(), 0) << "the scene stands as it first shows";
        EXPECT_EQ(level->parent(), nullptr);
        EXPECT_EQ(built.next(), untouched.next()) << "no draw from the game's random source";
        EXPECT_EQ(assets.audio.records().size(), sounds) << "no sound played or stopped";
        // Built to be played, the same level asks for its sounds.
        if (n == 2) {
            const auto played = shell::Container::buildLevel(player, n);
            EXPECT_GT(assets.audio.records().size(), sounds);
        }
    }
    shell::MainClass::soundController.reset();
    shell::MainClass::resetClassFields();
}

}  // namespace
