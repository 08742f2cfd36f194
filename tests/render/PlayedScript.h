// A replay script run line by line as the replay tool runs it, with a call after every
// tick: for looking at (comparing, counting) every frame of a played game. `tick` and
// `until` are run here for that, every other line by the session.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>

#include "replay/Script.h"

namespace rendertest {

class PlayedScript final {
public:
    // `afterTick` runs after every tick; returning false stops the script. `afterInclude`
    // runs after each include line of the top script, with the included file's name.
    PlayedScript(replay::Session& session, std::ostringstream& errors, std::function<bool()> afterTick,
                 std::function<void(const std::string&)> afterInclude = {})
        : session_(session), errors_(errors), afterTick_(std::move(afterTick)), afterInclude_(std::move(afterInclude)) {}

    // Runs the script; false when a line did not pass, with failure() telling which.
    bool run(const std::filesystem::path& file) { return runFile(file, 0); }
    [[nodiscard]] const std::string& failure() const { return failure_; }

private:
    bool runFile(const std::filesystem::path& file, int depth) {
        std::ifstream in(file);
        if (!in) return fail("cannot read " + file.string());
        std::string line;
        int number = 0;
        while (std::getline(in, line)) {
            ++number;
            const std::size_t start = line.find_first_not_of(" \t");
            if (start == std::string::npos || line[start] == '#') continue;
            line = line.substr(start, line.find_last_not_of(" \t\r") + 1 - start);
            const std::size_t space = line.find(' ');
            const std::string cmd = line.substr(0, space);
            const std::string rest = space == std::string::npos ? "" : line.substr(space + 1);
            bool ok = true;
            if (cmd == "include") {
                ok = runFile(file.parent_path() / rest, depth + 1);
                if (ok && depth == 0 && afterInclude_) afterInclude_(rest);
            } else if (cmd == "tick") {
                for (long n = std::strtol(rest.c_str(), nullptr, 10); n > 0 && ok; --n) ok = tick();
            } else if (cmd == "until") {
                ok = until(rest);
            } else {
                ok = session_.runLine(line, number) == replay::Outcome::Ok;
            }
            if (!ok) return fail(file.filename().string() + ":" + std::to_string(number) + ": " + line);
        }
        return true;
    }

    // As the replay tool's `until KEY VALUE [MAX]`: checked before each tick.
    bool until(const std::string& rest) {
        std::string condition = rest;
        long max = 3000;
        const std::size_t space = rest.find_last_of(" \t");
        if (space != std::string::npos && rest.find(' ') != space) {
            char* end = nullptr;
            const long n = std::strtol(rest.c_str() + space + 1, &end, 10);
            if (end && *end == '\0' && end != rest.c_str() + space + 1) {
                max = n;
                condition = rest.substr(0, space);
            }
        }
        for (long i = 0;; ++i) {
            if (session_.runLine("expect " + condition, 0) == replay::Outcome::Ok) return true;
            errors_.str("");
            if (i == max || !tick()) return false;
        }
    }

    bool tick() { return session_.runLine("tick 1", 0) == replay::Outcome::Ok && afterTick_(); }

    bool fail(const std::string& why) {
        if (failure_.empty()) failure_ = why + "\n" + errors_.str();
        return false;
    }

    replay::Session& session_;
    std::ostringstream& errors_;
    std::function<bool()> afterTick_;
    std::function<void(const std::string&)> afterInclude_;
    std::string failure_;
};

}  // namespace rendertest
