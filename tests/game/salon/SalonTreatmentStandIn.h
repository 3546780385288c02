#pragma once

#include <functional>
#include <string>

#include "core/GameSharedService.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "salon/GR_DisplayScene.h"

// Stands in for a treatment scene at its end: a full-window layer holding the customer node,
// which runs a repeating action and a timer of its own. An action callback of the layer hands
// the customer over, while this scene still runs: it sets the scene id and replaces the scene
// by the result scene, as every treatment does.
//
// Header-only, so each test program carries its own copy.
namespace roadtest {

class TreatmentCustomer : public engine::Node {
public:
    static TreatmentCustomer* create() {
        auto* customer = new TreatmentCustomer();
        customer->init();
        customer->autorelease();
        return customer;
    }
    void tick(float) { ++timerTicks; }

    int actionTicks = 0;
    int timerTicks = 0;
};

class TreatmentStandIn : public engine::Layer {
public:
    static constexpr float kHandOverDelay = 0.5f;

    // The customer stands at `position`, scaled by `scale`, with the picture `picture` as its body.
    static TreatmentStandIn* create(int sceneId, const engine::Vec2& position, float scale,
                                    const std::string& picture = "ui_smtr_1.png") {
        auto* layer = new TreatmentStandIn();
        layer->init();
        layer->autorelease();
        layer->build(sceneId, position, scale, picture);
        return layer;
    }
    static engine::Scene* scene(TreatmentStandIn* layer) {
        engine::Scene* scene = engine::Scene::create();
        scene->addChild(layer);
        return scene;
    }
    ~TreatmentStandIn() override {
        if (onDestroyed)
            onDestroyed();
    }

    TreatmentCustomer* customer = nullptr;
    engine::Sprite* body = nullptr;
    uint64_t handedOverAt = 0;
    std::function<void()> onDestroyed;

private:
    void build(int sceneId, const engine::Vec2& position, float scale, const std::string& picture) {
        customer = TreatmentCustomer::create();
        customer->setPosition(position);
        customer->setScale(scale);
        body = engine::Sprite::create(picture);
        customer->addChild(body);
        addChild(customer);
        customer->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::DelayTime::create(0.1f), engine::CallFunc::create([this] { ++customer->actionTicks; }),
            nullptr)));
        customer->schedule(timer_selector(TreatmentCustomer::tick), 0.1f);
        runAction(engine::Sequence::create(engine::DelayTime::create(kHandOverDelay),
                                           engine::CallFunc::create([this, sceneId] { handOver(sceneId); }),
                                           nullptr));
    }
    void handOver(int sceneId) {
        GameSharedService::getGameInstance()->setSceneId(sceneId);
        handedOverAt = engine::Director::getInstance()->getTotalFrames();
        engine::Director::getInstance()->replaceScene(GR_DisplayScene::scene(customer, nullptr, nullptr));
    }
};

}  // namespace roadtest
