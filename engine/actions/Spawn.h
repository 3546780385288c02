#pragma once

#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"

namespace engine {

// Runs its members together: all start when the spawn starts, each finishes at its own end
// and then holds; the spawn lasts as long as its longest member.
//
//   tip->runAction(Spawn::create(FadeIn::create(0.3f), ScaleTo::create(0.3f, 1.0f), nullptr));
//
// Ownership: autoreleased; the spawn retains its members until it dies.
class Spawn : public ActionInterval {
public:
    // Members given one by one and closed by nullptr. A null member before the closing one
    // (a failed factory) makes the whole spawn null, with a log line.
    template <class... More>
    static Spawn* create(FiniteTimeAction* first, More... more) {
        std::vector<FiniteTimeAction*> actions{first, more...};
        if (actions.back() == nullptr)
            actions.pop_back();
        return create(actions);
    }
    static Spawn* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    ~Spawn() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double elapsed) override;
    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    Spawn() = default;

private:
    std::vector<FiniteTimeAction*> actions_;
    // Per member: finished (or stopped) since the spawn started.
    std::vector<bool> finished_;
};

}  // namespace engine
