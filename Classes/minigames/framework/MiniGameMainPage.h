#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "minigames/framework/MiniGameScreen.h"
#include "minigames/framework/MiniGameScrollViewDelegate.h"

namespace engine {
class Layer;
class ParticleSystem;
class Scene;
class Sprite;
}  // namespace engine

class MiniGameImageLabelSprite;

// What the hub and the salon's lock tips hand to the mini games, and what comes back. A hub
// cell or a tip sets the game, the mode and the target just before it pushes the pre-game
// screen; the salon result pop-up writes the outcome just before it pops back to the tip.
extern int globle_GameId;        // 1..9; -1 before any game was chosen
extern bool isMiniGamePractice;  // false while a game plays for a salon unlock
extern int targetScore;          // the score to reach
extern int miniGameUnlockState;  // one of the kMiniGameUnlock… values
extern int getCoin;              // coins of the last game, flown into the hub's counter
extern const int target[9];      // practice targets by game id - 1
extern const int needLevel[9];   // player level by game id - 1

constexpr int kMiniGameUnlockIdle = 0;
constexpr int kMiniGameUnlockQuit = 1;
constexpr int kMiniGameUnlockStage = 2;
constexpr int kMiniGameUnlockTool = 50;
constexpr int kMiniGameCount = 9;

// The hub of the nine mini games: a top bar with a close button over a scrolling grid of game
// cells, pushed over the scene that opens it.
//
//   engine::Director::getInstance()->pushScene(MiniGameMainPage::scene(4, false));
//
// A cell chooses its game and pushes the pre-game screen; close pops the hub 0.6 s later. The
// hub is always practice. The grid is built on the page's first update and goes to the running
// scene (the hub's own) at z 1, between the page and the top bar at z 4.
class MiniGameMainPage : public MiniGameScreen, private MiniGameScrollViewDelegate {
public:
    // A new autoreleased hub scene; the int is ignored, a false bool clears the prize record.
    static engine::Scene* scene(int opener, bool keepPropInfo);
    static MiniGameMainPage* create();
    bool init() override;
    void update(float dt) override;

    void selectCellInScrollItemMenuCallFunc(engine::Ref* sender);
    void closeMainPage(engine::Ref* sender);
    void goBack(float dt);
    void moveCoinToAim(float dt);
    void addCoinUpdate(float dt);

    // Claims every touch, swallowing none.
    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    bool isGridShown() const { return gridShown; }
    bool isPageReady() const { return isReady; }
    const engine::Vec2& getCoinAim() const { return coinAim; }

    std::string getDescription() const override;

protected:
    MiniGameMainPage();
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void layOutInScene() override;
    int numberOfCellInScrollView(MiniGameScrollView* view) override;
    int numberOfCellInARow(MiniGameScrollView* view) override;
    engine::Size sizeOfCellInScrollView(MiniGameScrollView* view) override;
    engine::MenuItem* itemInScrollViewAtIndex(MiniGameScrollView* view, int index) override;

    void layOutTopBar();
    void addCoinCounter(engine::Sprite* bar);
    void addCloseButton(engine::Sprite* bar);
    void endCoinFlyIn();
    static int coinStepFor(int coins);

    int cellCount = 0;
    bool gridShown = false;
    int shownCoins = 0;
    MiniGameImageLabelSprite* coinLabel = nullptr;
    engine::Vec2 coinAim;
    engine::Sprite* cellCoin = nullptr;
    engine::Sprite* flyingCoin = nullptr;
    engine::ParticleSystem* coinSparkle = nullptr;
    bool isReady = true;
    int coinStep = 1;
};
