/*
 * Wraps a finished game's result in a scene and holds its buttons back for a moment. sceneOf()
 * stores the game's values in the pop-up before it calls the subclass's initResultLayer(). From
 * then on update() counts frames for buttonsWork(), and restartGame() builds a new scene from the
 * stored game id.
 */
#include "minigames/framework/MiniGameResultPopUp.h"

#include "core/SalonApp.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/framework/MiniGameUtil.h"
#include "platform/KMAD.h"

MiniGameResultPopUp::MiniGameResultPopUp() : gameId(globle_GameId) {}

engine::Scene* MiniGameResultPopUp::sceneOf(MiniGameResultPopUp* popUp, int score, int coins, int highScore) {
    if (!popUp) {
        engine::log("MiniGameResultPopUp: the result pop-up could not be made");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    popUp->gameId = globle_GameId;
    popUp->score = score;
    popUp->coins = coins;
    popUp->highScore = highScore;
    popUp->passed = score >= targetScore;
    // Comes after the values are stored, so that the layout can read them; a score equal to the
    // target has already set `passed`.
    popUp->initResultLayer();
    scene->addChild(popUp, 0);
    return scene;
}

bool MiniGameResultPopUp::init() {
    KMAD::showAD(false);
    if (!engine::Layer::init())
        return false;
    backdrop = MiniGameUtil::addBackdrop(this);
    scheduleUpdate();
    return true;
}

void MiniGameResultPopUp::update(float) {
    ++frameCounter;
    // Update 30 opens the lock and steps the counter back to 29; update 32 brings it to 31, the
    // first value above kLockFrames.
    if (!buttonsReady && frameCounter == kLockFrames) {
        buttonsReady = true;
        frameCounter = kLockFrames - 1;
    }
}

engine::Sprite* MiniGameResultPopUp::addPanel(const char* picture) {
    panel = MiniGameUtil::addPicture(backdrop, MiniGameUtil::getUICommonPath(picture),
                                     {kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2});
    return panel;
}

void MiniGameResultPopUp::restartGame() const {
    if (engine::Scene* game = MiniGameRegistry::createScene(gameId))
        engine::Director::getInstance()->replaceScene(game);
}
