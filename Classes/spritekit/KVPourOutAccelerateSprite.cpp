/*
 * Tips a sprite between two angles from accelerometer readings or a single tap, and tells a
 * delegate how far it has turned and when it is poured. A reading goes through didAccelerate to
 * askForAngle, which picks the target, and to turnTowardsTarget, which moves one step; a tap runs
 * a timed rotation that ends in a callback. Both routes share pourOutMode, so a tap shuts the tilt
 * out at once. The enable flags hold what is wanted and the listener pointers what is registered.
 * The angle range has to be set before the tilt can turn anything, since initSprite leaves both
 * ends at 0.
 */
#include "spritekit/KVPourOutAccelerateSprite.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/CallFunc.h"
#include "engine/actions/RotateTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "sceneframework/TQUtilities.h"
#include "spritekit/KVPourOutAccelerateSpriteDelegate.h"

namespace {

constexpr const char* kTipPicture = "zzgc_gj_zsjt.png";
constexpr int kTipZOrder = 15;
// Multiplies the sideways reading to give the angle asked for: x = -0.3 asks for -90 degrees.
constexpr double kDegreesPerG = 300.0;
// Degrees per second of the tap's turn.
constexpr float kTapTurnSpeed = 100.0f;

engine::Director* director() {
    return engine::Director::getInstance();
}

}  // namespace

KVPourOutAccelerateSprite* KVPourOutAccelerateSprite::spriteWithFileName(const char* imageFile) {
    // A null name fails before initWithFile is reached, so it ends like a picture that cannot be
    // loaded.
    KVPourOutAccelerateSprite* sprite = engine::createAutoreleasedWith<KVPourOutAccelerateSprite>(
        [&](KVPourOutAccelerateSprite& made) { return imageFile && made.initWithFile(imageFile); });
    if (!sprite) {
        engine::log("KVPourOutAccelerateSprite: cannot load the picture \"%s\"",
                    imageFile ? imageFile : "(null)");
        return nullptr;
    }
    sprite->initSprite();
    return sprite;
}

KVPourOutAccelerateSprite::~KVPourOutAccelerateSprite() {
    // The listener callbacks capture this sprite, so they have to leave the dispatcher before it
    // is gone.
    stopListeningForTouches();
    stopListeningForAccelerations();
    releaseTip();
}

void KVPourOutAccelerateSprite::initSprite() {
    touchEnabled = true;
    accelerometerStatu = true;
    pourOutOrientation = kPourOutOrientationDefault;
    pourOutMode = kPourOutModeTilt;
    lowAngle = highAngle = targetAngle = 0.0f;
    rotationStep = kRotationStep;
    tiltThreshold = kTiltThreshold;
    engine::EventDispatcher* events = director()->getEventDispatcher();
    events->setAccelerometerEnabled(true);
    events->setAccelerometerInterval(director()->getAnimationInterval());
}

engine::EventDispatcher* KVPourOutAccelerateSprite::dispatcher() const {
    return eventDispatcher ? eventDispatcher : director()->getEventDispatcher();
}

void KVPourOutAccelerateSprite::onEnter() {
    // Stored before any listener is added, because dispatcher() uses it for adding and removing
    // alike.
    eventDispatcher = director()->getEventDispatcher();
    if (touchEnabled)
        listenForTouches();
    engine::Sprite::onEnter();
    if (accelerometerStatu)
        listenForAccelerations();
}

void KVPourOutAccelerateSprite::onExit() {
    if (touchEnabled)
        stopListeningForTouches();
    engine::Sprite::onExit();
    if (accelerometerStatu)
        stopListeningForAccelerations();
}

void KVPourOutAccelerateSprite::listenForTouches() {
    // Both onEnter and setTouchEnabled can get here; without this check a second listener would
    // replace the pointer and the first could no longer be removed.
    if (touchListener)
        return;
    touchListener = engine::EventListenerTouchOneByOne::create();
    touchListener->retain();
    touchListener->setSwallowTouches(false);
    touchListener->onTouchBegan = [this](engine::Touch* touch) { return ccTouchBegan(touch); };
    dispatcher()->addEventListenerWithSceneGraphPriority(touchListener, this);
}

void KVPourOutAccelerateSprite::stopListeningForTouches() {
    if (!touchListener)
        return;
    dispatcher()->removeEventListener(touchListener);
    touchListener->release();
    touchListener = nullptr;
}

void KVPourOutAccelerateSprite::listenForAccelerations() {
    if (accelerationListener)
        return;
    accelerationListener = engine::EventListenerAcceleration::create(
        [this](const engine::Acceleration& acceleration) { didAccelerate(acceleration); });
    accelerationListener->retain();
    dispatcher()->addEventListenerWithSceneGraphPriority(accelerationListener, this);
}

void KVPourOutAccelerateSprite::stopListeningForAccelerations() {
    if (!accelerationListener)
        return;
    dispatcher()->removeEventListener(accelerationListener);
    accelerationListener->release();
    accelerationListener = nullptr;
}

void KVPourOutAccelerateSprite::setTouchEnabled(bool enabled) {
    if (enabled == touchEnabled)
        return;
    // Registers at once even off the stage, unlike the accelerometer switch; onEnter then finds
    // the listener in place.
    if (enabled)
        listenForTouches();
    else
        stopListeningForTouches();
    touchEnabled = enabled;
}

void KVPourOutAccelerateSprite::setAccelerometerEnabled(bool enabled) {
    if (enabled == accelerometerStatu)
        return;
    // Off the stage only the flag changes, and onEnter acts on it later.
    accelerometerStatu = enabled;
    if (!isRunning())
        return;
    if (enabled)
        listenForAccelerations();
    else
        stopListeningForAccelerations();
}

void KVPourOutAccelerateSprite::setPourOutAngleRange(float startRotation, float low, float high) {
    if (pourOutOrientation != kPourOutOrientationDefault)
        return;
    // The target angle is left as it was. After (-30, -90, 0) with the target still 0, the next
    // reading without a left tilt turns the sprite to -28. A low above high stops the tilt
    // altogether, as no rotation then lies in the range.
    setRotation(startRotation);
    lowAngle = low;
    highAngle = high;
}

void KVPourOutAccelerateSprite::setSpritePourOutMode(PourOutModeEnum mode) {
    // After initSprite both tap and tilt work; choosing either mode here turns the tap off.
    // Choosing tilt after a tap lets readings turn the sprite again.
    pourOutMode = mode;
    // Through the setters, so that no listener outlives its switch.
    if (mode == kPourOutModeTilt) {
        setTouchEnabled(false);
        setAccelerometerEnabled(true);
    } else if (mode == kPourOutModeTapped) {
        setTouchEnabled(false);
        setAccelerometerEnabled(false);
    }
}

bool KVPourOutAccelerateSprite::ccTouchBegan(engine::Touch* touch) {
    // Poured once: later taps are still claimed but change nothing.
    if (pourOutMode == kPourOutModeTapped)
        return true;
    if (!getRect().containsPoint(getPointInParentNode(touch, this)))
        return true;
    // From 0 to a low of -90 the turn takes 90 / 100 = 0.9 s; the absolute value keeps the
    // duration positive in either direction.
    const float duration = std::fabs(getRotation() - lowAngle) / kTapTurnSpeed;
    runAction(engine::Sequence::create(
        engine::RotateTo::create(duration, lowAngle),
        engine::CallFunc::create(this,
                                 call_selector(KVPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc)),
        nullptr));
    // Set when the turn starts, not when it ends: didAccelerate then stands aside, so readings
    // cannot pull against the running rotation.
    pourOutMode = kPourOutModeTapped;
    return true;
}

void KVPourOutAccelerateSprite::didAccelerate(const engine::Acceleration& acceleration) {
    if (!accelerometerStatu || pourOutMode != kPourOutModeTilt ||
        pourOutOrientation != kPourOutOrientationDefault)
        return;
    // A reading to the right, or level, asks for nothing new, but the sprite goes on turning
    // towards the last target.
    if (acceleration.x < 0)
        askForAngle(static_cast<float>(acceleration.x * kDegreesPerG));
    // The completing step is reported by didFinishPourOut alone. Every other reading that gets
    // here reports the rotation, even when it has not changed.
    if (turnTowardsTarget())
        return;
    if (delegate)
        delegate->didUpdatePourOutRotation(getRotation());
}

// Ignores changes of up to tiltThreshold, so a trembling hand does not move the target. With
// target 0 and range -90 to 0, an angle of -15 is dropped, -25 becomes the target, and a later
// -120 is clamped to -90.
void KVPourOutAccelerateSprite::askForAngle(float angle) {
    if (std::fabs(targetAngle - angle) > tiltThreshold)
        targetAngle = std::min(std::max(angle, lowAngle), highAngle);
}

// With low -90, a start at 0 and target -90, the readings give -2, -4 and so on to -88, where the
// pour completes on the 44th. The end test is an exact comparison, so the start must lie a whole
// number of steps above low.
bool KVPourOutAccelerateSprite::turnTowardsTarget() {
    const float rotation = getRotation();
    // A rotation outside the range is left alone, and one within a step of the target counts as
    // arrived, which keeps the sprite from swinging around it.
    if (rotation < lowAngle || rotation > highAngle || std::fabs(rotation - targetAngle) <= rotationStep)
        return false;
    if (targetAngle >= rotation) {
        setRotation(std::min(rotation + rotationStep, highAngle));
        return false;
    }
    const float next = rotation - rotationStep;
    // The pour completes one step above the low end, reached exactly on the way down.
    if (next == lowAngle + rotationStep) {
        setRotation(next);
        finishPourOutByTilt();
        return true;
    }
    // The target can lie below low, for instance when the range was changed after it was set, so
    // the step is held at the low end.
    setRotation(std::max(next, lowAngle));
    return false;
}

void KVPourOutAccelerateSprite::finishPourOutByTilt() {
    // Both inputs go off before the delegate hears of it, so no tap or reading can finish the same
    // pour again, and whatever the delegate switches on stays on.
    setTouchEnabled(false);
    setAccelerometerEnabled(false);
    if (delegate)
        delegate->didFinishPourOut(this);
}

void KVPourOutAccelerateSprite::startSpritePourOutInTouchCallFunc() {
    if (delegate)
        delegate->didFinishPourOut(this);
}

void KVPourOutAccelerateSprite::startAccelerateTipAction() {
    engine::Node* parent = getParent();
    if (!parent) {
        engine::log("KVPourOutAccelerateSprite: the pour hint needs a parent; not started");
        return;
    }
    engine::Sprite* tip = engine::Sprite::create(kTipPicture);
    if (!tip) {
        engine::log("KVPourOutAccelerateSprite: the pour hint \"%s\" cannot be made; not started",
                    kTipPicture);
        return;
    }
    // Keeps the hint alive for the timer and for stopAccelerateTipAction, whatever its parent does
    // with it.
    tip->retain();
    releaseTip();
    tipSprite = tip;
    parent->addChild(tipSprite, kTipZOrder);
    tipSprite->setPosition(getPosition());
    tipRange = kTipRange;
    tipOffset = 0;
    tipOffsetGrowing = true;
    schedule(timer_selector(KVPourOutAccelerateSprite::updateTipSpriteRotation), kTipTickInterval);
}

void KVPourOutAccelerateSprite::stopAccelerateTipAction() {
    // The timer goes first, because its callback uses tipSprite without a null check.
    unschedule(timer_selector(KVPourOutAccelerateSprite::updateTipSpriteRotation));
    if (!tipSprite)
        return;
    tipSprite->removeFromParentAndCleanup(true);
    releaseTip();
}

void KVPourOutAccelerateSprite::updateTipSpriteRotation(float) {
    // Counts 0 up to 40 and back to 0 in 80 ticks; the direction flips on the end values
    // themselves, so neither is passed.
    tipOffset += tipOffsetGrowing ? 1 : -1;
    if (tipOffset == tipRange)
        tipOffsetGrowing = false;
    else if (tipOffset == 0)
        tipOffsetGrowing = true;
    tipSprite->setRotation(static_cast<float>(-tipOffset));
}

void KVPourOutAccelerateSprite::tipSpriteRemoveCallFunc(engine::Node* node) {
    if (node)
        node->removeFromParentAndCleanup(true);
}

void KVPourOutAccelerateSprite::releaseTip() {
    if (!tipSprite)
        return;
    tipSprite->release();
    tipSprite = nullptr;
}

engine::Rect KVPourOutAccelerateSprite::getRect() const {
    const engine::Size& content = getContentSize();
    return engine::Rect(0, 0, content.width, content.height);
}

engine::Vec2 KVPourOutAccelerateSprite::getPointInParentNode(engine::Touch* touch, engine::Node* node) const {
    return TQUtilities::getPointInParentNode(touch, node);
}
