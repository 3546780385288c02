#pragma once

#include "engine/base/RefFactory.h"
#include "engine/ui/Layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace MINIGAMEUI {
class MiniGamePopLayer;
}

class MiniGameGameOverDelegate;

// The game-over overlay: dims the game, grows its panel and asks for an interstitial 0.7 s
// after it opens, unless OK came first. OK (working at once) hands over to the game's result
// step and removes the overlay.
//
//   gameScene->addChild(MiniGameGameOver::scene(gameLayer), 10);
//
// Ownership: the delegate is not owned and must outlive the overlay; the emptied scene node
// stays in the game scene.
class MiniGameGameOver : public engine::Layer {
public:
    static MiniGameGameOver* create();
    // A new scene node holding a new overlay at z 1; null when it cannot be made.
    static engine::Scene* scene(MiniGameGameOverDelegate* delegate);
    bool init() override;

    void loadADInterstitial(float dt);
    void actionEndCallback(engine::Ref* sender);
    void close();

    void setDelegate(MiniGameGameOverDelegate* d) { delegate = d; }
    engine::Sprite* getPanel() const { return panel; }

    std::string getDescription() const override;

protected:
    MiniGameGameOver() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void addPanel();

    MINIGAMEUI::MiniGamePopLayer* backdrop = nullptr;
    MiniGameGameOverDelegate* delegate = nullptr;
    engine::Sprite* panel = nullptr;
};
