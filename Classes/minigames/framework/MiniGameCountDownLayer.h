#pragma once

#include "engine/actions/CallFuncWithNode.h"
#include "engine/base/RefFactory.h"
#include "engine/ui/Layer.h"

namespace engine {
class Node;
class Scene;
}  // namespace engine

namespace MINIGAMEUI {
class MiniGamePopLayer;
}

class MiniGameCountDownFinishedDelegate;

// The count-down start gate: 3, 2, 1 and GO, one a second, over an invisible backdrop that
// blocks every touch; then it tells its delegate and removes itself.
//
//   gameScene->addChild(MiniGameCountDownLayer::scene(gameLayer), 10);   // goStart() 4 s later
//
// Ownership: the layer is its scene node's child and leaves the emptied node behind; the
// delegate is not owned and must outlive the count-down.
class MiniGameCountDownLayer : public engine::Layer {
public:
    static MiniGameCountDownLayer* create();
    // A new scene node holding a new count-down at z 1; null when it cannot be made.
    static engine::Scene* scene(MiniGameCountDownFinishedDelegate* delegate);
    bool init() override;

    void action3Callback(engine::Node* sender);
    void action2Callback(engine::Node* sender);
    void action1Callback(engine::Node* sender);
    void actionEndCallback(engine::Node* sender);
    void close();

    void setDelegate(MiniGameCountDownFinishedDelegate* d) { delegate = d; }

    std::string getDescription() const override;

protected:
    MiniGameCountDownLayer() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void showStep(engine::Node* number, const char* picture, const char* sound,
                  engine::NodeCallSelector next);
    void runStep(engine::Node* number, engine::NodeCallSelector next);

    MINIGAMEUI::MiniGamePopLayer* backdrop = nullptr;
    MiniGameCountDownFinishedDelegate* delegate = nullptr;
};
