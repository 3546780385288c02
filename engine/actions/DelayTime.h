#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"

namespace engine {

// Does nothing for `duration` seconds (0 is allowed); spaces out the members of a sequence.
//
//   node->runAction(Sequence::create(DelayTime::create(1.0f), CallFunc::create(fn), nullptr));
class DelayTime : public ActionInterval {
public:
    static DelayTime* create(float duration);

    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    DelayTime() = default;
};

}  // namespace engine
