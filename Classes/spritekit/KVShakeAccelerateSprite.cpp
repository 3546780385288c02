/*
 * Keeps the latest accelerometer reading and checks it against a threshold on each frame, calling
 * the delegate while it is high enough. Readings and frames are separate: didAccelerate only
 * stores the scaled axes, and update only tests them. accelerometerStatu says whether shaking is
 * wanted, while the listener exists only on the stage; listenOnEntry carries a listening state
 * over from onExit to the next onEnter. The hint arrows run on a timer of their own and share
 * nothing with the shake test.
 */
#include "spritekit/KVShakeAccelerateSprite.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerAcceleration.h"
#include "sceneframework/TQUtilities.h"
#include "spritekit/KVShakeAccelerateSpriteDelegate.h"

namespace {

constexpr const char* kTipArrowLeftPicture = "zzgc_gj_jt_1.png";
constexpr const char* kTipArrowRightPicture = "zzgc_gj_jt_2.png";
// Brings readings to the scale of the thresholds: 1.5 g becomes 150, which is kShakeThreshold.
constexpr double kReadingScale = 100.0;
constexpr int kTipZOrder = 2;

engine::EventDispatcher* eventDispatcher() {
    return engine::Director::getInstance()->getEventDispatcher();
}

// The arrows are null until the hint is first started, so releasing has to allow for that.
void releaseIfAny(engine::Ref* object) {
    if (object)
        object->release();
}

}  // namespace

KVShakeAccelerateSprite* KVShakeAccelerateSprite::spriteWithFileName(const char* imageFile) {
    KVShakeAccelerateSprite* sprite = engine::createAutoreleasedWith<KVShakeAccelerateSprite>(
        [&](KVShakeAccelerateSprite& made) { return imageFile && made.initWithFile(imageFile); });
    if (!sprite) {
        engine::log("KVShakeAccelerateSprite: cannot load the picture \"%s\"",
                    imageFile ? imageFile : "(null)");
        return nullptr;
    }
    sprite->initSprite();
    return sprite;
}

KVShakeAccelerateSprite::~KVShakeAccelerateSprite() {
    // The listener's callback captures this sprite, so it must be out of the dispatcher before the
    // sprite is gone.
    stopListening();
    releaseIfAny(tipArrowLeft);
    releaseIfAny(tipArrowRight);
}

void KVShakeAccelerateSprite::initSprite() {
    shakeX = shakeY = shakeZ = 0.0f;
    accelerometerStatu = false;
    thresholdX = thresholdY = thresholdZ = kShakeThreshold;
    // Held by the engine until the sprite runs.
    scheduleUpdate();
}

bool KVShakeAccelerateSprite::ccTouchBegan(engine::Touch*) {
    return true;
}

void KVShakeAccelerateSprite::didAccelerate(const engine::Acceleration& acceleration) {
    if (!accelerometerStatu)
        return;
    shakeX = static_cast<float>(acceleration.x * kReadingScale);
    shakeY = static_cast<float>(acceleration.y * kReadingScale);
    shakeZ = static_cast<float>(acceleration.z * kReadingScale);
}

void KVShakeAccelerateSprite::onEnter() {
    engine::Sprite::onEnter();
    if (listenOnEntry && accelerometerStatu)
        listenForAccelerations();
    // Used up by each entry; only an exit with a registered listener sets it again.
    listenOnEntry = false;
}

void KVShakeAccelerateSprite::onExit() {
    engine::Sprite::onExit();
    // The wish to listen stays on while the listener goes. A sprite switched on off the stage has
    // no listener here, so it leaves without asking to resume.
    if (accelerometerStatu && accelerationListener) {
        stopListening();
        listenOnEntry = true;
    }
}

void KVShakeAccelerateSprite::update(float) {
    if (accelerometerStatu && isShaken() && delegate)
        delegate->startOrResumeShakeOutFlour(this);
}

// Tests each axis by itself, in either direction, and not the combined strength: 1.4 g on both x
// and y gives 140 and 140 and is no shake, while 1.5 g on one axis alone is.
bool KVShakeAccelerateSprite::isShaken() const {
    return std::fabs(shakeX) >= thresholdX || std::fabs(shakeY) >= thresholdY ||
           std::fabs(shakeZ) >= thresholdZ;
}

void KVShakeAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    if (enabled == accelerometerStatu)
        return;
    accelerometerStatu = enabled;
    // Switching off while away cancels the resumption, and switching on again before the return
    // does not bring it back.
    if (!enabled)
        listenOnEntry = false;
    if (!isRunning())
        return;
    if (enabled)
        listenForAccelerations();
    else
        stopListening();
}

void KVShakeAccelerateSprite::listenForAccelerations() {
    // At most one listener at a time: a second would overwrite the pointer that stopListening
    // needs to remove the first.
    if (accelerationListener)
        return;
    accelerationListener = engine::EventListenerAcceleration::create(
        [this](const engine::Acceleration& acceleration) { didAccelerate(acceleration); });
    accelerationListener->retain();
    eventDispatcher()->addEventListenerWithSceneGraphPriority(accelerationListener, this);
    eventDispatcher()->setAccelerometerEnabled(true);
}

void KVShakeAccelerateSprite::stopListening() {
    if (!accelerationListener)
        return;
    eventDispatcher()->removeEventListener(accelerationListener);
    // Released only after removal, so the pointer is still valid when the dispatcher is given it.
    accelerationListener->release();
    accelerationListener = nullptr;
}

engine::Rect KVShakeAccelerateSprite::getRect() const {
    const engine::Size& content = getContentSize();
    return engine::Rect(0, 0, content.width, content.height);
}

engine::Vec2 KVShakeAccelerateSprite::getPointInParentNode(engine::Touch* touch, engine::Node* node) const {
    return TQUtilities::getPointInParentNode(touch, node);
}

void KVShakeAccelerateSprite::startAccelerateTipAction() {
    engine::Node* parent = getParent();
    if (!parent) {
        engine::log("KVShakeAccelerateSprite: the shake hint needs a parent; not started");
        return;
    }
    engine::Sprite* left = engine::Sprite::create(kTipArrowLeftPicture);
    engine::Sprite* right = engine::Sprite::create(kTipArrowRightPicture);
    // Both pictures are made before anything changes, so a failure leaves an earlier hint as it
    // was.
    if (!left || !right) {
        engine::log("KVShakeAccelerateSprite: the shake hint arrows cannot be made; not started");
        return;
    }
    replaceTipArrows(left, right);
    const engine::Vec2& position = getPosition();
    const engine::Size& size = getContentSize();
    parent->addChild(tipArrowLeft, kTipZOrder);
    // The base points are worked out once and do not follow the sprite. At (200, 100) with a size
    // of 100 by 50, the left arrow rests at (140, 100) and the right one at (260, 110).
    tipBaseLeft = engine::Vec2(position.x - 0.6f * size.width, position.y);
    tipArrowLeft->setPosition(tipBaseLeft);
    tipBaseRight = engine::Vec2(position.x + 0.6f * size.width, position.y + 0.2f * size.height);
    tipArrowRight->setPosition(tipBaseRight);
    parent->addChild(tipArrowRight, kTipZOrder);
    tipRange = kTipRange;
    tipOffset = 0;
    tipOffsetGrowing = true;
    schedule(timer_selector(KVShakeAccelerateSprite::updateTipSpritePosition), kTipTickInterval);
}

// Sets both arrows together, so either both are null or neither is. The references held here keep
// them valid for the timer.
void KVShakeAccelerateSprite::replaceTipArrows(engine::Sprite* left, engine::Sprite* right) {
    left->retain();
    right->retain();
    releaseIfAny(tipArrowLeft);
    releaseIfAny(tipArrowRight);
    tipArrowLeft = left;
    tipArrowRight = right;
}

void KVShakeAccelerateSprite::stopAccelerateTipAction() {
    // The timer stops even when there are no arrows. Checking the left one is enough, since
    // replaceTipArrows sets the two as a pair.
    unschedule(timer_selector(KVShakeAccelerateSprite::updateTipSpritePosition));
    if (!tipArrowLeft)
        return;
    tipArrowLeft->setVisible(false);
    tipArrowRight->setVisible(false);
}

// Counts 0 up to 30 and back in 60 ticks, turning round on the end values.
void KVShakeAccelerateSprite::updateTipSpritePosition(float) {
    tipOffset += tipOffsetGrowing ? 1 : -1;
    if (tipOffset == tipRange)
        tipOffsetGrowing = false;
    else if (tipOffset == 0)
        tipOffsetGrowing = true;
    placeTipArrows();
}

// Moves from the fixed base, not from the current position, so no error builds up: a base height
// of 100 gives 70 at offset 30 and exactly 100 again at 0.
void KVShakeAccelerateSprite::placeTipArrows() {
    const float offset = static_cast<float>(tipOffset);
    tipArrowLeft->setPosition(tipBaseLeft.x, tipBaseLeft.y - offset);
    tipArrowRight->setPosition(tipBaseRight.x, tipBaseRight.y - offset);
}
