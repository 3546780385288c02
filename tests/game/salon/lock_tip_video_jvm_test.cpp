#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "engine/scene/Node.h"
#include "game/salon/SalonJvmTestSupport.h"
#include "salon/GR_HallScene.h"
#include "salon/UI_GoToMiniGameTipLayer.h"
#include "salon/UI_GoToUnlockToolTipLayer.h"

// The lock tips' rewarded-video way, end to end: the button asks the Java side for the video,
// and the Java side's report of a finished one, from its own thread, opens the stage or tool.
namespace {

constexpr const char* kStageVideoButton = "unlock/ul1.png";
constexpr const char* kToolButton = "unlock/gf1.png";
constexpr const char* kFootOpened = "LEVEL_2_MINI_1";

class LockTipVideo : public salontest::SalonJvmTest {
protected:
    UI_GoToMiniGameTipLayer* openStageTip(int stage) {
        UI_GoToMiniGameTipLayer* tip = treatment->showStageTip(stage);
        startClock();
        return tip;
    }
    UI_GoToUnlockToolTipLayer* openToolTip(UnlockToolType type) {
        // The tip is opened for this node, and the success call must later hand back the same one.
        tool = engine::Node::create();
        treatment->addChild(tool);
        UI_GoToUnlockToolTipLayer* tip = treatment->showToolTip(tool, type, 4);
        startClock();
        return tip;
    }
    // Returns the frame whose hand-off pass ran the Java side's report.
    uint64_t completeVideo() {
        // The report is made before the step, so the single frame run here is the one that picks
        // it up.
        videoCompletedOnJavaThread();
        host.step();
        return host.frame();
    }
    engine::Sprite* padlock() const {
        // Looks for ui_suo1.png first, so that one wins if both are on screen; null means neither
        // is.
        for (const char* picture : {"unlock/ui_suo1.png", "unlock/ui_suo2.png"}) {
            if (!host.findByPicture(picture).empty())
                return host.findByPicture(picture).front();
        }
        return nullptr;
    }

    engine::Node* tool = nullptr;
    // Stays empty while a stage tip takes the report, and gains one frame for each report that
    // goes out as the tool notification.
    coretest::NotificationRecorder toolNotified{"NOTIFICATION_VIDEO_COMPLETED_UNLOCK_TOOL"};
};

TEST_F(LockTipVideo, TheStageTipsVideoOpensTheStageAndStoresItOnDisk) {
    videoReady(true);
    openStageTip(4);
    EXPECT_TRUE(boardShows("unlock/h1.png"));
    tapAtTime(1.3, mainButton(kStageVideoButton));
    EXPECT_EQ(javaCallNames(), (std::vector<std::string>{"isCacheRewardedVideo", "loadRewardedVideo",
                                                         "logFlurryTimedEvent \"RewardedVideo\"",
                                                         "logFlurryEvent \"RewardedVideoToUnlockTools\""}));
    EXPECT_EQ(salontest::effectsPlayed("sub_button.mp3"), 0u);
    EXPECT_EQ(host.sceneStack().size(), 1u);

    // The report's own frame changes nothing visible. One frame later the stage is stored, the
    // board is gone and the padlock shows its second picture.
    const uint64_t drained = completeVideo();
    EXPECT_NE(board(), nullptr);
    EXPECT_FALSE(storedOnDisk(kFootOpened));
    host.step();
    EXPECT_TRUE(storedOnDisk(kFootOpened));
    EXPECT_EQ(board(), nullptr);
    EXPECT_EQ(padlock()->getTextureName(), "unlock/ui_suo2.png");

    host.step(salontest::framesFor(0.6));
    EXPECT_TRUE(treatment->calls().empty());
    host.step();
    ASSERT_EQ(treatment->callsTo("unlockStageSucceeded"), 1u);
    // With the report in frame D, the board goes in D + 1 and the 0.6 s wait is 36 frames, so the
    // call comes in D + 38; at D + 37 there was none yet.
    EXPECT_EQ(treatment->calls().at(0).frame, drained + 2 + salontest::framesFor(0.6));
    EXPECT_EQ(host.findFirst<UI_GoToMiniGameTipLayer>(), nullptr);

    // The stage tip is gone by now, so a second report becomes the tool notification and the stage
    // is not opened twice.
    completeVideo();
    host.step();
    EXPECT_EQ(toolNotified.frames.size(), 1u);
    EXPECT_EQ(treatment->calls().size(), 1u);
}

TEST_F(LockTipVideo, AVideoThatDoesNotFinishLeavesTheVideoOfferedAndAskingAgainLogsAgain) {
    videoReady(true);
    openStageTip(3);
    tapAtTime(1.3, mainButton(kStageVideoButton));
    // No report arrives in these 3 s, and the board must still offer the video. The clock is then
    // at 4.3 s, so the tap at 5.0 s lies ahead.
    host.step(salontest::framesFor(3.0));
    EXPECT_NE(board(), nullptr);
    tapAtTime(5.0, mainButton(kStageVideoButton));
    EXPECT_EQ(javaCalls("loadRewardedVideo"), 2u);
    EXPECT_EQ(javaCalls("logFlurryTimedEvent"), 2u);
    EXPECT_EQ(javaCalls("logFlurryEvent"), 2u);
    EXPECT_TRUE(treatment->calls().empty());
}

TEST_F(LockTipVideo, AVideoFinishedElsewhereOpensTheStageForThisVisitOnly) {
    openStageTip(4);
    EXPECT_TRUE(boardShows("unlock/ui_wz_1.png"));
    stepToTime(1.5);
    // This tip never asked for a video, yet the report opens the stage. Only the storing is left
    // out, unlike after a tap on the video button.
    completeVideo();
    host.step(salontest::framesFor(1.0));
    EXPECT_EQ(treatment->callsTo("unlockStageSucceeded"), 1u);
    EXPECT_FALSE(storedOnDisk(kFootOpened));
}

TEST_F(LockTipVideo, ClosingTheStageTipGoesToTheMapAndAVideoThenOpensTools) {
    {
        // Read after its scene is gone; the tip goes with it at the end of this block.
        engine::RefGuard keepReport(treatment);
        openStageTip(4);
        tapAtTime(1.5, closeButton());
        EXPECT_EQ(salontest::effectsPlayed("sub_button.mp3"), 1u);
        EXPECT_NE(host.findFirst<GR_HallScene>(), nullptr);
        EXPECT_TRUE(treatment->calls().empty());
    }
    EXPECT_FALSE(storedOnDisk(kFootOpened));

    // On the map no stage tip is left to take the report, so it goes out as the tool notification.
    completeVideo();
    host.step();
    EXPECT_EQ(toolNotified.frames.size(), 1u);
}

TEST_F(LockTipVideo, TheToolTipsVideoFadesItOutToTheDelegateWithTheTool) {
    videoReady(true);
    openToolTip(kUnlockToolTypeTool);
    EXPECT_TRUE(boardShows("unlock/h3.png"));
    tapAtTime(0.3, mainButton(kToolButton));
    EXPECT_EQ(javaCallNames(), (std::vector<std::string>{"isCacheRewardedVideo", "loadRewardedVideo",
                                                         "logFlurryTimedEvent \"RewardedVideo\"",
                                                         "logFlurryEvent \"RewardedVideoToUnlockTools\""}));
    EXPECT_EQ(salontest::effectsPlayed("sub_button.mp3"), 0u);

    const uint64_t drained = completeVideo();
    host.step();
    EXPECT_EQ(toolNotified.frames, std::vector<uint64_t>{drained + 1});
    EXPECT_EQ(board(), nullptr);
    host.step(salontest::framesFor(0.3));
    EXPECT_TRUE(treatment->calls().empty());
    host.step();
    ASSERT_EQ(treatment->callsTo("unlockToolSucceeded"), 1u);
    // The same count as for the stage tip with a shorter fade: 0.3 s is 18 frames, so the call
    // comes 20 frames after the report.
    EXPECT_EQ(treatment->calls().at(0).frame, drained + 2 + salontest::framesFor(0.3));
    EXPECT_EQ(treatment->calls().at(0).target, tool);

    completeVideo();
    host.step(salontest::framesFor(1.0));
    EXPECT_EQ(treatment->calls().size(), 1u);
}

struct Header {
    UnlockToolType type;
    bool video;
    const char* picture;
};

void PrintTo(const Header& header, std::ostream* out) {
    *out << header.picture;
}

class ToolTipHeader : public LockTipVideo, public testing::WithParamInterface<Header> {};

TEST_P(ToolTipHeader, TheHeaderFollowsTheToolTypeAndTheVideo) {
    // Set before the tip opens, so that the header is chosen with the answer already known.
    videoReady(GetParam().video);
    openToolTip(GetParam().type);
    EXPECT_TRUE(boardShows(GetParam().picture));
}

// The cloth pictures run the other way round from the tool ones: h5 without a video and h4 with
// one, against h2 and h3.
INSTANTIATE_TEST_SUITE_P(Kinds, ToolTipHeader,
                         testing::Values(Header{kUnlockToolTypeTool, false, "unlock/h2.png"},
                                         Header{kUnlockToolTypeTool, true, "unlock/h3.png"},
                                         Header{kUnlockToolTypeCloth, false, "unlock/h5.png"},
                                         Header{kUnlockToolTypeCloth, true, "unlock/h4.png"}));

TEST_F(LockTipVideo, AfterTheToolTipClosedAFinishedVideoReachesNobody) {
    videoReady(true);
    openToolTip(kUnlockToolTypeTool);
    tapAtTime(0.5, closeButton());
    EXPECT_EQ(host.findFirst<UI_GoToUnlockToolTipLayer>(), nullptr);
    EXPECT_EQ(salontest::effectsPlayed("sub_button.mp3"), 1u);
    // The notification still goes out once, but the closed tip no longer turns it into a call to
    // the treatment.
    completeVideo();
    host.step(salontest::framesFor(1.0));
    EXPECT_EQ(toolNotified.frames.size(), 1u);
    EXPECT_TRUE(treatment->calls().empty());
}

}  // namespace
