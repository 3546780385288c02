#pragma once

#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class SpriteFrame;

// The frames of a frame animation and how to play them: a delay per frame, a loop count and
// whether the sprite goes back to the frame it showed before. Played by Animate.
//
//   Animation* blink = Animation::create();
//   blink->addSpriteFrameWithFile("eye_1.png");
//   blink->addSpriteFrameWithFile("eye_2.png");
//   blink->setDelayPerUnit(0.1f);
//   eyes->runAction(Animate::create(blink));
//
// Ownership: autoreleased from the factory; it retains its frames. An Animate retains its
// animation.
class Animation : public Ref {
public:
    static Animation* create();
    static Animation* create(const std::vector<SpriteFrame*>& frames, float delayPerUnit);
    ~Animation() override;

    // The whole picture as the next frame; a picture that cannot be loaded is skipped (and logged).
    void addSpriteFrameWithFile(const std::string& filename);
    // A null frame is refused with a log line.
    void addSpriteFrame(SpriteFrame* frame);
    const std::vector<SpriteFrame*>& getFrames() const { return frames_; }

    void setDelayPerUnit(float delay) { delayPerUnit_ = delay; }
    float getDelayPerUnit() const { return delayPerUnit_; }
    // Fewer than one loop counts as one.
    void setLoops(unsigned int loops) { loops_ = loops > 0 ? loops : 1; }
    unsigned int getLoops() const { return loops_; }
    void setRestoreOriginalFrame(bool restore) { restoreOriginalFrame_ = restore; }
    bool getRestoreOriginalFrame() const { return restoreOriginalFrame_; }

    // Frames × delay × loops.
    float getDuration() const;

private:
    Animation() = default;

    std::vector<SpriteFrame*> frames_;
    float delayPerUnit_ = 0.0f;
    unsigned int loops_ = 1;
    bool restoreOriginalFrame_ = false;
};

}  // namespace engine
