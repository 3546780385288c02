/*
 * Checks which font a text label ends up with, how large its box is, when it builds a new texture,
 * and how it takes on a parent's opacity and colour. The fixture launches a scene with a black
 * layer in it, and the tests create labels and read their sizes and quads. One test also steps a
 * frame and counts the pixels that differ from that black, so the backdrop and the counting helper
 * must use the same colour.
 */
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/actions/FadeTo.h"
#include "engine/core/GLView.h"
#include "engine/platform/FailedLoads.h"
#include "engine/render/FontCache.h"
#include "engine/render/FontLocator.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Label.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "render_fixtures.h"
#include "support/ScreenCapture.h"
#include "support/TestHost.h"

using engine::Color3B;
using engine::Color4B;
using engine::FontLocator;
using engine::Label;
using engine::Scene;
using engine::Size;
using engine::Vec2;
using testsupport::ScreenCapture;
using testsupport::TestHost;

namespace {

class LabelTrueType : public ::testing::Test {
protected:
    // A failed launch is a fatal failure in SetUp, which keeps the test body from running, so the
    // tests use `scene` without a null check.
    void SetUp() override {
        ASSERT_TRUE(host.launchWithScene([this] {
            scene = Scene::create();
            scene->addChild(engine::LayerColor::create(rendertests::kBlack));
            return scene;
        }));
    }

    TestHost host;
    Scene* scene = nullptr;
};

// Pixels of the label's box, in the last frame, that are not the black background.
int inkedPixels(ScreenCapture& capture, Label* label) {
    const engine::Rect box = label->getBoundingBox();
    int inked = 0;
    // Samples sit at pixel centres, not on edges shared by two pixels: a box from 300 to 340 is
    // read at 300.5, 301.5 and so on to 339.5. The box is in the parent's space, so it matches the
    // screen for a label placed directly in an untransformed scene.
    for (float y = box.getMinY() + 0.5f; y < box.getMaxY(); y += 1.0f) {
        for (float x = box.getMinX() + 0.5f; x < box.getMaxX(); x += 1.0f)
            inked += !rendertests::isNear(capture.pixelAt({x, y}), rendertests::kBlack);
    }
    return inked;
}

}  // namespace

TEST_F(LabelTrueType, TheSystemFontCoversTheSwimmingStrokesAndDrawsThem) {
    const engine::FontFace face = FontLocator::getInstance().systemFont();
    ASSERT_TRUE(face.found()) << "install " << FontLocator::kSystemPackage;
    TTF_Font* font = engine::FontCache::getInstance().trueType(face, 32);
    ASSERT_NE(font, nullptr);
    // Iterating UTF-32 gives one whole code point at a time, which is what the glyph query takes.
    for (const char32_t character : std::u32string(U"自由泳蛙泳仰泳蝶泳"))
        EXPECT_TRUE(TTF_GlyphIsProvided32(font, character)) << static_cast<uint32_t>(character);

    Label* label = Label::createWithSystemFont("蝶泳", "Helvetica", 32);
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->isStandIn());
    label->setPosition(Vec2(320, 480));
    scene->addChild(label);
    ScreenCapture capture;
    host.step();

    // Two full-width characters at size 32 come to about 64, so a bound of 40 fails if just one of
    // them is laid out.
    EXPECT_GT(label->getContentSize().width, 40);
    EXPECT_GT(inkedPixels(capture, label), 100);
    EXPECT_TRUE(host.logs().engineDiagnostics().empty());
}

TEST_F(LabelTrueType, ItsSizeIsInPointsWhateverTheFrameSize) {
    Label* small = Label::createWithTTF("Hello World", "fonts/Marker Felt.ttf", 24);
    // The first label has to exist before the frame grows, so that the two are rasterised for
    // different frame sizes.
    host.director()->getGLView()->setFrameSize(Size(1080, 2160));
    Label* large = Label::createWithTTF("Hello World", "fonts/Marker Felt.ttf", 24);

    ASSERT_NE(small, nullptr);
    ASSERT_NE(large, nullptr);
    EXPECT_GT(small->getContentSize().height, 0);
    EXPECT_EQ(small->getContentSize(), large->getContentSize());
    // Rasterised for the larger frame, drawn into the same box.
    EXPECT_GT(large->getQuads()[0].texture->getPixelsHigh(), small->getQuads()[0].texture->getPixelsHigh());
}

TEST_F(LabelTrueType, AMissingFontFileDrawsInTheStandInFontAtTheAskedSize) {
    Label* asked = Label::createWithTTF("Hello World", "fonts/Marker Felt.ttf", 24);
    Label* bigger = Label::createWithTTF("Hello World", "fonts/Marker Felt.ttf", 48);

    ASSERT_NE(asked, nullptr);
    EXPECT_TRUE(asked->isStandIn());
    // Twice the size should give about twice the height; 1.5 leaves room for rounding.
    EXPECT_GT(bigger->getContentSize().height, 1.5f * asked->getContentSize().height);
    EXPECT_TRUE(engine::FailedLoads::getInstance().names().empty());
    const auto lines = host.logs().engineDiagnostics();
    // Two labels asked for the same file, yet one diagnostic is expected, not one per label.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].text.find("fonts/Marker Felt.ttf"), std::string::npos) << lines[0].text;
}

TEST_F(LabelTrueType, SettingTheSameTextOrAColourRasterisesNothing) {
    Label* label = Label::createWithTTF("300", "fonts/Marker Felt.ttf", 24);
    const engine::Texture2D* drawn = label->getQuads()[0].texture;

    label->setString("300");
    label->setColor(Color3B(255, 0, 0));
    // Compared by address: the same pointer means that neither setter put a new texture in place.
    EXPECT_EQ(label->getQuads()[0].texture, drawn);
    EXPECT_EQ(label->getString(), "300");

    label->setString("1300");
    EXPECT_NE(label->getQuads()[0].texture, drawn);
    EXPECT_GT(label->getContentSize().width, 0);
}

TEST_F(LabelTrueType, ALabelInAMenuItemFadesAndTintsWithIt) {
    engine::MenuItem* item = engine::MenuItem::create();
    Label* label = Label::createWithSystemFont("OK", "Arial", 32);
    item->addChild(label);
    scene->addChild(engine::Menu::createWithItem(item));

    item->runAction(engine::FadeTo::create(0.5f, 0));
    item->setColor(Color3B(0, 255, 0));
    host.step(15);

    // Compared with the item, not with a number, so the check does not depend on how far the fade
    // has run after 15 frames.
    EXPECT_EQ(label->getDisplayedOpacity(), item->getDisplayedOpacity());
    EXPECT_LT(label->getDisplayedOpacity(), 255);
    EXPECT_EQ(label->getDisplayedColor(), Color3B(0, 255, 0));
}
