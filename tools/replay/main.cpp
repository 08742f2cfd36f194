// replay [--seed N] [--out DIR] [--assets DIR] SCRIPT
// Runs the game headless under an input script (a file, or - for standard input).
// Exit status: 0 all passed, 1 an expect/until failed, 2 a bad script, bad arguments or
// broken assets.
#include <charconv>
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "replay/Script.h"

namespace {

// Returns 2 so that main can report bad arguments and exit in one return statement.
int usage(const std::string& message) {
    std::cerr << "replay: " << message << "\n"
              << "usage: replay [--seed N] [--out DIR] [--assets DIR] SCRIPT   (SCRIPT may be - for standard input)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    replay::Options options;
    options.assetDir = GAME_ASSET_DIR;
    std::string script;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Checked before each argv[++i], so an option given last is reported rather than read past
        // the final argument.
        const bool hasValue = i + 1 < argc;
        if (arg == "--seed") {
            if (!hasValue) return usage("--seed needs a number");
            const std::string_view v = argv[++i];
            const auto [ptr, ec] = std::from_chars(v.data(), v.data() + v.size(), options.seed);
            // from_chars stops at the first character it cannot use: "12x" yields 12 without an
            // error, and only the end pointer shows the leftover "x". A number too large for the
            // seed sets ec.
            if (ec != std::errc() || ptr != v.data() + v.size()) return usage("--seed needs a number, got " + std::string(v));
        } else if (arg == "--out") {
            if (!hasValue) return usage("--out needs a folder");
            options.outDir = argv[++i];
        } else if (arg == "--assets") {
            if (!hasValue) return usage("--assets needs a folder");
            options.assetDir = argv[++i];
        } else if (arg.size() > 1 && arg.front() == '-') {
            // The size test lets a lone "-" through to become the script name.
            return usage("unknown option " + std::string(arg));
        } else if (!script.empty()) {
            return usage("one script at a time");
        } else {
            script = arg;
        }
    }
    if (script.empty()) return usage("no script given");

    // Declared outside the if because in may point to it until run returns.
    std::ifstream file;
    std::istream* in = &std::cin;
    if (script != "-") {
        file.open(script);
        if (!file) return usage("cannot read " + script);
        in = &file;
        options.scriptName = script;
        options.scriptFile = script;
    } else {
        options.scriptName = "stdin";
    }

    try {
        replay::Session session(options, std::cout, std::cerr);
        replay::Outcome outcome = session.open();
        // The script is read only if open succeeded; otherwise open's outcome becomes the exit
        // status.
        if (outcome == replay::Outcome::Ok) outcome = session.run(*in);
        std::cout.flush();
        // The numeric values of Outcome are the exit statuses, so renumbering the enum changes
        // what callers of the tool see.
        return static_cast<int>(outcome);
    } catch (const std::exception& e) {
        std::cerr << "replay: the game failed: " << e.what() << '\n';
        return 1;
    }
}
