// Which of SDL's renderers draws the game. A machine without a GPU offers an "accelerated"
// renderer that is a software rasteriser behind OpenGL (Mesa's llvmpipe, softpipe or
// swrast): several times the CPU and memory of SDL's own software renderer, which the
// compositor is built for. The setting GAME_RENDERER forces either.
#pragma once

#include <optional>
#include <string_view>

namespace platform {

enum class RendererKind { Accelerated, Software };

// What GAME_RENDERER asks for: "software" or "accelerated" (any case); anything else,
// or nothing, leaves the choice to the machine.
[[nodiscard]] std::optional<RendererKind> rendererSetting(const char* value);

// Whether the OpenGL renderer string names a rasteriser that runs on the CPU.
[[nodiscard]] bool isSoftwareGl(std::string_view glRenderer);

}  // namespace platform
