// The cost of a label whose text and colour are set every frame: the same text (a tint only)
// and a new text each time (rasterised again).

#include <benchmark/benchmark.h>

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "support/TestHost.h"

namespace {

// One director per process, so every run of the benchmarks uses the same launched scene.
engine::Label* launchedLabel() {
    static testsupport::TestHost host;
    static engine::Label* label = [] {
        engine::Label* made = nullptr;
        host.launchWithScene([&made] {
            auto* scene = engine::Scene::create();
            made = engine::Label::createWithTTF("1700000000m", "fonts/Marker Felt.ttf", 32);
            scene->addChild(made);
            return scene;
        });
        return made;
    }();
    return label;
}

void BM_LabelSetToTheSameTextAndANewColour(benchmark::State& state) {
    engine::Label* label = launchedLabel();
    uint8_t shade = 0;
    for (auto _ : state) {
        label->setString("1700000000m");
        label->setColor(engine::Color3B(shade, 255 - shade, shade));
        ++shade;
    }
}

void BM_LabelSetToANewTextAndANewColour(benchmark::State& state) {
    engine::Label* label = launchedLabel();
    int clock = 1700000000;
    uint8_t shade = 0;
    for (auto _ : state) {
        label->setString(std::to_string(clock++) + "m");
        label->setColor(engine::Color3B(shade, 255 - shade, shade));
        ++shade;
    }
}

}  // namespace

BENCHMARK(BM_LabelSetToTheSameTextAndANewColour)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_LabelSetToANewTextAndANewColour)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
