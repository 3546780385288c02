/*
 * Plays the stage intro frame by frame, from its pictures through the interstitial request to the
 * treatment or back to the map. The tests place touches on exact frames counted from the start tap
 * and detect a treatment by its line in the log, so both the frame count and those texts must
 * match the code under test. The parameterised fixtures add only their parameters to the shared
 * one.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "engine/ui/MenuItemImage.h"
#include "game/salon/RoadTestSupport.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "support/NodeFinder.h"
#include "treatments/GR_FaceCleanScene.h"
#include "treatments/GR_FootSalonScene.h"
#include "treatments/GR_LegScene.h"
#include "treatments/GR_UnderarmWaxingScene.h"

using engine::Vec2;

// The stage intro: what it shows for each stage, its interstitial 0.6 s after the entry, and
// start, which hands over to the stage's treatment 0.6 s after the tap unless back came first.
namespace {

// goStart is due this many frames after the start tap.
constexpr uint64_t kStartDue = 36;
// Sixty frames make a second here, which also turns the 0.6 s delays into 36 frames.
constexpr int kTwoSeconds = 120;
// Indexed by stage minus one: stage 3 reads entry 2, the face cleaning scene.
const char* const kTreatmentLines[] = {"GR_LegScene::scene()", "GR_UnderarmWaxingScene::createScene()",
                                       "GR_FaceCleanScene::scene()", "GR_FootSalonScene::createScene()"};

class StageIntro : public roadtest::RoadJvmTest {
protected:
    void showIntro(int stage) {
        launch();
        // Dropped before the intro is shown, so the interstitial counts cover the intro alone.
        jvm.clearRecordedCalls();
        show(GR_SelectLevelTipLayer::scene(stage));
    }
    engine::MenuItemImage* startButton() const { return buttonShowing("ui_tsjm_button_3.png"); }
    engine::MenuItemImage* backButton() const { return buttonShowing("ui_tsjm_button_1.png"); }
    // Sums the log lines of all four treatments, so a wrong treatment or a second hand-over counts
    // as well as the right one.
    std::size_t treatmentsReached() {
        std::size_t reached = 0;
        for (const char* line : kTreatmentLines)
            reached += host.logs().countLines(line);
        return reached;
    }
};

// True when the scene holds exactly one T and no intro, which also rules out a treatment laid over
// an intro that is still there.
template <class T>
bool runsAlone(engine::Scene* scene) {
    return testsupport::NodeFinder::allOfType<T>(scene).size() == 1 &&
           testsupport::NodeFinder::allOfType<GR_SelectLevelTipLayer>(scene).empty();
}

// The treatment's own layer stands on the engine scene at `z`.
template <class Treatment, int z>
bool runsAloneWithLayerAt(engine::Scene* scene) {
    // This check comes first because front() on an empty list is undefined.
    if (!runsAlone<Treatment>(scene))
        return false;
    Treatment* layer = testsupport::NodeFinder::allOfType<Treatment>(scene).front();
    return layer->getParent() == scene && layer->getLocalZOrder() == z;
}

struct Stage {
    int number;
    const char* bubble;
    bool (*treatmentRuns)(engine::Scene*);
};

void PrintTo(const Stage& value, std::ostream* out) {
    *out << value.number;
}

class StageIntroOfStage : public StageIntro, public testing::WithParamInterface<Stage> {};

TEST_P(StageIntroOfStage, ShowsTheRequestAndHandsOverToItsTreatment) {
    const int s = GetParam().number;
    showIntro(s);
    const std::string stagePicture = "ui_smtt_" + std::to_string(s) + ".jpg";
    const std::string stageTitle = "ui_smwz_" + std::to_string(s) + ".png";
    for (const std::string& picture :
         {std::string("ui_smtr_1.png"), std::string(GetParam().bubble), stagePicture, stageTitle})
        EXPECT_NE(spriteShowing(picture), nullptr) << picture;

    // The stage picture stretches with the background; the title sits on the buttons' row.
    engine::Sprite* background = spriteShowing("ui_smt_1.jpg");
    EXPECT_EQ(spriteShowing(stagePicture)->getParent(), background);
    EXPECT_NEAR(roadtest::worldAnchor(spriteShowing(stageTitle)).y,
                kSizeDevice.height - 0.5f * startButton()->getContentSize().height, 1e-3);

    stepToSceneFrame(35);
    EXPECT_EQ(javaMethodCount("loadChartBoost"), 0u);
    stepToSceneFrame(36);
    EXPECT_EQ(javaCallCount("loadChartBoost()"), 1u);

    engine::MenuItemImage* start = startButton();
    tap(start);
    const uint64_t tappedAt = host.frame();
    EXPECT_FALSE(start->isEnabled());
    // The first tap disabled start, so this one neither plays a sound nor schedules a second
    // hand-over.
    tap(start);
    EXPECT_EQ(effects(), std::vector<std::string>{"sub_button.mp3"});

    // Computed from the current frame because the second tap may have used frames itself. It stops
    // at tappedAt + 35, and the single step after it reaches frame 36, where the hand-over is due.
    host.step(static_cast<int>(tappedAt + kStartDue - 1 - host.frame()));
    EXPECT_EQ(treatmentsReached(), 0u);
    host.step();
    EXPECT_EQ(host.logs().countLines(kTreatmentLines[s - 1]), 1u);
    EXPECT_EQ(treatmentsReached(), 1u);
    EXPECT_EQ(host.sceneStack().size(), 1u);
    EXPECT_TRUE(GetParam().treatmentRuns(host.runningScene()));
    EXPECT_EQ(javaMethodCount("loadChartBoost"), 1u);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, StageIntroOfStage,
    testing::Values(Stage{1, "ui_smt_2.png", &runsAloneWithLayerAt<GR_LegScene, 1>},
                    Stage{
                        2, "ui_smt_3.png",
                        &runsAloneWithLayerAt<GR_UnderarmWaxingScene, GR_UnderarmWaxingScene::kSceneLayerZ>},
                    Stage{3, "ui_smt_4.png", &runsAlone<GR_FaceCleanScene>},
                    Stage{4, "ui_smt_5.png", &runsAlone<GR_FootSalonScene>}),
    [](const testing::TestParamInfo<Stage>& info) { return "Stage" + std::to_string(info.param.number); });

// Back is pressed one frame before start is due, and released either then or in the very
// frame in which it is due: the map wins both ways.
class BackBeforeStart : public StageIntro, public testing::WithParamInterface<uint64_t> {};

TEST_P(BackBeforeStart, TheMapWinsAndNoTreatmentIsEverReached) {
    showIntro(2);
    tap(startButton());
    const uint64_t tappedAt = host.frame();
    const Vec2 back = roadtest::worldCentre(backButton());

    // Stops at tappedAt + 34, so that the touch begun next is handled by the step to frame 35.
    host.step(static_cast<int>(tappedAt + kStartDue - 2 - host.frame()));
    host.input().touchBegan(back);
    const uint64_t releasedAfterStart = GetParam();
    if (releasedAfterStart == kStartDue - 1)
        host.input().touchEnded(back);
    host.step();
    // For parameter 35, press and release share frame 35. For 36, the button is held through frame
    // 35 and let go in frame 36, where the pending start must lose to it.
    if (releasedAfterStart == kStartDue) {
        host.input().touchEnded(back);
        host.step();
    }
    ASSERT_EQ(host.frame(), tappedAt + releasedAfterStart);
    EXPECT_NE(find<GR_HallScene>(), nullptr);
    EXPECT_EQ(effects(), (std::vector<std::string>{"sub_button.mp3", "sub_button.mp3"}));

    // The wait runs far past the start's due frame, so a hand-over that was merely delayed, not
    // cancelled, would be counted.
    host.step(kTwoSeconds);
    EXPECT_EQ(treatmentsReached(), 0u);
    EXPECT_NE(find<GR_HallScene>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Release, BackBeforeStart, testing::Values(kStartDue - 1, kStartDue),
                         [](const testing::TestParamInfo<uint64_t>& info) {
                             return "ReleasedAtFrame" + std::to_string(info.param);
                         });

TEST_F(StageIntro, BackBeforeTheInterstitialIsDueMeansNoInterstitial) {
    showIntro(1);
    // Frame 17 lies well before frame 36; the two seconds that follow would expose a request that
    // outlived its intro.
    stepToSceneFrame(17);
    tap(backButton());
    EXPECT_NE(find<GR_HallScene>(), nullptr);
    host.step(kTwoSeconds);
    EXPECT_EQ(javaMethodCount("loadChartBoost"), 0u);
}

}  // namespace
