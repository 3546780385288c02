#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_process.h"

// The leg treatment's lotion lock through the runner, on a 640 × 960 frame: headless, the Java
// side's rewarded video ends a fixed number of frames after its request.
namespace {

// Title, start, the first stage, its intro's start, then the lotion's lock: the lotion waits
// beyond the right edge for the tray's third page, and the scene opens its tip for a touch on
// it there.
constexpr const char* kToTheLotionsTip =
    "60 tap 416 410\n"
    "90 tap 207 668\n"
    "120 tap 580 900\n"
    "200 tap 950 120\n";
// The tip's video button; a menu item fires as the finger lifts, one frame after the tap.
constexpr const char* kPlayTheVideo = "250 tap 320 306\n";
constexpr int kVideoRequested = 251;
constexpr const char* kBoard = "\"unlock/xiaobanzi1.png\"";

std::vector<std::string> headlessRun(const std::vector<std::string>& extraArguments) {
    std::vector<std::string> arguments = {"--headless", "--frame",    "640x960",    "--seed",  "3",
                                          "--events",   "events.txt", "--java-log", "java.log"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    return arguments;
}

TEST(RunnerLockTip, TheVideoRoadEndsInTheSameFrameRunAfterRun) {
    // The report leaves the Java side after the request's 120th frame and reaches the game
    // loop in the next; the tip takes its board away in the frame after that.
    const int unlocked = kVideoRequested + 120 + 1;
    const std::vector<int> dumpedFrames = {unlocked - 1, unlocked, 420};
    std::vector<std::vector<std::string>> runs;
    for (int run = 0; run < 2; ++run) {
        RunnerProcess salon;
        std::string script = std::string(kToTheLotionsTip) + kPlayTheVideo;
        for (int frame : dumpedFrames)
            script += std::to_string(frame) + " dump at" + std::to_string(frame) + ".txt\n";
        salon.writeFile("events.txt", script);
        ASSERT_EQ(salon.run(headlessRun({"--frames", "420"})), 0) << salon.errors();
        EXPECT_NE(salon.readFile("java.log").find("\nloadRewardedVideo()\n"), std::string::npos)
            << salon.readFile("java.log");
        std::vector<std::string> dumps;
        for (int frame : dumpedFrames)
            dumps.push_back(salon.readFile("at" + std::to_string(frame) + ".txt"));
        runs.push_back(dumps);
    }

    EXPECT_EQ(runs[0], runs[1]);
    EXPECT_NE(runs[0][0].find(kBoard), std::string::npos) << runs[0][0];
    EXPECT_EQ(runs[0][1].find(kBoard), std::string::npos) << runs[0][1];
    // Open at last: the lotion's lock badge is gone.
    EXPECT_NE(runs[0][2].find(" GR_LegScene tag="), std::string::npos) << runs[0][2];
    EXPECT_EQ(runs[0][2].find("picture=\"unlock/gficon.png\""), std::string::npos) << runs[0][2];
}

TEST(RunnerLockTip, WithNoVideoReadyTheTipOffersItsMiniGame) {
    for (bool noVideo : {false, true}) {
        SCOPED_TRACE(noVideo ? "--no-video" : "a video ready");
        RunnerProcess salon;
        salon.writeFile("events.txt", std::string(kToTheLotionsTip) + "240 dump tip.txt\n");
        std::vector<std::string> extra = {"--frames", "240"};
        if (noVideo)
            extra.push_back("--no-video");

        ASSERT_EQ(salon.run(headlessRun(extra)), 0) << salon.errors();

        const std::string tip = salon.readFile("tip.txt");
        EXPECT_NE(tip.find(" UI_GoToUnlockToolTipLayer tag="), std::string::npos) << tip;
        // The board's header: the mini game's, or the video's.
        EXPECT_NE(tip.find(noVideo ? "picture=\"unlock/h2.png\"" : "picture=\"unlock/h3.png\""),
                  std::string::npos)
            << tip;
    }
}

}  // namespace
