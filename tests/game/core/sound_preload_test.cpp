/*
 * Steps the launched game frame by frame and compares the recorded audio calls with the expected
 * list and frames. The launch starts the preload timer, and SetUp steps no frame, so frame numbers
 * count from the launch. A second run is then requested by hand to show that it does not start the
 * timer again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "game/core/CoreTestSupport.h"

using engine::AudioCallKind;
using testsupport::TestHost;

// The eleven sound effects are preloaded one per 0.1 s after launch, then the timer goes.
namespace {

const std::vector<std::string> kEffects = {
    "chuifeng.mp3", "main_button.mp3", "penwu.mp3",    "sub_button.mp3", "shower.mp3",    "jianzi.mp3",
    "cheer.mp3",    "babycry.mp3",     "icemaker.mp3", "xintiao.mp3",    "pour_water.mp3"};

class SoundPreload : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(coretest::launchSalon(host)); }

    // A timer is identified by its selector and target together, so both must match those used for
    // scheduling.
    bool preloadTimerScheduled() const {
        return host.director()->getScheduler()->isScheduled(
            timer_selector(GameSharedService::_preloadSoundEffect), GameSharedService::getGameInstance());
    }
    std::vector<engine::AudioCall> effectPreloads() const {
        return coretest::sounds().callsOf(AudioCallKind::PreloadEffect);
    }

    SalonApp app;
    TestHost host;
};

TEST_F(SoundPreload, OneEffectEverySixFramesInTheListedOrderThenTheTimerUnschedulesItself) {
    // The eleventh effect loads at frame 6 * 11 = 66. The timer's next tick is at 72, so after 71
    // frames all files are loaded and the timer still exists.
    host.step(71);
    std::vector<engine::AudioCall> preloads = effectPreloads();
    ASSERT_EQ(preloads.size(), kEffects.size());
    for (std::size_t i = 0; i < kEffects.size(); ++i) {
        EXPECT_EQ(preloads[i].file, kEffects[i]);
        EXPECT_EQ(preloads[i].frame, 6 * (i + 1)) << kEffects[i];
    }
    EXPECT_TRUE(preloadTimerScheduled());

    // Frame 72 is the tick that finds nothing left to load and removes the timer.
    host.step();
    EXPECT_FALSE(preloadTimerScheduled());
    host.step(200 - 72);
    EXPECT_EQ(effectPreloads().size(), kEffects.size());
}

TEST_F(SoundPreload, ASecondRunPreloadsOnlyTheMusic) {
    host.step(72);
    std::size_t callsBefore = coretest::sounds().calls().size();

    GameSharedService::getGameInstance()->preloadSoundEffect();
    // Twelve frames cover two timer periods, enough for a restarted timer to show up as effect
    // preloads.
    host.step(12);

    std::vector<engine::AudioCall> later(coretest::sounds().calls().begin() + callsBefore,
                                         coretest::sounds().calls().end());
    ASSERT_EQ(later.size(), 1u);
    EXPECT_EQ(later[0].kind, AudioCallKind::PreloadMusic);
    EXPECT_EQ(later[0].file, "game.mp3");
    EXPECT_FALSE(preloadTimerScheduled());
}

}  // namespace
