#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "minigames/framework/MiniGameContract.h"

namespace engine {
class Layer;
class Scene;
}  // namespace engine

class BirdFlyGameLayer;

// Bird fly (game 2): a bird flies right over an endless landscape and climbs while a finger
// is held; the score is the distance flown. Its clock counts only while the bird flies, and
// when it runs out the bird loses control and falls; the game ends on landing, in two steps
// (the bird sets 1, this layer's next update shows the game over and sets 2).
//
//   engine::Director::getInstance()->replaceScene(MiniGameBirdFlyScene::scene());
//
// Ownership: owns the scenery layer and the game layer as children.
class MiniGameBirdFlyScene : public MiniGameContract {
public:
    static constexpr int kStartFrames = 1200;

    // The game's entry of the game table.
    static MiniGameRow gameRow();
    static engine::Scene* scene();
    static MiniGameBirdFlyScene* create();
    bool init() override;
    void update(float dt) override;
    void goStart() override;
    void LoadMiddleLayer();
    void GameTimeUpdate();
    void ChangeStateToResult();

    // Playing with the bird in the air: the clock, the spawner, pick-ups and scenery act.
    bool isFlying() const;
    void birdLanded() { gameState = 1; }
    void changeTimeLimit(int frames) { timeLimit += frames; }
    // A recycled scenery piece's next place, past the last one of its row.
    engine::Vec2 nextCloudPosition();
    engine::Vec2 nextGrassPosition();

    engine::Layer* getSceneryLayer() const { return sceneryLayer; }
    BirdFlyGameLayer* getGameLayer() const { return gameLayer; }
    float getStartOffsetX() const { return startOffsetX; }
    float getNextCloudX() const { return nextCloudX; }
    float getNextGrassX() const { return nextGrassX; }
    std::string getDescription() const override;

protected:
    MiniGameBirdFlyScene();
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void addSceneryRow(int type, int firstPicture, int lastPicture, float& nextX);
    int drawCloudY() const;

    engine::Layer* sceneryLayer = nullptr;
    engine::Size gameSize;
    BirdFlyGameLayer* gameLayer = nullptr;
    float nextCloudX = 0.0f;
    float nextGrassX = 0.0f;
    float startOffsetX = 0.0f;
};
