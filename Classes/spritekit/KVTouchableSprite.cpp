/*
 * Lets one finger drag a sprite and reports the start, moves and end to a delegate. onTouchBegan
 * decides whether a touch takes hold and notes its id; the later callbacks act only if isDraggedBy
 * accepts that id. isTouching is the whole drag state, so clearing it, as setTouchEnabled and
 * onExit do, is enough to end a drag.
 */
#include "spritekit/KVTouchableSprite.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/events/Touch.h"
#include "sceneframework/TQUtilities.h"
#include "spritekit/KVTouchableSpriteDelegate.h"

KVTouchableSprite* KVTouchableSprite::create(const char* imageFile) {
    KVTouchableSprite* sprite = engine::createAutoreleasedWith<KVTouchableSprite>(
        [&](KVTouchableSprite& made) { return imageFile && made.initWithFile(imageFile); });
    if (!sprite) {
        engine::log("KVTouchableSprite: cannot load the picture \"%s\"", imageFile ? imageFile : "(null)");
        return nullptr;
    }
    sprite->initSprite();
    return sprite;
}

void KVTouchableSprite::initSprite() {
    touchEnabled = true;
    isTouching = false;
    lastTouchPoint = engine::Vec2::ZERO;
    customRect = engine::Rect::ZERO;
    hasCustomRect = false;
    moveDelelgateOnExit = true;
    touchableSpritePriority = 1;
    needUsedToolLevel = -1;
}

void KVTouchableSprite::onEnter() {
    engine::Sprite::onEnter();
    // Coming back to the stage must not register again, or each touch would reach the sprite
    // twice.
    if (!hasTouchListener)
        listenForTouches();
}

void KVTouchableSprite::onExit() {
    engine::Sprite::onExit();
    // The finger may lift while the sprite is away; the next touch after re-entry starts afresh.
    isTouching = false;
}

void KVTouchableSprite::listenForTouches() {
    auto* listener = engine::EventListenerTouchOneByOne::createBoundTo(this, true);
    // The dispatcher keeps it until this sprite is destroyed.
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    hasTouchListener = true;
}

// Switching on again does not resume a drag: the finger has to lift and touch anew.
void KVTouchableSprite::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled)
        return;
    touchEnabled = enabled;
    if (!enabled)
        isTouching = false;
}

void KVTouchableSprite::setRect(const engine::Rect& rect) {
    customRect = rect;
    hasCustomRect = true;
}

// Each axis is widened by itself: content of 30 by 80 with a minimum side of 50 gives a rectangle
// from (-10, 0), 50 wide and 80 high.
engine::Rect KVTouchableSprite::getRect() const {
    if (hasCustomRect)
        return customRect;
    const float side = shouldShowHighRetinaImages() ? kMinimumHitSideHighRetina : kMinimumHitSide;
    const engine::Size& content = getContentSize();
    const float width = std::max(side, content.width);
    const float height = std::max(side, content.height);
    return engine::Rect(-(width - content.width) / 2, -(height - content.height) / 2, width, height);
}

bool KVTouchableSprite::shouldShowHighRetinaImages() const {
    return TQUtilities::shouldShowHighRetinaImages();
}

bool KVTouchableSprite::onTouchBegan(engine::Touch* touch) {
    // One finger drives the tool: others would strand it or make it jump.
    if (!touchEnabled || isTouching || !isVisibleInTree())
        return false;
    const engine::Vec2 inOwnSpace = TQUtilities::getPointInParentNode(touch, this);
    const engine::Vec2 inParent = TQUtilities::getPointInParentNode(touch, getParent());
    if (!getRect().containsPoint(inOwnSpace))
        return false;
    // Set before the reports, so isDragging() is already true in them, while getLastTouchPoint()
    // still gives the point from before this drag.
    isTouching = true;
    draggingTouchId = touch->getId();
    if (delegate) {
        delegate->didStartMovingSprite(this);
        delegate->didStartMovingSpriteWithTouch(this, touch);
    }
    lastTouchPoint = inParent;
    return true;
}

void KVTouchableSprite::onTouchMoved(engine::Touch* touch) {
    if (!isDraggedBy(touch))
        return;
    const engine::Vec2 inParent = TQUtilities::getPointInParentNode(touch, getParent());
    // Moves by the finger's change, so the sprite does not jump to the finger: a move from (110,
    // 105) to (113, 109) takes a sprite at (100, 100) to (103, 104).
    setPosition(getPosition() + (inParent - lastTouchPoint));
    lastTouchPoint = inParent;
    if (delegate) {
        delegate->didMoveSprite(this);
        delegate->didMoveSpriteWithTouch(this, touch);
    }
}

void KVTouchableSprite::onTouchEnded(engine::Touch* touch) {
    endDrag(touch);
}

void KVTouchableSprite::onTouchCancelled(engine::Touch* touch) {
    // A cancelled touch is reported to the delegate just like a lifted finger.
    endDrag(touch);
}

// Also turns away the remaining events of a finger whose drag was ended silently.
bool KVTouchableSprite::isDraggedBy(const engine::Touch* touch) const {
    return touchEnabled && isTouching && touch->getId() == draggingTouchId;
}

void KVTouchableSprite::endDrag(engine::Touch* touch) {
    if (!isDraggedBy(touch))
        return;
    // Cleared before the reports, so the delegate sees the drag as over.
    isTouching = false;
    if (delegate) {
        delegate->didEndMovingSprite(this);
        delegate->didEndMovingSpriteWithTouch(this, touch);
    }
}
