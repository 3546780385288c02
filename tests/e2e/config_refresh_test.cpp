#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "game/core/CoreTestSupport.h"
#include "game/remoteconfig/ConfigTestNetwork.h"

using configtest::ConfigClock;
using configtest::ConfigNetwork;
using configtest::StampedTransport;
using testsupport::TestHost;

// A session whose version check always fails, with trips to the background: a return within
// 90 s of the last attempt sends nothing but gives the pending retry a fresh chain of three;
// a later return, or one after the clock was set back, tries at once.
namespace {

// Without a Java side the app version is unknown, and its documents are named by "".
const std::string kVersionPath = std::string(configtest::kConfigPath) + "/android/config/.ver.json";

class ConfigRefresh : public testing::Test {
protected:
    void SetUp() override {
        network.answerConfig("/android/config/.ver.json", 500, "down");
        network.answerPromo("/android/1.0.0.json", 500, "down");
        ASSERT_TRUE(coretest::launchSalon(host));
    }

    void background() {
        host.enterBackground();
        clock.frames(1);
    }
    void foreground() {
        host.enterForeground();
        clock.frames(1);
    }
    std::vector<StampedTransport::Sent> versionChecks() const { return network.sentTo(kVersionPath); }

    SalonApp app;
    TestHost host;
    ConfigNetwork network;
    ConfigClock clock{host, network};
};

TEST_F(ConfigRefresh, AReturnWithinTheWindowSendsNothingButRestartsTheRetryChain) {
    const int64_t launched = host.wallClock();
    clock.seconds(10);
    background();
    host.advanceWallClock(30);
    foreground();
    clock.frames(30);
    EXPECT_EQ(versionChecks().size(), 1u) << "40 s after the launch's attempt";

    clock.seconds(260);
    const auto checks = versionChecks();
    ASSERT_EQ(checks.size(), 4u) << "the launch's attempt, then three more from the retry";
    const double retryAfterFailure = 45.0 + TestHost::FRAME_TIME;
    // The few frames spent going away and back do not move the wall clock: about, not exactly.
    const double wallClocks[] = {0, 75, 120, 165};
    for (std::size_t i = 0; i < checks.size(); ++i) {
        EXPECT_NEAR(checks[i].gameTime, static_cast<double>(i) * retryAfterFailure, 1e-3) << "attempt " << i;
        EXPECT_NEAR(static_cast<double>(checks[i].wallClock - launched), wallClocks[i], 1.0)
            << "attempt " << i;
    }

    background();
    foreground();
    const uint64_t back = host.frame();
    clock.frames(30);
    ASSERT_EQ(versionChecks().size(), 5u) << "300 s: outside the window";
    EXPECT_EQ(versionChecks().back().frame, back + 24);
}

TEST_F(ConfigRefresh, AClockSetBackDoesNotBlockTheNextRefresh) {
    clock.seconds(5);
    background();
    host.advanceWallClock(-3600);
    foreground();
    const uint64_t back = host.frame();
    clock.frames(30);
    const auto checks = versionChecks();
    ASSERT_EQ(checks.size(), 2u);
    EXPECT_EQ(checks.back().frame, back + 24);
}

}  // namespace
