#pragma once

#include "engine/base/RefFactory.h"
#include "engine/ui/Layer.h"

namespace engine {
class Scene;
}

namespace MINIGAMEUI {
class MiniGamePopLayer;
}

class MiniGameTapLayerFinishedDelegate;

// The tap-to-start gate: a half-dark backdrop with a tapping hand. The first touch anywhere is
// swallowed; the gate's next update tells its delegate and removes the gate.
//
//   gameScene->addChild(MiniGameTapLayer::scene(gameLayer), 10);     // in a scene node
//   gameScene->addChild(MiniGameTapLayer::create(gameLayer), 10);    // the layer itself
//
// Ownership: the delegate is not owned and must outlive the gate.
class MiniGameTapLayer : public engine::Layer {
public:
    static MiniGameTapLayer* create(MiniGameTapLayerFinishedDelegate* delegate);
    // A new scene node holding a new gate at z 1; null when it cannot be made.
    static engine::Scene* scene(MiniGameTapLayerFinishedDelegate* delegate);
    bool init() override;
    void update(float dt) override;
    void close();

    void setDelegate(MiniGameTapLayerFinishedDelegate* d) { delegate = d; }
    MINIGAMEUI::MiniGamePopLayer* getBackdrop() const { return backdrop; }

    std::string getDescription() const override;

protected:
    MiniGameTapLayer() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    MINIGAMEUI::MiniGamePopLayer* backdrop = nullptr;
    MiniGameTapLayerFinishedDelegate* delegate = nullptr;
};
