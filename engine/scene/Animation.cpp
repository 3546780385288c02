/*
 * Holds a list of frames with the numbers to play them by, and takes every frame in through
 * addSpriteFrame, which refuses null.
 */
#include "engine/scene/Animation.h"

#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

Animation* Animation::create() {
    auto* animation = new Animation();
    animation->autorelease();
    return animation;
}

Animation* Animation::create(const std::vector<SpriteFrame*>& frames, float delayPerUnit) {
    Animation* animation = create();
    for (SpriteFrame* frame : frames)
        animation->addSpriteFrame(frame);
    animation->setDelayPerUnit(delayPerUnit);
    return animation;
}

Animation::~Animation() {
    for (SpriteFrame* frame : frames_)
        frame->release();
}

void Animation::addSpriteFrameWithFile(const std::string& filename) {
    // A failed picture is already named in the failed-load list.
    if (SpriteFrame* frame = SpriteFrame::create(filename))
        addSpriteFrame(frame);
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
    if (!frame) {
        log("engine: refused to add a null frame to an animation");
        return;
    }
    // One reference per entry: a frame listed twice is retained twice, and the destructor's loop
    // releases it twice.
    frame->retain();
    frames_.push_back(frame);
}

float Animation::getDuration() const {
    // Three frames at 0.2 over two loops last 1.2.
    return static_cast<float>(frames_.size()) * delayPerUnit_ * static_cast<float>(loops_);
}

}  // namespace engine
