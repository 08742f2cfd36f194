// Frame and tick costs of the real game in each level built: the scene from the shipped
// assets, reached through the title (and the win scripts of the levels before it) and its
// tutorial card, with the first request live. Cases as in render_bench:
// `--case=NAME --iterations=N` for callgrind.sh.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "bench/BenchSupport.h"
#include "platform/render/HeadlessRenderer.h"
#include "replay/Script.h"
#include "runtime/Stage.h"

namespace {

constexpr int kLevels = 2;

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
    static replay::Options options() {
        replay::Options o;
        o.assetDir = GAME_ASSET_DIR;
        o.scriptFile = std::string(GAME_SCRIPT_DIR) + "/bench.replay";  // includes start there
        o.shots = false;
        return o;
    }
    std::ostringstream out_, err_;
    replay::Session session_;
};


using Step = std::function<void()>;
using Case = std::function<Step(Level&)>;

// The three costs of one level: a frame drawn with Cairo, a frame composited, a tick.
const std::map<std::string, Case>& kinds() {
    static const std::map<std::string, Case> all = {
        {"frame_cairo",
         [](Level& l) {
             auto r = std::make_shared<platform::HeadlessRenderer>();
             return [r, &l] { r->render(l.stage()); };
         }},
        {"frame_composited",
         [](Level& l) {
             auto c = std::make_shared<bench::SoftwareCompositor>();
             c->frame(l.stage());  // warm the caches
             return [c, &l] { c->frame(l.stage()); };
         }},
        {"tick", [](Level& l) { return [&l] { l.player().tick(); }; }},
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
    const Step step = kinds().at(kind)(level);
    for (auto _ : state) step();
}

void registerAll() {
    for (int n = 1; n <= kLevels; ++n) {
        const std::string prefix = "level" + std::to_string(n) + "_";
        benchmark::RegisterBenchmark((prefix + "frame_cairo").c_str(),
                                     [n](benchmark::State& s) { runCase(s, n, "frame_cairo"); })
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark((prefix + "frame_composited").c_str(),
                                     [n](benchmark::State& s) { runCase(s, n, "frame_composited"); })
            ->Unit(benchmark::kMillisecond);
        // A fixed count: the level clock runs out after 6,000 ticks and the lose screen is cheaper.
        benchmark::RegisterBenchmark((prefix + "tick").c_str(), [n](benchmark::State& s) { runCase(s, n, "tick"); })
            ->Unit(benchmark::kMicrosecond)
            ->Iterations(2000);
    }
}


}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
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
        const Step step = kinds().at(kind)(level);
        for (long i = 0; i < iterations; ++i) step();
        return 0;
    }
    registerAll();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
