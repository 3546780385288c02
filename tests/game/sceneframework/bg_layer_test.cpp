/*
 * Writes small pictures into a temporary asset folder, launches the game and measures the sprite
 * that a background layer makes from them. Size, scale and position are fixed when the layer is
 * created; a later swap changes the texture alone. A layer created without a picture has no sprite
 * and does not gain one afterwards.
 */
#include <gtest/gtest.h>

#include <string>

#include "core/SalonApp.h"
#include "engine/render/Image.h"
#include "engine/scene/Sprite.h"
#include "game/core/CoreTestSupport.h"
#include "sceneframework/TQBgLayer.h"

using testsupport::TestHost;

// The background layer centres its picture and scales it to cover the 640 x 1137.78 window of a
// 720 x 1280 frame; art is at half resolution, so a picture's points are twice its pixels.
namespace {

class BgLayer : public testing::Test {
protected:
    void SetUp() override {
        // The folder and its pictures come before the launch, so the game finds them from its
        // first frame on. The window size can be read only after it.
        assets = host.useTemporaryAssetRoot();
        writePicture("portrait.png", 320, 480);
        writePicture("window_shaped.png", 360, 640);
        ASSERT_TRUE(coretest::launchSalon(host));
        host.step();
        window = host.director()->getWinSize();
    }
    void writePicture(const std::string& name, int width, int height) {
        engine::Image picture(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x)
                picture.setPixel(x, y, engine::Color4B(200, 30, 30, 255));
        }
        // The name is appended without a separator, so the asset root has to end with one.
        ASSERT_TRUE(picture.saveToPNG(assets + name));
    }
    // The picture is the layer's first child. Null means either no child or a child that is not a
    // sprite.
    static engine::Sprite* pictureOf(TQBgLayer* layer) {
        return layer->getChildren().empty() ? nullptr
                                            : dynamic_cast<engine::Sprite*>(layer->getChildren()[0]);
    }

    SalonApp app;
    TestHost host;
    std::string assets;
    engine::Size window;
};

TEST_F(BgLayer, APictureOfAnotherShapeOverflowsOneAxisCentred) {
    TQBgLayer* layer = TQBgLayer::layerWithFile("portrait.png");
    engine::Sprite* picture = pictureOf(layer);
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->getContentSize(), engine::Size(640, 960));
    // 320 x 480 pixels are 640 x 960 points. Width needs a scale of 640 / 640 = 1 and height
    // 1137.78 / 960 = 1.1852; the larger one wins so that no gap remains. The picture is then
    // about 758.5 wide and overhangs the window by some 59 on both sides.
    EXPECT_NEAR(picture->getScale(), 1.1852f, 1e-4);
    EXPECT_NEAR(picture->getPositionX(), 320.0f, 1e-3);
    EXPECT_NEAR(picture->getPositionY(), 568.89f, 1e-2);
}

TEST_F(BgLayer, APictureOfTheWindowsShapeFillsItExactly) {
    // 360 x 640 pixels are 720 x 1280 points, and both axes ask for the same 0.8889, so nothing
    // overhangs.
    engine::Sprite* picture = pictureOf(TQBgLayer::layerWithFile("window_shaped.png"));
    ASSERT_NE(picture, nullptr);
    const engine::Rect box = picture->getBoundingBox();
    EXPECT_NEAR(box.origin.x, 0.0f, 1e-3);
    EXPECT_NEAR(box.origin.y, 0.0f, 1e-3);
    EXPECT_NEAR(box.size.width, window.width, 1e-3);
    EXPECT_NEAR(box.size.height, window.height, 1e-3);
}

TEST_F(BgLayer, LayersShareTheTextureOfOneFileAndASwapKeepsTheLayout) {
    TQBgLayer* first = TQBgLayer::layerWithFile("portrait.png");
    TQBgLayer* second = TQBgLayer::layerWithFile("portrait.png");
    ASSERT_NE(first->getBackgroundTexture(), nullptr);
    // Equal pointers mean that one file is loaded into one texture. The swap below must replace
    // the first layer's reference and leave the shared texture to the second.
    EXPECT_EQ(first->getBackgroundTexture(), second->getBackgroundTexture());

    engine::Sprite* picture = pictureOf(first);
    const engine::Vec2 position = picture->getPosition();
    const float scale = picture->getScale();
    const engine::Size size = picture->getContentSize();
    first->setBackground("window_shaped.png");
    EXPECT_NE(first->getBackgroundTexture(), second->getBackgroundTexture());
    EXPECT_EQ(picture->getPosition(), position);
    EXPECT_EQ(picture->getScale(), scale);
    // The new picture is 720 x 1280 points, yet the sprite keeps 640 x 960: a swap does not take
    // over the new size.
    EXPECT_EQ(picture->getContentSize(), size);

    first->setBackground("no_such_picture.png");
    EXPECT_NE(first->getBackgroundTexture(), nullptr) << "a missing picture keeps the old one";
}

TEST_F(BgLayer, AMissingPictureGivesALayerWithoutOneAndOneLine) {
    // Lines from the launch are dropped so that exactly one report can be expected.
    host.logs().clear();
    TQBgLayer* layer = TQBgLayer::layerWithFile("no_such_background.jpg");
    ASSERT_NE(layer, nullptr);
    EXPECT_TRUE(layer->getChildren().empty());
    EXPECT_EQ(layer->getBackgroundTexture(), nullptr);
    EXPECT_EQ(host.logs().linesContaining("TQBgLayer").size(), 1u);
    host.runningScene()->addChild(layer);
    layer->setBackground("portrait.png");
    EXPECT_TRUE(layer->getChildren().empty());
}

}  // namespace
