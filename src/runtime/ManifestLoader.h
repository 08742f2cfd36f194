// Reads the asset manifest into a Library, validating as it goes.
//
// Layout: <dir>/library.json lists the manifest files and the sound table:
//   { "files": ["shell.json", "level1.json"], "sounds": "sounds.json" }
// A failure names the file and the item ("assets/level1.json: clip \"Step1\", child
// \"toy\": unknown class \"Toy_12\"") so that whoever edits the art can fix it at once.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "runtime/Library.h"

namespace runtime {

// What one manifest may ask for. Each cap is far above what the shipped assets use (the
// figure after "shipped"), so that only broken or hostile art meets one; past it the load
// fails with a message naming the file and the item.
namespace limits {
// Parts in parts, classes in classes: loading and building go one call deeper a level (shipped: 4).
inline constexpr int kMaxNesting = 64;
// Outline points all the manifest's art flattens to, each kept for drawing and hit tests (shipped: 977,608).
inline constexpr std::size_t kMaxArtPoints = 8'000'000;
// Display objects one clip class builds, every placement counted at once (shipped: 2,679, in Step2).
inline constexpr std::size_t kMaxClassObjects = 100'000;
// Points of one polygon or commands of one path: every hit test on it walks them all (shipped: 101).
inline constexpr std::size_t kMaxVertices = 10'000;
// Any coordinate, length or size, in pixels of the 800 x 480 stage (shipped: 1,144).
inline constexpr double kMaxCoordinate = 100'000;
// A scale factor, mirrored or not; 64 levels of it still stay finite (shipped: 12).
inline constexpr double kMaxScale = 1'000;
// A text size in pixels; glyphs are drawn at that size (shipped: 50).
inline constexpr double kMaxTextSize = 1'000;
// Seconds one sound plays: the mixer decodes it whole, some 176 kB a second (shipped: 15.7 s, 18.0 as counted).
inline constexpr double kMaxSoundSeconds = 300;
}  // namespace limits

struct LoadResult {
    bool ok = false;
    std::vector<std::string> errors;  // one line each; empty when ok
};

// Loads every file of the manifest in `dir` into `library`. Never throws for bad input.
LoadResult loadManifest(const std::filesystem::path& dir, Library& library);

}  // namespace runtime
