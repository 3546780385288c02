#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "minigames/framework/MiniGameContract.h"

namespace engine {
class Scene;
class Touch;
}  // namespace engine

class Ball;
class Brick;
class Plate;
class PropElement;

// Break-out (game 4): a paddle dragged along the bottom keeps balls in play under a wall of
// bricks; broken bricks may drop an extra ball or a rocket. The layer is the game itself; it
// has no start gate and no clock. The paddle, the balls, the bricks and the pick-ups update
// themselves in the order they were scheduled and reach the game through their parent.
//
//   engine::Director::getInstance()->replaceScene(MiniGameBreakOutScene::scene());
//
// Ownership: the layer owns its sprites as children; lost balls stay as hidden children.
class MiniGameBreakOutScene : public MiniGameContract {
public:
    static constexpr int kColumns = 12;
    static constexpr int kLayouts = 3;
    static constexpr int kFirstBallTag = 10;
    static constexpr int kRocketTag = 100;

    // The game's entry of the game table.
    static MiniGameRow gameRow();
    static engine::Scene* scene();
    static MiniGameBreakOutScene* create();
    bool init() override;
    void update(float dt) override;

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    int confirmColorId();
    static int layoutRows(int layout);
    static bool isExistBrick(int layout, int row, int column);
    int getColorMatrixId(int layout, int row, int column) const;
    void InitBrickMatrix();
    void AddBallToScene();

    // For the game's sprites.
    Ball* ballAt(int index) const;
    void loseBall(Ball* ball);
    // A brick broken by a ball or the rocket: it is removed and counted.
    void breakBrick(Brick* brick);
    void CreateProp(const engine::Vec2& brickPosition);
    void catchProp(PropElement* prop);
    void removeRocket(PropElement* rocket);

    Plate* getPaddle() const { return paddle; }
    PropElement* getRocket() const;
    PropElement* getExtraBallProp() const { return extraBallProp; }
    PropElement* getRocketProp() const { return rocketProp; }
    const engine::Size& getBrickSize() const { return brickSize; }
    const engine::Size& getPaddleSize() const { return paddleSize; }
    const engine::Size& getBarSize() const { return barSize; }
    const engine::Size& getBallSize() const { return ballSize; }
    int getLayout() const { return layout; }
    int getColorId(int colorClass) const { return colorIds[colorClass - 1]; }
    int getBrickCount() const { return brickCount; }
    int getBallsCreated() const { return ballsCreated; }
    int getBallsAlive() const { return ballsAlive; }
    int getExtraBallsLeft() const { return extraBallsLeft; }
    int getRocketsLeft() const { return rocketsLeft; }
    bool isRocketOnField() const { return rocketOnField; }
    float getLeftX() const { return leftX; }
    float getRightX() const { return rightX; }
    float getTopY() const { return topY; }
    float getPropLineY() const { return propLineY; }
    float getWallBottomY() const { return wallBottomY; }

    std::string getDescription() const override;

protected:
    MiniGameBreakOutScene() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    struct ColorSlot {
        int id = 0;
        bool used = false;
    };

    void addPaddle();
    void dealColors();
    void addCourtBars();
    PropElement* addPickUp(const char* picture, int kind);
    void addRocket();
    void listenToTouches();
    bool rocketAvailable() const;
    bool extraBallAvailable() const;
    void dropProp(PropElement* prop, int& counter, const engine::Vec2& position);

    engine::Size gameSize;
    engine::Size brickSize;
    engine::Size paddleSize;
    engine::Size barSize;
    engine::Size ballSize;
    Plate* paddle = nullptr;
    ColorSlot colorSlots[5];
    int colorIds[5] = {0, 0, 0, 0, 0};
    int layout = 0;
    int brickCount = 0;
    float leftX = 0.0f;
    float rightX = 0.0f;
    float topY = 0.0f;
    float wallBottomY = 0.0f;
    float propLineY = 0.0f;
    PropElement* extraBallProp = nullptr;
    PropElement* rocketProp = nullptr;
    int ballsCreated = 0;
    int ballsAlive = 0;
    int extraBallsLeft = 0;
    int rocketsLeft = 0;
    bool rocketOnField = false;
    engine::Vec2 lastTouch;
    engine::Vec2 currentTouch;
};
