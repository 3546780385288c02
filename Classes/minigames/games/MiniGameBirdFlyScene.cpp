#include "minigames/games/MiniGameBirdFlyScene.h"

#include <cmath>

#include "core/SalonApp.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/Bird.h"
#include "minigames/games/BirdFlyElement.h"
#include "minigames/games/BirdFlyGameLayer.h"

namespace {}  // namespace

MiniGameRow MiniGameBirdFlyScene::gameRow() {
    return {2,
            MiniGameUtil::getBirdFlyPath("beijing.png"),
            -2,
            0,
            true,
            20,
            MiniGameRow::kNoSecondsAtOnce,
            MiniGameStartGate::kTapGateInSceneNode,
            "GAME_SIX_HIGHSCORE"};
}

engine::Scene* MiniGameBirdFlyScene::scene() {
    return assembleScene(gameRow(), create());
}

MiniGameBirdFlyScene* MiniGameBirdFlyScene::create() {
    return engine::createAutoreleased<MiniGameBirdFlyScene>();
}

MiniGameBirdFlyScene::MiniGameBirdFlyScene() {
    timeLimit = kStartFrames;
}

bool MiniGameBirdFlyScene::init() {
    if (!MiniGameBaseLayer::init())
        return false;
    gameSize = kMiniGameSizeDevice;
    sceneryLayer = engine::Layer::create();
    MiniGameUtil::scaleLayerToMiddleBottom(this, gameSize);
    MiniGameUtil::scaleLayerToMiddleBottom(sceneryLayer, gameSize);
    addChild(sceneryLayer, 0);
    gameLayer = BirdFlyGameLayer::createLevel();
    if (!gameLayer) {
        engine::log("MiniGameBirdFlyScene: the flying world could not be made");
        return false;
    }
    addChild(gameLayer, 2);
    LoadMiddleLayer();
    scheduleUpdate();
    return true;
}

int MiniGameBirdFlyScene::drawCloudY() const {
    return createRandomInt(static_cast<int>(0.4f * gameSize.height),
                           static_cast<int>(0.6f * gameSize.height));
}

void MiniGameBirdFlyScene::addSceneryRow(int type, int firstPicture, int lastPicture, float& nextX) {
    const bool cloud = type == SceneryCloud;
    const int count = createRandomInt(3, 5);
    float x = 0.2f * gameSize.width;
    for (int i = 0; i < count; ++i) {
        const int k = createRandomInt(firstPicture, lastPicture);
        const std::string picture = (cloud ? "yun" : "bj") + std::to_string(k) + ".png";
        BirdFlyElement* piece = BirdFlyElement::create(static_cast<BirdFlyElementType>(type), picture);
        x +=
            createRandomInt(static_cast<int>(0.3f * gameSize.width), static_cast<int>(0.8f * gameSize.width));
        nextX = x;
        const float y = cloud ? static_cast<float>(drawCloudY()) : 0.0f;
        if (!piece)
            continue;
        if (!cloud)
            piece->getElementSprite()->setAnchorPoint({0.5f, 0});
        piece->setPosition(x, y);
        piece->scheduleUpdate();
        sceneryLayer->addChild(piece);
    }
}

void MiniGameBirdFlyScene::LoadMiddleLayer() {
    addSceneryRow(SceneryCloud, 1, 3, nextCloudX);
    addSceneryRow(SceneryGrass, 3, 5, nextGrassX);
}

engine::Vec2 MiniGameBirdFlyScene::nextCloudPosition() {
    nextCloudX += createRandomInt(static_cast<int>(0.5f * gameSize.width), static_cast<int>(gameSize.width));
    return {nextCloudX, static_cast<float>(drawCloudY())};
}

engine::Vec2 MiniGameBirdFlyScene::nextGrassPosition() {
    nextGrassX += createRandomInt(static_cast<int>(0.5f * gameSize.width), static_cast<int>(gameSize.width));
    return {nextGrassX, 0};
}

void MiniGameBirdFlyScene::goStart() {
    MiniGameContract::goStart();
    gameLayer->getBird()->startFlying();
    const float scroll = std::fabs(gameLayer->getPositionX());
    gameLayer->shiftBands(scroll);
    startOffsetX = scroll;
}

bool MiniGameBirdFlyScene::isFlying() const {
    return gameState == 0 && gameLayer->getBird()->getFlyState() == Bird::kFlying;
}

void MiniGameBirdFlyScene::update(float) {
    GameTimeUpdate();
    ChangeStateToResult();
}

void MiniGameBirdFlyScene::GameTimeUpdate() {
    if (!isFlying())
        return;
    ++elapsedFrames;
    score = static_cast<int>((gameLayer->getBird()->getPositionX() - startOffsetX) / 10.0);
    report(static_cast<int>((timeLimit - elapsedFrames) / 60.0));
    if (elapsedFrames >= timeLimit)
        gameLayer->takeControlAway();
}

void MiniGameBirdFlyScene::ChangeStateToResult() {
    if (gameState == 1)
        endGame(2);
}

std::string MiniGameBirdFlyScene::getDescription() const {
    return "MiniGameBirdFlyScene";
}
