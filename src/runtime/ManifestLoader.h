// Reads the asset manifest into a Library, validating as it goes.
//
// Layout: <dir>/library.json lists the manifest files and the sound table:
//   { "files": ["shell.json", "level1.json"], "sounds": "sounds.json" }
// A failure names the file and the item ("assets/level1.json: clip \"Step1\", child
// \"toy\": unknown class \"Toy_12\"") so that whoever edits the art can fix it at once.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "runtime/Library.h"

namespace runtime {

struct LoadResult {
    bool ok = false;
    std::vector<std::string> errors;  // one line each; empty when ok
};

// Loads every file of the manifest in `dir` into `library`. Never throws for bad input.
LoadResult loadManifest(const std::filesystem::path& dir, Library& library);

}  // namespace runtime
