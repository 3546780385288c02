#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/render/DrawNode.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "render_fixtures.h"
#include "support/ScreenCapture.h"
#include "support/TestHost.h"

using engine::AffineTransform;
using engine::Color4B;
using engine::Color4F;
using engine::DrawNode;
using engine::Renderer;
using engine::Scene;
using engine::Vec2;
using rendertests::isNear;
using rendertests::kBlack;
using testsupport::ScreenCapture;
using testsupport::TestHost;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);

// Draws whatever the test gives it, with the node's world transform.
class TriangleNode : public engine::Node {
public:
    using Painter = std::function<void(Renderer*, const AffineTransform&)>;
    static TriangleNode* create(Painter painter) {
        auto* node = new TriangleNode();
        node->painter_ = std::move(painter);
        node->autorelease();
        return node;
    }
    void draw(Renderer* renderer, const AffineTransform& world) override { painter_(renderer, world); }

private:
    Painter painter_;
};

}  // namespace

TEST(RenderTriangles, ATexturedTriangleUnderARotationAndASolidOneLandWhereTheirVerticesSay) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] {
        Scene* scene = Scene::create();
        // The texture's top half red, bottom half blue; the triangle covers the texture's left
        // half and maps the texture's top to node x, so turned a quarter clockwise its red part
        // lies below the node's origin.
        engine::Texture2D* texture = rendertests::twoToneTexture(40, 40, kRed, kBlue);
        TriangleNode* textured =
            TriangleNode::create([texture](Renderer* renderer, const AffineTransform& world) {
                renderer->drawTexturedTriangles(texture, {Vec2(0, 0), Vec2(80, 0), Vec2(0, 80)},
                                                {Vec2(0, 0), Vec2(0, 40), Vec2(20, 0)}, {0, 1, 2}, world,
                                                Color4B(255, 255, 255, 255));
            });
        textured->setUserObject(texture);  // keeps the texture as long as the node
        textured->setPosition(Vec2(200, 500));
        textured->setRotation(90.0f);
        scene->addChild(textured);
        TriangleNode* solid = TriangleNode::create([](Renderer* renderer, const AffineTransform& world) {
            renderer->drawSolidTriangles({Vec2(0, 0), Vec2(100, 0), Vec2(100, 100), Vec2(0, 100)}, {0, 1, 2},
                                         world, kGreen);
        });
        solid->setPosition(Vec2(400, 100));
        scene->addChild(solid);
        return scene;
    }));
    ScreenCapture capture;
    host.step();

    // Node x (the texture's top to bottom) runs down the window after the turn; node y runs right.
    EXPECT_TRUE(isNear(capture.pixelAt({205, 490}), kRed));
    EXPECT_TRUE(isNear(capture.pixelAt({205, 430}), kBlue));
    EXPECT_EQ(capture.pixelAt({270, 480}), kBlack);  // past the hypotenuse
    EXPECT_EQ(capture.pixelAt({195, 480}), kBlack);  // left of the node's y axis
    // The solid triangle is the lower right half of its square.
    EXPECT_EQ(capture.pixelAt({490, 110}), kGreen);
    EXPECT_EQ(capture.pixelAt({410, 190}), kBlack);
}

TEST(RenderTriangles, AListNamingAMissingVertexIsNotDrawn) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] {
        Scene* scene = Scene::create();
        scene->addChild(TriangleNode::create([](Renderer* renderer, const AffineTransform& world) {
            renderer->drawSolidTriangles({Vec2(0, 0), Vec2(100, 0), Vec2(100, 100)}, {0, 1, 2, 0, 2, 7},
                                         world, kGreen);
        }));
        return scene;
    }));
    ScreenCapture capture;
    host.step();

    EXPECT_EQ(capture.pixelAt({90, 10}), kBlack);
    EXPECT_TRUE(host.logs().hasLineContaining("names vertex 7"));
}

TEST(RenderDrawNode, LinesPolygonsAndDotsLandInNodeSpaceInTheirColours) {
    TestHost host;
    DrawNode* shapes = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        Scene* scene = Scene::create();
        shapes = DrawNode::create();
        shapes->setPosition(Vec2(100, 100));
        // A 4-wide horizontal red line, a filled blue triangle with a green outline, a dot.
        shapes->drawLine(Vec2(0, 0), Vec2(200, 0), 4.0f, Color4F(1, 0, 0, 1));
        shapes->drawPolygon({Vec2(0, 100), Vec2(200, 100), Vec2(0, 300)}, Color4F(0, 0, 1, 1), 6.0f,
                            Color4F(0, 1, 0, 1));
        shapes->drawPolygon({Vec2(300, 100), Vec2(400, 100), Vec2(400, 200)}, Color4F(0, 0, 0, 0), 4.0f,
                            Color4F(1, 0, 0, 1));
        shapes->drawDot(Vec2(300, 400), 10.0f, Color4F(0, 1, 0, 0.5f));
        scene->addChild(shapes);
        return scene;
    }));
    ScreenCapture capture;
    host.step();

    EXPECT_EQ(capture.pixelAt({200, 101}), kRed);
    EXPECT_EQ(capture.pixelAt({200, 99}), kRed);
    EXPECT_EQ(capture.pixelAt({200, 104}), kBlack);
    EXPECT_EQ(capture.pixelAt({140, 240}), kBlue);   // inside the fill
    EXPECT_EQ(capture.pixelAt({140, 200}), kGreen);  // on the bottom edge
    EXPECT_EQ(capture.pixelAt({101, 300}), kGreen);  // on the left edge
    EXPECT_EQ(capture.pixelAt({460, 240}), kBlack);  // an outline only: its inside stays empty
    EXPECT_EQ(capture.pixelAt({499, 250}), kRed);
    EXPECT_TRUE(isNear(capture.pixelAt({400, 500}), Color4B(0, 128, 0, 255)));
    EXPECT_TRUE(isNear(capture.pixelAt({408, 500}), Color4B(0, 128, 0, 255)));
    EXPECT_EQ(capture.pixelAt({412, 500}), kBlack);

    shapes->clear();
    host.step();
    EXPECT_EQ(capture.pixelAt({200, 101}), kBlack);
    EXPECT_EQ(capture.pixelAt({140, 240}), kBlack);
}
