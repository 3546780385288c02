#pragma once

#include "engine/base/RefFactory.h"
#include "salon/UI_LockTipLayer.h"

class UI_GoToUnlockToolTipLayerDelegate;

namespace engine {
class Node;
}

// What a locked item of a treatment is.
enum UnlockToolType {
    kUnlockToolTypeTool = 0,
    kUnlockToolTypeCloth = 1,
};

// Target scores of the mini games that open a treatment's locked tool, by the treatment's
// stage number - 1 (1 leg .. 4 foot; 5 and 6 unused); read only.
extern int MinigameTargetScores_tool[6];

// The lock over a treatment's locked tool, for this visit only. The scene darkens and a board
// pops up at once that offers one way in: a rewarded video when one is ready at creation,
// otherwise the treatment's mini game with a target score. On success the tip shrinks and
// fades away in 0.3 s, tells the delegate with the node it was created for, and removes
// itself. Nothing is stored. The close button just removes the tip.
//
//   UI_GoToUnlockToolTipLayer* tip = UI_GoToUnlockToolTipLayer::create(lotion, kUnlockToolTypeTool, 1);
//   if (tip) {
//       tip->setGoToUnlockToolTipLayerDelegate(this);
//       engine::Director::getInstance()->getRunningScene()->addChild(tip, 130);
//   }
//
// A won game comes back as miniGameUnlockState 50 when the scene is on screen again, a
// finished video (from anywhere) as "NOTIFICATION_VIDEO_COMPLETED_UNLOCK_TOOL". The target and
// the delegate are not owned.
class UI_GoToUnlockToolTipLayer : public UI_LockTipLayer {
public:
    static constexpr int kFirstStageNumber = 1;
    static constexpr int kLastStageNumber = 6;
    // Game ids by stage number - 1.
    static const int kToolUnlockGameIds[6];

    static UI_GoToUnlockToolTipLayer* create(engine::Node* target, UnlockToolType type, int stageNumber);
    ~UI_GoToUnlockToolTipLayer() override;
    virtual bool init(engine::Node* target, UnlockToolType type, int stageNumber);

    void setGoToUnlockToolTipLayerDelegate(UI_GoToUnlockToolTipLayerDelegate* delegate) {
        this->delegate = delegate;
    }

    void clickUnLockToolOneTimeByPlayVideoCallback(engine::Ref* sender);
    // Stage numbers outside 1 to 6 have no game: one error line, and nothing else happens.
    void clickUnLockToolOneTimeByMiniGamesCallback(engine::Ref* sender);
    void closePanel(engine::Ref* sender);
    void unlockToolOneTimeByVideoOnSucceeded(engine::Ref* sender);
    // The success step; once the board is gone it does nothing, so the delegate is told once.
    void productUnlockSucceeded(const char*);
    void lockDisapareCallBack();
    void removeSp(engine::Ref* sender);

    // Reads the mini game's outcome once the subtree has entered.
    void onEnter() override;

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    UI_GoToUnlockToolTipLayer() = default;

private:
    static const char* headerFor(UnlockToolType type, bool videoReady);
    void fadeAway();

    int stageNumber = 0;
    UnlockToolType toolType = kUnlockToolTypeTool;
    engine::Node* target = nullptr;
    UI_GoToUnlockToolTipLayerDelegate* delegate = nullptr;
};
