/*
 * Implements a minimal mini game that tests can register under a game id. installUnder() sets a
 * factory, and a game it builds copies the current settings and the framework's globals in init().
 * While play lasts, update() counts frames and either advances the row's clock or ends the game
 * after a set number of frames, and taps add points. Both endings pop the scene.
 */
#include "support/TestMiniGame.h"

#include <string>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/framework/MiniGameResultLayer.h"
#include "minigames/games/MiniGameBirdFlyScene.h"
#include "minigames/games/MiniGameBreakOutScene.h"
#include "minigames/games/MiniGameFishingScene.h"

namespace testsupport {

namespace {

constexpr int kDefaultPointsPerTap = 10;

// Shared by the whole process and read in init(), so a change reaches only games initialised
// afterwards and lasts until it is set again or resetSettings() runs.
int pointsPerTapSetting = kDefaultPointsPerTap;
int playFramesSetting = 0;
int liveGames = 0;

}  // namespace

MiniGameRow TestMiniGame::fishingRow() {
    return MiniGameFishingScene::gameRow();
}

MiniGameRow TestMiniGame::birdFlyRow() {
    return MiniGameBirdFlyScene::gameRow();
}

MiniGameRow TestMiniGame::breakOutRow() {
    return MiniGameBreakOutScene::gameRow();
}

void TestMiniGame::installUnder(int gameId, const MiniGameRow& row) {
    // The row is captured by value because the factory outlives this call.
    MiniGameRegistry::setFactory(gameId, [row] { return assembleScene(row, create()); });
}

void TestMiniGame::installUnder(int gameId) {
    installUnder(gameId, {gameId, "", 0, 0, false, 0, MiniGameRow::kNoSecondsAtOnce, MiniGameStartGate::kNone,
                          "TEST_GAME_HIGHSCORE"});
}

void TestMiniGame::setPointsPerTap(int points) {
    pointsPerTapSetting = points;
}

void TestMiniGame::setPlayFrames(int frames) {
    playFramesSetting = frames;
}

void TestMiniGame::resetSettings() {
    pointsPerTapSetting = kDefaultPointsPerTap;
    playFramesSetting = 0;
}

TestMiniGame* TestMiniGame::create() {
    return engine::createAutoreleased<TestMiniGame>();
}

int TestMiniGame::liveCount() {
    return liveGames;
}

TestMiniGame::TestMiniGame() {
    ++liveGames;
}

TestMiniGame::~TestMiniGame() {
    --liveGames;
}

bool TestMiniGame::init() {
    if (!MiniGameContract::init())
        return false;
    // Snapshots of the framework's globals at creation; later changes to those do not alter them.
    gameId = globle_GameId;
    practice = isMiniGamePractice;
    target = targetScore;
    pointsPerTap = pointsPerTapSetting;
    playFrames = playFramesSetting;
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void TestMiniGame::update(float) {
    if (gameState != 0)
        return;
    // The clock's length is the bar's: the row's seconds.
    if (timeLimit == 0 && getRow().hasTimer)
        timeLimit = getRow().seconds * kFramesPerSecond;
    ++playUpdates;
    // With a timer the frame count setting is not looked at.
    if (getRow().hasTimer) {
        advanceClock();
        return;
    }
    report(0);
    // With playFrames at 3, the update that brings the count to 3 ends the game; 0 sets no limit.
    if (playFrames > 0 && playUpdates == playFrames)
        endGame();
}

void TestMiniGame::goStart() {
    MiniGameContract::goStart();
    ++goStarts;
}

bool TestMiniGame::onTouchBegan(engine::Touch*) {
    // Taps outside play add nothing, yet the touch is still accepted.
    if (gameState == 0)
        score += pointsPerTap;
    return true;
}

void TestMiniGame::endPractice() {
    engine::Director::getInstance()->popScene();
}

void TestMiniGame::endSalon(bool won) {
    if (won)
        MiniGameResultLayer::recordWin();
    else
        miniGameUnlockState = kMiniGameUnlockQuit;
    engine::Director::getInstance()->popScene();
}

std::string TestMiniGame::getDescription() const {
    return "TestMiniGame";
}

}  // namespace testsupport
