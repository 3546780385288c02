#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Vec2.h"
#include "engine/events/Touch.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/scene/Node.h"
#include "game/core/CoreTestSupport.h"
#include "game/core/LaunchedSalonTest.h"
#include "support/TestHost.h"
#include "support/TouchProbe.h"
#include "support/TreatmentHost.h"

// Helpers shared by the salon widget tests; header-only, so each program carries its own.
namespace salontest {

constexpr int kFramesPerSecond = 60;

inline int framesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

inline engine::Vec2 centreOf(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
}

inline std::size_t effectsPlayed(const std::string& file) {
    std::size_t count = 0;
    for (const engine::AudioCall& call : coretest::sounds().callsOf(engine::AudioCallKind::PlayEffect))
        count += call.file == file ? 1 : 0;
    return count;
}

using coretest::launchOnQuietNetwork;
using coretest::useAssetsWithout;

// The game launched on a 640 x 960 frame with a treatment stand-in running, and a probe beneath
// its widgets that claims and swallows whatever reaches it.
//
// Widget clocks: a widget added between frames takes its first action step in the next frame,
// its time 0; startClock() marks that, and stepToTime(t) runs to the frame of its time t.
class SalonWidgetTest : public coretest::LaunchedSalonTest {
protected:
    void SetUp() override {
        LaunchedSalonTest::SetUp();
        if (HasFatalFailure())
            return;
        host.director()->replaceScene(testsupport::TreatmentHost::scene());
        host.step();
        treatment = host.findFirst<testsupport::TreatmentHost>();
        ASSERT_NE(treatment, nullptr);
        beneath = std::make_unique<testsupport::TouchProbe>(treatment, "beneath");
    }

    void startClock() { zeroFrame = host.frame() + 1; }
    uint64_t frameAt(double seconds) const { return zeroFrame + framesFor(seconds); }
    double now() const { return static_cast<double>(host.frame() - zeroFrame) / kFramesPerSecond; }
    void stepToTime(double seconds) {
        const uint64_t target = frameAt(seconds);
        ASSERT_GE(target, host.frame()) << "already past " << seconds << " s";
        host.step(static_cast<int>(target - host.frame()));
    }
    // A tap whose input phase is that of the frame at `seconds`.
    void tapAtTime(double seconds, const engine::Vec2& point) {
        stepToTime(seconds - 1.0 / kFramesPerSecond);
        host.input().tap(point);
        host.step();
    }
    std::size_t touchesBeneath() const {
        const auto phases = beneath->phases();
        return static_cast<std::size_t>(
            std::count(phases.begin(), phases.end(), engine::Touch::Phase::Began));
    }

    testsupport::TreatmentHost* treatment = nullptr;
    std::unique_ptr<testsupport::TouchProbe> beneath;
    uint64_t zeroFrame = 0;
};

}  // namespace salontest
