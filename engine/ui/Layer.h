#pragma once

#include <vector>

#include "engine/base/RefFactory.h"
#include "engine/events/Acceleration.h"
#include "engine/scene/Node.h"

namespace engine {

class EventListenerAcceleration;
class EventListenerKeyboard;
class EventListenerTouchOneByOne;
class Touch;

// A full-window node placed by its origin, with switches for its own touch, key-pad and
// accelerometer handlers.
//
//   class PopLayer : public Layer {
//   public:
//       bool init() override {
//           if (!Layer::init()) return false;
//           setTouchEnabled(true);       // one swallowing listener, active once the layer enters
//           setKeypadEnabled(true);
//           return true;
//       }
//       bool onTouchBegan(Touch*) override { removeFromParent(); return true; }
//       void onKeyPressed(int key) override { if (key == EventListenerKeyboard::KEY_BACK) close(); }
//   };
//
// Ownership: the layer retains the listeners its switches register (so does the dispatcher);
// they are removed when switched off and when the layer is destroyed.
class Layer : public Node {
public:
    enum class TouchMode { OneByOne, AllAtOnce };

    static Layer* create();
    ~Layer() override;
    // Window-sized, anchored at its centre for scale and rotation, positioned by its origin.
    bool init() override;

    // On: one one-by-one listener bound to the onTouch… handlers; off: removes it.
    virtual void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchListener_ != nullptr; }
    // Stored only: it registers nothing.
    void setTouchMode(TouchMode mode) { touchMode_ = mode; }
    TouchMode getTouchMode() const { return touchMode_; }
    // Swallowing by default; applies to the listener from now on.
    void setSwallowsTouches(bool swallows);
    bool isSwallowsTouches() const { return swallowsTouches_; }

    // On: a keyboard listener bound to onKeyPressed and onKeyReleased; off: removes it.
    virtual void setKeypadEnabled(bool enabled);
    bool isKeypadEnabled() const { return keyboardListener_ != nullptr; }

    // On: an acceleration listener bound to onAcceleration, and the device's accelerometer
    // switched on. Off removes the listener and leaves the device on (others may need it).
    virtual void setAccelerometerEnabled(bool enabled);
    bool isAccelerometerEnabled() const { return accelerationListener_ != nullptr; }
    // The device's sampling interval, in seconds.
    void setAccelerometerInterval(double seconds);

    // Claims every touch unless overridden.
    virtual bool onTouchBegan(Touch* touch);
    virtual void onTouchMoved(Touch* touch);
    virtual void onTouchEnded(Touch* touch);
    virtual void onTouchCancelled(Touch* touch);
    // For an all-at-once listener bound to the layer (EventListenerTouchAllAtOnce::createBoundTo);
    // they do nothing unless overridden.
    virtual void onTouchesBegan(const std::vector<Touch*>& touches);
    virtual void onTouchesMoved(const std::vector<Touch*>& touches);
    virtual void onTouchesEnded(const std::vector<Touch*>& touches);
    virtual void onTouchesCancelled(const std::vector<Touch*>& touches);
    virtual void onKeyPressed(int keyCode);
    virtual void onKeyReleased(int keyCode);
    virtual void onAcceleration(const Acceleration& acceleration);

    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    Layer() = default;

private:
    TouchMode touchMode_ = TouchMode::OneByOne;
    bool swallowsTouches_ = true;
    EventListenerTouchOneByOne* touchListener_ = nullptr;
    EventListenerKeyboard* keyboardListener_ = nullptr;
    EventListenerAcceleration* accelerationListener_ = nullptr;
};

}  // namespace engine
