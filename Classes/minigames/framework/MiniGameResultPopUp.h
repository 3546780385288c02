#pragma once

#include "engine/ui/Layer.h"

namespace engine {
class Scene;
class Sprite;
}  // namespace engine

namespace MINIGAMEUI {
class MiniGamePopLayer;
}

// What the two result pop-ups share: the finished game's values, the modal backdrop, the
// button lock (buttons act from the 32nd frame after the pop-up was built, silently before)
// and the restart of the same game.
//
//   bool MyResult::buttonHandler(...) { if (!buttonsWork()) return; ... }
//
// Ownership: the pop-up lives in its scene node inside the finished game's scene.
class MiniGameResultPopUp : public engine::Layer {
public:
    bool init() override;
    void update(float dt) override;
    virtual void initResultLayer() = 0;

    int getGameId() const { return gameId; }
    int getScore() const { return score; }
    int getCoins() const { return coins; }
    int getHighScore() const { return highScore; }
    bool isPassed() const { return passed; }
    bool buttonsWork() const { return buttonsReady && frameCounter > kLockFrames; }
    engine::Sprite* getPanel() const { return panel; }

protected:
    MiniGameResultPopUp();

    // A new scene node holding `popUp` at z 0, filled with the game's values; null without it.
    static engine::Scene* sceneOf(MiniGameResultPopUp* popUp, int score, int coins, int highScore);
    // The panel picture at the centre of the backdrop; null (logged) when it cannot be made.
    engine::Sprite* addPanel(const char* picture);
    // The digit sets have no minus sign: a score below 0 reads 0.
    static int shownScore(int value) { return value < 0 ? 0 : value; }
    // The same game again, built before the stack is touched; without one nothing changes but
    // the registry's log line.
    void restartGame() const;

    MINIGAMEUI::MiniGamePopLayer* backdrop = nullptr;
    engine::Sprite* panel = nullptr;
    int gameId;
    int score = 0;
    int coins = 0;
    int highScore = 0;
    bool passed = false;

private:
    static constexpr int kLockFrames = 30;

    bool buttonsReady = false;
    int frameCounter = 0;
};
