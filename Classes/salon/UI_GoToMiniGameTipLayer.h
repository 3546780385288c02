#pragma once

#include "engine/base/RefFactory.h"
#include "salon/UI_LockTipLayer.h"

class UI_GoToMiniGameTipLayerDelegate;

namespace engine {
class Sprite;
}

// Target scores of the mini games that open stages 3 to 6 (the entry is stage - 3); read only.
extern int MinigameTargetScores_stage[4];

// The lock over a stage that is not open yet for the customer (face, foot). The scene darkens,
// a closed padlock shows, and a second later a board pops up that offers one way in: a
// rewarded video when one is ready at creation, otherwise the stage's mini game with a target
// score. On success the board goes, the padlock opens and vanishes, and 0.6 s later the
// delegate is told; then the tip removes itself. The close button goes back to the stage map.
//
//   UI_GoToMiniGameTipLayer* tip = UI_GoToMiniGameTipLayer::create(customer, 3);
//   if (tip) {
//       tip->setGoToMiniGameTipDelegate(this);
//       addChild(tip, 20);
//   }
//
// The tip learns a won game when its scene comes back on screen (miniGameUnlockState 2), and a
// finished video through "NOTIFICATION_VIDEO_COMPLETED_UNLOCK_SCENE", which it observes even
// while covered. Only a video asked for by its own button stores the opening
// ("LEVEL_<stage - 2>_MINI_<customer>"); the result pop-up stores a won game's. While the tip
// lives a finished video posts the stage notification; afterwards the tool one again.
// The delegate is not owned.
class UI_GoToMiniGameTipLayer : public UI_LockTipLayer {
public:
    static constexpr int kFirstStage = 3;
    static constexpr int kLastStage = 6;
    // Game ids by stage - 3.
    static const int kStageUnlockGameIds[4];

    // The customer argument is not used: keys use GameSharedService's customer.
    static UI_GoToMiniGameTipLayer* create(int customer, int stage);
    // The stored key that opens the stage of mini-game level `levelIndex` for `customer`.
    static std::string stageOpenedKey(int levelIndex, int customer);
    ~UI_GoToMiniGameTipLayer() override;
    virtual bool init(int customer, int stage);

    void setGoToMiniGameTipDelegate(UI_GoToMiniGameTipLayerDelegate* delegate) { this->delegate = delegate; }

    void clickUnLockStageByVideoCallback(engine::Ref* sender);
    // Stages outside 3 to 6 have no game: one error line, and nothing else happens.
    void clickUnLockStageByPlayCallback(engine::Ref* sender);
    void goBack(engine::Ref* sender);
    // The success step; a second one finds no board and only repeats the store.
    void purchaseSucceededByVideoOrMiniGames(engine::Ref* sender);
    void lockDisapareCallBack();
    void removeSp(engine::Ref* sender);

    // Reads the mini game's outcome once the subtree has entered.
    void onEnter() override;

    // The stored opening of stage levelIndex + 2 for `customer`; nothing in the game asks.
    bool bMiniGameLevelUnlocked(int customer, int levelIndex);
    bool bNeedMiniTipLayer(int customer, int levelIndex);

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    UI_GoToMiniGameTipLayer() = default;

private:
    void addLock();
    void openLock();
    void storeStageOpened();

    int stage = 0;
    UI_GoToMiniGameTipLayerDelegate* delegate = nullptr;
    engine::Sprite* lock = nullptr;
    bool videoRequested = false;
};
