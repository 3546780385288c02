#pragma once

#include <string>

#include "minigames/framework/MiniGameBaseLayer.h"
#include "minigames/framework/MiniGameCountDownFinishedDelegate.h"
#include "minigames/framework/MiniGameGameOverDelegate.h"
#include "minigames/framework/MiniGameTapLayerFinishedDelegate.h"

namespace engine {
class Scene;
}

class MiniGameCommomBgLayer;

// How a game's play is gated before it starts.
enum class MiniGameStartGate {
    kCountDown,           // 3, 2, 1, GO in its own scene node
    kTapGateInSceneNode,  // tap-to-start in its own scene node
    kTapGateOnLayer,      // the tap-to-start layer itself; the game's state is left alone
    kNone                 // play starts at once
};

// One game's entry of the game table: everything the common steps need to know about it.
struct MiniGameRow {
    static constexpr int kNoSecondsAtOnce = -1;

    int id;                  // 1..9, as in globle_GameId
    std::string background;  // full picture path, or "" for none
    int backgroundZ;
    int gameLayerZ;
    bool hasTimer;      // top-bar clock
    int seconds;        // the top bar's creation seconds
    int secondsAtOnce;  // seconds reported at once after creation, or kNoSecondsAtOnce
    MiniGameStartGate gate;
    std::string highScoreKey;  // stored integer, default 0
};

// The score each game's coins are measured against, by game id - 1.
extern const float miniGameFullScores[9];

// The life cycle every mini game shares, for a game layer to derive from: scene assembly from
// its row, the frame clock fed to the top bar, the end (game-over overlay) and the result
// (high score, coins, result pop-up). A game brings its row, its play and its own end
// conditions; the departures of single games are the virtual hooks below.
//
//   const MiniGameRow kFishingRow{5, "", 0, 0, true, 45, MiniGameRow::kNoSecondsAtOnce,
//                                 MiniGameStartGate::kCountDown, "GAME_FISHING_HIGHSCORE"};
//   engine::Scene* FishingLayer::scene() { return assembleScene(kFishingRow, create()); }
//   void FishingLayer::update(float) {
//       if (gameState == 0) { play(); advanceClock(); }   // ends the game at timeLimit
//   }
//
// Ownership: the scene node owns the background, the top bar, the game layer and the
// overlays; `uiLayer` is a plain pointer to the sibling top bar.
class MiniGameContract : public MiniGameBaseLayer,
                         public MiniGameCountDownFinishedDelegate,
                         public MiniGameTapLayerFinishedDelegate,
                         public MiniGameGameOverDelegate {
public:
    static constexpr int kOverlayZ = 10;
    static constexpr int kTopBarZ = 3;
    static constexpr int kFramesPerSecond = 60;

    // The game's whole scene around `game` (made by its create()); null, with one log line,
    // when there is no game layer.
    static engine::Scene* assembleScene(const MiniGameRow& row, MiniGameContract* game);
    // score x (max coins / full score) in single precision, truncated; the maximum above it.
    static int defaultCoins(int gameId, int score);

    // From the start gate: play begins. Games that do more call this first.
    void goStart() override;
    // From the game-over overlay's OK: the high score, the coins, the result pop-up.
    void ToResult() override;

    MiniGameCommomBgLayer* getUILayer() const { return uiLayer; }
    int getGameState() const { return gameState; }
    int getScore() const { return score; }
    int getHighScore() const { return highScore; }
    int getElapsedFrames() const { return elapsedFrames; }
    int getTimeLimit() const { return timeLimit; }
    const MiniGameRow& getRow() const { return row; }

protected:
    MiniGameContract() = default;

    // One frame of the clock: counts it, reports the seconds left and the score, and ends the
    // game once clockEnded says so. Answers whether it ended.
    bool advanceClock();
    // (timeLimit - elapsedFrames) / 60, truncated.
    int secondsLeft() const;
    // The per-frame report to the top bar; games without a clock pass 0.
    void report(int seconds);
    // The game-over overlay over the game; `endState` is 1, or 2 for the two-step ends.
    void endGame(int endState = 1);

    // Departures of single games.
    virtual bool clockEnded(int seconds) const;
    virtual bool isNewHighScore() const { return score > highScore; }
    virtual int coinsForScore() const;

    MiniGameCommomBgLayer* uiLayer = nullptr;
    int gameState = 0;
    int timeLimit = 0;
    int elapsedFrames = 0;
    int score = 0;
    int highScore = 0;

private:
    void addGate();
    void storeHighScore();

    MiniGameRow row{};
};
