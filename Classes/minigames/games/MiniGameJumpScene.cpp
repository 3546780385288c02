/*
 * Joins two background pictures and a JumpGameLayer, and keeps the state that play events act on.
 * reachHeight raises the score and jumperFell moves gameState from 0 to 1; update turns that state
 * into a score report or the end of the game. goStart only passes kTapped to the jumper, so
 * reporting waits until the jumper itself is in kFlying.
 */
#include "minigames/games/MiniGameJumpScene.h"

#include "core/SalonApp.h"
#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/JumpGameLayer.h"
#include "minigames/games/Jumper.h"

namespace {

const MiniGameRow kJumpRow{3,
                           "",
                           0,
                           0,
                           false,
                           0,
                           MiniGameRow::kNoSecondsAtOnce,
                           MiniGameStartGate::kTapGateOnLayer,
                           "GAME_FIVE_HIGHSCORE"};
constexpr float kSkyScreens = 100;

}  // namespace

engine::Scene* MiniGameJumpScene::scene() {
    return assembleScene(kJumpRow, create());
}

MiniGameJumpScene* MiniGameJumpScene::create() {
    return engine::createAutoreleased<MiniGameJumpScene>();
}

// sceneSize must be set before addSky and addBackdrop, which both size their pictures from it. A
// missing background picture is tolerated, but a missing game layer fails init, because goStart
// and update depend on it.
bool MiniGameJumpScene::init() {
    if (!MiniGameBaseLayer::init())
        return false;
    sceneSize = kMiniGameSizeDevice;
    addSky();
    addBackdrop();
    gameLayer = JumpGameLayer::createLevel();
    if (!gameLayer)
        return false;
    addChild(gameLayer, 1);
    scheduleUpdate();
    return true;
}

void MiniGameJumpScene::addSky() {
    skyTile = engine::Sprite::create(MiniGameUtil::getJumpPath("bj1.png"));
    if (!skyTile) {
        engine::log("MiniGameJumpScene: no picture %s; no sky", MiniGameUtil::getJumpPath("bj1.png").c_str());
        return;
    }
    // The texture rectangle below is kSkyScreens screens high; the vertical Repeat wrap fills it
    // with copies of the picture, where clamping would smear the edge row instead.
    engine::Texture2D::TexParams params;
    params.minFilter = engine::Texture2D::Filter::Linear;
    params.magFilter = engine::Texture2D::Filter::Linear;
    params.wrapS = engine::Texture2D::Wrap::ClampToEdge;
    params.wrapT = engine::Texture2D::Wrap::Repeat;
    skyTile->getTexture()->setTexParameters(params);
    skyTile->setTextureRect(
        engine::Rect(0, 0, skyTile->getContentSize().width, kSkyScreens * sceneSize.height));
    skyTile->setAnchorPoint(engine::Vec2(0, 0));
    skyTile->setPosition(engine::Vec2(0, 0));
    addChild(skyTile, -1);
}

void MiniGameJumpScene::addBackdrop() {
    backdrop = engine::Sprite::create(MiniGameUtil::getJumpPath("bj3.png"));
    if (!backdrop) {
        engine::log("MiniGameJumpScene: no picture %s; no backdrop",
                    MiniGameUtil::getJumpPath("bj3.png").c_str());
        return;
    }
    const engine::Size size = backdrop->getContentSize();
    backdrop->setAnchorPoint(engine::Vec2(0, 0));
    backdrop->setPosition(engine::Vec2(0, 0));
    backdrop->setScaleX(sceneSize.width / size.width);
    backdrop->setScaleY(sceneSize.height / size.height);
    addChild(backdrop, -1);
}

void MiniGameJumpScene::placeBackground(const engine::Vec2& position) {
    if (skyTile)
        skyTile->setPosition(position);
    if (backdrop)
        backdrop->setPosition(position);
}

void MiniGameJumpScene::goStart() {
    MiniGameContract::goStart();
    gameLayer->getJumper()->setState(Jumper::kTapped);
}

// The height is cut to a whole number: 120.7 stores 120, and a later 120.3 passes the test but
// stores 120 again, so the score never drops.
void MiniGameJumpScene::reachHeight(float y) {
    if (y > score)
        score = static_cast<int>(y);
}

// Acts only while gameState is 0, so a repeated call changes nothing once play has ended.
void MiniGameJumpScene::jumperFell() {
    if (gameState == 0)
        gameState = 1;
}

void MiniGameJumpScene::update(float) {
    if (gameState == 0 && gameLayer->getJumper()->getState() == Jumper::kFlying)
        report(0);
    else if (gameState == 1)
        endGame(2);
}
