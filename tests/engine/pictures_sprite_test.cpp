/*
 * Checks how a sprite gets its texture, rectangle and content size, and what it passes to the
 * renderer. The fixture sets the content scale before any picture is loaded, so pixel sizes count
 * double in points. Expected textures are fetched through the director's cache, which lets tests
 * compare pointers instead of pixels. The drawing test installs a recording renderer, launches a
 * scene, steps one frame and reads the recorded quad.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/SpriteFrameCache.h"
#include "pictures_fixtures.h"
#include "render_fixtures.h"
#include "support/TestHost.h"

using engine::Color4B;
using engine::Rect;
using engine::Size;
using engine::Sprite;
using engine::SpriteFrame;
using engine::Texture2D;
using engine::Vec2;
using testsupport::TestHost;

using rendertests::QuadCall;
using rendertests::RecordingRenderer;

namespace {

// Real files at a content scale of 0.5: "small.png" is 40 × 40 points, "wide.png" 80 × 20.
class PicturesSprite : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string root = host.useTemporaryAssetRoot();
        // Points are pixels divided by the scale: 20 / 0.5 = 40 for small.png, and 40 × 10 pixels
        // become 80 × 20 points for wide.png.
        host.director()->setContentScaleFactor(0.5f);
        ASSERT_TRUE(picturetests::writeSolidPng(root + "small.png", 20, 20, Color4B(255, 0, 0, 255)));
        ASSERT_TRUE(picturetests::writeSolidPng(root + "wide.png", 40, 10, Color4B(0, 0, 255, 255)));
    }

    // Serves as both loader and lookup: asking for a cached name again gives the same pointer, so
    // the result can be compared with what a sprite holds.
    Texture2D* texture(const std::string& name) { return host.director()->getTextureCache()->addImage(name); }

    TestHost host;
};

}  // namespace

TEST_F(PicturesSprite, AnEmptySpriteHasNoTextureAndNoSize) {
    Sprite* sprite = Sprite::create();

    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->getTexture(), nullptr);
    EXPECT_EQ(sprite->getContentSize(), Size::ZERO);
    // Even without a picture the anchor is the centre, as it is for sprites made with one.
    EXPECT_EQ(sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_EQ(sprite->getTextureName(), "");
}

TEST_F(PicturesSprite, EveryWayOfMakingOneShowsTheRightRectangle) {
    // The frame must be registered before the case list is built, because the list's initialiser
    // already creates a sprite from "wide-part".
    engine::SpriteFrameCache::getInstance()->addSpriteFrame(
        SpriteFrame::createWithTexture(texture("wide.png"), Rect(10, 0, 30, 20)), "wide-part");
    struct Case {
        const char* how;
        Sprite* sprite;
        const char* picture;
        Rect rect;
    };
    const std::vector<Case> cases = {
        {"file", Sprite::create("small.png"), "small.png", Rect(0, 0, 40, 40)},
        {"texture", Sprite::createWithTexture(texture("wide.png")), "wide.png", Rect(0, 0, 80, 20)},
        {"texture and rect", Sprite::createWithTexture(texture("wide.png"), Rect(4, 2, 8, 6)), "wide.png",
         Rect(4, 2, 8, 6)},
        {"frame", Sprite::createWithSpriteFrame(SpriteFrame::create("small.png")), "small.png",
         Rect(0, 0, 40, 40)},
        {"frame name", Sprite::createWithSpriteFrameName("wide-part"), "wide.png", Rect(10, 0, 30, 20)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        ASSERT_NE(c.sprite, nullptr);
        EXPECT_EQ(c.sprite->getTexture(), texture(c.picture));
        EXPECT_EQ(c.sprite->getTextureName(), c.picture);
        EXPECT_EQ(c.sprite->getTextureRect(), c.rect);
        // The size follows the rectangle and not the picture: "wide-part" is 30 × 20 although
        // wide.png is 80 × 20.
        EXPECT_EQ(c.sprite->getContentSize(), c.rect.size);
        EXPECT_EQ(c.sprite->getAnchorPoint(), Vec2(0.5f, 0.5f));
    }
}

TEST_F(PicturesSprite, WhatCannotBeShownGivesNoSprite) {
    // An existing sprite is used so that the false result of the init call can be seen apart from
    // the null that the factories return.
    Sprite* sprite = Sprite::create();
    EXPECT_FALSE(sprite->initWithFile("absent.png"));
    EXPECT_EQ(Sprite::create("absent.png"), nullptr);
    EXPECT_EQ(Sprite::createWithTexture(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrame(nullptr), nullptr);
    EXPECT_EQ(Sprite::createWithSpriteFrameName("no such frame"), nullptr);
}

TEST_F(PicturesSprite, ATextureSwapKeepsTheRectangleAndSize) {
    Sprite* byName = Sprite::create("small.png");
    Sprite* byTexture = Sprite::create("small.png");

    // The swap by name and the swap by pointer are separate overloads and have to behave alike.
    byName->setTexture("wide.png");
    byTexture->setTexture(texture("wide.png"));

    for (Sprite* sprite : {byName, byTexture}) {
        EXPECT_EQ(sprite->getTexture(), texture("wide.png"));
        // The kept rectangle is 40 points high while wide.png has just 20, so the swap does not
        // clamp it to the new picture.
        EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 40, 40));
        EXPECT_EQ(sprite->getContentSize(), Size(40, 40));
    }
}

TEST_F(PicturesSprite, RectangleFrameAndResetHelperSetTheContentSizeToo) {
    Sprite* sprite = Sprite::create("small.png");

    sprite->setTextureRect(Rect(0, 0, 10, 30));
    EXPECT_EQ(sprite->getContentSize(), Size(10, 30));

    // Unlike a plain swap, this takes the whole of the new picture, replacing the 10 × 30
    // rectangle set above.
    sprite->setTextureAndResetRect(texture("wide.png"));
    EXPECT_EQ(sprite->getTexture(), texture("wide.png"));
    EXPECT_EQ(sprite->getTextureRect(), Rect(0, 0, 80, 20));
    EXPECT_EQ(sprite->getContentSize(), Size(80, 20));

    // A frame carries texture and rectangle together, so one call changes both, and the size
    // becomes the frame's 20 × 10.
    sprite->setSpriteFrame(SpriteFrame::createWithTexture(texture("small.png"), Rect(5, 5, 20, 10)));
    EXPECT_EQ(sprite->getTexture(), texture("small.png"));
    EXPECT_EQ(sprite->getTextureRect(), Rect(5, 5, 20, 10));
    EXPECT_EQ(sprite->getContentSize(), Size(20, 10));
}

TEST_F(PicturesSprite, DrawsOneQuadWithItsWorldTransformAndDisplayedTint) {
    RecordingRenderer renderer;
    host.director()->setRenderer(&renderer);
    Sprite* sprite = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        engine::Scene* scene = engine::Scene::create();
        engine::Node* holder = engine::Node::create();
        // The parent's offset and scale make the world transform differ from the sprite's own, so
        // a quad drawn with the local transform would fail the comparison below.
        holder->setPosition(Vec2(100, 50));
        holder->setScale(2.0f);
        // The rectangle is smaller than the 80 × 20 picture, which separates the quad's size from
        // the texture's.
        sprite = Sprite::createWithTexture(texture("wide.png"), Rect(0, 0, 30, 10));
        sprite->setRotation(90);
        sprite->setColor(engine::Color3B(50, 50, 50));
        sprite->setOpacity(128);
        holder->addChild(sprite);
        // A sprite without a texture sits in the same tree and must add no quad, which is why the
        // count below is exactly 1.
        holder->addChild(Sprite::create());
        scene->addChild(holder);
        return scene;
    }));

    host.step();

    ASSERT_EQ(renderer.quads.size(), 1u);
    const QuadCall& quad = renderer.quads[0];
    EXPECT_EQ(quad.texture, texture("wide.png"));
    EXPECT_EQ(quad.textureRect, Rect(0, 0, 30, 10));
    EXPECT_EQ(quad.quadSize, Size(30, 10));
    // Colour and opacity arrive combined, with the opacity of 128 as the alpha and the colour
    // channels not scaled by it.
    EXPECT_EQ(quad.tint, Color4B(50, 50, 50, 128));
    const engine::AffineTransform world = sprite->getNodeToWorldTransform();
    // The far corner is affected by translation, rotation and scale alike; the origin would show
    // the translation alone.
    EXPECT_EQ(quad.transform.apply(Vec2(30, 10)), world.apply(Vec2(30, 10)));
    // The renderer is a local that dies with this function, while the host lives on in the
    // fixture, so the director must let go of it first.
    host.director()->setRenderer(nullptr);
}

TEST_F(PicturesSprite, DescriptionNamesThePicture) {
    EXPECT_EQ(Sprite::create("small.png")->getDescription(), "Sprite \"small.png\"");
    EXPECT_EQ(Sprite::create()->getDescription(), "Sprite");
}
