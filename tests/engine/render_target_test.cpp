/*
 * Draws nodes into RenderTexture targets and checks the stored pixels, the saved PNG, or the
 * target shown as a node in the window. Drawing goes between begin and end, or through
 * renderNodes, and takes each node at its own position, with the target's bottom left corner as
 * origin. Images are read top row first, so in a target of height h the point y lies near row h -
 * y. A save is only requested by saveToFile; its callbacks are checked after the host has stepped
 * through a frame.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "render_fixtures.h"
#include "support/ScreenCapture.h"
#include "support/TestHost.h"

using engine::Color4B;
using engine::FramePhase;
using engine::Image;
using engine::RenderTexture;
using engine::Scene;
using engine::Sprite;
using engine::Vec2;
using rendertests::isNear;
using rendertests::kTransparent;
using testsupport::ScreenCapture;
using testsupport::TestHost;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);

// Looks at the alpha byte alone, the fourth of each four-byte pixel, so leftover colour under zero
// alpha still counts as transparent. An image without data gives true.
bool isFullyTransparent(const Image& image) {
    for (std::size_t i = 3; i < image.getData().size(); i += 4) {
        if (image.getData()[i] != 0)
            return false;
    }
    return true;
}

// A 20 × 20 point sprite, red above green, at `position`.
Sprite* redOverGreen(const Vec2& position, float contentScale = 1.0f) {
    // The texture gets fewer pixels but the same size in points: at a content scale of 0.5 it is
    // 10 × 10 pixels and still 20 × 20 points. The cast drops fractions, so the scale should give
    // a whole number.
    const int pixels = static_cast<int>(20 * contentScale);
    Sprite* sprite =
        Sprite::createWithTexture(rendertests::twoToneTexture(pixels, pixels, kRed, kGreen, contentScale));
    sprite->setPosition(position);
    return sprite;
}

// What held at the moment the completion callback ran. It is stored there because frame and phase
// have moved on by the time the test compares them.
struct SaveCall {
    std::string path;
    uint64_t frame;
    FramePhase phase;
};

struct TargetCase {
    const char* name;
    // When false, no ScreenCapture is made, and drawing into the target and saving it must work
    // without one.
    bool directorHasRenderer;
    float contentScale;
};

class RenderTargetSave : public ::testing::TestWithParam<TargetCase> {};

// The last argument turns each case's name into the test's suffix. GoogleTest needs these to be
// unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Renderers, RenderTargetSave,
                         ::testing::Values(TargetCase{"SoftwareFrame", true, 1.0f},
                                           TargetCase{"NoRenderer", false, 1.0f},
                                           TargetCase{"HalfContentScale", true, 0.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(RenderTargetSave, ASpriteDrawnIntoItAndSavedGivesAPngShowingItTopRowFirst) {
    const TargetCase& c = GetParam();
    TestHost host;
    Sprite* sprite = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        // The factor is set before the sprite and the target are created, so both are made under
        // the scale being tested.
        host.director()->setContentScaleFactor(c.contentScale);
        Scene* scene = Scene::create();
        sprite = redOverGreen(Vec2(30, 70), c.contentScale);  // covers x 20..40, y 60..80
        scene->addChild(sprite);
        return scene;
    }));
    std::unique_ptr<ScreenCapture> capture;
    if (c.directorHasRenderer)
        capture = std::make_unique<ScreenCapture>();
    host.step();

    RenderTexture* target = RenderTexture::create(100, 80);
    ASSERT_NE(target, nullptr);
    target->begin();
    target->visitNode(sprite);
    target->end();
    std::vector<SaveCall> calls;
    // The save is asked for during the Updates phase of the coming frame, so the single step below
    // has to carry it through to EndOfFrame of that same frame.
    host.atFrame(host.frame() + 1, FramePhase::Updates, [&] {
        target->saveToFile("capture.png", [&](RenderTexture* saved, const std::string& path) {
            EXPECT_EQ(saved, target);
            calls.push_back({path, host.frame(), host.director()->getCurrentPhase()});
        });
    });
    host.step();

    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].path, host.writablePath() + "capture.png");
    EXPECT_EQ(calls[0].frame, host.frame());
    EXPECT_EQ(calls[0].phase, FramePhase::EndOfFrame);
    Image saved;
    ASSERT_TRUE(saved.initWithImageFile(calls[0].path));
    EXPECT_EQ(saved.getWidth(), 100);  // one pixel per point
    EXPECT_EQ(saved.getHeight(), 80);
    // The sprite's top, y 80, is the target's top edge, so red fills rows 0 to 9 and green rows 10
    // to 19. The two transparent samples lie right of x 40 and below y 60.
    EXPECT_EQ(saved.getPixel(30, 5), kRed);     // y 75: near the top
    EXPECT_EQ(saved.getPixel(30, 15), kGreen);  // y 65
    EXPECT_EQ(saved.getPixel(45, 5), kTransparent);
    EXPECT_EQ(saved.getPixel(30, 40), kTransparent);
    // A further frame shows that the callback is not called a second time.
    host.step();
    EXPECT_EQ(calls.size(), 1u);
}

TEST(RenderTarget, ASaveThroughARegularFileCallsNoCompletionLogsAndLetsGo) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return Scene::create(); }));
    host.step();
    // The stream is a temporary, closed at the end of this statement, so the file is on disk
    // before the save. A path that needs "blocker" as a directory then cannot be opened.
    std::ofstream(host.writablePath() + "blocker") << "a regular file";
    RenderTexture* target = RenderTexture::create(10, 10);
    // The test's own reference keeps the target alive past the pool, so that its count can still
    // be read after the save has let go.
    target->retain();
    host.step();  // lets go of the autorelease
    const unsigned int heldByTest = target->getReferenceCount();
    host.logs().clear();
    bool completed = false;
    std::vector<std::string> failedPaths;

    target->saveToFile(
        "blocker/capture.png", [&](RenderTexture*, const std::string&) { completed = true; },
        [&](RenderTexture*, const std::string& path) { failedPaths.push_back(path); });
    // The pending save holds a reference of its own, which keeps the target alive until a callback
    // has run; the count must be back at heldByTest afterwards.
    EXPECT_GT(target->getReferenceCount(), heldByTest);
    host.step();

    EXPECT_FALSE(completed);
    EXPECT_EQ(failedPaths, std::vector<std::string>{host.writablePath() + "blocker/capture.png"});
    const auto diagnostics = host.logs().engineDiagnostics();
    ASSERT_EQ(diagnostics.size(), 1u);
    EXPECT_NE(diagnostics[0].text.find("blocker/capture.png"), std::string::npos) << diagnostics[0].text;
    EXPECT_EQ(target->getReferenceCount(), heldByTest);
    target->release();
}

TEST(RenderTarget, StartsTransparentAndBeginDoesNotClear) {
    TestHost host;
    Sprite* left = nullptr;
    Sprite* right = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        Scene* scene = Scene::create();
        left = redOverGreen(Vec2(20, 20));
        right = redOverGreen(Vec2(80, 20));
        scene->addChild(left);
        scene->addChild(right);
        return scene;
    }));
    host.step();
    RenderTexture* target = RenderTexture::create(100, 40);

    EXPECT_TRUE(isFullyTransparent(target->getImage()));
    // A null list and an empty one are both accepted and draw nothing.
    target->renderNodes(nullptr);
    target->renderNodes(engine::Array::create());
    EXPECT_TRUE(isFullyTransparent(target->getImage()));

    auto* onlyLeft = engine::Array::create();
    onlyLeft->addObject(left);
    target->renderNodes(onlyLeft);
    // This second pass must add to the first: if begin cleared the target, the left sprite's red
    // at (20, 15) would be gone.
    target->begin();
    target->visitNode(right);
    target->end();

    EXPECT_EQ(target->getImage().getPixel(20, 15), kRed);
    EXPECT_EQ(target->getImage().getPixel(80, 15), kRed);
    EXPECT_EQ(target->getImage().getPixel(50, 15), kTransparent);
}

TEST(RenderTarget, TranslucentDrawingKeepsStraightAlphaColour) {
    TestHost host;
    Sprite* once = nullptr;
    Sprite* twice = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        Scene* scene = Scene::create();
        once = Sprite::createWithTexture(rendertests::solidTexture(10, 10, Color4B(255, 0, 0, 128)));
        once->setPosition(Vec2(10, 10));
        twice = Sprite::createWithTexture(rendertests::solidTexture(10, 10, Color4B(255, 0, 0, 128)));
        twice->setPosition(Vec2(30, 10));
        Sprite* cover = Sprite::createWithTexture(rendertests::solidTexture(10, 10, Color4B(0, 0, 255, 128)));
        // A child's position counts from its parent's bottom left corner, so (5, 5) centres the
        // cover on the 10 × 10 parent. Visiting the parent draws the cover too, after it.
        cover->setPosition(Vec2(5, 5));
        twice->addChild(cover);
        scene->addChild(once);
        scene->addChild(twice);
        return scene;
    }));
    host.step();
    RenderTexture* target = RenderTexture::create(40, 20);

    target->begin();
    target->visitNode(once);
    target->visitNode(twice);
    target->end();

    // Half red alone; half blue over half red: 3/4 covered, two thirds of it blue.
    EXPECT_TRUE(isNear(target->getImage().getPixel(10, 10), Color4B(255, 0, 0, 128)));
    // Alpha is 0.5 + 0.5 × 0.5 = 0.75, or about 192. Red contributes 0.25 and blue 0.5; divided by
    // 0.75 they give 85 and 170. Colour left multiplied by alpha would read about 64 and 128.
    EXPECT_TRUE(isNear(target->getImage().getPixel(30, 10), Color4B(85, 0, 170, 192)));
}

TEST(RenderTarget, AsANodeItShowsItsPictureCentredOnItsPosition) {
    TestHost host;
    RenderTexture* target = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        Scene* scene = Scene::create();
        Sprite* sprite = redOverGreen(Vec2(10, 10));
        target = RenderTexture::create(20, 20);
        // The sprite is in no scene; visitNode draws it directly, and at (10, 10) it fills the 20
        // × 20 target exactly.
        target->begin();
        target->visitNode(sprite);
        target->end();
        target->setPosition(Vec2(300, 400));
        scene->addChild(target);
        return scene;
    }));
    ScreenCapture capture;
    host.step();

    // Centred on (300, 400), the picture covers x 290 to 310 and y 390 to 410, with red in the
    // upper half.
    EXPECT_EQ(capture.pixelAt({300, 405}), kRed);
    EXPECT_EQ(capture.pixelAt({300, 395}), kGreen);
    EXPECT_EQ(capture.pixelAt({315, 400}), rendertests::kBlack);
}

TEST(RenderTarget, ATargetDrawnInsideAnotherKeepsEachDrawingApart) {
    TestHost host;
    Sprite* inner = nullptr;
    Sprite* outer = nullptr;
    ASSERT_TRUE(host.launchWithScene([&] {
        Scene* scene = Scene::create();
        inner = redOverGreen(Vec2(10, 10));
        outer = redOverGreen(Vec2(30, 10));
        scene->addChild(inner);
        scene->addChild(outer);
        return scene;
    }));
    ScreenCapture capture;
    host.step();
    RenderTexture* first = RenderTexture::create(40, 20);
    RenderTexture* second = RenderTexture::create(40, 20);

    first->begin();
    // The second target begins while the first is still open, so it must end first. Its end has to
    // make the first one current again, or the outer sprite would miss it.
    second->begin();
    second->visitNode(inner);
    second->end();
    first->visitNode(outer);
    first->end();

    EXPECT_EQ(first->getImage().getPixel(30, 5), kRed);
    EXPECT_EQ(first->getImage().getPixel(10, 5), kTransparent);
    EXPECT_EQ(second->getImage().getPixel(10, 5), kRed);
    EXPECT_EQ(second->getImage().getPixel(30, 5), kTransparent);
    EXPECT_TRUE(host.logs().engineDiagnostics().empty());
}
