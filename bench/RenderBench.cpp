// Frame and tick costs of the busy scene: a frame drawn directly with Cairo, the whole
// frame composited from the SDL renderer's warm caches, and one logic tick of the player.
//
// Besides the Google Benchmark runs, `render_bench --case=NAME --iterations=N` runs one case
// N times and nothing else, for counting instructions under callgrind (see callgrind.sh);
// `--png=FILE` also writes the scene as it stands afterwards.
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "bench/BenchSupport.h"
#include "bench/BusyScene.h"
#include "platform/render/HeadlessRenderer.h"

namespace {


// One case: set-up once, then `step` per iteration.
using Step = std::function<void()>;
using Case = std::function<Step(bench::BusyScene&)>;

Step cairoFrame(bench::BusyScene& scene) {
    auto headless = std::make_shared<platform::HeadlessRenderer>();
    return [headless, &scene] { headless->render(scene.stage()); };
}

// The whole stage composited again each time: what a frame costs at most.
Step compositedFrame(bench::BusyScene& scene) {
    auto compositor = std::make_shared<bench::SoftwareCompositor>();
    compositor->frame(scene.stage());  // warm the caches
    return [compositor, &scene] {
        compositor->renderer().redrawAll();
        compositor->frame(scene.stage());
    };
}

Step logicTick(bench::BusyScene& scene) {
    return [&scene] { scene.player().tick(); };
}

const std::map<std::string, Case>& cases() {
    static const std::map<std::string, Case> all = {
        {"frame_cairo", cairoFrame}, {"frame_composited", compositedFrame}, {"logic_tick", logicTick}};
    return all;
}

void runCase(benchmark::State& state, const Case& make) {
    bench::BusyScene scene;
    const Step step = make(scene);
    for (auto _ : state) step();
    state.counters["shapes"] = scene.shapeCount();
    state.counters["playing_clips"] = scene.playingClips();
}

void BM_FrameCairo(benchmark::State& state) { runCase(state, cairoFrame); }
void BM_FrameComposited(benchmark::State& state) { runCase(state, compositedFrame); }
void BM_LogicTick(benchmark::State& state) { runCase(state, logicTick); }
BENCHMARK(BM_FrameCairo)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameComposited)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LogicTick)->Unit(benchmark::kMicrosecond);


}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("SDL_VIDEODRIVER")) setenv("SDL_VIDEODRIVER", "dummy", 1);
    SDL_Init(SDL_INIT_VIDEO);

    const std::string name = bench::argValue(argc, argv, "case");
    if (!name.empty()) {
        const auto it = cases().find(name);
        const long iterations = std::strtol(bench::argValue(argc, argv, "iterations").c_str(), nullptr, 10);
        if (it == cases().end() || iterations < 0) {
            std::fprintf(stderr, "usage: render_bench --case=frame_cairo|frame_composited|logic_tick --iterations=N [--png=FILE]\n");
            return 2;
        }
        bench::BusyScene scene;
        const Step step = it->second(scene);
        for (long i = 0; i < iterations; ++i) step();
        // --png=FILE: a look at the scene as it stands after the run
        if (const std::string png = bench::argValue(argc, argv, "png"); !png.empty()) {
            platform::HeadlessRenderer look;
            look.render(scene.stage());
            if (!look.writePng(png)) std::fprintf(stderr, "could not write %s\n", png.c_str());
        }
        std::printf("%s: %ld iterations, %d shapes, %d text fields, %d playing clips\n", name.c_str(), iterations,
                    scene.shapeCount(), scene.textCount(), scene.playingClips());
        return 0;
    }

    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
