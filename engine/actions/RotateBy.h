#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"

namespace engine {

// Turns the target by `degrees` (clockwise when positive) from its rotation at start.
//
//   wheel->runAction(RotateBy::create(1.0f, 360.0f));   // autoreleased
class RotateBy : public ActionInterval {
public:
    static RotateBy* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;
    Action* reverse() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    RotateBy() = default;

private:
    float start_ = 0.0f;
    float delta_ = 0.0f;
};

}  // namespace engine
