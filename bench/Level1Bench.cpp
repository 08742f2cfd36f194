// Frame and tick costs of the real game in level 1: the scene built from the shipped
// assets, reached through the title and the first tutorial card, with the first request
// live. Cases as in render_bench: `--case=NAME --iterations=N` for callgrind.sh.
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

// The game in level 1, driven there by a replay script.
class Level1 final {
public:
    // A failed `open` skips the script, and either failure ends the program, so no case can
    // measure some other screen by mistake.
    Level1() : session_(options(), out_, err_) {
        std::istringstream script(
            "tick 60\nclick bar1.start2\nuntil screen Welcome 10\nclick welcome.BtnPlay\n"
            "press tutorial.btnStart\nuntil level.tracks.0.live true 100\n");
        if (session_.open() != replay::Outcome::Ok || session_.run(script) != replay::Outcome::Ok) {
            std::fprintf(stderr, "level1_bench: could not reach level 1:\n%s", err_.str().c_str());
            std::exit(1);
        }
    }
    runtime::Player& player() { return session_.game().player(); }
    runtime::Stage& stage() { return player().stage(); }

private:
    // Static, because it is called in the initialiser list before `session_` exists.
    static replay::Options options() {
        replay::Options o;
        o.assetDir = GAME_ASSET_DIR;
        return o;
    }
    // Declared before `session_`, which is constructed with both streams: they must exist before
    // it and outlive it.
    std::ostringstream out_, err_;
    replay::Session session_;
};


using Step = std::function<void()>;
using Case = std::function<Step(Level1&)>;

// Each entry does its set-up when called and returns the step to repeat. The steps hold the Level1
// by reference, so it must outlive them.
const std::map<std::string, Case>& cases() {
    static const std::map<std::string, Case> all = {
        {"level1_frame_cairo",
         [](Level1& l) {
             // Shared, since std::function needs a copyable callable; the renderer then lives as
             // long as the step does.
             auto r = std::make_shared<platform::HeadlessRenderer>();
             return [r, &l] { r->render(l.stage()); };
         }},
        {"level1_frame_composited",
         [](Level1& l) {
             auto c = std::make_shared<bench::SoftwareCompositor>();
             c->frame(l.stage());  // warm the caches
             return [c, &l] { c->frame(l.stage()); };
         }},
        {"level1_tick", [](Level1& l) { return [&l] { l.player().tick(); }; }},
    };
    return all;
}

// The level is reached anew on every call, before the loop starts the timing.
void runCase(benchmark::State& state, const std::string& name) {
    Level1 level;
    const Step step = cases().at(name)(level);
    for (auto _ : state) step();
}

void BM_Level1FrameCairo(benchmark::State& s) { runCase(s, "level1_frame_cairo"); }
void BM_Level1FrameComposited(benchmark::State& s) { runCase(s, "level1_frame_composited"); }
void BM_Level1Tick(benchmark::State& s) { runCase(s, "level1_tick"); }
BENCHMARK(BM_Level1FrameCairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Level1FrameComposited)->Unit(benchmark::kMillisecond);
// A fixed count: the level clock runs out after 6,000 ticks and the lose screen is cheaper.
BENCHMARK(BM_Level1Tick)->Unit(benchmark::kMicrosecond)->Iterations(2000);


}  // namespace

int main(int argc, char** argv) {
    // Only when the caller has not chosen a driver, and before SDL_Init, which reads it. The dummy
    // driver needs no display.
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);
    const std::string name = bench::argValue(argc, argv, "case");
    if (!name.empty()) {
        const auto it = cases().find(name);
        // A missing or non-numeric count reads as 0, which is accepted: the run then does the
        // set-up and no steps. A negative one prints the usage.
        const long iterations = std::strtol(bench::argValue(argc, argv, "iterations").c_str(), nullptr, 10);
        if (it == cases().end() || iterations < 0) {
            std::fprintf(stderr, "usage: level1_bench --case=level1_frame_cairo|level1_frame_composited|level1_tick "
                                 "--iterations=N\n");
            return 2;
        }
        Level1 level;
        const Step step = it->second(level);
        for (long i = 0; i < iterations; ++i) step();
        return 0;
    }
    // Takes its own flags out of argv, and whatever is left over ends the run with 1.
    // `--iterations` without `--case` is therefore refused here.
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
