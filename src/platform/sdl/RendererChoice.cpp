/*
 * Reads a renderer setting and recognises CPU rasterisers by name, both on lowercased copies so
 * that case never matters.
 */
#include "platform/sdl/RendererChoice.h"

#include <algorithm>
#include <cctype>
#include <string>

namespace platform {

namespace {

std::string lower(std::string_view s) {
    std::string out(s);
    // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, which
    // is undefined.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

}  // namespace

std::optional<RendererKind> rendererSetting(const char* value) {
    // Must come first: a string_view cannot be built from null.
    if (!value) return std::nullopt;
    const std::string v = lower(value);
    if (v == "software") return RendererKind::Software;
    if (v == "accelerated") return RendererKind::Accelerated;
    return std::nullopt;
}

bool isSoftwareGl(std::string_view glRenderer) {
    const std::string name = lower(glRenderer);
    for (const char* cpu : {"llvmpipe", "softpipe", "swrast", "software rasterizer"})
        if (name.find(cpu) != std::string::npos) return true;
    return false;
}

}  // namespace platform
