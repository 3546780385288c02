// A headless run of the desktop runner, 600 title frames on a 640 × 960 frame with a screenshot
// of the last one: drawing only the frame it saves, against the same run drawing every frame
// (--draw-every-frame). Both draw on the same software renderer, so their ratio holds on any
// machine. The runs go without the Java VM, whose start-up would only add the same to both.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "runner_process.h"

namespace {

// Wall seconds of one run, or a negative number when it failed.
double secondsOfTitleRun(const std::vector<std::string>& extraArguments) {
    RunnerProcess salon;
    std::vector<std::string> arguments = {"--headless", "--frame",      "640x960",  "--frames",
                                          "600",        "--screenshot", "last.png", "--no-jvm"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    const auto start = std::chrono::steady_clock::now();
    const int status = salon.run(arguments);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
    return status == 0 && salon.hasFile("last.png") ? elapsed.count() : -1.0;
}

void BM_HeadlessTitleRunShownFramesOnly(benchmark::State& state) {
    for (auto _ : state) {
        const double shownOnly = secondsOfTitleRun({});
        const double everyFrame = secondsOfTitleRun({"--draw-every-frame"});
        if (shownOnly <= 0 || everyFrame <= 0) {
            state.SkipWithError("a run of the runner failed");
            return;
        }
        state.SetIterationTime(shownOnly);
        state.counters["shown_only_s"] = shownOnly;
        state.counters["every_frame_s"] = everyFrame;
        state.counters["ratio"] = everyFrame / shownOnly;
    }
}
// One pair of runs: drawing every frame takes seconds.
BENCHMARK(BM_HeadlessTitleRunShownFramesOnly)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
