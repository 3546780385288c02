// The cost of one logic frame (no renderer) of a scene of 1,000 sprites, each turning forever.

#include <benchmark/benchmark.h>

#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "support/TestHost.h"

namespace {

constexpr int SPRITE_COUNT = 1000;

engine::Scene* turningSprites() {
    auto* scene = engine::Scene::create();
    for (int i = 0; i < SPRITE_COUNT; ++i) {
        auto* sprite = engine::Sprite::create("CloseNormal.png");
        sprite->setPosition(static_cast<float>(i % 40) * 16.0f, static_cast<float>(i / 40) * 36.0f);
        sprite->runAction(engine::RepeatForever::create(engine::RotateBy::create(1.0f, 360.0f)));
        scene->addChild(sprite);
    }
    return scene;
}

// One director per process, so every run of the benchmark steps the same launched scene.
testsupport::TestHost& launchedHost() {
    static testsupport::TestHost host;
    static bool launched = [] {
        bool ok = host.launchWithScene(turningSprites);
        host.step(2);  // the scene enters in frame 1; its actions start stepping in frame 2
        return ok;
    }();
    (void)launched;
    return host;
}

void BM_LogicFrameOfAThousandTurningSprites(benchmark::State& state) {
    testsupport::TestHost& host = launchedHost();
    if (host.runningScene() == nullptr || host.runningScene()->getChildrenCount() != SPRITE_COUNT) {
        state.SkipWithError("the scene of sprites did not launch");
        return;
    }
    for (auto _ : state)
        host.step();
    state.SetItemsProcessed(state.iterations() * SPRITE_COUNT);
}

}  // namespace

BENCHMARK(BM_LogicFrameOfAThousandTurningSprites)->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
