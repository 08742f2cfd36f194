// Which renderer the window asks SDL for: the setting, and the GL names that mean a
// rasteriser on the CPU.
#include <gtest/gtest.h>

#include "platform/sdl/RendererChoice.h"

namespace {

using platform::RendererKind;

// Tests two plain lookups on strings: one turns a setting into an optional renderer kind, the
// other tells from a GL renderer name whether the CPU does the drawing. The strings are passed
// straight in, so no window or GL context is needed.
TEST(RendererChoice, TheSettingForcesEitherAndAnythingElseLeavesItToTheMachine) {
    EXPECT_EQ(platform::rendererSetting("software"), RendererKind::Software);
    EXPECT_EQ(platform::rendererSetting("Software"), RendererKind::Software);
    EXPECT_EQ(platform::rendererSetting("ACCELERATED"), RendererKind::Accelerated);
    // Case is ignored but the whole word must match: "soft" is too short and "software " has a
    // trailing space.
    for (const char* other : {"", "gpu", "soft", "software "})
        EXPECT_EQ(platform::rendererSetting(other), std::nullopt) << '"' << other << '"';
    EXPECT_EQ(platform::rendererSetting(nullptr), std::nullopt);
}

TEST(RendererChoice, MesasCpuRasterisersAreSoftwareAndGpusAreNot) {
    struct Case {
        const char* glRenderer;
        bool cpu;
    };
    // The Radeon row also contains "LLVM", so that word alone must not decide.
    const Case cases[] = {
        {"llvmpipe (LLVM 15.0.6, 256 bits)", true},
        {"softpipe", true},
        {"Mesa X11 swrast", true},
        {"Software Rasterizer", true},
        {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false},
        {"AMD Radeon RX 6600 (radeonsi, navi23, LLVM 15.0.6, DRM 3.49)", false},
        {"NVIDIA GeForce GTX 1060/PCIe/SSE2", false},
        {"", false},
    };
    for (const Case& c : cases) EXPECT_EQ(platform::isSoftwareGl(c.glRenderer), c.cpu) << c.glRenderer;
}

}  // namespace
