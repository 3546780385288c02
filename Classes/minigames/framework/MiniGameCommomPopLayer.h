#pragma once

#include "engine/base/RefFactory.h"
#include "minigames/framework/MiniGameBaseLayer.h"

namespace engine {
class Scene;
}

namespace MINIGAMEUI {
class MiniGamePopLayer;
}

class MiniGamePropInfo;

// The prop pop-up: hands a prize record to the shared service (so the next practice result
// shows its prize variant) and offers buy, use (the hub, keeping the record) and close.
// Nothing in the game opens it.
//
//   gameScene->addChild(MiniGameCommomPopLayer::scene(info), 50);
//
// Ownership: the shared service retains the record; the buttons remove only this layer.
class MiniGameCommomPopLayer : public MiniGameBaseLayer {
public:
    static engine::Scene* scene(MiniGamePropInfo* info);
    static MiniGameCommomPopLayer* create();
    bool init() override;
    void update(float dt) override;

    void BuyAllProp(engine::Ref* sender);
    void UseThisProp(engine::Ref* sender);
    void ClosePopLayer(engine::Ref* sender);

    std::string getDescription() const override;

protected:
    MiniGameCommomPopLayer() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    MINIGAMEUI::MiniGamePopLayer* backdrop = nullptr;
};
