#pragma once

#include "engine/actions/ActionInterval.h"

namespace engine {

class ProgressTimer;

// Runs a progress timer's percentage from `from` to `to`, ending exactly on `to`.
//
//   bar->runAction(ProgressFromTo::create(0.8f, 0, 100));   // autoreleased
//
// Run on anything but a progress timer it does nothing (and logs).
class ProgressFromTo : public ActionInterval {
public:
    static ProgressFromTo* create(float duration, float from, float to);
    bool init(float duration, float from, float to);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    ProgressFromTo() = default;
    template <typename T, typename Initialise>
    friend T* createAutoreleasedWith(Initialise&&);

private:
    ProgressTimer* targetTimer() const;

    float from_ = 0.0f;
    float to_ = 0.0f;
};

}  // namespace engine
