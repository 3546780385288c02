/*
 * Shows an animation's frames on a sprite by turning progress into a frame index. startWithTarget
 * may save the frame on show, update swaps frames, and stop puts the saved one back and lets go of
 * it. On a target that is not a sprite, each of these steps finds no sprite and changes nothing.
 */
#include "engine/actions/Animate.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

namespace {

// Progress arrives as a float; a frame that starts exactly on a step must not show one step
// late because t × frames came out a hair below the whole number.
constexpr double kFrameSlack = 1e-4;

}  // namespace

Animate* Animate::create(Animation* animation) {
    return createAutoreleasedWith<Animate>(
        [&](Animate& animate) { return animate.initWithAnimation(animation); });
}

Animate::~Animate() {
    forgetOriginalFrame();
    if (animation_)
        animation_->release();
}

bool Animate::initWithAnimation(Animation* animation) {
    if (!animation) {
        log("engine: refused to animate a null animation");
        return false;
    }
    // Retained before the old one is released, so initialising again with the same animation
    // cannot destroy it in between.
    animation->retain();
    if (animation_)
        animation_->release();
    animation_ = animation;
    return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Drops a frame still held from an earlier start that was never stopped, so its reference is
    // not lost.
    forgetOriginalFrame();
    Sprite* sprite = targetSprite();
    if (!sprite) {
        log("engine: a frame animation runs only on a sprite; \"%s\" is left as it is",
            target ? target->getDescription().c_str() : "(null)");
        return;
    }
    if (animation_->getRestoreOriginalFrame()) {
        // Must be read before the first update replaces it.
        originalFrame_ = sprite->getSpriteFrame();
        if (originalFrame_)
            originalFrame_->retain();
    }
}

void Animate::update(float t) {
    Sprite* sprite = targetSprite();
    if (!sprite)
        return;
    if (SpriteFrame* frame = frameAt(t))
        sprite->setSpriteFrame(frame);
}

// Runs at the end too: the action manager and the composites stop what is done.
void Animate::stop() {
    // The restore needs target_, which ActionInterval::stop clears, so it has to come first.
    if (animation_->getRestoreOriginalFrame())
        restoreOriginalFrame();
    forgetOriginalFrame();
    ActionInterval::stop();
}

Action* Animate::clone() const {
    return create(animation_);
}

Sprite* Animate::targetSprite() const {
    return dynamic_cast<Sprite*>(target_);
}

SpriteFrame* Animate::frameAt(float t) const {
    const auto& frames = animation_->getFrames();
    if (frames.empty())
        return nullptr;
    const std::size_t units = frames.size() * animation_->getLoops();
    // With 4 frames and 2 loops there are 8 units: t = 0.5 reaches unit 4, which is frame 0 of the
    // second loop. t = 1 reaches 8, capped to 7, so the last frame (3) stays instead of wrapping
    // to the first.
    const auto reached = static_cast<std::size_t>(std::floor(static_cast<double>(t) * units + kFrameSlack));
    return frames[std::min(reached, units - 1) % frames.size()];
}

void Animate::restoreOriginalFrame() {
    Sprite* sprite = targetSprite();
    if (sprite && originalFrame_)
        sprite->setSpriteFrame(originalFrame_);
}

void Animate::forgetOriginalFrame() {
    if (originalFrame_)
        originalFrame_->release();
    originalFrame_ = nullptr;
}

}  // namespace engine
