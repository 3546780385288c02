#pragma once

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Layer.h"

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

namespace TQUI {
class TQPopLayer;
}

// The customer's one line, shared by the salon's talk pop-up and the dialogs' twin: the scene
// darkens, her portrait slides in from the left, a speech bubble grows by her head, and a tap
// anywhere closes it all at once and tells the owner (tellClosed). The line depends on the
// stage: just opened (afterUnlock), open (unlocked), or still locked. Subclasses give the
// bubble's point on the portrait and whom they tell.
//
// Touches: the pop-up's own listener (not swallowing) closes it from its entry on, even during
// the slide-in; once the bubble has grown the layer's own swallowing handling is on as well,
// and the modal layer beneath swallows every touch. A touch reaching it along both routes still
// tells the owner once.
class GR_WelcomePeopleTalkBase : public engine::Layer {
public:
    // The portrait has arrived: the bubble grows, then the layer's own touch handling goes on.
    void afterWelcomePeopleMoveToTargetCallBack();
    void setLayerTouchEnableTrue();
    void setLayerTouchEnableFalse();
    // Starts the exit; the removal queued behind it cuts it short.
    void welcomePlepleCompleteCallBack(engine::Node* sender);
    void removeSp(engine::Node* sender);

    bool onTouchBegan(engine::Touch* touch) override;
    void onTouchMoved(engine::Touch* touch) override;
    void onTouchEnded(engine::Touch* touch) override;
    void onTouchCancelled(engine::Touch* touch) override;

    // Stored only.
    void setKeyMovePosition(const engine::Vec2& point) { keyMovePosition = point; }

protected:
    GR_WelcomePeopleTalkBase() = default;
    // `bubblePointOnPortrait` is in the portrait picture's own units; `owner` names the pop-up
    // in log lines.
    bool initTalk(int customer, bool unlocked, bool afterUnlock, const engine::Vec2& bubblePointOnPortrait,
                  const char* owner);
    // Just before the pop-up removes itself.
    virtual void tellClosed() = 0;

private:
    void addModalLayerWithBackdrop();
    engine::Sprite* createPicture(const char* picture) const;
    void addCustomer(int customer);
    void addBubble(bool unlocked, bool afterUnlock);
    // The portrait's bubble point in the pop-up's space, with the portrait at its resting place.
    engine::Vec2 bubblePoint() const;
    void slideCustomerIn();
    void listenWithoutSwallowing();

    TQUI::TQPopLayer* modalLayer = nullptr;
    engine::Size designSize;
    const char* owner = "";
    engine::Vec2 portraitBubblePoint;
    engine::Sprite* customer = nullptr;
    engine::Sprite* bubble = nullptr;
    engine::Vec2 restingPlace;
    engine::Vec2 keyMovePosition;
    bool afterUnlock = false;
};
