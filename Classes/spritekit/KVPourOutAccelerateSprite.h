#pragma once

#include "engine/base/Rect.h"
#include "engine/base/RefFactory.h"
#include "engine/base/Vec2.h"
#include "engine/events/Acceleration.h"
#include "engine/scene/Sprite.h"

namespace engine {
class EventDispatcher;
class EventListenerAcceleration;
class EventListenerTouchOneByOne;
class Touch;
}  // namespace engine

class KVPourOutAccelerateSpriteDelegate;

// Only the default orientation is served; with any other the tilt does nothing.
enum PourOutOrientationEnum : int { kPourOutOrientationDefault = 0 };
// Tilting turns the sprite; once poured by a tap, neither tilt nor tap act.
enum PourOutModeEnum : int { kPourOutModeTilt = 0, kPourOutModeTapped = 1 };

// A sprite the player tips over like a bottle, by tilting the phone to the left or by tapping it.
//
//   KVPourOutAccelerateSprite* bottle = KVPourOutAccelerateSprite::spriteWithFileName("bottle.png");
//   bottle->setPourOutAngleRange(0, -90, 0);   // start, low, high (degrees)
//   bottle->setDelegate(this);                  // not retained
//   layer->addChild(bottle);
//
// Each reading turns it 2° towards the angle the tilt asks for and reports the rotation; it is
// poured when it reaches low + 2° on the way down, or when a tap inside it has turned it to low.
// The tap listener claims every touch without swallowing it.
class KVPourOutAccelerateSprite : public engine::Sprite {
public:
    static constexpr float kRotationStep = 2.0f;
    static constexpr float kTiltThreshold = 20.0f;
    static constexpr int kTipRange = 40;
    static constexpr float kTipTickInterval = 0.01f;

    // Autoreleased; null when the picture cannot be loaded.
    static KVPourOutAccelerateSprite* spriteWithFileName(const char* imageFile);
    ~KVPourOutAccelerateSprite() override;

    // Also switches the device's accelerometer on, sampling once a frame.
    virtual void initSprite();
    virtual KVPourOutAccelerateSpriteDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(KVPourOutAccelerateSpriteDelegate* newDelegate) { delegate = newDelegate; }
    // The tap pour; claims every touch.
    virtual bool ccTouchBegan(engine::Touch* touch);
    // The tilt.
    virtual void didAccelerate(const engine::Acceleration& acceleration);

    void onEnter() override;
    void onExit() override;

    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled; }
    // Listens only while on the stage; the device's accelerometer is left as it is.
    void setAccelerometerEnabled(bool enabled);
    bool getAccelerometerStatu() const { return accelerometerStatu; }
    void setPourOutOrientationEnum(PourOutOrientationEnum orientation) { pourOutOrientation = orientation; }
    // Ignored unless the orientation is the default one.
    void setPourOutAngleRange(float startRotation, float low, float high);
    void setSpritePourOutMode(PourOutModeEnum mode);
    PourOutModeEnum getSpritePourOutMode() const { return pourOutMode; }
    float getTargetAngle() const { return targetAngle; }
    void startSpritePourOutInTouchCallFunc();

    // An arrow beside the sprite, in its parent, rocking between 0 and -40 degrees.
    void startAccelerateTipAction();
    // Stops the arrow and takes it away.
    void stopAccelerateTipAction();
    void updateTipSpriteRotation(float dt);
    void tipSpriteRemoveCallFunc(engine::Node* node);

    // The content rectangle, in the sprite's own space.
    engine::Rect getRect() const;
    engine::Vec2 getPointInParentNode(engine::Touch* touch, engine::Node* node) const;

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    KVPourOutAccelerateSprite() = default;

private:
    engine::EventDispatcher* dispatcher() const;
    void listenForTouches();
    void stopListeningForTouches();
    void listenForAccelerations();
    void stopListeningForAccelerations();
    void askForAngle(float x);
    // Turns one step towards the asked angle; true when that completed the pour.
    bool turnTowardsTarget();
    void finishPourOutByTilt();
    void releaseTip();

    KVPourOutAccelerateSpriteDelegate* delegate = nullptr;
    // Retained while the hint runs.
    engine::Sprite* tipSprite = nullptr;
    // Both listeners are retained while registered.
    engine::EventListenerAcceleration* accelerationListener = nullptr;
    engine::EventDispatcher* eventDispatcher = nullptr;
    bool touchEnabled = true;
    bool accelerometerStatu = true;
    engine::EventListenerTouchOneByOne* touchListener = nullptr;
    PourOutOrientationEnum pourOutOrientation = kPourOutOrientationDefault;
    PourOutModeEnum pourOutMode = kPourOutModeTilt;
    float lowAngle = 0.0f;
    float highAngle = 0.0f;
    float targetAngle = 0.0f;
    float rotationStep = kRotationStep;
    float tiltThreshold = kTiltThreshold;
    int tipRange = kTipRange;
    int tipOffset = 0;
    bool tipOffsetGrowing = true;
};
