#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "engine/base/Array.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "game/core/CoreTestSupport.h"
#include "sceneframework/TQUtilities.h"
#include "support/ScriptedHttpTransport.h"

using testsupport::TestHost;

// Capturing nodes into a PNG in the writable folder, on the 640 x 1137.78 window of a
// 720 x 1280 frame. The picture has one pixel per point, its first row at the top.
namespace {

const engine::Color4B kBackgroundColour(200, 30, 30, 255);
const engine::Color4B kCustomerColour(30, 30, 200, 255);

class ScreenCapture : public testing::Test {
protected:
    void SetUp() override {
        // Unscripted requests fail at the next frame, so the launch's configuration requests
        // settle at a known frame and counts of live objects stay exact.
        engine::HttpClient::getInstance()->setTransport(
            std::make_shared<testsupport::ScriptedHttpTransport>());
        assets = host.useTemporaryAssetRoot();
        writePicture("bg.png", 100, 100, kBackgroundColour);
        writePicture("customer.png", 50, 50, kCustomerColour);
        ASSERT_TRUE(coretest::launchSalon(host));
        host.step();
        background = place("bg.png", {150, 150});
        customer = place("customer.png", {450, 800});
        nodes = engine::Array::create();
        nodes->retain();
        nodes->addObject(background);
        nodes->addObject(customer);
        host.step();
    }
    void TearDown() override { nodes->release(); }

    void writePicture(const std::string& name, int width, int height, const engine::Color4B& colour) {
        engine::Image picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, colour);
        }
        ASSERT_TRUE(picture.saveToPNG(assets + name));
    }
    engine::Sprite* place(const char* picture, const engine::Vec2& at) {
        engine::Sprite* sprite = engine::Sprite::create(picture);
        sprite->setPosition(at);
        host.runningScene()->addChild(sprite);
        return sprite;
    }
    void capture(engine::Array* what) {
        TQUtilities::saveScreenToFile("screen.png", what,
                                      [this](const std::string& path) { done.push_back(path); });
    }
    // The pixel showing the window point `p` (y up).
    static engine::Color4B pixelAt(const engine::Image& picture, const engine::Vec2& p) {
        return picture.getPixel(static_cast<int>(p.x), picture.getHeight() - 1 - static_cast<int>(p.y));
    }
    std::string screenPath() const { return host.writablePath() + "screen.png"; }

    SalonApp app;
    TestHost host;
    std::string assets;
    engine::Sprite* background = nullptr;
    engine::Sprite* customer = nullptr;
    engine::Array* nodes = nullptr;
    std::vector<std::string> done;
};

bool sameColour(const engine::Color4B& a, const engine::Color4B& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

TEST_F(ScreenCapture, WritesTheNodesIntoAWindowSizedPngAtTheEndOfTheFrame) {
    capture(nodes);
    EXPECT_FALSE(std::filesystem::exists(screenPath()));
    EXPECT_TRUE(done.empty());
    host.step();
    EXPECT_EQ(done, std::vector<std::string>{screenPath()});

    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(screenPath()));
    EXPECT_EQ(picture.getWidth(), 640);
    EXPECT_EQ(picture.getHeight(), 1137);
    EXPECT_TRUE(sameColour(pixelAt(picture, {150, 150}), kBackgroundColour));
    EXPECT_TRUE(sameColour(pixelAt(picture, {60, 60}), kBackgroundColour));
    EXPECT_TRUE(sameColour(pixelAt(picture, {450, 800}), kCustomerColour));
    for (engine::Vec2 uncovered : {engine::Vec2(320, 500), engine::Vec2(5, 1130), engine::Vec2(260, 150)})
        EXPECT_EQ(pixelAt(picture, uncovered).a, 0) << uncovered.x << ", " << uncovered.y;

    host.step(3);
    EXPECT_EQ(done.size(), 1u);
}

TEST_F(ScreenCapture, NoNodesGiveAFullyTransparentPicture) {
    capture(nullptr);
    host.step();
    ASSERT_EQ(done, std::vector<std::string>{screenPath()});
    engine::Image picture;
    ASSERT_TRUE(picture.initWithImageFile(screenPath()));
    const std::vector<uint8_t>& rgba = picture.getData();
    for (std::size_t alpha = 3; alpha < rgba.size(); alpha += 4)
        ASSERT_EQ(rgba[alpha], 0) << "byte " << alpha;
}

TEST_F(ScreenCapture, AFailedWriteIsLoggedCallsNothingAndLeavesNoTargetBehind) {
    const std::string blocker = host.folder() + "blocker";
    std::ofstream(blocker) << "a file, not a folder";
    struct Failure {
        const char* what;
        std::function<void()> arrange;
    };
    const std::vector<Failure> failures = {
        {"a writable folder inside a regular file",
         [&] { engine::FileUtils::getInstance()->setWritablePath(blocker + "/writable/"); }},
        {"a short write",
         [] {
             engine::FileUtils::getInstance()->setWriterForTesting(
                 [](const std::string&, const std::vector<uint8_t>&) { return false; });
         }},
    };
    for (const Failure& failure : failures) {
        SCOPED_TRACE(failure.what);
        failure.arrange();
        host.logs().clear();
        const std::size_t alive = engine::Ref::liveCount();
        capture(nodes);
        host.step();
        EXPECT_TRUE(done.empty());
        EXPECT_EQ(host.logs().linesContaining("\"screen.png\" could not be written").size(), 1u);
        EXPECT_EQ(engine::Ref::liveCount(), alive);
    }
    engine::FileUtils::getInstance()->setWriterForTesting(nullptr);
}

}  // namespace
