#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"

namespace engine {

// Blinks the target `blinks` times: the duration is cut into that many equal slices, each
// hidden in its first half and shown in its second. The visibility the target had at start
// comes back at the end, and also when the action is stopped early.
//
//   star->runAction(Blink::create(1.0f, 5));   // autoreleased
class Blink : public ActionInterval {
public:
    static Blink* create(float duration, unsigned int blinks);
    // Refused with a log line for zero blinks.
    bool initWithDuration(float duration, unsigned int blinks);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    void stop() override;
    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    Blink() = default;

private:
    unsigned int blinks_ = 1;
    bool originalVisible_ = true;
};

}  // namespace engine
