/*
 * Builds the endless-looking column of props that the jumper climbs, and steers the jumper by
 * tilt. Each frame applies the latest accelerometer sample, then lays at most one new pattern if
 * the props reach less than a screen above the jumper. nextRowY ties this together: it is the
 * height of the next pattern's first row, and it also selects the difficulty band for patterns and
 * gaps. init() has to set the layer size and nextRowY before loadLevel() creates the jumper, and
 * the jumper has to exist before any pattern is laid.
 */
#include "minigames/games/JumpGameLayer.h"

#include <algorithm>

#include "core/SalonApp.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/BRFollow.h"
#include "minigames/games/GameElement.h"
#include "minigames/games/Jumper.h"
#include "minigames/games/MiniGameJumpScene.h"

namespace {

// 14 rows x 8 columns, 57 props
const int matrix0[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1,
    1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1,
    0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1, 0,
    0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0,
};
// 20 rows x 4 columns, 80 props
const int matrix1[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};
// 5 rows x 10 columns, 30 props
const int matrix2[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1,
    1, 1, 1, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0,
};
// 3 rows x 3 columns, 5 props
const int matrix3[] = {
    1, 0, 1, 0, 1, 0, 1, 0, 1,
};
// 13 rows x 5 columns, 26 props
const int matrix4[] = {
    1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0,
    0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0,
};
// 13 rows x 5 columns, 26 props
const int matrix5[] = {
    0, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0,
    1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 1, 1,
};
// 7 rows x 7 columns, 25 props
const int matrix6[] = {
    0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 1, 1, 0, 0, 0, 1, 1, 1, 1, 1, 0, 1, 1, 1, 1,
    1, 1, 1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0,
};
// 20 rows x 1 columns, 20 props
const int matrix7[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};
// 20 rows x 1 columns, 20 props
const int matrix8[] = {
    1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1,
};
// 15 rows x 3 columns, 15 props
const int matrix9[] = {
    1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1,
    0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1,
};
// 15 rows x 3 columns, 15 props
const int matrix10[] = {
    0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1,
    0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0,
};
// 8 rows x 2 columns, 8 props
const int matrix11[] = {
    1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 0, 0, 1,
};
// 1 rows x 1 columns, 1 props
const int matrix12[] = {
    1,
};
// 1 rows x 4 columns, 2 props
const int matrix13[] = {
    1,
    0,
    0,
    1,
};
// 4 rows x 7 columns, 7 props
const int matrix14[] = {
    0, 0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 1,
};
// 5 rows x 7 columns, 10 props
const int matrix15[] = {
    0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0, 0,
};
// 1 rows x 2 columns, 2 props
const int matrix16[] = {
    1,
    1,
};
// 13 rows x 3 columns, 13 props
const int matrix17[] = {
    0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1,
    0, 0, 0, 1, 0, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0,
};
// 4 rows x 6 columns, 4 props
const int matrix18[] = {
    0, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0,
};
// 24 rows x 3 columns, 24 props
const int matrix19[] = {
    0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1,
};
// 24 rows x 3 columns, 24 props
const int matrix20[] = {
    0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0,
    0, 0, 0, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 1, 0, 0, 0,
    0, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0, 1, 0, 0,
};

// The position in this list is the pattern number, which also indexes the six tables below; a new
// pattern needs an entry at the same place in all of them.
const int* const kMatrices[JumpGameLayer::kPatternCount] = {
    matrix0,  matrix1,  matrix2,  matrix3,  matrix4,  matrix5,  matrix6,
    matrix7,  matrix8,  matrix9,  matrix10, matrix11, matrix12, matrix13,
    matrix14, matrix15, matrix16, matrix17, matrix18, matrix19, matrix20,
};

// The pattern bands by the height of the next pattern.
constexpr float kMiddleBandY = 3840;
// Both band limits are compared with nextRowY as they stand, without dynamicValue().
constexpr float kTopBandY = 8640;
// Pattern 8 shifts left row by row, so drawStartX() starts it at the right edge.
constexpr int kSlantedLeftPattern = 8;
constexpr float kWorldScreens = 100;
constexpr double kMaxTilt = 0.6;
constexpr double kTiltSpeed = 25;
// Pictures are numbered from 1: d1.png to d16.png.
constexpr int kPropPictures = 16;

}  // namespace

// Holds the number of rows, in spite of its name; matrixHeight holds the number of columns.
// Pattern 0 has 14 here and 8 there, matching its 14 rows of 8. Swapping them would read the cells
// in the wrong order.
const int JumpGameLayer::matrixWidth[kPatternCount] = {14, 20, 5, 3, 13, 13, 7,  20, 20, 15, 15,
                                                       8,  1,  1, 4, 5,  1,  13, 4,  24, 24};
const int JumpGameLayer::matrixHeight[kPatternCount] = {8, 4, 10, 3, 5, 5, 7, 1, 1, 3, 3,
                                                        2, 1, 4,  7, 7, 2, 3, 6, 3, 3};
// Horizontal space between columns; InitOneMatrix() halves and scales it, and does the same with
// the row spacing in matrixDisY.
const int JumpGameLayer::matrixDisX[kPatternCount] = {10,  20, 5,   50, 5,  5,   5,   0,  0,   200, 200,
                                                      300, 0,  120, 20, 35, 350, 230, 40, 225, 225};
const int JumpGameLayer::matrixDisY[kPatternCount] = {10,  25, 200, 50,  50,  50, 5,   40,  40, 160, 160,
                                                      200, 0,  0,   200, 200, 0,  200, 200, 0,  0};
// Largest random shift of the pattern's start from the left edge, or from the right edge for
// pattern 8.
const int JumpGameLayer::matrixRandomMax[kPatternCount] = {90,  340, 4,  360, 320, 320, 190, 10, 10, 60, 60,
                                                           220, 580, 40, 100, 10,  170, 0,   30, 10, 10};
// Sideways shift per row, in cell widths. Pattern 7 leans right and pattern 8 left; over 20 rows
// the last one stands 9.5 cells from the first.
const float JumpGameLayer::matrixDisOffX[kPatternCount] = {0, 0, 0, 0, 0, 0, 0, 0.5f, -0.5f, 0, 0,
                                                           0, 0, 0, 0, 0, 0, 0, 0,    0,     0};

// Cells are stored row by row, so pattern 3, row 1, column 2 is cell 1 * 3 + 2 = 5, which is 0 and
// stays empty. Nothing checks the range; callers keep within the two size tables.
int JumpGameLayer::getMatrixInfo(int m, int row, int column) {
    return kMatrices[m][row * matrixHeight[m] + column];
}

JumpGameLayer* JumpGameLayer::createLevel() {
    JumpGameLayer* layer = engine::createAutoreleased<JumpGameLayer>();
    if (layer)
        layer->loadLevel();
    return layer;
}

bool JumpGameLayer::init() {
    if (!engine::Layer::init())
        return false;
    layerSize = kMiniGameSizeDevice;
    // The first pattern starts half a screen up, above the jumper's starting place.
    nextRowY = layerSize.height / 2;
    MiniGameUtil::scaleLayerToMiddleBottom(this, layerSize);
    scheduleUpdate();
    setAccelerometerEnabled(true);
    // Asks for samples at the frame interval, as the tilt is applied once per frame.
    setAccelerometerInterval(engine::Director::getInstance()->getAnimationInterval());
    return true;
}

void JumpGameLayer::onEnter() {
    engine::Layer::onEnter();
}

void JumpGameLayer::onExit() {
    engine::Layer::onExit();
}

void JumpGameLayer::onAcceleration(const engine::Acceleration& sample) {
    engine::log("acc: x = %lf, y = %lf, z = %lf", sample.x, sample.y, sample.z);
    // Only stored here; didOperate() turns the latest sample into speed, and reuses it when no new
    // one has come.
    acceleration = sample;
}

void JumpGameLayer::loadLevel() {
    jumper = Jumper::create();
    jumper->setPosition(engine::Vec2(layerSize.width / 2, 0.08f * layerSize.height));
    jumper->setYSpeed(dynamicValue(8));
    jumper->setJumpSpeed(dynamicValue(8));
    addChild(jumper, 2);
    jumper->scheduleUpdate();
    jumper->playPictures({"dh1.png", "dh2.png", "dh3.png", "dh4.png", "dh5.png"}, 0.1f);

    // The camera needs the jumper to follow. Stepping it once by hand puts the layer in place
    // before the first frame.
    follow = BRFollow::create(jumper, engine::Rect(0, 0, layerSize.width, kWorldScreens * layerSize.height));
    runAction(follow);
    follow->step(0);

    // Has to come after the jumper is placed, since needsPattern() measures from its height.
    InitMatrix();
    addClouds();
}

// Stacks the clouds upwards: each is higher than the one before by its own picture height plus a
// random part of half a screen. They start in the middle part of the width, from 0.3 to 0.7 of it.
void JumpGameLayer::addClouds() {
    engine::RandomSource& random = engine::RandomSource::getInstance();
    const int count = createRandomInt(2, 4);
    float y = layerSize.height / 2;
    for (int i = 0; i < count; ++i) {
        const std::string file = "yun" + std::to_string(createRandomInt(2, 4)) + ".png";
        GameElement* cloud = GameElement::create(MiniGameUtil::getJumpPath(file), true);
        const float height = cloud ? cloud->getPicture()->getContentSize().height : 0.0f;
        y += random.uniform() * layerSize.height / 2 + height;
        const float x = random.uniform() * 0.4f * layerSize.width + 0.3f * layerSize.width;
        // A cloud without a picture is skipped after its draws, so the next one still moves up by
        // the random step.
        if (!cloud)
            continue;
        cloud->setPosition(engine::Vec2(x, y));
        addChild(cloud, 0);
        cloud->scheduleUpdate();
    }
}

void JumpGameLayer::update(float) {
    didOperate();
    MatrixUpdate();
}

// Limits the tilt before scaling it: 0.2 gives a speed of 5, while 0.6 and anything steeper give
// 15. The sign is kept, so tilting the other way reverses the jumper.
void JumpGameLayer::didOperate() {
    const double tilt =
        std::clamp(acceleration.x, -kMaxTilt, kMaxTilt);
    jumper->setXSpeed(static_cast<float>(tilt * kTiltSpeed));
}

// The gate for props and clouds: false while the layer has no jump scene as its parent, while that
// scene is not playing, or while the jumper is in another state.
bool JumpGameLayer::isJumperFlying() const {
    auto* scene = dynamic_cast<MiniGameJumpScene*>(getParent());
    return scene && scene->isPlaying() && jumper->getState() == Jumper::kFlying;
}

// On a screen 960 high, with the jumper at 500, a next row at 1400 is 900 away and calls for a
// pattern; one at 1460 or higher does not.
bool JumpGameLayer::needsPattern() const {
    return layerSize.height > nextRowY - jumper->getPositionY();
}

// Fills the first screen in one go from the easy patterns. The loop ends because every pattern
// raises nextRowY by at least its gap, even when no picture gives the cells a size.
void JumpGameLayer::InitMatrix() {
    while (needsPattern())
        InitOneMatrix(createRandomInt(0, 5));
}

// One pattern per frame is enough here, as InitMatrix() has already filled the start.
void JumpGameLayer::MatrixUpdate() {
    if (needsPattern())
        InitOneMatrix(choosePattern());
}

// Picks by the height where the pattern will begin, not by where the jumper is. With nextRowY at
// 5000, draws of 2 and 9 give pattern 9, while draws of 2 and 5 give pattern 2.
int JumpGameLayer::choosePattern() const {
    if (nextRowY < kMiddleBandY)
        return createRandomInt(0, 5);
    // The band's first pattern stands for a draw from the band below.
    if (nextRowY < kTopBandY) {
        // Drawn before it is known to be needed, so a choice in this band takes two random draws
        // either way.
        const int earlier = createRandomInt(0, 5);
        const int m = createRandomInt(5, 11);
        return m == 5 ? earlier : m;
    }
    const int earlier = createRandomInt(6, 11);
    const int m = createRandomInt(11, 20);
    return m == 11 ? earlier : m;
}

// Half a cell keeps the first prop inside the edge. With cells 40 wide, pattern 0 starts between
// 20 and 110; on a layer 640 wide, pattern 8 starts between 610 and 620.
float JumpGameLayer::drawStartX(int m, float cellWidth) const {
    if (m == kSlantedLeftPattern) {
        const int right = static_cast<int>(layerSize.width);
        return createRandomInt(static_cast<int>(layerSize.width - matrixRandomMax[m]), right) - cellWidth / 2;
    }
    return createRandomInt(0, matrixRandomMax[m]) + cellWidth / 2;
}

// Lays pattern m upwards from nextRowY, its first table row lowest. If dynamicValue() left values
// unchanged, pattern 3 with cells 40 high and nextRowY 480 would put rows at 480, 545 and 610,
// then move nextRowY to 650 plus the gap.
void JumpGameLayer::InitOneMatrix(int m) {
    engine::Size cell(0, 0);
    // The size of this one picture spaces the whole grid, whichever pictures the props get.
    // Without it the cells count as zero and only the table spacing is left.
    if (engine::Sprite* measure = engine::Sprite::create(MiniGameUtil::getJumpPath("d10.png")))
        cell = measure->getContentSize();
    else
        engine::log("JumpGameLayer: no picture %s; the props are laid out with no size",
                    MiniGameUtil::getJumpPath("d10.png").c_str());
    const float dx = dynamicValue(matrixDisX[m] / 2.0f);
    const float dy = dynamicValue(matrixDisY[m] / 2.0f);
    const float x0 = drawStartX(m, cell.width);
    const float y0 = nextRowY;
    for (int i = 0; i < matrixWidth[m]; ++i) {
        for (int j = 0; j < matrixHeight[m]; ++j) {
            if (getMatrixInfo(m, i, j) != 1)
                continue;
            const float x = x0 + j * (cell.width + dx) + i * matrixDisOffX[m] * cell.width;
            const float y = y0 + i * (cell.height + dy);
            // Follows the last row that holds a prop, and moves on even if addProp() then finds no
            // picture.
            nextRowY = y;
            addProp(x, y);
        }
    }
    // drawGap() still sees the height of the last row here, so that row decides the band of the
    // gap.
    nextRowY += cell.height + drawGap();
}

// A picture that cannot be loaded leaves a hole in the pattern; the other props keep their places.
void JumpGameLayer::addProp(float x, float y) {
    const std::string file = "d" + std::to_string(createRandomInt(1, kPropPictures)) + ".png";
    GameElement* prop = GameElement::create(MiniGameUtil::getJumpPath(file), false);
    if (!prop)
        return;
    prop->setPosition(engine::Vec2(x, y));
    addChild(prop, 1);
    prop->scheduleUpdate();
}

// Space above a pattern, halved before scaling: 40 or 80 in the lowest band, 80 or 100 in the
// middle and 100, 110 or 120 at the top. The result has to stay above zero for InitMatrix() to
// finish when cells have no size.
float JumpGameLayer::drawGap() const {
    float gap = 0;
    if (nextRowY < kMiddleBandY) {
        gap = createRandomInt(0, 10) > 4 ? 160 : 80;
    } else if (nextRowY < kTopBandY) {
        gap = createRandomInt(0, 10) > 4 ? 160 : 200;
    } else {
        const int b = createRandomInt(0, 11);
        gap = b <= 3 ? 220 : (b <= 7 ? 200 : 240);
    }
    return dynamicValue(gap / 2);
}
