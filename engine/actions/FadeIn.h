#pragma once

#include "engine/actions/FadeTo.h"
#include "engine/base/RefFactory.h"

namespace engine {

// Fades the target to fully opaque (255) from the opacity it has at start.
//
//   dialog->runAction(FadeIn::create(0.3f));   // autoreleased
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float duration);
    bool initWithDuration(float duration);

    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    FadeIn() = default;
};

}  // namespace engine
