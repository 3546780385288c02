#pragma once

#include <cstddef>
#include <vector>

#include "engine/actions/ActionInterval.h"
#include "engine/base/RefFactory.h"

namespace engine {

// Runs its members one after another on one time line (duration = the sum of theirs). In each
// step it finishes, in order, every member whose end time has passed, applying its end value,
// then advances the member in progress. A member is started when the sequence reaches it and
// reads its start values then; zero-length members at a boundary are started and finished in
// the step that finishes the member before them.
//
//   node->runAction(Sequence::create(MoveTo::create(0.3f, p), CallFunc::create(fn), nullptr));
//
// Ownership: autoreleased; the sequence retains its members until it dies.
class Sequence : public ActionInterval {
public:
    // Members given one by one and closed by nullptr. A null member before the closing one
    // (a failed factory) makes the whole sequence null, with a log line.
    template <class... More>
    static Sequence* create(FiniteTimeAction* first, More... more) {
        std::vector<FiniteTimeAction*> actions{first, more...};
        if (actions.back() == nullptr)
            actions.pop_back();
        return create(actions);
    }
    static Sequence* create(const std::vector<FiniteTimeAction*>& actions);
    bool initWithActions(const std::vector<FiniteTimeAction*>& actions);
    ~Sequence() override;

    void startWithTarget(Node* target) override;
    void stop() override;
    void advanceTo(double elapsed) override;
    Action* clone() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    Sequence() = default;

private:
    double startOf(std::size_t index) const { return index == 0 ? 0.0 : ends_[index - 1]; }

    std::vector<FiniteTimeAction*> actions_;
    // End time of each member on the sequence's time line.
    std::vector<double> ends_;
    std::size_t current_ = 0;
    bool currentStarted_ = false;
};

}  // namespace engine
