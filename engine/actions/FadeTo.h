#pragma once

#include <cstdint>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"

namespace engine {

// Fades the target's own opacity from its value at start to `opacity`, ending exactly on it.
//
//   backdrop->runAction(FadeTo::create(0.3f, 150));   // autoreleased
//   badge->runAction(FadeTo::create(0.0f, 255));      // at once, at its first step
class FadeTo : public ActionInterval {
public:
    static FadeTo* create(float duration, uint8_t opacity);
    bool initWithDuration(float duration, uint8_t opacity);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    FadeTo() = default;

private:
    uint8_t start_ = 255;
    uint8_t end_ = 255;
};

}  // namespace engine
