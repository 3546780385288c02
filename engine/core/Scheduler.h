#pragma once

#include <climits>
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class Node;

using TimerSelector = void (Ref::*)(float);
#define timer_selector(_SELECTOR) static_cast<engine::TimerSelector>(&_SELECTOR)

// Keyed timers on any Ref, per-frame node updates and the thread-safe hand-off queue.
//
//   scheduler->schedule(timer_selector(Game::tick), game, 0.1f, Scheduler::REPEAT_FOREVER, 0, false);
//   scheduler->scheduleOnce(timer_selector(Game::start), game, 0.4f);   // fires at +24 frames
//   scheduler->post([] { /* runs on the game loop, next hand-off pass */ });
//
// Ownership: the scheduler never retains its targets; it holds a reference only while a
// callback runs. A node unschedules itself in cleanup and in its destructor; other
// targets must unschedule before they die (the game's singletons never die).
// Threads: everything but post() is game-loop only.
class Scheduler : public Ref {
public:
    // Repeats "forever"; any other repeat value is the number of extra fires.
    static constexpr unsigned int REPEAT_FOREVER = UINT_MAX - 1;

    Scheduler();
    ~Scheduler() override;

    // One timer per (target, selector). Scheduling it again only replaces its interval.
    void schedule(TimerSelector selector, Ref* target, float interval, unsigned int repeat, float delay,
                  bool paused);
    void schedule(TimerSelector selector, Ref* target, float interval, bool paused);
    void scheduleOnce(TimerSelector selector, Ref* target, float delay, bool paused = false);
    void unschedule(TimerSelector selector, Ref* target);
    // Timers and the per-frame update of `target`.
    void unscheduleAllForTarget(Ref* target);
    bool isScheduled(TimerSelector selector, const Ref* target) const;

    // Per-frame update: node->update(dt) every frame, in the order updates were enabled.
    void scheduleUpdate(Node* node, bool paused);
    void unscheduleUpdate(Node* node);
    bool isUpdateScheduled(const Node* node) const;

    // Pausing holds time: a paused timer's elapsed time does not grow.
    void pauseTarget(Ref* target);
    void resumeTarget(Ref* target);
    bool isTargetPaused(const Ref* target) const;

    // Any thread: `fn` runs on the game loop in the next frame's hand-off pass.
    void post(std::function<void()> fn);

    // Frame passes, called by the director in frame order.
    void beginFrame(uint64_t frame);
    void runUpdates(float dt);
    void runTimers(float dt);
    void runHandOffs();

    // Inspection for tests and tree dumps.
    std::size_t timerCount(const Ref* target) const;
    // Seconds until the next fire of a timer, or a negative value when there is none.
    double timeUntilNextFire(TimerSelector selector, const Ref* target) const;

private:
    struct Timer;
    struct Update;

    Timer* findTimer(TimerSelector selector, const Ref* target) const;
    Update* findUpdate(const Node* node) const;
    bool isTakingPart(bool removed, bool paused, uint64_t activeFrom, const Node* node) const;
    void advanceTimer(Timer& timer, float dt);
    bool fire(Timer& timer, float dt);
    void sweep();

    std::vector<std::unique_ptr<Timer>> timers_;
    std::vector<std::unique_ptr<Update>> updates_;
    uint64_t frame_ = 0;
    int passDepth_ = 0;

    mutable std::mutex handOffMutex_;
    std::deque<std::function<void()>> handOffs_;
};

}  // namespace engine
