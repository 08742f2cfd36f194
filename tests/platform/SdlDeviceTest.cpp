// The SDL device and cursor reach SDL's own state the right way round.
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/SdlCursor.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlSubsystem.h"

namespace platform {
namespace {

TEST(SdlDevice, KeepAwakeHoldsOffTheScreenSaver) {
    const SdlSubsystem video(SDL_INIT_VIDEO);
    ASSERT_TRUE(video.ok()) << SDL_GetError();
    SdlDevice device;
    device.keepAwake(true);
    EXPECT_FALSE(SDL_IsScreenSaverEnabled());
    device.keepAwake(false);
    EXPECT_TRUE(SDL_IsScreenSaverEnabled());

    EXPECT_FALSE(device.exitRequested());
    device.exit();
    EXPECT_TRUE(device.exitRequested());
}

TEST(SdlDevice, NamesTheProcessorTheGameWasBuiltFor) {
    const std::string arch = SdlDevice().processorArchitecture();
#if defined(__x86_64__)
    EXPECT_EQ(arch, "x64");
#elif defined(__aarch64__)
    EXPECT_EQ(arch, "ARM64");
#else
    EXPECT_FALSE(arch.empty());
#endif
}

TEST(SdlCursor, ShowsAndHidesTheSystemPointer) {
    const SdlSubsystem video(SDL_INIT_VIDEO);
    ASSERT_TRUE(video.ok()) << SDL_GetError();
    SdlCursor cursor;
    cursor.setVisible(false);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);
    cursor.setVisible(true);
    EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
    // The dummy driver has no system cursors: the hand is remembered and nothing breaks.
    cursor.setHand(true);
    EXPECT_TRUE(cursor.hand());
}

}  // namespace
}  // namespace platform
