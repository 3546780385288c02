#pragma once

#include "engine/base/RefFactory.h"
#include "minigames/framework/MiniGameBaseLayer.h"

namespace engine {
class Scene;
}

namespace MINIGAMEUI {
class MiniGamePopLayer;
}

class MiniGameImageLabelSprite;

// A pop-up telling which player level the game in globle_GameId needs (needLevel), with an OK
// button that removes it. Its scene node stays where it was added.
class MiniGameLevel : public MiniGameBaseLayer {
public:
    // A new autoreleased scene node holding the pop-up at z 1.
    static engine::Scene* scene();
    static MiniGameLevel* create();
    bool init() override;

    void actionEndCallback(engine::Ref* sender);
    void close();
    // Would show an interstitial; shows nothing.
    void loadADInterstitial(float dt);

    std::string getDescription() const override;

protected:
    MiniGameLevel() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void showLevel(const engine::Vec2& place, engine::Node* panel);

    MINIGAMEUI::MiniGamePopLayer* backdrop = nullptr;
    MiniGameImageLabelSprite* levelLabel = nullptr;
};
