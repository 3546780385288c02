/*
 * Checks the mini games' scale, position, path, text and platform helpers, and the random integer
 * draw, against fixed numbers. The scale and retina results depend on the window, so a test first
 * launches the app on a chosen frame size through the fixture and then calls the helpers. The
 * random draw is fed from a scripted source, which makes both its result and the number of values
 * it uses exact.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "engine/core/Application.h"
#include "engine/ui/Layer.h"
#include "game/core/CoreTestSupport.h"
#include "minigames/framework/MiniGameUtil.h"
#include "support/TestHost.h"

using engine::Size;

// The mini games' static helpers and their random draw.
namespace {

class MiniGameUtilities : public testing::Test {
protected:
    // The frame size is set before the launch because the window takes its size from it, and a
    // first frame is run before any helper is called. The ASSERT ends this helper but not the test
    // that called it.
    void launchOn(const Size& frame) {
        host.setFrameSize(frame);
        ASSERT_TRUE(coretest::launchSalon(host));
        host.step();
    }
    // Declared before the host, so the app is constructed first and destroyed last.
    SalonApp app;
    testsupport::TestHost host;
};

TEST_F(MiniGameUtilities, FillAndFitScalesOnATallAndAShortWindow) {
    launchOn({640, 960});
    // On a 640 x 960 window, fill is the larger of the two side ratios and fit the smaller. For
    // the 640 x 1136 picture the ratios are 640 / 640 = 1 and 960 / 1136 = 0.845, so fill is 1 and
    // fit 0.845. The other two pictures have the window's shape, so both scales agree.
    const struct {
        Size picture;
        float fill;
        float fit;
    } rows[] = {{{640, 960}, 1, 1}, {{320, 480}, 2, 2}, {{640, 1136}, 1, 960.0f / 1136}};
    for (const auto& row : rows) {
        EXPECT_FLOAT_EQ(MiniGameUtil::calculateFillScaleTimes(row.picture), row.fill) << row.picture.height;
        EXPECT_FLOAT_EQ(MiniGameUtil::calculateFitScaleTimes(row.picture), row.fit) << row.picture.height;
    }
    engine::Layer* layer = engine::Layer::create();
    // A position other than the origin, so that the zero expected below must come from the call
    // and not from the layer's initial state.
    layer->setPosition(50, 50);
    MiniGameUtil::scaleLayerToMiddleTop(layer, kMiniGameSizeDevice);
    EXPECT_EQ(layer->getPosition(), engine::Vec2::ZERO);
    EXPECT_EQ(layer->getScale(), 1.0f);
    EXPECT_EQ(layer->getAnchorPoint(), engine::Vec2::ZERO);
}

TEST_F(MiniGameUtilities, ALaunchOnA640By1136FrameGivesThatWindow) {
    launchOn({640, 1136});
    EXPECT_EQ(host.director()->getWinSize(), Size(640, 1136));
    // The taller window turns the ratios round: 1136 / 960 = 1.183 fills the height, while the
    // width ratio of 1 is the limit for fitting.
    EXPECT_FLOAT_EQ(MiniGameUtil::calculateFillScaleTimes({640, 960}), 1136.0f / 960);
    EXPECT_FLOAT_EQ(MiniGameUtil::calculateFitScaleTimes({640, 960}), 1.0f);
    // A 640 x 960 design on this window stands centred at the bottom or the top, unscaled.
    engine::Layer* layer = engine::Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(layer, {640, 960});
    // The design is 1136 - 960 = 176 shorter than the window, and that remainder goes below it
    // when it stands at the top. At the bottom the offset is zero.
    EXPECT_EQ(layer->getPosition(), engine::Vec2(0, 176));
    MiniGameUtil::scaleLayerToMiddleBottom(layer, {640, 960});
    EXPECT_EQ(layer->getPosition(), engine::Vec2::ZERO);
}

TEST_F(MiniGameUtilities, NumbersTextsPathsAndPlatformTests) {
    launchOn({640, 960});
    // On this window the value is doubled, and the sign and the fraction are kept.
    EXPECT_FLOAT_EQ(dynamicValue(8), 16);
    EXPECT_FLOAT_EQ(dynamicValue(-0.5f), -1);
    EXPECT_EQ(MiniGameUtil::convertIntToString(0), "0");
    EXPECT_EQ(MiniGameUtil::convertIntToString(-7), "-7");
    EXPECT_EQ(MiniGameUtil::convertIntToString(1500), "1500");

    // The same file name goes through each helper, so the pairs differ in the folder alone and a
    // swapped folder shows at once.
    const std::vector<std::pair<std::string, std::string>> paths = {
        {MiniGameUtil::getUICommonPath("a.png"), "MiniGames/UICommon/a.png"},
        {MiniGameUtil::getFindDiffPath("a.png"), "MiniGames/FindDifferences/a.png"},
        {MiniGameUtil::getSortingPath("a.png"), "MiniGames/Sorting/a.png"},
        {MiniGameUtil::getJumpPath("a.png"), "MiniGames/Jump/a.png"},
        {MiniGameUtil::getBirdFlyPath("a.png"), "MiniGames/BirdFly/a.png"},
        {MiniGameUtil::getBreakOutPath("a.png"), "MiniGames/BreakOut/a.png"},
        {MiniGameUtil::getFishingPath("a.png"), "MiniGames/Fishing/a.png"},
        {MiniGameUtil::getGetThingPath("a.png"), "MiniGames/GetThing/a.png"},
        {MiniGameUtil::getCardMemoryPath("a.png"), "MiniGames/CardMemory/a.png"},
        {MiniGameUtil::getWhackBooPath("a.png"), "MiniGames/WhackBoo/a.png"},
        {MiniGameUtil::getGetJumpLadderPath("a.png"), "MiniGames/JumpLadder/a.png"}};
    for (const auto& [made, expected] : paths)
        EXPECT_EQ(made, expected);

    engine::Application* application = engine::Application::getInstance();
    EXPECT_FALSE(MiniGameUtil::isIpad());
    EXPECT_FALSE(MiniGameUtil::shouldShowHighRetinaImages());
    // The platform is changed after the launch, and the helpers answer for the new one at once, so
    // they must read it when called and not keep an earlier answer.
    application->setTargetPlatform(engine::Platform::IPad);
    EXPECT_TRUE(MiniGameUtil::isIpad());
    EXPECT_TRUE(MiniGameUtil::shouldShowHighRetinaImages());
    // A tablet shows the high resolution pictures without counting as a retina phone; the two
    // questions are separate.
    EXPECT_FALSE(MiniGameUtil::isPhoneRetina());
    application->setTargetPlatform(engine::Platform::IPhone);
    EXPECT_FALSE(MiniGameUtil::isIpad());
    EXPECT_FALSE(MiniGameUtil::isPhoneRetina()) << "960 is not taller than 960";
}

TEST_F(MiniGameUtilities, APhoneWindowTallerThan960IsRetina) {
    launchOn({640, 1136});
    engine::Application::getInstance()->setTargetPlatform(engine::Platform::IPhone);
    // The counterpart of the 960 case: 1136 is above the limit, and the same platform now answers
    // true.
    EXPECT_TRUE(MiniGameUtil::isPhoneRetina());
}

struct Draw {
    int min;
    int max;
    // Raw 32-bit values, handed out in this order before any reduction to a range.
    std::vector<uint32_t> scripted;
    int result;
    // Values used up, the rejected ones included.
    uint64_t draws;
};

TEST_F(MiniGameUtilities, RandomIntegersRejectDrawsOutsideTheRangeAndAnEmptyRangeDrawsNothing) {
    launchOn({640, 960});
    // The rows fit a raw value taken modulo max + 1 and drawn again while it is below min. For
    // 3..3 the value 5 becomes 5 mod 4 = 1 and is rejected, then 7 becomes 3. For 1..99 the values
    // 100 and 0 both become 0 and are rejected before 99 is taken. For -5..3 the value 6 becomes
    // 2. With INT_MAX the divisor is 2147483648, which fits an unsigned but not a signed int. When
    // max is below min, min comes back without a draw.
    const std::vector<Draw> rows = {
        {0, 0, {12345}, 0, 1},
        {3, 3, {5, 7}, 3, 2},
        {1, 99, {100, 0, 99}, 99, 3},
        {-5, 3, {6}, 2, 1},
        {5, 2, {}, 5, 0},
        {0, -1, {}, 0, 0},
        {0, INT_MAX, {4294967295u}, INT_MAX, 1},
    };
    for (const Draw& row : rows) {
        // Script and draw count start afresh for each row, so a value left over from one row
        // cannot feed the next.
        host.random().clear();
        host.random().scriptValues(row.scripted);
        EXPECT_EQ(createRandomInt(row.min, row.max), row.result) << row.min << ".." << row.max;
        EXPECT_EQ(host.random().drawCount(), row.draws) << row.min << ".." << row.max;
    }
    // The log is not cleared between rows, so the two empty ranges, 5..2 and 0..-1, leave one line
    // each.
    EXPECT_EQ(host.logs().linesContaining("empty range").size(), 2u);
}

}  // namespace
