#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/Director.h"

namespace testsupport {

// Callbacks that run once, just before a chosen phase of a chosen frame. While installed it
// is the director's phase observer. A hook for a frame or phase already past never runs.
class PhaseHooks {
public:
    PhaseHooks() = default;
    PhaseHooks(const PhaseHooks&) = delete;
    PhaseHooks& operator=(const PhaseHooks&) = delete;
    ~PhaseHooks();

    void install();
    void at(uint64_t frame, engine::FramePhase phase, std::function<void()> callback);

private:
    struct Hook {
        uint64_t frame;
        engine::FramePhase phase;
        std::function<void()> callback;
    };

    void onPhase(uint64_t frame, engine::FramePhase phase);

    std::vector<Hook> hooks_;
    bool installed_ = false;
};

}  // namespace testsupport
