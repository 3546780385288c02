#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"

namespace engine {

// Turns the target to `degrees` the shortest way (the difference from the rotation at start
// is taken in (-180, 180]) and ends exactly on `degrees`.
//
//   hand->runAction(RotateTo::create(0.2f, 30.0f));   // autoreleased
class RotateTo : public ActionInterval {
public:
    static RotateTo* create(float duration, float degrees);
    bool initWithDuration(float duration, float degrees);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    RotateTo() = default;

private:
    float start_ = 0.0f;
    float difference_ = 0.0f;
    float end_ = 0.0f;
};

}  // namespace engine
