#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <memory>
#include <set>
#include <string>

#include "core/SalonApp.h"
#include "engine/base/Vec2.h"
#include "engine/events/Touch.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/scene/Node.h"
#include "game/core/CoreTestSupport.h"
#include "support/ScriptedHttpTransport.h"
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

// Gives `host` an asset folder whose picture table lacks `missing`, so those pictures cannot be
// loaded. Before launch.
inline void useAssetsWithout(testsupport::TestHost& host, const std::set<std::string>& missing) {
    const std::string root = host.useTemporaryAssetRoot();
    std::ifstream table(testsupport::TestHost::repositoryAssetRoot() + "picture-sizes.tsv");
    std::ofstream copy(root + "picture-sizes.tsv");
    std::string line;
    while (std::getline(table, line)) {
        if (!missing.count(line.substr(0, line.find('\t'))))
            copy << line << '\n';
    }
}

// Launches the game on a 640 x 960 frame and steps its first frame. Unscripted requests fail at
// the next frame, so the launch's configuration requests settle at a known frame and counts of
// live objects stay exact.
inline void launchOnQuietNetwork(testsupport::TestHost& host) {
    engine::HttpClient::getInstance()->setTransport(std::make_shared<testsupport::ScriptedHttpTransport>());
    host.setFrameSize({640, 960});
    ASSERT_TRUE(coretest::launchSalon(host));
    host.step();
}

// The game launched on a 640 x 960 frame with a treatment stand-in running, and a probe beneath
// its widgets that claims and swallows whatever reaches it.
//
// Widget clocks: a widget added between frames takes its first action step in the next frame,
// its time 0; startClock() marks that, and stepToTime(t) runs to the frame of its time t.
class SalonWidgetTest : public testing::Test {
protected:
    void SetUp() override {
        beforeLaunch();
        ASSERT_NO_FATAL_FAILURE(launchOnQuietNetwork(host));
        host.director()->replaceScene(testsupport::TreatmentHost::scene());
        host.step();
        treatment = host.findFirst<testsupport::TreatmentHost>();
        ASSERT_NE(treatment, nullptr);
        beneath = std::make_unique<testsupport::TouchProbe>(treatment, "beneath");
    }

    // Runs before launch: assets, Java side.
    virtual void beforeLaunch() {}
    void useAssetsWithout(const std::set<std::string>& missing) {
        salontest::useAssetsWithout(host, missing);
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

    SalonApp app;
    testsupport::TestHost host;
    testsupport::TreatmentHost* treatment = nullptr;
    std::unique_ptr<testsupport::TouchProbe> beneath;
    uint64_t zeroFrame = 0;
};

}  // namespace salontest
