#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/ui/Layer.h"
#include "minigames/games/BirdFlyElementType.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

class Bird;
class BirdFlyElement;
class MiniGameBirdFlyScene;

// Bird fly's flying world, scrolled by the bird's camera: the tiled ground, the bird and the
// pick-ups. A finger held anywhere makes the bird climb; groups of pick-ups are placed ahead
// of the bird as it passes the next spawn point.
//
//   BirdFlyGameLayer* world = BirdFlyGameLayer::createLevel();
//   sceneLayer->addChild(world, 2);
//
// Ownership: autoreleased; owns the ground, the bird and the pick-ups as children.
class BirdFlyGameLayer : public engine::Layer {
public:
    static constexpr float kWorldScreens = 20000;

    static BirdFlyGameLayer* createLevel();
    bool init() override;
    void loadLevel();
    void update(float dt) override;
    void CreatWhiteBalloon_BlackBalloon();

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // The start tap: every band and the next spawn point move on by the camera's scroll.
    void shiftBands(float scroll);
    // Touches lift the bird no more.
    void takeControlAway();
    void stunBird();

    MiniGameBirdFlyScene* getGame() const;
    Bird* getBird() const { return bird; }
    engine::Sprite* getForegroundSprite() const { return foregroundSprite; }
    const engine::Size& getBirdSize() const { return birdSize; }
    bool getIsTouching() const { return isTouching; }
    void setIsTouching(bool touching) { isTouching = touching; }
    bool getTouchEnabled() const { return touchEnabled; }
    float getNextSpawnX() const { return nextSpawnX; }
    float getBonusBandX() const { return bonusBandX; }
    std::string getDescription() const override;

protected:
    BirdFlyGameLayer() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void addGround();
    void addBird();
    void addCamera();
    BirdFlyElementType drawGroupKind(float birdX) const;
    static int drawGroupSize(BirdFlyElementType kind);
    static const char* pictureOf(BirdFlyElementType kind);
    int drawHeight(BirdFlyElementType kind, float pictureHeight) const;

    engine::Sprite* foregroundSprite = nullptr;
    engine::Size levelSize;
    engine::Size birdSize;
    Bird* bird = nullptr;
    bool isTouching = false;
    bool touchEnabled = true;
    float heartBandX = 800;
    float bonusBandX = 4000;
    float penaltyBandX = 6000;
    float stormBandX = 10000;
    float nextSpawnX = 800;
};
