#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/events/Acceleration.h"
#include "engine/ui/Layer.h"

class BRFollow;
class Jumper;

// The jump game's play field: the jumper, the props laid out in 21 fixed patterns stacked
// upwards ahead of it, the clouds and the camera that scrolls the field. The tilt of the device
// steers the jumper.
//
//   JumpGameLayer* field = JumpGameLayer::createLevel();   // first screen of props drawn here
//   sceneLayer->addChild(field, 1);
//
// Pattern m is a grid of matrixWidth[m] rows (row 0 at the bottom) of matrixHeight[m] columns
// (column 0 at the left); getMatrixInfo answers 1 for a prop.
//
// Ownership: autoreleased; the jumper, props and clouds are its children; the camera runs on it.
class JumpGameLayer : public engine::Layer {
public:
    static constexpr int kPatternCount = 21;
    static const int matrixWidth[kPatternCount];
    static const int matrixHeight[kPatternCount];
    static const int matrixDisX[kPatternCount];
    static const int matrixDisY[kPatternCount];
    static const int matrixRandomMax[kPatternCount];
    static const float matrixDisOffX[kPatternCount];
    // Cell (row, column) of pattern m: 1 a prop, 0 none.
    static int getMatrixInfo(int m, int row, int column);

    // init, then loadLevel; null when the layer cannot be made.
    static JumpGameLayer* createLevel();

    bool init() override;
    void onEnter() override;
    void onExit() override;
    void update(float dt) override;
    void onAcceleration(const engine::Acceleration& sample) override;

    void loadLevel();
    void didOperate();
    void InitMatrix();
    void MatrixUpdate();
    void InitOneMatrix(int m);

    Jumper* getJumper() const { return jumper; }
    BRFollow* getFollow() const { return follow; }
    float getNextRowY() const { return nextRowY; }
    void setNextRowY(float y) { nextRowY = y; }
    // The scene plays and the jumper flies: only then do props and clouds act.
    bool isJumperFlying() const;

protected:
    JumpGameLayer() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    bool needsPattern() const;
    int choosePattern() const;
    float drawStartX(int m, float cellWidth) const;
    float drawGap() const;
    void addProp(float x, float y);
    void addClouds();

    BRFollow* follow = nullptr;
    engine::Size layerSize;
    engine::Acceleration acceleration{};
    Jumper* jumper = nullptr;
    float nextRowY = 0.0f;
};
