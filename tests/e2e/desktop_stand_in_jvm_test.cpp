#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "DesktopJavaSide.h"
#include "engine/platform/FileUtils.h"
#include "game/salon/LockTipTestSupport.h"

// The runner's Java side, started as a headless run starts it, answering a stage lock tip.
namespace {

constexpr const char* kMainButton = "unlock/ul1.png";
constexpr int kVideoFrames = 120;

class DesktopStandIn : public salontest::LockTipTest {
protected:
    void beforeLaunch() override {
        answers.logFile = host.folder() + "java.log";
        answers.videoFrames = kVideoFrames;
        ASSERT_TRUE(java.start(answers));
    }
    void openStageTip() {
        treatment->showStageTip(4);
        startClock();
    }
    // Frames as the runner runs them: each one counted on the Java side once it has run.
    void stepCounted(int frames) {
        for (int i = 0; i < frames; ++i) {
            host.step();
            java.frameEnded();
        }
    }
    std::string javaLog() const {
        return engine::FileUtils::getInstance()->getStringFromFile(answers.logFile);
    }

    DesktopJavaSide::Answers answers;
    DesktopJavaSide java;
    coretest::NotificationRecorder stageOpened{"NOTIFICATION_VIDEO_COMPLETED_UNLOCK_SCENE"};
};

class DesktopStandInWithoutVideo : public DesktopStandIn {
protected:
    void beforeLaunch() override {
        answers.videoCached = false;
        DesktopStandIn::beforeLaunch();
    }
};

TEST_F(DesktopStandIn, AVideoEndsAFixedNumberOfFramesAfterItsRequestWhateverTheWallClock) {
    openStageTip();
    EXPECT_TRUE(boardShows("unlock/h1.png"));
    tapAtTime(1.3, mainButton(kMainButton));
    const uint64_t requested = host.frame();
    java.frameEnded();
    ASSERT_NE(javaLog().find("\nloadRewardedVideo()\n"), std::string::npos) << javaLog();

    // Longer than a video plays on wall time.
    std::this_thread::sleep_for(std::chrono::milliseconds(2200));
    stepCounted(kVideoFrames - 2);
    EXPECT_EQ(javaLog().find("video finished"), std::string::npos) << javaLog();
    stepCounted(1);
    EXPECT_NE(javaLog().find("video finished: PubShareService.didCompleteVideo()"), std::string::npos)
        << javaLog();
    // Its report reaches the game loop in the next frame, which hands the opening on to the
    // frame after.
    stepCounted(2);

    EXPECT_EQ(stageOpened.frames, std::vector<uint64_t>{requested + kVideoFrames + 1});
    EXPECT_EQ(board(), nullptr);
}

TEST_F(DesktopStandInWithoutVideo, WithNoVideoReadyTheTipOffersItsMiniGame) {
    openStageTip();
    EXPECT_TRUE(boardShows("unlock/ui_wz_1.png"));
    tapAtTime(1.3, mainButton(kMainButton));

    EXPECT_TRUE(reminderRuns());
    EXPECT_NE(javaLog().find("\nisCacheRewardedVideo()\n"), std::string::npos) << javaLog();
    EXPECT_EQ(javaLog().find("loadRewardedVideo"), std::string::npos) << javaLog();
}

}  // namespace
