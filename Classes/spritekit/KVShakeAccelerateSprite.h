#pragma once

#include "engine/base/Rect.h"
#include "engine/base/RefFactory.h"
#include "engine/base/Vec2.h"
#include "engine/events/Acceleration.h"
#include "engine/scene/Sprite.h"

namespace engine {
class EventListenerAcceleration;
class Touch;
}  // namespace engine

class KVShakeAccelerateSpriteDelegate;

// A sprite that tells its delegate, on every frame, that the phone is shaken: a reading of at
// least 1.5 g on one axis.
//
//   KVShakeAccelerateSprite* tweezers = KVShakeAccelerateSprite::spriteWithFileName("tweezers.png");
//   tweezers->setDelegate(this);              // not retained
//   hair->addChild(tweezers);
//   tweezers->setAccelerometerEnabled(true);  // on the stage: listens from now on
//
// The last reading stays until a new one arrives, so a shake is reported every frame until the
// owner switches the accelerometer off. Switching on listens only while the sprite is on the
// stage; a sprite that left the stage listening listens again when it comes back.
class KVShakeAccelerateSprite : public engine::Sprite {
public:
    static constexpr float kShakeThreshold = 150.0f;
    static constexpr int kTipRange = 30;
    static constexpr float kTipTickInterval = 0.01f;

    // Autoreleased; null when the picture cannot be loaded.
    static KVShakeAccelerateSprite* spriteWithFileName(const char* imageFile);
    ~KVShakeAccelerateSprite() override;

    virtual void initSprite();
    virtual KVShakeAccelerateSpriteDelegate* getDelegate() const { return delegate; }
    virtual void setDelegate(KVShakeAccelerateSpriteDelegate* newDelegate) { delegate = newDelegate; }
    // Claims, but the sprite registers no touch listener, so no touch ever arrives.
    virtual bool ccTouchBegan(engine::Touch* touch);
    // Stores the reading × 100 while the accelerometer is on for this sprite.
    virtual void didAccelerate(const engine::Acceleration& acceleration);

    void onEnter() override;
    void onExit() override;
    // The shake test.
    void update(float dt) override;

    bool getAccelerometerStatu() const { return accelerometerStatu; }
    // Listens only on the stage; off leaves the device's accelerometer on.
    void setAccelerometerEnabled(bool enabled);
    // The sprite takes no touches.
    void setTouchEnabled(bool) {}
    // The content rectangle, in the sprite's own space.
    engine::Rect getRect() const;
    engine::Vec2 getPointInParentNode(engine::Touch* touch, engine::Node* node) const;

    // Two arrows beside the sprite, in its parent, bobbing 30 points down and back every 0.6 s.
    void startAccelerateTipAction();
    // Stops and hides the arrows; they stay in the parent.
    void stopAccelerateTipAction();
    void updateTipSpritePosition(float dt);

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    KVShakeAccelerateSprite() = default;

private:
    void listenForAccelerations();
    void stopListening();
    bool isShaken() const;
    void replaceTipArrows(engine::Sprite* left, engine::Sprite* right);
    void placeTipArrows();

    KVShakeAccelerateSpriteDelegate* delegate = nullptr;
    // Retained while registered.
    engine::EventListenerAcceleration* accelerationListener = nullptr;
    bool accelerometerStatu = false;
    float shakeX = 0.0f;
    float thresholdX = kShakeThreshold;
    float shakeY = 0.0f;
    float thresholdY = kShakeThreshold;
    float shakeZ = 0.0f;
    float thresholdZ = kShakeThreshold;
    // Retained, though their parent shows them.
    engine::Sprite* tipArrowLeft = nullptr;
    engine::Sprite* tipArrowRight = nullptr;
    engine::Vec2 tipBaseLeft;
    engine::Vec2 tipBaseRight;
    int tipRange = kTipRange;
    int tipOffset = 0;
    bool tipOffsetGrowing = true;
    // Left the stage listening and not switched off since: listen again on entry.
    bool listenOnEntry = false;
};
