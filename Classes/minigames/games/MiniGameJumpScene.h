#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "minigames/framework/MiniGameContract.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

class JumpGameLayer;

// Game 3, jump: the jumper bounces until the first tap, then flies up through the props; the
// score is the greatest height. It ends when the jumper has fallen more than one screen.
// The sky and the backdrop behind the play field belong to this layer; the camera places them.
//
//   director->replaceScene(MiniGameJumpScene::scene());
//
// Ownership: the scene node owns this layer, its top bar and the overlays; this layer owns the
// sky, the backdrop and the play field.
class MiniGameJumpScene : public MiniGameContract {
public:
    static engine::Scene* scene();
    static MiniGameJumpScene* create();

    void update(float dt) override;
    bool init() override;
    void goStart() override;

    // Play goes on (also before the tap): the figure and the field move.
    bool isPlaying() const { return gameState == 0; }
    // The jumper at height y: the score is the greatest height.
    void reachHeight(float y);
    // The jumper fell too far: the next update shows the game over.
    void jumperFell();
    void placeBackground(const engine::Vec2& position);

    JumpGameLayer* getGameLayer() const { return gameLayer; }
    engine::Sprite* getSkyTile() const { return skyTile; }
    engine::Sprite* getBackdrop() const { return backdrop; }

protected:
    MiniGameJumpScene() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

    // An equal score is stored again.
    bool isNewHighScore() const override { return score >= highScore; }

private:
    void addSky();
    void addBackdrop();

    engine::Size sceneSize;
    engine::Sprite* skyTile = nullptr;
    engine::Sprite* backdrop = nullptr;
    JumpGameLayer* gameLayer = nullptr;
};
