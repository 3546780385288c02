#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"

namespace engine {

class Animation;
class Sprite;
class SpriteFrame;

// Plays an Animation on a sprite: frame i shows from i × delay, each frame setting the
// sprite's texture, rectangle and content size. At the end the last frame stays, unless the
// animation restores the original frame; then the frame shown before the start returns, also
// when the action is stopped early. Without restore, stopping leaves the current frame.
//
//   sprite->runAction(Animate::create(blink));   // duration = frames × delay × loops
//
// Ownership: autoreleased from the factory; it retains its animation, and the original frame
// while it runs. Run on anything but a sprite it does nothing (and logs).
class Animate : public ActionInterval {
public:
    // Null for a null animation.
    static Animate* create(Animation* animation);
    ~Animate() override;

    bool initWithAnimation(Animation* animation);
    Animation* getAnimation() const { return animation_; }

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override;

private:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    Animate() = default;
    Sprite* targetSprite() const;
    SpriteFrame* frameAt(float t) const;
    void restoreOriginalFrame();
    void forgetOriginalFrame();

    Animation* animation_ = nullptr;
    SpriteFrame* originalFrame_ = nullptr;
};

}  // namespace engine
