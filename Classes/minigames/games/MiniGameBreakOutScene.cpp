#include "minigames/games/MiniGameBreakOutScene.h"

#include <algorithm>
#include <cmath>

#include "core/SalonApp.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/Ball.h"
#include "minigames/games/Brick.h"
#include "minigames/games/GameSpriteFactory.h"
#include "minigames/games/Plate.h"
#include "minigames/games/PropElement.h"

namespace {

// The three walls, row 0 at the top: a non-zero brick cell holds a brick, the colour cell its
// colour class 1..5.
const int brick0[13][12] = {
    {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, {1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1},
    {1, 1, 1, 0, 0, 1, 1, 0, 0, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1}, {1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1},
    {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
};

const int color0[13][12] = {
    {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1}, {1, 2, 2, 0, 0, 0, 0, 0, 0, 2, 2, 1},
    {1, 2, 2, 3, 3, 3, 3, 3, 3, 2, 2, 1}, {1, 2, 2, 3, 4, 4, 4, 4, 3, 2, 2, 1},
    {1, 2, 2, 3, 4, 5, 5, 4, 3, 2, 2, 1}, {1, 2, 2, 0, 0, 5, 5, 0, 0, 2, 2, 1},
    {1, 2, 2, 0, 0, 5, 5, 0, 0, 2, 2, 1}, {1, 2, 2, 3, 4, 5, 5, 4, 3, 2, 2, 1},
    {1, 2, 2, 3, 4, 5, 5, 4, 3, 2, 2, 1}, {1, 2, 2, 3, 4, 5, 5, 4, 3, 2, 2, 1},
    {1, 2, 2, 0, 0, 0, 0, 0, 0, 2, 2, 1}, {1, 2, 2, 0, 0, 0, 0, 0, 0, 2, 2, 1},
    {1, 1, 0, 0, 0, 0, 0, 0, 0, 0, 1, 1},
};

const int brick1[15][12] = {
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 0},
    {0, 0, 0, 0, 1, 1, 1, 1, 0, 0, 0, 0}, {0, 0, 0, 1, 1, 1, 1, 1, 1, 0, 0, 0},
    {0, 0, 1, 1, 0, 1, 1, 0, 1, 1, 0, 0}, {0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0},
    {0, 1, 1, 1, 1, 0, 0, 1, 1, 1, 1, 0}, {0, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0},
    {0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 0}, {0, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 0},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 0, 1, 1, 0, 1, 1, 1, 1},
    {1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1}, {1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 1},
    {1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 1},
};

const int color1[15][12] = {
    {1, 1, 2, 2, 2, 2, 2, 2, 2, 2, 1, 1}, {0, 0, 1, 1, 0, 4, 4, 0, 1, 1, 0, 0},
    {0, 0, 0, 0, 5, 5, 5, 5, 0, 0, 0, 0}, {0, 0, 0, 4, 5, 5, 5, 5, 4, 0, 0, 0},
    {0, 0, 3, 4, 0, 5, 5, 0, 4, 3, 0, 0}, {0, 0, 3, 4, 5, 5, 5, 5, 4, 3, 0, 0},
    {0, 2, 3, 4, 5, 0, 0, 5, 4, 3, 2, 0}, {0, 2, 3, 4, 5, 5, 5, 5, 4, 3, 2, 0},
    {0, 2, 0, 0, 5, 5, 5, 5, 0, 0, 2, 0}, {0, 2, 0, 0, 5, 5, 5, 5, 0, 0, 2, 0},
    {1, 2, 3, 4, 5, 5, 5, 5, 4, 3, 2, 1}, {1, 2, 3, 4, 0, 5, 5, 0, 4, 3, 2, 1},
    {1, 0, 0, 0, 5, 0, 0, 5, 0, 0, 0, 1}, {1, 0, 3, 0, 3, 3, 3, 3, 0, 3, 0, 1},
    {1, 0, 1, 0, 1, 1, 1, 1, 0, 1, 0, 1},
};

const int brick2[16][12] = {
    {1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1}, {1, 1, 0, 0, 0, 1, 1, 0, 0, 0, 1, 1},
    {1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1}, {1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1},
    {1, 1, 0, 0, 1, 0, 1, 0, 0, 0, 1, 1}, {1, 1, 0, 1, 1, 0, 1, 1, 0, 0, 1, 1},
    {1, 1, 1, 1, 1, 0, 1, 1, 1, 1, 1, 1}, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
    {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 1}, {1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1},
    {1, 0, 1, 1, 0, 0, 0, 1, 1, 0, 0, 1}, {1, 0, 1, 0, 1, 1, 1, 0, 1, 0, 0, 1},
    {1, 0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1}, {1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1},
    {1, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 1}, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0},
};

const int color2[16][12] = {
    {1, 1, 0, 0, 1, 1, 1, 1, 0, 0, 1, 1}, {5, 3, 0, 0, 0, 1, 1, 0, 0, 0, 3, 5},
    {5, 3, 0, 0, 4, 4, 4, 4, 0, 0, 3, 5}, {5, 3, 0, 0, 2, 0, 2, 0, 0, 0, 3, 5},
    {5, 3, 0, 0, 2, 0, 2, 0, 0, 0, 3, 5}, {5, 3, 0, 1, 2, 0, 2, 1, 0, 0, 3, 5},
    {5, 3, 1, 1, 2, 0, 2, 1, 1, 1, 3, 5}, {5, 4, 3, 4, 3, 1, 1, 1, 1, 1, 4, 5},
    {5, 3, 3, 3, 1, 3, 1, 3, 3, 3, 3, 5}, {5, 0, 2, 1, 0, 0, 0, 1, 2, 0, 0, 5},
    {5, 0, 2, 1, 0, 0, 0, 1, 2, 0, 0, 5}, {5, 0, 2, 0, 1, 1, 1, 0, 2, 0, 0, 5},
    {5, 0, 0, 0, 2, 2, 2, 0, 0, 0, 0, 5}, {5, 0, 0, 0, 3, 0, 3, 0, 0, 0, 0, 5},
    {5, 0, 0, 0, 3, 0, 3, 0, 0, 0, 0, 5}, {0, 0, 0, 0, 3, 0, 3, 0, 0, 0, 0, 0},
};

const int (*const kBrickGrids[MiniGameBreakOutScene::kLayouts])[MiniGameBreakOutScene::kColumns] = {
    brick0, brick1, brick2};
const int (*const kColorGrids[MiniGameBreakOutScene::kLayouts])[MiniGameBreakOutScene::kColumns] = {
    color0, color1, color2};
const int kLayoutRows[MiniGameBreakOutScene::kLayouts] = {13, 15, 16};

}  // namespace

MiniGameRow MiniGameBreakOutScene::gameRow() {
    return {4,
            MiniGameUtil::getBreakOutPath("bj.png"),
            -2,
            0,
            false,
            60,
            MiniGameRow::kNoSecondsAtOnce,
            MiniGameStartGate::kNone,
            "GAME_HITBRICK_HIGHSCORE"};
}

engine::Scene* MiniGameBreakOutScene::scene() {
    return assembleScene(gameRow(), create());
}

MiniGameBreakOutScene* MiniGameBreakOutScene::create() {
    return engine::createAutoreleased<MiniGameBreakOutScene>();
}

bool MiniGameBreakOutScene::init() {
    if (!MiniGameBaseLayer::init())
        return false;
    gameSize = kMiniGameSizeDevice;
    brickSize =
        GameSpriteFactory::sizeOf(engine::Sprite::create(MiniGameUtil::getBreakOutPath("zhuankuai1.png")));
    barSize = GameSpriteFactory::sizeOf(engine::Sprite::create(MiniGameUtil::getBreakOutPath("tiao.png")));
    addPaddle();
    wallBottomY = 0.8f * paddleSize.height + barSize.height;
    AddBallToScene();
    dealColors();
    InitBrickMatrix();
    addCourtBars();
    extraBallProp = addPickUp("daoju3.png", PropElement::kExtraBall);
    rocketProp = addPickUp("daoju1.png", PropElement::kRocketPickUp);
    extraBallsLeft = 3;
    rocketsLeft = 3;
    scheduleUpdate();
    listenToTouches();
    return true;
}

void MiniGameBreakOutScene::addPaddle() {
    paddle = GameSpriteFactory::create<Plate>(MiniGameUtil::getBreakOutPath("hengtiao.png"));
    paddleSize = GameSpriteFactory::sizeOf(paddle);
    if (!paddle)
        return;
    paddle->setPosition(gameSize.width / 2, barSize.height + paddleSize.height / 2);
    paddle->scheduleUpdate();
    addChild(paddle, 2);
}

void MiniGameBreakOutScene::dealColors() {
    for (int& colorId : colorIds)
        colorId = confirmColorId();
}

int MiniGameBreakOutScene::confirmColorId() {
    int slot = createRandomInt(0, 4);
    while (colorSlots[slot].used)
        slot = createRandomInt(0, 4);
    colorSlots[slot].used = true;
    colorSlots[slot].id = slot + 1;
    return slot + 1;
}

int MiniGameBreakOutScene::layoutRows(int layout) {
    return layout >= 0 && layout < kLayouts ? kLayoutRows[layout] : 0;
}

bool MiniGameBreakOutScene::isExistBrick(int layout, int row, int column) {
    if (row < 0 || row >= layoutRows(layout) || column < 0 || column >= kColumns)
        return false;
    return kBrickGrids[layout][row][column] != 0;
}

int MiniGameBreakOutScene::getColorMatrixId(int layout, int row, int column) const {
    if (row < 0 || row >= layoutRows(layout) || column < 0 || column >= kColumns)
        return 0;
    const int colorClass = kColorGrids[layout][row][column];
    return colorClass >= 1 && colorClass <= 5 ? colorIds[colorClass - 1] : 0;
}

void MiniGameBreakOutScene::InitBrickMatrix() {
    layout = createRandomInt(0, 2);
    const float bw = brickSize.width;
    const float bh = brickSize.height;
    leftX = (gameSize.width - kColumns * bw) * 0.5f;
    rightX = kColumns * bw + leftX;
    topY = engine::Director::getInstance()->getWinSize().height - 200;
    propLineY = topY - 6 * bh;
    for (int i = 0; i < layoutRows(layout); ++i) {
        for (int j = 0; j < kColumns; ++j) {
            if (!isExistBrick(layout, i, j))
                continue;
            const std::string picture = "zhuankuai" + std::to_string(getColorMatrixId(layout, i, j)) + ".png";
            Brick* brick = GameSpriteFactory::create<Brick>(MiniGameUtil::getBreakOutPath(picture));
            if (!brick)
                continue;
            brick->setPosition(leftX + (j + 0.5f) * bw, topY - bh / 2 - (i + 0.5f) * bh);
            addChild(brick, 1);
            brick->scheduleUpdate();
            ++brickCount;
        }
    }
}

void MiniGameBreakOutScene::addCourtBars() {
    const std::string bar = MiniGameUtil::getBreakOutPath("tiao.png");
    const float barH = barSize.height;
    if (engine::Sprite* top = MiniGameUtil::addPicture(this, bar, {gameSize.width / 2, topY}, 4))
        top->setScaleY(2);
    MiniGameUtil::addPicture(this, bar, {gameSize.width / 2, barH / 2}, 4);
    const float t = topY - wallBottomY + 2 * barH;
    const float wallX[] = {leftX - barH, rightX + barH};
    for (float x : wallX) {
        engine::Sprite* wall = MiniGameUtil::addPicture(this, bar, {x, wallBottomY + t / 2}, 4);
        if (!wall)
            continue;
        wall->setScaleX(barSize.width > 0 ? t / barSize.width + 3 : 1);
        wall->setScaleY(2);
        wall->setRotation(90);
    }
}

PropElement* MiniGameBreakOutScene::addPickUp(const char* picture, int kind) {
    PropElement* prop = GameSpriteFactory::create<PropElement>(MiniGameUtil::getBreakOutPath(picture));
    if (!prop)
        return nullptr;
    prop->setPropKind(kind);
    prop->setVisible(false);
    prop->scheduleUpdate();
    addChild(prop, 3);
    return prop;
}

void MiniGameBreakOutScene::listenToTouches() {
    auto* listener = engine::EventListenerTouchOneByOne::createBoundTo(this, false);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
}

void MiniGameBreakOutScene::AddBallToScene() {
    Ball* ball = GameSpriteFactory::create<Ball>(MiniGameUtil::getBreakOutPath("qiu.png"));
    ballSize = GameSpriteFactory::sizeOf(ball);
    const int r = createRandomInt(0, 99);
    const int degrees = r <= 49 ? createRandomInt(25, 75) : createRandomInt(115, 165);
    if (!ball)
        return;
    const float paddleX = paddle ? paddle->getPositionX() : gameSize.width / 2;
    ball->setPosition(paddleX, barSize.height + paddleSize.height + 0.6f * ballSize.height);
    ball->scheduleUpdate();
    addChild(ball, 2);
    ball->setTag(kFirstBallTag + ballsCreated);
    ball->launch(static_cast<float>(degrees));
    ++ballsCreated;
    ++ballsAlive;
}

Ball* MiniGameBreakOutScene::ballAt(int index) const {
    return static_cast<Ball*>(getChildByTag(kFirstBallTag + index));
}

void MiniGameBreakOutScene::loseBall(Ball* ball) {
    ball->lose();
    --ballsAlive;
}

void MiniGameBreakOutScene::breakBrick(Brick* brick) {
    brick->removeFromParent();
    --brickCount;
    ++score;
}

PropElement* MiniGameBreakOutScene::getRocket() const {
    return rocketOnField ? static_cast<PropElement*>(getChildByTag(kRocketTag)) : nullptr;
}

bool MiniGameBreakOutScene::extraBallAvailable() const {
    return extraBallProp && !extraBallProp->getIsActive() && extraBallsLeft > 0;
}

bool MiniGameBreakOutScene::rocketAvailable() const {
    return rocketProp && !rocketProp->getIsActive() && !rocketOnField && rocketsLeft > 0;
}

void MiniGameBreakOutScene::CreateProp(const engine::Vec2& brickPosition) {
    if (brickPosition.y >= propLineY || (extraBallsLeft <= 0 && rocketsLeft <= 0))
        return;
    const int r = createRandomInt(0, 99);
    if (r <= 60)
        return;
    bool preferRocket = rocketsLeft > 0;
    if (extraBallsLeft > 0 && rocketsLeft > 0)
        preferRocket = r <= 75;
    const bool rocket = preferRocket ? rocketAvailable() : !extraBallAvailable() && rocketAvailable();
    const bool extraBall = !rocket && extraBallAvailable();
    if (rocket)
        dropProp(rocketProp, rocketsLeft, brickPosition);
    else if (extraBall)
        dropProp(extraBallProp, extraBallsLeft, brickPosition);
}

void MiniGameBreakOutScene::dropProp(PropElement* prop, int& counter, const engine::Vec2& position) {
    prop->setPosition(position);
    prop->setVisible(true);
    prop->setIsActive(true);
    prop->setSpeed(3);
    --counter;
}

void MiniGameBreakOutScene::catchProp(PropElement* prop) {
    prop->setIsActive(false);
    prop->setVisible(false);
    if (prop->getPropKind() == PropElement::kExtraBall)
        AddBallToScene();
    else
        addRocket();
}

void MiniGameBreakOutScene::addRocket() {
    PropElement* rocket = GameSpriteFactory::create<PropElement>(MiniGameUtil::getBreakOutPath("daoju2.png"));
    if (!rocket)
        return;
    rocket->setPropKind(PropElement::kRocket);
    rocket->setPosition(paddle ? paddle->getPositionX() : gameSize.width / 2,
                        paddleSize.height + rocket->getContentSize().height / 2);
    rocket->scheduleUpdate();
    rocket->setSpeed(4);
    rocket->setTag(kRocketTag);
    rocket->setRocketState(PropElement::kParked);
    addChild(rocket, 3);
    rocketOnField = true;
}

void MiniGameBreakOutScene::removeRocket(PropElement* rocket) {
    rocket->removeFromParent();
    rocketOnField = false;
}

bool MiniGameBreakOutScene::onTouchBegan(engine::Touch* touch) {
    if (gameState != 0)
        return true;
    const engine::Vec2 point = touch->getLocation();
    PropElement* rocket = getRocket();
    if (point.y > 0.3f * gameSize.height && rocket && rocket->getRocketState() == PropElement::kParked)
        rocket->setRocketState(PropElement::kFlying);
    lastTouch = point;
    return true;
}

void MiniGameBreakOutScene::onTouchMoved(engine::Touch* touch) {
    if (gameState != 0 || !paddle)
        return;
    currentTouch = touch->getLocation();
    const float halfWidth = paddleSize.width / 2;
    const float x = paddle->getPositionX() + (currentTouch.x - lastTouch.x);
    paddle->setPositionX(std::min(std::max(x, leftX + halfWidth), rightX - halfWidth));
    lastTouch = currentTouch;
}

void MiniGameBreakOutScene::onTouchEnded(engine::Touch*) {}

void MiniGameBreakOutScene::onTouchCancelled(engine::Touch* touch) {
    onTouchEnded(touch);
}

void MiniGameBreakOutScene::update(float) {
    if (gameState != 0)
        return;
    report(0);
    // One update both ends the game and shows the game over.
    if (ballsAlive == 0 || brickCount == 0)
        endGame(2);
}

std::string MiniGameBreakOutScene::getDescription() const {
    return "MiniGameBreakOutScene";
}
