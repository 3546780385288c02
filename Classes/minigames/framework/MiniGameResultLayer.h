#pragma once

#include "engine/base/RefFactory.h"
#include "minigames/framework/MiniGameResultPopUp.h"

class MiniGameImageLabelSprite;

// The salon result of a game played for an unlock: target, score and best score, success or
// failure. Done on a win records the unlock (the stage key, stored and flushed, or the tool)
// in `miniGameUnlockState` and pops back to the treatment scene, whose lock tip reads it as it
// enters; a loss offers quit (back, nothing opened) or restart (the same game, unlock mode).
//
//   runningScene->addChild(MiniGameResultLayer::scene(score, coins, highScore), 10);
class MiniGameResultLayer : public MiniGameResultPopUp {
public:
    static MiniGameResultLayer* create();
    static engine::Scene* scene(int score, int coins, int highScore);
    void initResultLayer() override;

    void Done(engine::Ref* sender);
    void Quit(engine::Ref* sender);
    void Restart(engine::Ref* sender);
    // Kept for the shop's crediting; nothing in the game calls it.
    void upLoadData();
    // A won unlock game: the stage key stored and flushed (a stage) or the tool marked.
    static void recordWin();

    MiniGameImageLabelSprite* getScoreLabel() const { return scoreLabel; }
    MiniGameImageLabelSprite* getTargetLabel() const { return targetLabel; }
    MiniGameImageLabelSprite* getHighScoreLabel() const { return highScoreLabel; }

    std::string getDescription() const override;

protected:
    MiniGameResultLayer() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void addButtons(const engine::Size& panelSize);

    MiniGameImageLabelSprite* scoreLabel = nullptr;
    MiniGameImageLabelSprite* targetLabel = nullptr;
    MiniGameImageLabelSprite* highScoreLabel = nullptr;
};
