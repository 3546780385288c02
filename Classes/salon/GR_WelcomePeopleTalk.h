#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/ui/Layer.h"

class GR_WelcomePeopleTalkDelegate;

namespace engine {
class Sprite;
class Touch;
}  // namespace engine

namespace TQUI {
class TQPopLayer;
}

// The customer's one line: the scene darkens, her portrait slides in from the left, a speech
// bubble grows by her head, and a tap anywhere closes it all at once and tells the delegate.
// The line depends on the stage: just opened (afterUnlock), open (unlocked), or still locked.
//
//   GR_WelcomePeopleTalk* talk = GR_WelcomePeopleTalk::create(customer, true, true);
//   talk->setWelcomePlepleTalkDelegate(this);
//   addChild(talk, 20);
//
// Touches: the pop-up's own listener (not swallowing) closes it from its entry on, even during
// the slide-in; once the bubble has grown the layer's own swallowing handling is on as well,
// and the modal layer beneath swallows every touch. A touch reaching it along both routes still
// tells the delegate once. The delegate is not owned.
class GR_WelcomePeopleTalk : public engine::Layer {
public:
    static GR_WelcomePeopleTalk* create(int customer, bool unlocked, bool afterUnlock);
    virtual bool init(int customer, bool unlocked, bool afterUnlock);

    void setWelcomePlepleTalkDelegate(GR_WelcomePeopleTalkDelegate* delegate) { this->delegate = delegate; }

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
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    GR_WelcomePeopleTalk() = default;

private:
    void addModalLayerWithBackdrop();
    void addCustomer(int customer);
    void addBubble(bool unlocked, bool afterUnlock);
    // The portrait's bubble point in the pop-up's space, with the portrait at its resting place.
    engine::Vec2 bubblePoint() const;
    void slideCustomerIn();
    void listenWithoutSwallowing();

    TQUI::TQPopLayer* modalLayer = nullptr;
    engine::Size designSize;
    GR_WelcomePeopleTalkDelegate* delegate = nullptr;
    engine::Sprite* customer = nullptr;
    engine::Sprite* bubble = nullptr;
    engine::Vec2 restingPlace;
    engine::Vec2 keyMovePosition;
};
