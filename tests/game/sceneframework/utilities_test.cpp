/*
 * Checks the static helpers on a live engine whose platform and view can be swapped. SetUp
 * launches an empty scene and steps one frame, so the director and the running scene are in place
 * before a test body starts. The first test goes through useDevice to change the device row by
 * row; the others keep the view the host launched with.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/base/String.h"
#include "engine/core/Application.h"
#include "engine/core/GLView.h"
#include "engine/events/Touch.h"
#include "engine/scene/Scene.h"
#include "sceneframework/TQUtilities.h"
#include "support/TestHost.h"

using testsupport::TestHost;

// The static helpers, on a bare engine application whose device the test changes at will.
namespace {

class Utilities : public testing::Test {
protected:
    void SetUp() override {
        host.setFrameSize({640, 960});
        ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
        host.step();
    }
    // A device with this frame (pixels) showing the 640 x 960 design area.
    void useDevice(engine::Platform platform, const engine::Size& frame) {
        engine::Application::getInstance()->setTargetPlatform(platform);
        engine::GLView* view = engine::GLView::createWithFrameSize("device", frame);
        // The design size is the same for every device, so a 768 x 1024 frame is fitted under
        // ShowAll by the smaller of 1.2 and about 1.07. Between rows only the platform and the
        // frame differ.
        view->setDesignResolutionSize(640, 960, engine::ResolutionPolicy::ShowAll);
        host.director()->setGLView(view);
    }

    TestHost host;
};

TEST_F(Utilities, TheHighResolutionTestsFollowThePlatformAndTheScreen) {
    // The two answers part only for the narrow iPhone: at 320 x 480 the first says no and the
    // second still says yes. Android has the largest frame here and gets no twice, so size alone
    // does not decide.
    const struct {
        const char* device;
        engine::Platform platform;
        engine::Size frame;
        bool showHighRetina;
        bool shouldShowHighRetina;
    } rows[] = {
        {"Android", engine::Platform::Android, {1536, 2048}, false, false},
        {"iPad", engine::Platform::IPad, {768, 1024}, true, true},
        {"narrow iPhone", engine::Platform::IPhone, {320, 480}, false, true},
        {"retina iPhone", engine::Platform::IPhone, {640, 960}, true, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.device);
        useDevice(row.platform, row.frame);
        EXPECT_EQ(TQUtilities::isShowHighRetinaImages(), row.showHighRetina);
        EXPECT_EQ(TQUtilities::shouldShowHighRetinaImages(), row.shouldShowHighRetina);
        EXPECT_EQ(TQUtilities::isIpadShow(), row.platform == engine::Platform::IPad);
    }
}

TEST_F(Utilities, AnswersThatDoNotDependOnTheDevice) {
    // INT_MIN has no positive int counterpart, so a conversion that negates the number first would
    // overflow.
    EXPECT_STREQ(TQUtilities::convertIntToString(INT_MIN)->getCString(), "-2147483648");
    EXPECT_STREQ(TQUtilities::convertIntToString(907)->getCString(), "907");
    EXPECT_FALSE(TQUtilities::doWithTiLiNotEnough());
    EXPECT_FALSE(TQUtilities::isGlVersionCorrect());
    engine::Application::getInstance()->setCurrentLanguage(engine::LanguageType::Japanese);
    EXPECT_EQ(TQUtilities::getCurrentLanguage(), 0);
}

TEST_F(Utilities, CoverScaleTakesTheLargerRatio) {
    // For this size the ratios to the design area are 640 / 320 = 2 and 960 / 960 = 1, and the
    // larger one wins. A zero width has no usable ratio, so the last case expects a neutral 1.
    EXPECT_FLOAT_EQ(TQUtilities::calculateFillScaleTimes({320, 960}), 2.0f);
    EXPECT_FLOAT_EQ(TQUtilities::calculateFillScaleTimes({640, 480}), 2.0f);
    EXPECT_FLOAT_EQ(TQUtilities::calculateFillScaleTimes({1280, 1920}), 0.5f);
    EXPECT_FLOAT_EQ(TQUtilities::calculateFillScaleTimes({0, 960}), 1.0f) << "nothing to cover with";
}

TEST_F(Utilities, ATouchLandsInTheNodesOwnSpaceThroughScaleAndRotation) {
    engine::Node* parent = engine::Node::create();
    parent->setPosition(320, 480);
    parent->setScale(2.0f);
    parent->setRotation(90.0f);
    engine::Node* node = engine::Node::create();
    node->setPosition(10, 20);
    parent->addChild(node);
    host.runningScene()->addChild(parent);

    // Design point (340, 440), y up: 20 right of and 40 below the parent's origin. Turned back
    // by 90 degrees and halved, that is (20, 10) in the parent, (10, -10) in the node.
    engine::Touch* touch = engine::Touch::create(0, engine::Vec2(340, 960 - 440), engine::Vec2(340, 440));
    engine::Vec2 point = TQUtilities::getPointInParentNode(touch, node);
    EXPECT_NEAR(point.x, 10.0f, 1e-4);
    EXPECT_NEAR(point.y, -10.0f, 1e-4);

    EXPECT_EQ(TQUtilities::getPointInParentNode(nullptr, node), engine::Vec2::ZERO);
}

}  // namespace
