/*
 * Runs timed callbacks, per-frame node updates and functions handed over from other threads.
 * Timers and updates live in two lists that are walked once per pass; removal marks an entry, and
 * sweep() erases it when no pass is running. beginFrame() must set the frame number before the
 * passes, because entries added or resumed during a frame are held back until the next one. The
 * hand-off queue is separate, has its own mutex, and is emptied in batches.
 */
#include "engine/core/Scheduler.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// Summed frame times can land a hair below a threshold; this slack, in seconds, lets the timer
// fire on that frame instead of one frame late.
constexpr double kTolerance = 1e-6;

// Intervals arrive as floats; 0.1f is 0.100000001…, whose error would pile up over hundreds
// of fires. The decimal value the caller wrote keeps long-running timers on their frames.
double decimalSeconds(float seconds) {
    // Seven significant digits recover the short decimal: 0.1f prints as "0.1" and is parsed back
    // as the double nearest to 0.1.
    char text[32];
    std::snprintf(text, sizeof text, "%.7g", static_cast<double>(seconds));
    return std::strtod(text, nullptr);
}

Node* asRunningStateNode(Ref* target) {
    return dynamic_cast<Node*>(target);
}

}  // namespace

// A record stays at one heap address for its whole life, so references to it survive growth of the
// list. The activeFrom field is the first frame in which it may advance.
struct Scheduler::Timer {
    Ref* target = nullptr;
    Node* node = nullptr;  // the target when it is a node: it pauses with its running state
    TimerSelector selector = nullptr;
    double interval = 0.0;
    double delay = 0.0;
    unsigned int repeat = 0;
    unsigned int fires = 0;
    double elapsed = 0.0;
    bool paused = false;
    bool removed = false;
    uint64_t activeFrom = 0;

    bool forever() const { return repeat == REPEAT_FOREVER; }
    // The delay stands in for the interval before the first fire and plays no part afterwards.
    bool inDelay() const { return fires == 0 && delay > 0.0; }
    // The count includes the first fire: repeat 0 ends after one fire, repeat 2 after three.
    bool finished() const { return !forever() && fires > repeat; }
};

struct Scheduler::Update {
    Node* node = nullptr;
    bool paused = false;
    bool removed = false;
    uint64_t activeFrom = 0;
};

Scheduler::Scheduler() = default;

// Defaulted here rather than in the header because destroying the lists needs the complete Timer
// and Update types.
Scheduler::~Scheduler() = default;

void Scheduler::schedule(TimerSelector selector, Ref* target, float interval, unsigned int repeat,
                         float delay, bool paused) {
    if (!selector || !target) {
        log("engine: schedule refused: null selector or target");
        return;
    }
    // Repeat count, delay, pause state and elapsed time are left as they were. A timer past its
    // delay with 0.3 s accumulated that is given an interval of 0.1 therefore fires three times in
    // its next pass.
    if (Timer* existing = findTimer(selector, target)) {
        existing->interval = decimalSeconds(interval);
        return;
    }
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->node = asRunningStateNode(target);
    timer->selector = selector;
    timer->interval = decimalSeconds(interval);
    timer->delay = decimalSeconds(delay);
    timer->repeat = repeat;
    // Node::schedule asks for a paused timer while its node is off stage; a caller that
    // schedules on the scheduler directly decides for itself (a node that never runs).
    timer->paused = paused;
    // A timer created by a callback is appended to the list being walked; the later frame number
    // keeps it from running in that same pass.
    timer->activeFrom = frame_ + 1;
    timers_.push_back(std::move(timer));
}

void Scheduler::schedule(TimerSelector selector, Ref* target, float interval, bool paused) {
    schedule(selector, target, interval, REPEAT_FOREVER, 0.0f, paused);
}

void Scheduler::scheduleOnce(TimerSelector selector, Ref* target, float delay, bool paused) {
    schedule(selector, target, 0.0f, 0, delay, paused);
}

void Scheduler::unschedule(TimerSelector selector, Ref* target) {
    if (Timer* timer = findTimer(selector, target))
        timer->removed = true;
    sweep();
}

void Scheduler::unscheduleAllForTarget(Ref* target) {
    for (auto& timer : timers_) {
        if (timer->target == target)
            timer->removed = true;
    }
    if (Node* node = asRunningStateNode(target)) {
        if (Update* update = findUpdate(node))
            update->removed = true;
    }
    sweep();
}

bool Scheduler::isScheduled(TimerSelector selector, const Ref* target) const {
    return findTimer(selector, target) != nullptr;
}

void Scheduler::scheduleUpdate(Node* node, bool paused) {
    if (!node || findUpdate(node))
        return;
    auto update = std::make_unique<Update>();
    update->node = node;
    // A node that is not running starts paused whatever the caller asked for, and needs
    // resumeTarget() before it gets updates.
    update->paused = paused || !node->isRunning();
    update->activeFrom = frame_ + 1;
    updates_.push_back(std::move(update));
}

void Scheduler::unscheduleUpdate(Node* node) {
    if (Update* update = findUpdate(node))
        update->removed = true;
    sweep();
}

bool Scheduler::isUpdateScheduled(const Node* node) const {
    return findUpdate(node) != nullptr;
}

void Scheduler::pauseTarget(Ref* target) {
    for (auto& timer : timers_) {
        if (timer->target == target && !timer->removed)
            timer->paused = true;
    }
    if (Node* node = asRunningStateNode(target)) {
        if (Update* update = findUpdate(node))
            update->paused = true;
    }
}

void Scheduler::resumeTarget(Ref* target) {
    // A resumed entry takes part from the next frame, like a new one.
    for (auto& timer : timers_) {
        if (timer->target == target && !timer->removed && timer->paused) {
            timer->paused = false;
            // The maximum keeps a start frame that is already later from being brought forward.
            timer->activeFrom = std::max(timer->activeFrom, frame_ + 1);
        }
    }
    if (Node* node = asRunningStateNode(target)) {
        Update* update = findUpdate(node);
        if (update && update->paused) {
            update->paused = false;
            update->activeFrom = std::max(update->activeFrom, frame_ + 1);
        }
    }
}

// One paused entry is enough for true, even if other timers of the target are still active.
bool Scheduler::isTargetPaused(const Ref* target) const {
    for (const auto& timer : timers_) {
        if (timer->target == target && !timer->removed && timer->paused)
            return true;
    }
    if (const Node* node = dynamic_cast<const Node*>(target)) {
        const Update* update = findUpdate(node);
        if (update && update->paused)
            return true;
    }
    return false;
}

void Scheduler::post(std::function<void()> fn) {
    std::lock_guard<std::mutex> lock(handOffMutex_);
    handOffs_.push_back(std::move(fn));
}

void Scheduler::beginFrame(uint64_t frame) {
    frame_ = frame;
}

// Entries turned away here are skipped whole, so a timer on a frozen node gathers no time and does
// not catch up afterwards.
bool Scheduler::isTakingPart(bool removed, bool paused, uint64_t activeFrom, const Node* node) const {
    if (removed || paused || activeFrom > frame_)
        return false;
    return !(node && Director::getInstance()->isFrozen(node));
}

void Scheduler::runUpdates(float dt) {
    ++passDepth_;
    // The walk uses an index and rereads the size because update() may append entries and
    // reallocate the vector, which would invalidate iterators.
    for (std::size_t i = 0; i < updates_.size(); ++i) {
        Update& update = *updates_[i];
        if (!isTakingPart(update.removed, update.paused, update.activeFrom, update.node))
            continue;
        Node* node = update.node;
        // update() may drop the last outside reference to the node; the guard postpones its
        // destruction until the call has returned.
        RefGuard keepAlive(node);
        node->update(dt);
    }
    --passDepth_;
    sweep();
}

void Scheduler::runTimers(float dt) {
    ++passDepth_;
    for (std::size_t i = 0; i < timers_.size(); ++i) {
        Timer& timer = *timers_[i];
        if (!isTakingPart(timer.removed, timer.paused, timer.activeFrom, timer.node))
            continue;
        advanceTimer(timer, dt);
    }
    --passDepth_;
    sweep();
}

// Fires as many times as whole intervals fit in the accumulated time, keeping the rest;
// an interval of 0 fires once per pass.
void Scheduler::advanceTimer(Timer& timer, float dt) {
    timer.elapsed += dt;
    bool firedThisPass = false;
    // With interval 0.1 and dt 0.25 the loop fires twice, passing 0.1 each time, and keeps 0.05
    // for the next pass. Both flags are tested again on each turn because the callback may
    // unschedule or pause its own timer.
    while (!timer.removed && !timer.paused) {
        bool delayed = timer.inDelay();
        if (!delayed && timer.interval <= 0.0) {
            // Reached when a delay has just elapsed on a timer with no interval; without this
            // check it would fire a second time in the same pass.
            if (firedThisPass)
                return;
            timer.elapsed = 0.0;
            fire(timer, dt);
            return;
        }
        double threshold = delayed ? timer.delay : timer.interval;
        if (timer.elapsed + kTolerance < threshold)
            return;
        timer.elapsed -= threshold;
        firedThisPass = true;
        if (!fire(timer, static_cast<float>(threshold)))
            return;
    }
}

// Returns whether the timer may fire again in this pass.
bool Scheduler::fire(Timer& timer, float dt) {
    ++timer.fires;
    bool finished = timer.finished();
    // Marked before the call: a schedule from the last callback makes a new timer.
    if (finished)
        timer.removed = true;
    Ref* target = timer.target;
    TimerSelector selector = timer.selector;
    // The target is not otherwise retained, so this reference keeps it valid if the callback
    // releases it.
    RefGuard keepAlive(target);
    (target->*selector)(dt);
    return !finished;
}

void Scheduler::runHandOffs() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(handOffMutex_);
        // Swapping under the lock and calling outside it lets a function call post() without
        // deadlock. What it posts goes into the emptied queue and waits for the next call.
        batch.swap(handOffs_);
    }
    for (auto& fn : batch)
        fn();
}

std::size_t Scheduler::timerCount(const Ref* target) const {
    return static_cast<std::size_t>(std::count_if(timers_.begin(), timers_.end(), [target](const auto& t) {
        return t->target == target && !t->removed;
    }));
}

double Scheduler::timeUntilNextFire(TimerSelector selector, const Ref* target) const {
    const Timer* timer = findTimer(selector, target);
    if (!timer)
        return -1.0;
    // Before the first fire the delay counts: delay 0.4 with 0.15 elapsed gives 0.25. Pauses and
    // the start frame are not taken into account.
    double threshold = timer->inDelay() ? timer->delay : timer->interval;
    return std::max(0.0, threshold - timer->elapsed);
}

Scheduler::Timer* Scheduler::findTimer(TimerSelector selector, const Ref* target) const {
    for (const auto& timer : timers_) {
        if (!timer->removed && timer->target == target && timer->selector == selector)
            return timer.get();
    }
    return nullptr;
}

Scheduler::Update* Scheduler::findUpdate(const Node* node) const {
    for (const auto& update : updates_) {
        if (!update->removed && update->node == node)
            return update.get();
    }
    return nullptr;
}

// Removed entries stay in place while a pass walks the lists.
void Scheduler::sweep() {
    // Erasing during a walk would shift the indices and free the record whose callback is still
    // running. With nested passes, the outermost one does the erasing.
    if (passDepth_ > 0)
        return;
    timers_.erase(std::remove_if(timers_.begin(), timers_.end(), [](const auto& t) { return t->removed; }),
                  timers_.end());
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(), [](const auto& u) { return u->removed; }),
                   updates_.end());
}

}  // namespace engine
