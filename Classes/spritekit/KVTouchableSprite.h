#pragma once

#include "engine/base/Rect.h"
#include "engine/base/RefFactory.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Sprite.h"

namespace engine {
class Touch;
}

class KVTouchableSpriteDelegate;

// A sprite the player drags with one finger: the tools of the treatment scenes.
//
//   KVTouchableSprite* tool = KVTouchableSprite::create("tool.png");   // null without the picture
//   tool->setDelegate(this);                 // not retained: the owner outlives its tools
//   tool->setTouchEnabled(false);            // until the tool's turn comes
//   toolLayer->addChild(tool);
//
// A touch that begins inside the hit rectangle (getRect) while the sprite and its ancestors are
// visible starts a drag, which the sprite's swallowing listener keeps to itself: the sprite
// follows that finger in its parent's space and reports start, moves and end. Other fingers are
// ignored while it drags. Switching touch off, or leaving the stage, ends a drag silently.
// The listener is registered at the first entry and lives as long as the sprite.
class KVTouchableSprite : public engine::Sprite {
public:
    static constexpr float kMinimumHitSide = 50.0f;
    static constexpr float kMinimumHitSideHighRetina = 100.0f;

    // Autoreleased; null (and a log line) when the picture cannot be loaded.
    static KVTouchableSprite* create(const char* imageFile);
    ~KVTouchableSprite() override = default;

    virtual KVTouchableSpriteDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(KVTouchableSpriteDelegate* newDelegate) { delegate = newDelegate; }
    virtual int getNeedUsedToolLevel() const { return needUsedToolLevel; }
    virtual void setNeedUsedToolLevel(int level) { needUsedToolLevel = level; }
    virtual void initSprite();
    virtual bool getMoveDelelgateOnExit() const { return moveDelelgateOnExit; }
    virtual void setMoveDelelgateOnExit(bool move) { moveDelelgateOnExit = move; }

    void onEnter() override;
    void onExit() override;

    // Off also ends a drag in progress, without an end report.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    bool isDragging() const { return isTouching; }
    // Where the dragging finger was at the last report, in the parent's space.
    const engine::Vec2& getLastTouchPoint() const { return lastTouchPoint; }
    // Replaces the computed hit rectangle for good; in the sprite's own space.
    void setRect(const engine::Rect& rect);
    // The custom rectangle, or the content grown about its centre to the minimum hit side.
    engine::Rect getRect() const;
    bool shouldShowHighRetinaImages() const;
    void setTouchableSpritePriority(int priority) { touchableSpritePriority = priority; }
    int getTouchableSpritePriority() const { return touchableSpritePriority; }

    bool onTouchBegan(engine::Touch* touch);
    void onTouchMoved(engine::Touch* touch);
    void onTouchEnded(engine::Touch* touch);
    void onTouchCancelled(engine::Touch* touch);
    // Registration happens on entering the stage.
    void registerWithTouchDispatcher() {}
    void unregisterWithTouchDispatcher() {}

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    KVTouchableSprite() = default;

private:
    void listenForTouches();
    bool isDraggedBy(const engine::Touch* touch) const;
    void endDrag(engine::Touch* touch);

    KVTouchableSpriteDelegate* delegate = nullptr;
    int needUsedToolLevel = -1;
    engine::Vec2 lastTouchPoint;
    int touchableSpritePriority = 1;
    bool moveDelelgateOnExit = true;
    engine::Rect customRect;
    bool hasCustomRect = false;
    bool isTouching = false;
    bool touchEnabled = true;
    int draggingTouchId = 0;
    bool hasTouchListener = false;
};
