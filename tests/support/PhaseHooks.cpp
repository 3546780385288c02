#include "support/PhaseHooks.h"

#include <utility>

namespace testsupport {

PhaseHooks::~PhaseHooks() {
    if (installed_)
        engine::Director::getInstance()->setPhaseObserver(nullptr);
}

void PhaseHooks::install() {
    engine::Director::getInstance()->setPhaseObserver(
        [this](uint64_t frame, engine::FramePhase phase) { onPhase(frame, phase); });
    installed_ = true;
}

void PhaseHooks::at(uint64_t frame, engine::FramePhase phase, std::function<void()> callback) {
    hooks_.push_back({frame, phase, std::move(callback)});
}

void PhaseHooks::onPhase(uint64_t frame, engine::FramePhase phase) {
    // Taken out first: a callback may add hooks, even for this very phase (they wait for the next match).
    std::vector<Hook> due;
    std::vector<Hook> later;
    for (auto& hook : hooks_) {
        (hook.frame == frame && hook.phase == phase ? due : later).push_back(std::move(hook));
    }
    hooks_ = std::move(later);
    for (auto& hook : due)
        hook.callback();
}

}  // namespace testsupport
