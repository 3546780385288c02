/*
 * Plays the balloon celebration frame by frame and checks it from three sides: which balloon
 * sprites are still in its tree, whether taps get past it to the probe beneath, and in which frame
 * its delegate is told. Expected times become exact frame numbers through frameAt(), and the
 * recorder's stamps are compared with them. A parameterized fixture repeats the run with pictures
 * taken away before launch, where fewer balloons can bring the end forward.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/salon/SalonWidgetTestSupport.h"
#include "salon/UI_CheerfulBalloon.h"
#include "salon/UI_CheerfulBalloonDelegate.h"
#include "sceneframework/TQPopLayer.h"
#include "support/NodeFinder.h"

using engine::Vec2;
using testsupport::NodeFinder;

// The end-of-treatment celebration: four balloons over a modal layer, one report, and no
// touch-blocking layer left behind, whatever is missing.
namespace {

// The balloons' x positions on a 640-wide design, by balloon.
constexpr float kBalloonX[] = {89.6f, 224.0f, 384.0f, 550.4f};

// Records the frame of each report and whether the modal layer was still up at it.
class EndRecorder : public UI_CheerfulBalloonDelegate {
public:
    // Runs inside the celebration's own report, so the modal layers are counted at that very
    // moment. With watched null only the frame is recorded.
    void CheerfulBalloonActionEnd() override {
        frames.push_back(engine::Director::getInstance()->getTotalFrames());
        if (watched)
            modalLayersWhenTold.push_back(NodeFinder::allOfType<TQUI::TQPopLayer>(watched).size());
    }
    std::vector<uint64_t> frames;
    UI_CheerfulBalloon* watched = nullptr;
    std::vector<std::size_t> modalLayersWhenTold;
};

class Celebration : public salontest::SalonWidgetTest {
protected:
    // No frame may run between showing the celebration and startClock(), or the expected times
    // would no longer match its own.
    UI_CheerfulBalloon* celebrate(UI_CheerfulBalloonDelegate* delegate) {
        UI_CheerfulBalloon* celebration = treatment->showCelebration();
        celebration->setCheerfulBalloonDelegate(delegate);
        startClock();
        return celebration;
    }
    // The x positions of the balloons still flying.
    std::set<int> balloonsFlying(UI_CheerfulBalloon* celebration) const {
        std::set<int> flying;
        // Sprites are told apart by x alone and kept as numbers from 1: one at x 224 matches
        // kBalloonX[1] and goes in as 2. Sprites at other positions are passed over.
        for (engine::Sprite* balloon : NodeFinder::allOfType<engine::Sprite>(celebration)) {
            for (int i = 0; i < 4; ++i) {
                if (std::abs(balloon->getPositionX() - kBalloonX[i]) < 0.01f)
                    flying.insert(i + 1);
            }
        }
        return flying;
    }
    bool modalLayerUp(UI_CheerfulBalloon* celebration) const { return celebration->getChildrenCount() > 0; }
    // Taps the middle of the screen at each of `times` and returns how many reached beneath.
    std::size_t tapThrough(const std::vector<double>& times) {
        // The probe counts from the start of the test, so only the difference belongs to these
        // taps. The times must ascend, because stepToTime() cannot go back.
        const std::size_t before = touchesBeneath();
        for (double seconds : times)
            tapAtTime(seconds, Vec2(320, 480));
        return touchesBeneath() - before;
    }

    EndRecorder recorder;
};

TEST_F(Celebration, BalloonsLeaveAtTheirTimesAndTheLastOneEndsItOnceAndFreesTheScreen) {
    UI_CheerfulBalloon* celebration = celebrate(&recorder);
    recorder.watched = celebration;
    // Departures are bracketed by the frame before and the frame itself: balloon 3 is there at
    // frame 77 and gone at 78 (1.3 s), balloons 1 and 2 go together at frame 90.
    const std::vector<std::pair<double, std::set<int>>> flying = {
        {0.0, {1, 2, 3, 4}},         {0.8, {1, 2, 3, 4}}, {1.3 - 1.0 / 60, {1, 2, 3, 4}}, {1.3, {1, 2, 4}},
        {1.5 - 1.0 / 60, {1, 2, 4}}, {1.5, {4}},          {1.7 - 1.0 / 60, {4}},
    };
    for (const auto& [seconds, balloons] : flying) {
        SCOPED_TRACE(seconds);
        EXPECT_EQ(tapThrough({seconds}), 0u);
        EXPECT_EQ(balloonsFlying(celebration), balloons);
        EXPECT_TRUE(recorder.frames.empty());
    }
    // Frame 102 is the end, and its tap is still swallowed; the taps one frame later and at 3 s
    // both get through.
    EXPECT_EQ(tapThrough({1.7}), 0u);
    EXPECT_EQ(recorder.frames, std::vector<uint64_t>{frameAt(1.7)});
    EXPECT_EQ(recorder.modalLayersWhenTold, std::vector<std::size_t>{1}) << "told before the layer goes";
    EXPECT_FALSE(modalLayerUp(celebration));
    EXPECT_EQ(celebration->getParent(), treatment);

    EXPECT_EQ(tapThrough({1.7 + 1.0 / 60, 3.0}), 2u);
    host.step(salontest::framesFor(3.0));
    EXPECT_EQ(recorder.frames.size(), 1u);
    EXPECT_EQ(salontest::effectsPlayed("cheer.mp3"), 1u);
}

TEST_F(Celebration, TheDelegateSetLastBeforeTheEndIsTheOneTold) {
    UI_CheerfulBalloon* celebration = celebrate(&recorder);
    EndRecorder later;
    stepToTime(1.0);
    // Swapped in mid-flight: the report at 1.7 s goes to the delegate held then, and the first one
    // hears nothing.
    celebration->setCheerfulBalloonDelegate(&later);
    stepToTime(2.0);
    EXPECT_TRUE(recorder.frames.empty());
    EXPECT_EQ(later.frames, std::vector<uint64_t>{frameAt(1.7)});
}

TEST_F(Celebration, WithoutADelegateTheModalLayerStillGoesAfterTheLastBalloon) {
    UI_CheerfulBalloon* celebration = celebrate(nullptr);
    stepToTime(1.7 - 1.0 / 60);
    EXPECT_TRUE(modalLayerUp(celebration));
    stepToTime(1.7);
    EXPECT_FALSE(modalLayerUp(celebration));
    EXPECT_EQ(tapThrough({2.0}), 1u);
}

struct MissingPictures {
    std::set<std::string> missing;
    std::size_t balloons;
    double end;
    // A balloon without its first picture never asks for its second.
    std::set<std::string> named;
};

void PrintTo(const MissingPictures& row, std::ostream* out) {
    *out << row.missing.size() << " pictures missing, " << row.balloons << " balloons";
}

// Pictures the table does not list cannot be loaded.
class CelebrationWithMissingPictures : public Celebration,
                                       public testing::WithParamInterface<MissingPictures> {
protected:
    void beforeLaunch() override { useAssetsWithout(GetParam().missing); }
};

TEST_P(CelebrationWithMissingPictures, OnlyTheBalloonsMadeAreAwaitedAndEachMissingPictureIsNamed) {
    const MissingPictures& row = GetParam();
    UI_CheerfulBalloon* celebration = celebrate(&recorder);
    // This step is the frame of time 0. With no balloon at all, the report is already due in it.
    host.step();
    EXPECT_EQ(balloonsFlying(celebration).size(), row.balloons);
    stepToTime(2.0);
    EXPECT_EQ(recorder.frames, std::vector<uint64_t>{frameAt(row.end)});
    EXPECT_FALSE(modalLayerUp(celebration));
    EXPECT_EQ(tapThrough({2.1}), 1u);
    for (const std::string& picture : row.named)
        EXPECT_TRUE(host.logs().hasLineContaining("\"" + picture + "\"")) << picture;
}

const std::set<std::string> kEveryBalloon = {
    "common/ui_qiqiu_1.png", "common/ui_qiqiu_2.png", "common/ui_qiqiu_3.png", "common/ui_qiqiu_4.png",
    "common/ui_qiqiu_5.png", "common/ui_qiqiu_6.png", "common/ui_qiqiu_7.png", "common/ui_qiqiu_8.png"};

// Pictures go in pairs, an odd one first. Without picture 7 balloon 4 is not made and the end
// moves from 1.7 to 1.5 s; without 2 and 8 all four still fly.
INSTANTIATE_TEST_SUITE_P(
    Pictures, CelebrationWithMissingPictures,
    testing::Values(MissingPictures{{"common/ui_qiqiu_7.png"}, 3, 1.5, {"common/ui_qiqiu_7.png"}},
                    MissingPictures{{"common/ui_qiqiu_2.png", "common/ui_qiqiu_8.png"},
                                    4,
                                    1.7,
                                    {"common/ui_qiqiu_2.png", "common/ui_qiqiu_8.png"}},
                    MissingPictures{kEveryBalloon,
                                    0,
                                    0.0,
                                    {"common/ui_qiqiu_1.png", "common/ui_qiqiu_3.png",
                                     "common/ui_qiqiu_5.png", "common/ui_qiqiu_7.png"}}));

}  // namespace
