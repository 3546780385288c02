/*
 * Checks that clip rectangles limit what reaches the pixels, at three levels. The first tests push
 * and pop clips directly on a headless renderer and read its frame back. The next lets nodes
 * supply clips through getClipRectForDescendants() while the scene is drawn, and the last uses a
 * real scroll view under a moved and scaled parent. Sample points are picked inside, between and
 * outside the rectangles, so a missing, leaked or misplaced clip changes a colour.
 */
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <optional>

#include "engine/base/AffineTransform.h"
#include "engine/render/Image.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/ScrollView.h"
#include "render_fixtures.h"
#include "support/ScreenCapture.h"
#include "support/TestHost.h"

using engine::AffineTransform;
using engine::Color4B;
using engine::LayerColor;
using engine::Rect;
using engine::Scene;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using rendertests::kBlack;
using rendertests::kWhite;
using testsupport::ScreenCapture;
using testsupport::TestHost;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kBlue(0, 0, 255, 255);

// With no view, window points are pixels with y turned over.
Color4B pixelAt(const engine::Image& frame, float x, float y) {
    // Image rows count down from the top, so in a frame 200 high the point y = 30 is read from row
    // 200 - 1 - 30 = 169.
    return frame.getPixel(static_cast<int>(x), frame.getHeight() - 1 - static_cast<int>(y));
}

void fill(engine::SdlRenderer& renderer, const Rect& box, const Color4B& color) {
    renderer.drawSolidQuad(box.size, AffineTransform::translation(box.getMinX(), box.getMinY()), color);
}

// Clips what it holds to a fixed window rectangle.
class ClippingNode : public engine::Node {
public:
    // The pool holds the only reference to the returned node, so it has to be added to a parent
    // before the next drain.
    static ClippingNode* create(const Rect& clip) {
        auto* node = new ClippingNode(clip);
        node->init();
        node->autorelease();
        return node;
    }
    // Returned as stored, with no transform applied, so moving or scaling the node does not move
    // its clip.
    std::optional<Rect> getClipRectForDescendants() const override { return clip_; }

private:
    explicit ClippingNode(const Rect& clip) : clip_(clip) {}
    Rect clip_;
};

}  // namespace

TEST(RenderClipping, NestedClipRectanglesIntersectAndPopRestoresTheOuterOne) {
    TestHost host;
    auto renderer = engine::SdlRenderer::createHeadless(Size(200, 200));
    ASSERT_NE(renderer, nullptr);
    renderer->beginFrame();

    renderer->pushClipRect(Rect(20, 20, 100, 100));
    // The clips span 20 to 120 and 60 to 160 on both axes, which leaves 60 to 120 for the white
    // fill.
    renderer->pushClipRect(Rect(60, 60, 100, 100));
    fill(*renderer, Rect(0, 0, 200, 200), kWhite);
    renderer->popClipRect();
    // Only the outer clip is left, so of this 0 to 50 box just 20 to 50 turns red: (30, 30) is
    // painted and (10, 10) stays black.
    fill(*renderer, Rect(0, 0, 50, 50), kRed);
    renderer->popClipRect();
    fill(*renderer, Rect(180, 180, 20, 20), kBlue);
    renderer->endFrame();

    const engine::Image frame = renderer->readPixels();
    struct Probe {
        Vec2 point;
        Color4B expected;
    };
    for (const Probe& probe : {Probe{{90, 90}, kWhite},    // both clips
                               Probe{{140, 140}, kBlack},  // the inner one only
                               Probe{{40, 90}, kBlack},    // the outer one only, before the pop
                               Probe{{30, 30}, kRed},      // the outer one, after the pop
                               Probe{{10, 10}, kBlack},    // outside both
                               Probe{{190, 190}, kBlue}})  // no clip left
        EXPECT_EQ(pixelAt(frame, probe.point.x, probe.point.y), probe.expected)
            << probe.point.x << ", " << probe.point.y;
}

TEST(RenderClipping, ClipsThatDoNotMeetDrawNothing) {
    TestHost host;
    auto renderer = engine::SdlRenderer::createHeadless(Size(100, 100));
    renderer->beginFrame();

    renderer->pushClipRect(Rect(0, 0, 40, 40));
    // The clips end at 40 and start at 60, so their intersection is empty. It has to count as a
    // clip that lets nothing through; taken for no clip at all, it would turn even (50, 50) white.
    renderer->pushClipRect(Rect(60, 60, 40, 40));
    fill(*renderer, Rect(0, 0, 100, 100), kWhite);
    renderer->popClipRect();
    renderer->popClipRect();
    renderer->endFrame();

    const engine::Image frame = renderer->readPixels();
    for (Vec2 point : {Vec2(20, 20), Vec2(80, 80), Vec2(50, 50)})
        EXPECT_EQ(pixelAt(frame, point.x, point.y), kBlack) << point.x << ", " << point.y;
}

TEST(RenderClipping, TheDrawWalkClipsEveryDescendantWhateverItsGlobalZ) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] {
        Scene* scene = Scene::create();
        ClippingNode* outer = ClippingNode::create(Rect(100, 100, 300, 300));
        ClippingNode* inner = ClippingNode::create(Rect(200, 200, 300, 300));
        LayerColor* deep = LayerColor::create(kWhite);
        // Sorting by global Z takes this layer out of its ancestors' place in the draw order, so
        // both clips have to go with it. They overlap from 200 to 400: (300, 300) is white, while
        // (450, 450) lies in the inner clip only and stays black.
        deep->setGlobalZOrder(10.0f);  // drawn after everything else, still inside both clips
        inner->addChild(deep);
        outer->addChild(inner);
        // The layer spans 0 to 150 but the clip starts at 100, so red shows at (120, 120) and not
        // at (90, 90).
        outer->addChild(LayerColor::create(kRed, 150, 150));  // inside the outer clip only
        scene->addChild(outer);
        scene->addChild(LayerColor::create(kBlue, 50, 50));  // no clip at all
        return scene;
    }));
    ScreenCapture capture;
    host.step();

    EXPECT_EQ(capture.pixelAt({300, 300}), kWhite);
    EXPECT_EQ(capture.pixelAt({450, 450}), kBlack);
    EXPECT_EQ(capture.pixelAt({120, 120}), kRed);
    EXPECT_EQ(capture.pixelAt({90, 90}), kBlack);
    EXPECT_EQ(capture.pixelAt({20, 20}), kBlue);
}

TEST(RenderClipping, AScrollViewClipsItsContentToTheViewRectangleInWindowSpace) {
    struct Case {
        Vec2 parentPosition;
        float parentScale;
        Rect viewInWindow;
    };
    // A 200 × 300 view at (100, 200) in its parent.
    const Case cases[] = {{{0, 0}, 1.0f, {100, 200, 200, 300}}, {{400, 600}, 0.5f, {450, 700, 100, 150}}};
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([&] {
        Scene* scene = Scene::create();
        // Both views are drawn in the same frame and do not overlap, so a clip left over from one
        // would blank the other.
        for (const Case& c : cases) {
            engine::Node* parent = engine::Node::create();
            parent->setPosition(c.parentPosition);
            parent->setScale(c.parentScale);
            ScrollView* view = ScrollView::create(Size(200, 300), nullptr);
            view->setPosition(Vec2(100, 200));
            view->getContainer()->addChild(LayerColor::create(kWhite, 200, 2000));
            // The 2000 points of content now run from -1000 to 1000 in the view, past its 0 to 300
            // at both ends, so only the clip can keep the pixels above and below black.
            view->setContentOffset(Vec2(0, -1000));
            parent->addChild(view);
            scene->addChild(parent);
        }
        return scene;
    }));
    ScreenCapture capture;
    host.step();

    for (const Case& c : cases) {
        const Rect& r = c.viewInWindow;
        EXPECT_EQ(capture.pixelAt({r.getMidX(), r.getMidY()}), kWhite);
        // Two points inside the top edge and, next, three points beyond it pin the edge to within
        // a few pixels.
        EXPECT_EQ(capture.pixelAt({r.getMinX() + 2, r.getMaxY() - 2}), kWhite);
        EXPECT_EQ(capture.pixelAt({r.getMidX(), r.getMaxY() + 3}), kBlack);
        EXPECT_EQ(capture.pixelAt({r.getMidX(), r.getMinY() - 3}), kBlack);
    }
}
