#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/ui/Layer.h"

namespace engine {
class MenuItemImage;
class Scene;
class Sprite;
}  // namespace engine

class MiniGameImageLabelSprite;

// The top bar of a running mini game: banner backing, the bar with its pause button, an
// optional clock, the score and, in unlock mode, the target. The game reports to it every frame;
// it redraws on its own update, from its creation on, and ticks in the last ten seconds.
//
//   MiniGameCommomBgLayer* bar = MiniGameCommomBgLayer::creatUILayer(true, 45);
//   scene->addChild(bar, 3);
//   bar->getScoreAndTimer(secondsLeft, score);     // drawn at the bar's next update
//
// Ownership: the bar owns its pictures; the game keeps a plain pointer to it.
class MiniGameCommomBgLayer : public engine::Layer {
public:
    // Autoreleased; returned whatever its initialisation answered.
    static MiniGameCommomBgLayer* creatUILayer(bool hasTimer, int seconds);
    // An empty scene node.
    static engine::Scene* scene();
    bool init() override;
    void initTimer();
    void update(float dt) override;

    void getScoreAndTimer(int seconds, int score);
    void Pause(engine::Ref* sender);

    bool getIsPaused() const { return isPaused; }
    void setIsPaused(bool paused) { isPaused = paused; }
    engine::Layer* getTopBarLayer() const { return topBarLayer; }
    MiniGameImageLabelSprite* getTimerLabel() const { return timerLabel; }
    MiniGameImageLabelSprite* getScoreLabel() const { return scoreLabel; }
    MiniGameImageLabelSprite* getTargetLabel() const { return targetLabel; }
    engine::MenuItemImage* getPauseButton() const { return pauseButton; }

    std::string getDescription() const override;

protected:
    MiniGameCommomBgLayer() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void addBar();
    void addScore();
    void addTarget();

    engine::Size designSize;
    engine::Layer* topBarLayer = nullptr;
    bool hasTimer = false;
    int tickThreshold = 11;
    MiniGameImageLabelSprite* timerLabel = nullptr;
    int shownSeconds = 0;
    MiniGameImageLabelSprite* scoreLabel = nullptr;
    int shownScore = 0;
    MiniGameImageLabelSprite* targetLabel = nullptr;
    bool isPaused = false;
    float barHeight = 0.0f;
    engine::MenuItemImage* pauseButton = nullptr;
};
