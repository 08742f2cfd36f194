/*
 * Runs a script against a headless game and turns each line into an Outcome. Text flows from
 * runLines to runLine to command, which feeds input to the player, advances ticks through step, or
 * compares the game's JSON state with a value. A line that cannot pass throws, and runLine is the
 * one place that turns the exception into a message and an outcome. An include re-enters runLines
 * one level deeper, with the sources stack holding the name and folder of the script being read.
 * The session must be opened before commands are run, since runLine refuses them until then.
 */
#include "replay/Script.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <exception>
#include <fstream>
#include <istream>
#include <ostream>
#include <sstream>
#include <system_error>
#include <vector>

#include "host/GameSetup.h"
#include "platform/ads/BuiltInAdvertising.h"
#include "platform/headless/HeadlessCursor.h"
#include "platform/headless/HeadlessDevice.h"
#include "platform/headless/RecordingAudio.h"
#include "platform/headless/RecordingAnalytics.h"
#include "platform/headless/RecordingUrlOpener.h"
#include "platform/headless/ScriptedReachability.h"
#include "platform/render/CairoRasterizer.h"
#include "platform/render/HeadlessRenderer.h"
#include "runtime/DisplayObjectContainer.h"
#include "runtime/DisplayPath.h"
#include "runtime/Player.h"
#include "runtime/Stage.h"

namespace replay {

namespace {

// The carriage return is in the set so that lines with CRLF endings read the same as others. Blank
// text returns early, so `last` is a real position below: "  ab " gives first 2, last 3 and a
// length of 2.
std::string_view trim(std::string_view s) {
    const auto first = s.find_first_not_of(" \t\r\n");
    if (first == std::string_view::npos) return {};
    const auto last = s.find_last_not_of(" \t\r\n");
    return s.substr(first, last - first + 1);
}

// Splits off the first word; `rest` keeps everything after it, trimmed.
std::string_view firstWord(std::string_view s, std::string_view& rest) {
    // `s` is a copy of the view, so a caller may pass the same variable as `s` and `rest`, as
    // words() does. Blank input gives an empty word and an empty rest.
    s = trim(s);
    const auto end = s.find_first_of(" \t");
    if (end == std::string_view::npos) {
        rest = {};
        return s;
    }
    rest = trim(s.substr(end));
    return s.substr(0, end);
}

// The views point into the caller's text, which must outlive the result.
std::vector<std::string_view> words(std::string_view s) {
    std::vector<std::string_view> out;
    std::string_view rest = s;
    while (!(rest = trim(rest)).empty()) out.push_back(firstWord(rest, rest));
    return out;
}

template <class T>
bool parseNumber(std::string_view s, T& value) {
    // The whole text must be the number: "12x" stops early and fails, as do empty text, a leading
    // "+" and a value too big for T. `value` may still have been written on failure ("12x" leaves
    // 12), so callers pass a scratch variable or give up.
    const char* end = s.data() + s.size();
    const auto [ptr, ec] = std::from_chars(s.data(), end, value);
    return ec == std::errc() && ptr == end;
}

// A failure of one line, with the outcome it leads to.
struct LineError {
    Outcome outcome;
    std::string message;
};

// BadScript is for a line that cannot be carried out as written, failed() for a well-formed check
// that the game did not meet; the two end as exit codes 2 and 1.
LineError badScript(std::string message) { return {Outcome::BadScript, std::move(message)}; }
LineError failed(std::string message) { return {Outcome::Failed, std::move(message)}; }

// An included script stopped at a line that did not pass; its message is already out.
struct Reported {
    // Kept apart from LineError so that runLine passes the outcome up through the including
    // scripts without printing a second message at each level.
    Outcome outcome;
};

// A script being run: the top one, or one of the includes it led to.
struct Source {
    std::string name;               // in messages
    std::filesystem::path folder;   // where its includes are found
    std::filesystem::path file;     // canonical, to find cycles; empty for standard input
};

std::filesystem::path canonicalOrEmpty(const std::filesystem::path& file) {
    // With an error code, canonical() reports a file it cannot resolve instead of throwing; the
    // empty path then means "identity unknown".
    std::error_code ec;
    if (file.empty()) return {};
    auto id = std::filesystem::canonical(file, ec);
    return ec ? std::filesystem::path() : id;
}

}  // namespace

// Walks by pointer and copies just the value found. In "list.2.name" the "2" is an index if `list`
// is an array and a key if it is an object; a part below a plain value leads nowhere.
std::optional<nlohmann::json> jsonAt(const nlohmann::json& doc, std::string_view dottedPath) {
    const nlohmann::json* at = &doc;
    for (const std::string_view part : runtime::splitPath(dottedPath)) {
        const std::string key(part);
        if (at->is_object()) {
            const auto it = at->find(key);
            if (it == at->end()) return std::nullopt;
            at = &*it;
        } else if (at->is_array()) {
            std::size_t index = 0;
            // The index type is unsigned, so "-1" fails to parse rather than wrapping round.
            if (!parseNumber(part, index) || index >= at->size()) return std::nullopt;
            at = &(*at)[index];
        } else {
            return std::nullopt;
        }
    }
    return *at;
}

nlohmann::json scriptValue(std::string_view text) {
    // Parsing without exceptions yields a discarded value on bad JSON: 12 becomes a number, true a
    // boolean, while a bare word such as menu stays text. To compare with the text 12, a script
    // writes it in quotes.
    nlohmann::json parsed = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (parsed.is_discarded()) return nlohmann::json(std::string(text));
    return parsed;
}

struct Session::Impl {
    // Without a setup: the game as shipped, with the built-in ads, recording analytics and
    // a network that reports on the first tick.
    Impl(Options o, std::optional<host::GameSetup> setup, std::ostream& output, std::ostream& errors)
        : options(std::move(o)),
          out(output),
          err(errors),
          game(options.assetDir, platform::Services{audio, device, cursor, urls}, options.seed,
               setup ? std::move(*setup)
                     : host::gameSetup(platform::MobileServices{ads, analytics, reachability})) {
        // The top script stays on the stack for the whole session, so sources.back() is valid
        // wherever it is used. For standard input the folder is empty, and includes resolve from
        // the current folder.
        sources.push_back({options.scriptName, options.scriptFile.parent_path(), canonicalOrEmpty(options.scriptFile)});
        // Interstitials cover the whole game: a script asks for them with "ads on".
        ads.setFill(false);
        game.addStateProvider("opened", [this] { return nlohmann::json(urls.opened()); });
        // What the game asked of the platform, for scripts to check.
        game.addStateProvider("platform", [this] {
            return nlohmann::json{{"playing", audio.playing()}, {"opened", urls.opened()}, {"awake", device.awake()}};
        });
    }

    // Members are initialised in declaration order: `options` comes before `game`, which reads the
    // asset folder and seed from it, and `urls` before `ads`. `game` follows the platform objects
    // it is given, so it is also destroyed before them.
    Options options;
    std::ostream& out;
    std::ostream& err;
    platform::RecordingAudio audio;
    platform::HeadlessDevice device;
    platform::HeadlessCursor cursor;
    platform::RecordingUrlOpener urls;
    platform::BuiltInAdvertising ads{urls};
    platform::RecordingAnalytics analytics;
    platform::ScriptedReachability reachability{1};
    platform::HeadlessRenderer renderer;
    platform::CairoRasterizer rasterizer;
    host::GameHost game;
    bool opened = false;
    std::vector<Source> sources;  // the top script, then the includes being run

    runtime::Player& player() { return game.player(); }

    // A point given as `X Y` or as a dotted path of instance names.
    runtime::Point target(std::string_view args) {
        const auto w = words(args);
        if (w.size() == 2) {
            runtime::Point p;
            if (!parseNumber(w[0], p.x) || !parseNumber(w[1], p.y))
                throw badScript("expected \"X Y\" or one name, got \"" + std::string(args) + "\"");
            // The parser takes "nan" and "inf" too; no pointer is ever there.
            if (!std::isfinite(p.x) || !std::isfinite(p.y))
                throw badScript("X and Y must be finite numbers, got \"" + std::string(args) + "\"");
            return p;
        }
        if (w.size() != 1) throw badScript("expected \"X Y\" or one name, got \"" + std::string(args) + "\"");
        // The name is looked up when the line runs, so the aim follows an object that has moved
        // since an earlier line.
        const runtime::ShownLookup found = runtime::findShown(player().stage(), w[0]);
        if (!found.object) throw badScript(found.error);
        const runtime::Rect bounds = found.object->getBounds(nullptr);
        if (bounds.empty()) throw badScript("\"" + std::string(w[0]) + "\" has nothing drawn to aim at");
        return bounds.centre();
    }

    // One display tick; the recording audio's clock moves with the game's.
    void step() {
        if (game.exited()) return;
        // Statuses reach the game between ticks, as on a device.
        reachability.pump();
        game.tick();
        // 1000 / 25 is 40 ms for each tick.
        audio.advance(1000.0 / 25.0);
    }

    // Ends early once the game exits, and the line still passes: "tick 1000" with an exit on the
    // tenth tick runs ten.
    void runTicks(std::uint64_t n) {
        for (std::uint64_t i = 0; i < n && !game.exited(); ++i) step();
    }

    // Whether the state's `key` equals `want`; `found` gets what is there.
    bool matches(std::string_view key, const nlohmann::json& want, std::string& found) const {
        const auto value = jsonAt(game.state(), key);
        found = value ? value->dump() : "nothing (no such key)";
        // A missing key matches nothing, not even a wanted null.
        if (!value) return false;
        // Volumes are products of factors: 0.4 * 0.4 must match "0.16".
        if (value->is_number() && want.is_number()) {
            // The tolerance is 1e-9 for values up to 1 and grows in proportion above that: at
            // 1,000,000 a gap of 0.001 passes. In doubles 0.4 * 0.4 gives 0.16000000000000003,
            // which an exact comparison would refuse.
            const double a = value->get<double>(), b = want.get<double>();
            return std::abs(a - b) <= 1e-9 * std::max({1.0, std::abs(a), std::abs(b)});
        }
        return *value == want;
    }

    // Pointer commands run no tick of their own, so the cursor is brought up to date here for a
    // state check on the next line.
    void afterInput() { game.syncCursor(); }

    void command(std::string_view line) {
        std::string_view rest;
        const std::string_view cmd = firstWord(line, rest);
        const auto noArgs = [&] {
            if (!rest.empty()) throw badScript("\"" + std::string(cmd) + "\" takes no arguments");
        };
        if (cmd == "tick") {
            std::uint64_t n = 0;
            // Empty text and "5 6" are both refused, since the rest of the line must be one count;
            // "tick 0" passes and does nothing.
            if (!parseNumber(rest, n)) throw badScript("tick needs a count of ticks, got \"" + std::string(rest) + "\"");
            runTicks(n);
        } else if (cmd == "press" || cmd == "release" || cmd == "click" || cmd == "move") {
            // The point is settled once, before any input is sent, so a click releases where it
            // pressed even if the press moved the object.
            const runtime::Point p = target(rest);
            if (cmd == "press") player().pointerDown(p.x, p.y);
            if (cmd == "release") player().pointerUp(p.x, p.y);
            if (cmd == "click") {
                player().pointerDown(p.x, p.y);
                player().pointerUp(p.x, p.y);
            }
            if (cmd == "move") player().pointerMove(p.x, p.y);
            afterInput();
        } else if (cmd == "leave") {
            noArgs();
            player().pointerLeave();
            afterInput();
        } else if (cmd == "deactivate") {
            noArgs();
            player().deactivate();
        } else if (cmd == "activate") {
            noArgs();
            player().activate();
        } else if (cmd == "back") {
            noArgs();
            // As on a phone: the back key leaves the game unless the game takes it.
            if (!player().keyDown(runtime::Key::Back)) game.services().device.exit();
        } else if (cmd == "network") {
            if (rest != "up" && rest != "down") throw badScript("network needs \"up\" or \"down\"");
            reachability.setNetworkUp(rest == "up");
            // After the first status the monitor reports the change too (the game ignores it).
            if (reachability.statusesSent() > 0) reachability.sendStatus(rest == "up");
        } else if (cmd == "ads") {
            if (rest != "on" && rest != "off") throw badScript("ads needs \"on\" or \"off\"");
            ads.setFill(rest == "on");
        } else if (cmd == "shot") {
            if (rest.empty()) throw badScript("shot needs a file name");
            refuseNul(rest);
            // With shots off the line is still checked for a name, so a malformed one fails either
            // way.
            if (options.shots) shot(options.outDir / std::filesystem::path(std::string(rest)));
        } else if (cmd == "state") {
            noArgs();
            out << game.state().dump() << '\n';
        } else if (cmd == "expect") {
            std::string_view valueText;
            // The value is everything after the key, so it may hold spaces, as in [1, 2].
            const std::string_view key = firstWord(rest, valueText);
            if (key.empty() || valueText.empty()) throw badScript("expect needs a KEY and a VALUE");
            std::string found;
            if (!matches(key, scriptValue(valueText), found))
                throw failed("expect " + std::string(key) + " " + std::string(valueText) + ": found " + found);
        } else if (cmd == "until") {
            until(rest);
        } else if (cmd == "include") {
            include(rest);
        } else {
            throw badScript("unknown command \"" + std::string(cmd) + "\"");
        }
    }

    void until(std::string_view rest) {
        std::string_view valueText;
        const std::string_view key = firstWord(rest, valueText);
        if (key.empty() || valueText.empty()) throw badScript("until needs a KEY and a VALUE");
        // 3000 ticks are 120 seconds of game time at 25 ticks a second.
        std::uint64_t max = 3000;
        // A last word that is a count is the limit, unless it is all the value there is.
        const auto space = valueText.find_last_of(" \t");
        if (space != std::string_view::npos) {
            std::uint64_t n = 0;
            // "until score 5 100" waits up to 100 ticks for 5, while "until score 5" has no space
            // in its value and keeps the default. Text that itself ends in a count needs quotes:
            // in "level 2" with quotes the last word is 2" and does not parse.
            if (parseNumber(valueText.substr(space + 1), n)) {
                max = n;
                valueText = trim(valueText.substr(0, space));
            }
        }
        const nlohmann::json want = scriptValue(valueText);
        std::string found;
        // The state is checked before the first step and again after the last, so a limit of 0
        // checks once without ticking and a limit of n allows n steps.
        for (std::uint64_t i = 0;; ++i) {
            if (matches(key, want, found)) return;
            if (i == max || game.exited()) break;
            step();
        }
        throw failed("until " + std::string(key) + " " + std::string(valueText) + ": still " + found +
                     " after " + std::to_string(max) + " ticks" + (game.exited() ? " (the game exited)" : ""));
    }

    // The system stops a file name at a NUL: the file would be another one than the script says.
    static void refuseNul(std::string_view name) {
        if (name.find('\0') != std::string_view::npos) throw badScript("a file name must not contain a NUL character");
    }

    void include(std::string_view rest) {
        if (rest.empty()) throw badScript("include needs a file name");
        refuseNul(rest);
        // Relative to the folder of the script holding the include, not to the top script's; an
        // absolute name replaces the folder.
        const std::filesystem::path file = sources.back().folder / std::filesystem::path(std::string(rest));
        const std::string name = file.lexically_normal().string();
        std::ifstream in(file);
        if (!in) throw badScript("cannot read " + name);
        const std::filesystem::path id = canonicalOrEmpty(file);
        for (std::size_t i = 0; i < sources.size(); ++i) {
            // An unresolved identity is skipped, since it would match a standard-input script,
            // whose file is empty too. If a includes b and b includes a, the match is at i = 0 and
            // the message reads "a -> b -> a".
            if (id.empty() || sources[i].file != id) continue;
            std::string chain;
            for (std::size_t j = i; j < sources.size(); ++j) chain += sources[j].name + " -> ";
            throw badScript("include cycle: " + chain + name);
        }
        sources.push_back({name, file.parent_path(), id});
        const Outcome outcome = runLines(in);
        // Popped before the outcome is thrown, so later messages name the including script again
        // and the stack stays balanced if the caller runs more lines.
        sources.pop_back();
        if (outcome != Outcome::Ok) throw Reported{outcome};
    }

    Outcome runLine(std::string_view line, std::uint64_t lineNumber) {
        const std::string_view text = trim(line);
        // A "#" starts a comment just at the front of a line; after a command it is part of the
        // arguments.
        if (text.empty() || text.front() == '#') return Outcome::Ok;
        Outcome outcome = Outcome::Ok;
        try {
            if (!opened) throw badScript("the game is not open");
            command(text);
        } catch (const Reported& e) {
            outcome = e.outcome;
        } catch (const LineError& e) {
            err << sources.back().name << ':' << lineNumber << ": " << e.message << '\n';
            outcome = e.outcome;
        } catch (const std::exception& e) {
            // An exception out of the game counts as a failed run, not as a bad script.
            err << sources.back().name << ':' << lineNumber << ": the game failed: " << e.what() << '\n';
            outcome = Outcome::Failed;
        }
        // Flushed after each command so that a program driving the tool through a pipe gets the
        // answer before it sends the next line.
        out.flush();
        err.flush();
        return outcome;
    }

    // Each call counts from 1, so messages from an include carry that file's own line numbers.
    Outcome runLines(std::istream& script) {
        std::string line;
        std::uint64_t number = 0;  // a pipe may feed more lines than an int counts
        while (std::getline(script, line)) {
            const Outcome outcome = runLine(line, ++number);
            if (outcome != Outcome::Ok) return outcome;
        }
        return Outcome::Ok;
    }

    void shot(const std::filesystem::path& file) {
        std::error_code ec;
        // The error code is dropped here because a folder that could not be made shows up as a
        // failed write below.
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        renderer.render(player().stage());
        if (!renderer.writePng(file)) throw badScript("cannot write " + file.string());
    }
};

Session::Session(Options options, std::ostream& out, std::ostream& err)
    : impl_(std::make_unique<Impl>(std::move(options), std::nullopt, out, err)) {}

Session::Session(Options options, host::GameSetup setup, std::ostream& out, std::ostream& err)
    : impl_(std::make_unique<Impl>(std::move(options), std::move(setup), out, err)) {}

// Defined here, where Impl is complete; the unique_ptr could not delete it from the header.
Session::~Session() = default;

host::GameHost& Session::game() { return impl_->game; }

Outcome Session::open() {
    // A second call does nothing, so the game is not loaded or started twice. After a failed load
    // `opened` stays false, and commands are answered with "the game is not open".
    if (impl_->opened) return Outcome::Ok;
    const std::vector<std::string> problems = impl_->game.load();
    if (!problems.empty()) {
        impl_->err << "replay: the game's assets in " << impl_->options.assetDir.string()
                   << " cannot be used (" << problems.size() << " problem" << (problems.size() == 1 ? "" : "s")
                   << "):\n";
        for (const std::string& p : problems) impl_->err << "  " << p << '\n';
        impl_->err.flush();
        return Outcome::BadScript;
    }
    // Started just after a load without problems. The game gets a pointer to the rasterizer, which
    // Impl owns and destroys after the game.
    impl_->game.start(&impl_->rasterizer);
    impl_->opened = true;
    return Outcome::Ok;
}

Outcome Session::runLine(std::string_view line, std::uint64_t lineNumber) { return impl_->runLine(line, lineNumber); }

Outcome Session::run(std::istream& script) { return impl_->runLines(script); }

}  // namespace replay
