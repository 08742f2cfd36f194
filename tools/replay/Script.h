// The replay tool's script interpreter: one command a line, run against a headless game.
// Kept in a library so that tests can drive it in-process as well as through the binary.
#pragma once

#include <cstdint>
#include <filesystem>
#include <iosfwd>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "host/GameHost.h"

namespace replay {

// What a script line or a whole run came to; the values are the tool's exit codes.
enum class Outcome { Ok = 0, Failed = 1, BadScript = 2 };

struct Options {
    std::uint64_t seed = 1;
    std::filesystem::path outDir = ".";        // where `shot` files go
    std::filesystem::path assetDir;            // the manifest folder
    std::string scriptName = "script";         // prefix of messages: "<name>:<line>: ..."
    // The script's file, whose folder `include` starts from; empty for standard input
    // (the current folder).
    std::filesystem::path scriptFile;
    bool shots = true;  // false: `shot` lines write nothing (a benchmark reaching a level)
};

// The value at a dotted path in a JSON document (numbers index arrays); nullopt when the
// path leads nowhere.
[[nodiscard]] std::optional<nlohmann::json> jsonAt(const nlohmann::json& doc, std::string_view dottedPath);

// A script value compared as JSON when it parses as JSON, else as a string.
[[nodiscard]] nlohmann::json scriptValue(std::string_view text);

class Session final {
public:
    // The game with its headless platform: recording audio, url opener, device and cursor,
    // and the Cairo renderer for shots and snapshots.
    Session(Options options, std::ostream& out, std::ostream& err);
    Session(Options options, host::GameSetup setup, std::ostream& out, std::ostream& err);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Loads and starts the game. On a broken manifest prints the problems and returns
    // BadScript.
    Outcome open();
    // Runs one line of a script (numbered from 1 for messages).
    Outcome runLine(std::string_view line, std::uint64_t lineNumber);
    // Runs lines as they arrive until the end or the first line that does not pass.
    Outcome run(std::istream& script);

    [[nodiscard]] host::GameHost& game();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace replay
