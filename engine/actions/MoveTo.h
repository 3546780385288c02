#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"
#include "engine/base/Vec2.h"

namespace engine {

// Moves the target from its position at start to `position`, ending exactly on it.
//
//   sprite->runAction(MoveTo::create(0.3f, Vec2(100, 200)));   // autoreleased
class MoveTo : public ActionInterval {
public:
    static MoveTo* create(float duration, const Vec2& position);
    bool initWithDuration(float duration, const Vec2& position);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    MoveTo() = default;

private:
    Vec2 start_;
    Vec2 end_;
};

}  // namespace engine
