#pragma once

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"

namespace engine {

// Scales each axis from its value at start to its target, ending exactly on it.
//
//   panel->runAction(ScaleTo::create(0.2f, 1.0f));          // both axes; autoreleased
//   ladder->runAction(ScaleTo::create(0.2f, 1.0f, 0.5f));   // x and y apart
class ScaleTo : public ActionInterval {
public:
    static ScaleTo* create(float duration, float scale);
    static ScaleTo* create(float duration, float scaleX, float scaleY);
    bool initWithDuration(float duration, float scaleX, float scaleY);

    void startWithTarget(Node* target) override;
    void update(float t) override;
    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    ScaleTo() = default;

private:
    float startX_ = 1.0f;
    float startY_ = 1.0f;
    float endX_ = 1.0f;
    float endY_ = 1.0f;
};

}  // namespace engine
