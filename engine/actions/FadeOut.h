#pragma once

#include "engine/actions/FadeTo.h"
#include "engine/base/RefFactory.h"

namespace engine {

// Fades the target to fully transparent (0) from the opacity it has at start.
//
//   hint->runAction(FadeOut::create(0.4f));   // autoreleased
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float duration);
    bool initWithDuration(float duration);

    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    FadeOut() = default;
};

}  // namespace engine
