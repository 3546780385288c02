/*
 * Launches the game with one picture taken out of the assets, then opens the widget that uses it
 * and plays it to its end. A missing board means no tip at all, while a missing padlock or talk
 * picture only leaves a gap. Taps on the treatment beneath prove that blocking ends together with
 * the widget.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "core/GameSharedService.h"
#include "engine/scene/Node.h"
#include "game/salon/LockTipTestSupport.h"
#include "salon/GR_WelcomePeopleTalk.h"
#include "salon/UI_GoToMiniGameTipLayer.h"

using engine::Vec2;

// A widget picture that cannot be loaded is named and left out; the widget still ends, tells
// its owner once and leaves no touch-blocking layer behind.
namespace {

class MissingPicture : public salontest::LockTipTest, public testing::WithParamInterface<const char*> {
protected:
    // The picture has to be gone before the launch, so that nothing can have loaded it earlier.
    void beforeLaunch() override { useAssetsWithout({GetParam()}); }
    // The quotes are part of the search, so a longer path that merely contains the name does not
    // count.
    bool named() { return host.logs().hasLineContaining(std::string("\"") + GetParam() + "\""); }
};

class TipWithoutBoard : public MissingPicture {};

TEST_P(TipWithoutBoard, NoTipIsMadeAndNothingStaysBlockedOrObserving) {
    // Records the notification that a completed video would cause through a stage tip. It must
    // stay empty, because a tip that failed to build may not go on observing.
    coretest::NotificationRecorder stageNotified{"NOTIFICATION_VIDEO_COMPLETED_UNLOCK_SCENE"};
    EXPECT_EQ(treatment->showStageTip(3), nullptr);
    EXPECT_EQ(treatment->showToolTip(engine::Node::create(), kUnlockToolTypeTool, 1), nullptr);
    EXPECT_TRUE(named());
    tapAtTime(0.5, Vec2(320, 480));
    EXPECT_EQ(touchesBeneath(), 1u);
    GameSharedService::getGameInstance()->onVideoCompleted();
    host.step(2);
    EXPECT_TRUE(stageNotified.frames.empty());
}

INSTANTIATE_TEST_SUITE_P(Board, TipWithoutBoard, testing::Values("unlock/xiaobanzi1.png"));

class StageTipWithoutPadlock : public MissingPicture {};

TEST_P(StageTipWithoutPadlock, AWonGameStillOpensTheStageOnTime) {
    treatment->showStageTip(4);
    startClock();
    EXPECT_TRUE(named());
    tapAtTime(1.3, mainButton("unlock/ul1.png"));
    returnFromMiniGame(kMiniGameUnlockStage, "LEVEL_2_MINI_1");
    const uint64_t back = host.frame();
    host.step(salontest::framesFor(1.0));
    ASSERT_EQ(treatment->callsTo("unlockStageSucceeded"), 1u);
    // The extra time stepped above leaves room for a late call, but the recorded frame must be
    // exact: one zero-time frame plus 0.6 s after the return, just as if the padlock were there.
    EXPECT_EQ(treatment->calls().at(0).frame, back + 1 + salontest::framesFor(0.6));
    EXPECT_EQ(host.findFirst<UI_GoToMiniGameTipLayer>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Padlock, StageTipWithoutPadlock, testing::Values("unlock/ui_suo1.png"));

// The missing picture and those that must still show. The row without MiniGameTip/ui_dhk.png lists
// ui_smtr_1.png alone and so makes no demand on MiniGameTip/ui_dhnr3.png.
struct TalkPictures {
    const char* missing;
    std::vector<const char*> shown;
};

void PrintTo(const TalkPictures& row, std::ostream* out) {
    *out << "without " << row.missing;
}

class TalkWithoutPicture : public salontest::LockTipTest, public testing::WithParamInterface<TalkPictures> {
protected:
    void beforeLaunch() override { useAssetsWithout({GetParam().missing}); }
};

TEST_P(TalkWithoutPicture, TheRestShowsAndATapClosesItOnce) {
    auto* talk = GR_WelcomePeopleTalk::create(1, true, true);
    talk->setWelcomePlepleTalkDelegate(treatment);
    treatment->addChild(talk, 20);
    startClock();
    EXPECT_TRUE(host.logs().hasLineContaining(std::string("\"") + GetParam().missing + "\""));
    stepToTime(0.6);
    for (const char* shown : GetParam().shown)
        EXPECT_EQ(host.findByPicture(shown).size(), 1u) << shown;
    tapAtTime(1.0, Vec2(320, 480));
    EXPECT_EQ(host.findFirst<GR_WelcomePeopleTalk>(), nullptr);
    EXPECT_EQ(treatment->callsTo("closeLevelTipAlert"), 1u);
    // The tap that closes the talk is itself swallowed; only the next one, half a second later,
    // reaches the treatment.
    EXPECT_EQ(touchesBeneath(), 0u);
    tapAtTime(1.5, Vec2(320, 480));
    EXPECT_EQ(touchesBeneath(), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Pictures, TalkWithoutPicture,
    testing::Values(TalkPictures{"ui_smtr_1.png", {"MiniGameTip/ui_dhk.png", "MiniGameTip/ui_dhnr3.png"}},
                    TalkPictures{"MiniGameTip/ui_dhk.png", {"ui_smtr_1.png"}},
                    TalkPictures{"MiniGameTip/ui_dhnr3.png", {"ui_smtr_1.png", "MiniGameTip/ui_dhk.png"}}));

}  // namespace
