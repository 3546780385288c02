/*
 * Carries a game from assembly to its result, with gameState marking the phase: -1 behind a
 * count-down or tap gate in its own node, 0 in play, 1 or 2 once ended. assembleScene joins the
 * layers and sets the gate, and goStart opens play. The deriving game then calls advanceClock once
 * per frame, which reports to the bar and calls endGame when the time is up. The overlay's OK
 * leads to ToResult, which settles high score and coins before it shows the result.
 */
#include "minigames/framework/MiniGameContract.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/MiniGameBgLayer.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameCountDownLayer.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameResult.h"
#include "minigames/framework/MiniGameResultLayer.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/framework/MiniGameTapLayer.h"

const float miniGameFullScores[9] = {120, 2200, 30000, 100, 70, 54, 56, 90, 8000};

engine::Scene* MiniGameContract::assembleScene(const MiniGameRow& row, MiniGameContract* game) {
    if (!game) {
        engine::log("MiniGameContract: the layer of game %d could not be made; no scene", row.id);
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    if (!row.background.empty()) {
        if (MiniGameBgLayer* background = MiniGameBgLayer::layerWithFile(row.background.c_str()))
            scene->addChild(background, row.backgroundZ);
    }
    // Copied into the game because addGate reads the gate from it now and storeHighScore needs its
    // key much later.
    game->row = row;
    game->highScore = engine::UserDefault::getInstance()->getIntegerForKey(row.highScoreKey, 0);
    // Made after the game layer, so a layer that schedules its update in init is updated first
    // and the bar draws that frame's report.
    game->uiLayer = MiniGameCommomBgLayer::creatUILayer(row.hasTimer, row.seconds);
    scene->addChild(game->uiLayer, kTopBarZ);
    scene->addChild(game, row.gameLayerZ);
    if (row.secondsAtOnce != MiniGameRow::kNoSecondsAtOnce)
        game->uiLayer->getScoreAndTimer(row.secondsAtOnce, 0);
    // Has to follow the addChild of the game, since the gate is hung on getParent().
    game->addGate();
    return scene;
}

void MiniGameContract::addGate() {
    engine::Node* gate = nullptr;
    switch (row.gate) {
        case MiniGameStartGate::kCountDown:
            gate = MiniGameCountDownLayer::scene(this);
            break;
        case MiniGameStartGate::kTapGateInSceneNode:
            gate = MiniGameTapLayer::scene(this);
            break;
        case MiniGameStartGate::kTapGateOnLayer:
            if (MiniGameTapLayer* tapLayer = MiniGameTapLayer::create(this))
                getParent()->addChild(tapLayer, kOverlayZ);
            return;
        case MiniGameStartGate::kNone:
            return;
    }
    if (!gate) {
        // Without its gate the game starts at once rather than never.
        goStart();
        return;
    }
    getParent()->addChild(gate, kOverlayZ);
    // Set last, and only with a gate in place: the fallback above has already started play, and -1
    // would stop it again.
    gameState = -1;
}

int MiniGameContract::defaultCoins(int gameId, int score) {
    if (gameId < 1 || gameId > kMiniGameCount) {
        engine::log("MiniGameContract: no full score for game %d; no coins", gameId);
        return 0;
    }
    // Ids start at 1 and the table at 0, so game 3 reads index 2, which is 30000.
    const float fullScore = miniGameFullScores[gameId - 1];
    const int maxCoins = MiniGameSharedService::getGameInstance()->getMaxCoins();
    if (static_cast<float>(score) > fullScore)
        return maxCoins;
    // With a maximum of 50 coins, game 4 (full score 100) pays 37 for a score of 75, as 37.5 is
    // truncated; a score of 101 is capped at 50.
    return static_cast<int>(static_cast<float>(score) * (static_cast<float>(maxCoins) / fullScore));
}

void MiniGameContract::goStart() {
    gameState = 0;
}

bool MiniGameContract::advanceClock() {
    ++elapsedFrames;
    const int seconds = secondsLeft();
    // Reported before the end is tested, so the bar also receives the final time and score.
    report(seconds);
    if (!clockEnded(seconds))
        return false;
    endGame();
    return true;
}

int MiniGameContract::secondsLeft() const {
    // With a timeLimit of 2700 the first frame gives 2699 / 60, shown as 44, and 0 is shown from
    // frame 2641 on, for the last 60 frames.
    return static_cast<int>(static_cast<float>(timeLimit - elapsedFrames) /
                            static_cast<float>(kFramesPerSecond));
}

// uiLayer is set by assembleScene, after the game's create(), so a game must not report from its
// init.
void MiniGameContract::report(int seconds) {
    uiLayer->getScoreAndTimer(seconds, score);
}

bool MiniGameContract::clockEnded(int) const {
    // An exact match, true for a single frame of the count. A game that moves elapsedFrames or
    // timeLimit itself must not step past equality, or the clock never ends the game.
    return elapsedFrames == timeLimit;
}

void MiniGameContract::endGame(int endState) {
    gameState = endState;
    if (engine::Scene* overlay = MiniGameGameOver::scene(this)) {
        getParent()->addChild(overlay, kOverlayZ);
        return;
    }
    // Without its overlay the game goes straight to its result rather than hang.
    ToResult();
}

int MiniGameContract::coinsForScore() const {
    return defaultCoins(globle_GameId, score);
}

void MiniGameContract::storeHighScore() {
    highScore = score;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(row.highScoreKey, highScore);
    store->flush();
}

void MiniGameContract::ToResult() {
    // Stored first, so that the result receives the new record as highScore. By default an equal
    // score is no record and writes nothing.
    if (isNewHighScore())
        storeHighScore();
    const int coins = coinsForScore();
    engine::Scene* result = isMiniGamePractice ? MiniGameResult::scene(score, coins, highScore)
                                               : MiniGameResultLayer::scene(score, coins, highScore);
    engine::Scene* running = engine::Director::getInstance()->getRunningScene();
    if (result && running)
        running->addChild(result, kOverlayZ);
}
