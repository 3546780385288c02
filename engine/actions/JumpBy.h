#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target by `delta` from its position at start while hopping `jumps` times, each
// hop a parabola of `height`: position = start + (dx·t, dy·t + height·4·f·(1 − f)) with
// f = frac(t·jumps). Ends exactly on start + delta.
//
//   frog->runAction(JumpBy::create(0.5f, Vec2(80, 0), 40.0f, 1));   // autoreleased
class JumpBy : public ActionInterval {
public:
    static JumpBy* create(float duration, const Vec2& delta, float height, unsigned int jumps);
    // Refused with a log line for zero jumps.
    bool initWithDuration(float duration, const Vec2& delta, float height, unsigned int jumps);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    JumpBy() = default;

private:
    Vec2 start_;
    Vec2 delta_;
    float height_ = 0.0f;
    unsigned int jumps_ = 1;
};

}  // namespace engine
