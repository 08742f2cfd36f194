// Frame and tick costs of the real game in each level built: the scene from the shipped
// assets, reached through the title (and the win scripts of the levels before it) and its
// tutorial card, with the first request live. Cases as in render_bench:
// `--case=NAME --iterations=N` for callgrind.sh. A composited frame is the frame after a
// tick (the tick itself not counted): the compositor draws only what changed, and a still
// scene would cost nothing.
//
// `--played=N` plays level N's win script tick by tick with a composited frame after each
// tick and has callgrind dump the count of every frame of level N (and of a Cairo frame
// now and then); bench/played.sh runs it and sums it up. `--played=NAME` does the same for
// the script NAME.replay, counted from its start. The game's snapshots (the pause) are
// composited by the same renderer and counted apart. `--size=WxH` sets the output the
// stage is letterboxed onto.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

#include "PlayedScript.h"
#include "bench/BenchSupport.h"
#include "platform/render/HeadlessRenderer.h"
#include "replay/Script.h"
#include "runtime/Shape.h"
#include "runtime/Stage.h"

namespace {

constexpr int kLevels = 4;

replay::Options options() {
    replay::Options o;
    o.assetDir = GAME_ASSET_DIR;
    o.scriptFile = std::string(GAME_SCRIPT_DIR) + "/bench.replay";  // includes start there
    o.shots = false;
    return o;
}

// The game in a level, driven there by a replay script.
class Level final {
public:
    explicit Level(int number) : session_(options(), out_, err_) {
        std::istringstream script(reach(number));
        if (session_.open() != replay::Outcome::Ok || session_.run(script) != replay::Outcome::Ok) {
            std::fprintf(stderr, "level_bench: could not reach level %d:\n%s", number, err_.str().c_str());
            std::exit(1);
        }
    }
    runtime::Player& player() { return session_.game().player(); }
    runtime::Stage& stage() { return player().stage(); }

private:
    // Level 1 from the title; a later level through the win script of the one before.
    static std::string reach(int number) {
        const std::string card = "press tutorial.btnStart\nuntil level.tracks.0.live true 100\n";
        if (number == 1)
            return "tick 60\nclick bar1.start2\nuntil screen Welcome 10\nclick welcome.BtnPlay\n" + card;
        return "include level" + std::to_string(number - 1) + "_win.replay\n" + card;
    }
    std::ostringstream out_, err_;
    replay::Session session_;
};

// One iteration: `before` uncounted (not timed, not counted by callgrind), then `step`.
struct Step {
    std::function<void()> before;
    std::function<void()> step;
};
using Case = std::function<Step(Level&)>;

// The three costs of one level: a frame drawn with Cairo, a frame composited, a tick.
const std::map<std::string, Case>& kinds() {
    static const std::map<std::string, Case> all = {
        {"frame_cairo",
         [](Level& l) {
             auto r = std::make_shared<platform::HeadlessRenderer>();
             return Step{nullptr, [r, &l] { r->render(l.stage()); }};
         }},
        {"frame_composited",
         [](Level& l) {
             auto c = std::make_shared<bench::SoftwareCompositor>();
             c->frame(l.stage());  // warm the caches
             return Step{[&l] { l.player().tick(); }, [c, &l] { c->frame(l.stage()); }};
         }},
        {"tick", [](Level& l) { return Step{nullptr, [&l] { l.player().tick(); }}; }},
    };
    return all;
}

// "level2_tick" -> level 2, kind "tick"; 0 when the name is none of ours.
int parseCase(const std::string& name, std::string& kind) {
    if (name.rfind("level", 0) != 0 || name.size() < 8 || name[6] != '_') return 0;
    const int n = name[5] - '0';
    kind = name.substr(7);
    return n >= 1 && n <= kLevels && kinds().count(kind) ? n : 0;
}

void runCase(benchmark::State& state, int number, const std::string& kind) {
    Level level(number);
    const Step s = kinds().at(kind)(level);
    for (auto _ : state) {
        if (s.before) {
            state.PauseTiming();
            s.before();
            state.ResumeTiming();
        }
        s.step();
    }
}

void registerAll() {
    for (int n = 1; n <= kLevels; ++n) {
        const std::string prefix = "level" + std::to_string(n) + "_";
        benchmark::RegisterBenchmark((prefix + "frame_cairo").c_str(),
                                     [n](benchmark::State& s) { runCase(s, n, "frame_cairo"); })
            ->Unit(benchmark::kMillisecond);
        // Fixed counts: the level clock runs out after 6,000 ticks and the lose screen is cheaper.
        benchmark::RegisterBenchmark((prefix + "frame_composited").c_str(),
                                     [n](benchmark::State& s) { runCase(s, n, "frame_composited"); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1000);
        benchmark::RegisterBenchmark((prefix + "tick").c_str(), [n](benchmark::State& s) { runCase(s, n, "tick"); })
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(2000);
    }
}

// --- a level played through ------------------------------------------------------------

// The game's snapshots by the compositor, each counted (dumped) when the frames are.
class CountedSnapshots final : public runtime::Rasterizer {
public:
    explicit CountedSnapshots(runtime::Rasterizer& inner, const bool& measuring) : inner_(inner), measuring_(measuring) {}
    void draw(const runtime::DisplayObject& source, runtime::BitmapData& target) override {
        if (!measuring_) return inner_.draw(source, target);
        CALLGRIND_ZERO_STATS;
        inner_.draw(source, target);
        CALLGRIND_DUMP_STATS_AT(("snapshot " + std::to_string(++count_)).c_str());
    }

private:
    runtime::Rasterizer& inner_;
    const bool& measuring_;
    int count_ = 0;
};

// A script played with a composited frame after every tick: level N's win script, its
// frames counted (dumped to callgrind) from the end of the win of the level before it on,
// or any script, counted whole.
class PlayedLevel final {
public:
    PlayedLevel(int number, std::string script, int width, int height, int cairoEvery)
        : number_(number), scriptName_(std::move(script)), cairoEvery_(cairoEvery), session_(options(), out_, err_),
          compositor_(width, height), snapshots_(compositor_.renderer(), measuring_),
          script_(session_, err_, [this] { return frame(); }, [this](const std::string& included) {
              if (number_ > 1 && included == "level" + std::to_string(number_ - 1) + "_win.replay") measuring_ = true;
          }) {}

    bool play() {
        if (session_.open() != replay::Outcome::Ok) return fail("the game did not open");
        session_.game().player().setRasterizer(&snapshots_);
        measuring_ = number_ <= 1;
        const bool ok = script_.run(std::filesystem::path(GAME_SCRIPT_DIR) / scriptName_);
        session_.game().player().setRasterizer(nullptr);
        return ok || fail(script_.failure());
    }

private:
    bool fail(const std::string& why) {
        std::fprintf(stderr, "level_bench: %s played: %s\n", scriptName_.c_str(), why.c_str());
        return false;
    }

    bool frame() {
        runtime::Stage& stage = session_.game().player().stage();
        // As the desktop game does each frame: the frame, then the scene to come prepared.
        const auto frameAndPrepare = [&] {
            compositor_.frame(stage);
            if (const runtime::DisplayObject* next = session_.game().upcomingScene()) compositor_.renderer().prepare(*next);
        };
        if (!measuring_) {
            frameAndPrepare();
            return true;
        }
        const nlohmann::json state = session_.game().state();
        const auto screen = state.find("screen");
        const auto paused = state.find("paused");
        const std::string label = "frame " + std::to_string(session_.game().ticks()) + " " +
                                  (screen != state.end() && screen->is_string() ? screen->get<std::string>() : "-") +
                                  (paused != state.end() && *paused == true ? " paused" : "");
        // The first dump would carry what the run did before it (callgrind books some of it
        // late); one thrown away takes it.
        if (!dumped_) CALLGRIND_DUMP_STATS_AT("start");
        dumped_ = true;
        CALLGRIND_ZERO_STATS;
        frameAndPrepare();
        CALLGRIND_DUMP_STATS_AT(label.c_str());
        const auto& s = compositor_.renderer().stats();
        std::printf("%s rects %zu pixels %zu draws %zu opaque %zu rasterised %zu transformed %zu cached %.1f MB%s\n",
                    label.c_str(), s.rects, s.pixels, s.draws, s.opaqueCopies, s.rasterised, s.transformed,
                    static_cast<double>(s.bytes) / 1e6, s.full ? " full" : s.held ? " held" : "");
        if (cairoEvery_ > 0 && ++frames_ % cairoEvery_ == 0) {
            CALLGRIND_ZERO_STATS;
            cairo_.render(stage);
            CALLGRIND_DUMP_STATS_AT(("cairo " + std::to_string(session_.game().ticks())).c_str());
        }
        return true;
    }

    int number_;  // 0: a script other than a win
    std::string scriptName_;
    int cairoEvery_;
    bool measuring_ = false;
    bool dumped_ = false;
    long frames_ = 0;
    std::ostringstream out_, err_;
    replay::Session session_;
    bench::SoftwareCompositor compositor_;
    CountedSnapshots snapshots_;
    platform::HeadlessRenderer cairo_;
    rendertest::PlayedScript script_;
};

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    if (const std::string played = bench::argValue(argc, argv, "played"); !played.empty()) {
        const bool isLevel = played.find_first_not_of("0123456789") == std::string::npos;
        const int number = isLevel ? std::atoi(played.c_str()) : 0;
        const std::string script = isLevel ? "level" + played + "_win.replay" : played + ".replay";
        int width = runtime::Stage::kWidth, height = runtime::Stage::kHeight;
        if (const std::string size = bench::argValue(argc, argv, "size"); !size.empty())
            std::sscanf(size.c_str(), "%dx%d", &width, &height);
        const std::string every = bench::argValue(argc, argv, "cairo-every");
        if ((isLevel && (number < 1 || number > kLevels)) || script.find('/') != std::string::npos || width < 1 ||
            height < 1) {
            std::fprintf(stderr,
                         "usage: level_bench --played=N|SCRIPT [--size=WxH] [--cairo-every=K]  (N from 1 to %d, or a "
                         "script's name in the scripts folder, without .replay)\n",
                         kLevels);
            return 2;
        }
        PlayedLevel level(number, script, width, height, every.empty() ? 50 : std::atoi(every.c_str()));
        return level.play() ? 0 : 1;
    }
    const std::string name = bench::argValue(argc, argv, "case");
    if (!name.empty()) {
        std::string kind;
        const int number = parseCase(name, kind);
        const long iterations = std::strtol(bench::argValue(argc, argv, "iterations").c_str(), nullptr, 10);
        if (number == 0 || iterations < 0) {
            std::fprintf(stderr, "usage: level_bench --case=levelN_frame_cairo|levelN_frame_composited|levelN_tick "
                                 "--iterations=N  (N from 1 to %d)\n", kLevels);
            return 2;
        }
        Level level(number);
        const Step s = kinds().at(kind)(level);
        for (long i = 0; i < iterations; ++i) {
            if (s.before) bench::uncounted(s.before);
            s.step();
        }
        return 0;
    }
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
