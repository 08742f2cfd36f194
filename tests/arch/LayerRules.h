// The layer table of ARCHITECTURE.md read as rules, and the check of a source file's
// `#include "..."` lines against them. Paths are relative to the top of the checkout.
#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace archtest {

// What an include may reach: a folder (ending in '/') with all below it, the files directly
// in a folder (`flat`), or one file; an empty path holds everything.
struct Unit {
    std::string path;
    bool flat = false;
    [[nodiscard]] bool holds(const std::string& file) const;
};

struct Layer {
    std::vector<std::string> folders;  // the first column: folders end in '/', else a file
    std::vector<Unit> named;           // what the third column names
    std::vector<Unit> allowed;         // its own folders, what it names and what those may include
};

struct LayerTable {
    std::vector<Layer> layers;
    std::vector<std::string> problems;  // rows or words the rules could not be read from

    // The layer whose folder holds `file` most closely, if any.
    [[nodiscard]] std::optional<std::size_t> layerOf(const std::string& file) const;
    [[nodiscard]] bool allows(std::size_t layer, const std::string& file) const;
    [[nodiscard]] std::string nameOf(std::size_t layer) const;
};

// Reads the table under the "## Layers" heading of `markdown`.
[[nodiscard]] LayerTable readLayerTable(const std::string& markdown);

struct Include {
    int line = 0;
    std::string path;
};

// The `#include "..."` lines of a source text, with their line numbers (from 1).
[[nodiscard]] std::vector<Include> quotedIncludes(const std::string& source);

using FileExists = std::function<bool(const std::string&)>;

// Every include of `file` (text `source`) that its layer does not allow, one message each
// naming file, line and include; also a file in no layer and an include that is no file.
[[nodiscard]] std::vector<std::string> checkFile(const LayerTable& table, const std::string& file,
                                                 const std::string& source, const FileExists& exists);

}  // namespace archtest
