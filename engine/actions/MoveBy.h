#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target by `delta` from its position at start (position = start + delta * t).
// Not additive: it sets the position, so another position action stepped later wins.
//
//   sprite->runAction(MoveBy::create(1.0f, Vec2(0, 40)));   // autoreleased
class MoveBy : public ActionInterval {
public:
    static MoveBy* create(float duration, const Vec2& delta);
    bool initWithDuration(float duration, const Vec2& delta);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    Action* reverse() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    MoveBy() = default;

private:
    Vec2 start_;
    Vec2 delta_;
};

}  // namespace engine
