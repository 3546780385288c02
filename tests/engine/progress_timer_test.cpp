/*
 * Drives a progress bar made from a four-colour sprite and checks it both by its values and by its
 * pixels. For pixel checks the bar is drawn into an off-screen target and read back in y-up
 * points, so a colour tells which quadrant is visible and transparency tells what was cut away.
 * Timed tests start their actions inside an input phase through the fixture's helper and then
 * count steps at 60 a second. The remaining tests cover clamping, children, removal, the scene
 * dump and a null sprite.
 */
#include <gtest/gtest.h>

#include <string>

#include "actions_fixture.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/ProgressFromTo.h"
#include "engine/actions/Sequence.h"
#include "engine/render/Image.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/SceneDump.h"
#include "engine/scene/Sprite.h"
#include "render_fixtures.h"

using engine::Color4B;
using engine::Image;
using engine::ProgressFromTo;
using engine::ProgressTimer;
using engine::Rect;
using engine::RenderTexture;
using engine::Sprite;
using engine::Vec2;
using rendertests::isNear;
using rendertests::kTransparent;

namespace {

const Color4B kRed(255, 0, 0, 255);
const Color4B kGreen(0, 255, 0, 255);
const Color4B kBlue(0, 0, 255, 255);
const Color4B kWhite(255, 255, 255, 255);

// 40 × 20 pixels in four quadrants: top left red, top right green, bottom left blue, bottom
// right white.
Sprite* quadrantSprite() {
    // Image rows run from the top, so y below 10 is the upper half here, the opposite of the y-up
    // points used when reading captures.
    Image image(40, 20);
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 40; ++x) {
            const bool top = y < 10;
            const bool left = x < 20;
            image.setPixel(x, y, top ? (left ? kRed : kGreen) : (left ? kBlue : kWhite));
        }
    }
    // The name belongs to no file; the scene dump test looks for it.
    return Sprite::createWithTexture(engine::Texture2D::createWithImage(image, "quadrants.png"));
}

// A bar with its bottom-left corner at (10, 10).
ProgressTimer* barAtTenTen() {
    ProgressTimer* bar = ProgressTimer::create(quadrantSprite());
    // With this anchor the 40 × 20 bar covers x from 10 to 50 and y from 10 to 30, the ranges that
    // the sample points in the tests are chosen from.
    bar->setAnchorPoint(Vec2(0, 0));
    bar->setPosition(Vec2(10, 10));
    return bar;
}

// Pixel (x, y) of the capture in window points, y up.
Color4B at(const Image& capture, int x, int y) {
    // In a capture 40 rows high, y = 25 reads row 40 - 1 - 25 = 14.
    return capture.getPixel(x, capture.getHeight() - 1 - y);
}

// What the node draws, into a fresh 60 × 40 point target.
Image capture(engine::Node* node) {
    // A new target for each call keeps earlier drawing out of the result. The visit has to happen
    // between begin and end, and the pixels are read after end.
    RenderTexture* target = RenderTexture::create(60, 40);
    target->begin();
    target->visitNode(node);
    target->end();
    return target->getImage();
}

class ProgressTimerTest : public actionstest::ActionsTest {};

struct HalfCase {
    const char* name;
    Vec2 midpoint;
    Vec2 rate;
    // In fractions of the whole picture, so (0, 0, 0.5, 1) is its left half.
    Rect visible;
    // Window points inside and outside the drawn half, with the colour expected inside.
    Vec2 inside;
    Color4B insideColour;
    Vec2 outside;
};

class ProgressTimerHalf : public ProgressTimerTest, public ::testing::WithParamInterface<HalfCase> {};

// At 50 percent the first bar covers x from 10 to 30, which leaves (15, 25) red and cuts (35, 25).
// The second covers y from 10 to 20, which leaves (45, 12) white and cuts (45, 25). The names
// become test name suffixes, so they may contain letters and digits but no spaces.
INSTANTIATE_TEST_SUITE_P(Bars, ProgressTimerHalf,
                         ::testing::Values(HalfCase{"LeftToRight", Vec2(0, 0.5f), Vec2(1, 0),
                                                    Rect(0, 0, 0.5f, 1), Vec2(15, 25), kRed, Vec2(35, 25)},
                                           HalfCase{"BottomUp", Vec2(0.5f, 0), Vec2(0, 1),
                                                    Rect(0, 0, 1, 0.5f), Vec2(45, 12), kWhite, Vec2(45, 25)}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

TEST_P(ProgressTimerHalf, AtFiftyPercentShowsExactlyThatHalfOfThePicture) {
    const HalfCase& c = GetParam();
    ProgressTimer* bar = barAtTenTen();
    bar->setMidpoint(c.midpoint);
    bar->setBarChangeRate(c.rate);
    bar->setPercentage(50);
    scene->addChild(bar);

    EXPECT_EQ(bar->getVisibleRect(), c.visible);
    const Image drawn = capture(bar);
    EXPECT_TRUE(
        isNear(at(drawn, static_cast<int>(c.inside.x), static_cast<int>(c.inside.y)), c.insideColour));
    EXPECT_EQ(at(drawn, static_cast<int>(c.outside.x), static_cast<int>(c.outside.y)), kTransparent);
    // The drawn half sits where it sits in the whole picture.
    EXPECT_TRUE(isNear(at(drawn, 11, 11), kBlue));
    EXPECT_EQ(at(drawn, 5, 5), kTransparent);
}

TEST_F(ProgressTimerTest, PercentageIsClampedAndEmptyOrFullBarsDrawNothingOrAll) {
    ProgressTimer* bar = barAtTenTen();
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    scene->addChild(bar);

    // Values outside 0 to 100 are pulled to the nearer end, so -5 reads as 0 and 140 as 100.
    bar->setPercentage(-5);
    EXPECT_EQ(bar->getPercentage(), 0.0f);
    EXPECT_EQ(at(capture(bar), 15, 25), kTransparent);

    bar->setPercentage(140);
    EXPECT_EQ(bar->getPercentage(), 100.0f);
    const Image full = capture(bar);
    // One sample near each end of the upper half shows that the full bar spans the whole width.
    EXPECT_TRUE(isNear(at(full, 45, 25), kGreen));
    EXPECT_TRUE(isNear(at(full, 15, 25), kRed));
}

TEST_F(ProgressTimerTest, FromToRunFromAnInputHandlerReadsZeroThenHalfAt24AndExactlyFullAt48) {
    ProgressTimer* bar = barAtTenTen();
    scene->addChild(bar);

    // 0.8 s is 48 steps. `started` is the frame of the input handler, and the bar still reads zero
    // once that frame is over.
    const uint64_t started =
        duringNextInputPhase([&] { bar->runAction(ProgressFromTo::create(0.8f, 0, 100)); });
    EXPECT_EQ(bar->getPercentage(), 0.0f);
    host.step(24);
    EXPECT_NEAR(bar->getPercentage(), 50.0f, 1e-3);
    // This makes 47 steps, or about 97.9 percent. The next step must land on exactly 100, with no
    // rounding left over, and end the action.
    host.step(23);
    EXPECT_LT(bar->getPercentage(), 100.0f);
    host.step();
    EXPECT_EQ(host.frame(), started + 48);
    EXPECT_EQ(bar->getPercentage(), 100.0f);
    EXPECT_EQ(bar->getNumberOfRunningActions(), 0u);
}

TEST_F(ProgressTimerTest, AZeroSecondRunFromAnActionCallBackIsFullInThatSamePass) {
    ProgressTimer* bar = barAtTenTen();
    scene->addChild(bar);
    // A clamped percentage cannot be -1, so this value surviving would mean that the probe below
    // did not run.
    float seenBeforeUpdates = -1;
    // Registered before the input phase is run, because it has to observe the very next frame, at
    // its updates phase.
    host.atFrame(host.frame() + 1, engine::FramePhase::Updates,
                 [&] { seenBeforeUpdates = bar->getPercentage(); });

    duringNextInputPhase([&] {
        // The callback starts a second action on the bar while the bar's first one is still being
        // run. The zero-length run has to be carried out in that same pass and not wait a frame.
        bar->runAction(engine::Sequence::create(
            engine::CallFunc::create([&] { bar->runAction(ProgressFromTo::create(0, 0, 100)); }), nullptr));
    });

    EXPECT_EQ(seenBeforeUpdates, 100.0f);
}

TEST_F(ProgressTimerTest, FadeOutFadesWhatItDrawsAndChildrenRemovalAndBoxWorkAtAnyPercentage) {
    ProgressTimer* bar = barAtTenTen();
    bar->setMidpoint(Vec2(0, 0.5f));
    bar->setBarChangeRate(Vec2(1, 0));
    bar->setPercentage(25);
    Sprite* shade = quadrantSprite();
    shade->setPosition(Vec2(20, 10));
    bar->addChild(shade, 1, 2050);
    scene->addChild(bar);

    // The box covers the whole picture even though a quarter of it is drawn.
    EXPECT_EQ(bar->getBoundingBox(), Rect(10, 10, 40, 20));
    EXPECT_EQ(bar->getChildByTag(2050), shade);

    duringNextInputPhase([&] { bar->runAction(engine::FadeOut::create(0.3f)); });
    // The fade takes 0.3 s, or 18 steps, so nine of them leave about half of 255.
    host.step(9);
    const int halfway = bar->getOpacity();
    EXPECT_NEAR(halfway, 128, 2);
    // The child lies centred over the whole bar and would be drawn over the sampled pixel. At 25
    // percent the bar covers x from 10 to 20, so (12, 25) is still visible.
    bar->removeChild(shade);
    EXPECT_NEAR(at(capture(bar), 12, 25).a, halfway, 2);
    host.step(9);
    EXPECT_EQ(bar->getOpacity(), 0);

    // Holds a reference through the removal, so the bar can still be asked for its parent
    // afterwards.
    engine::RefGuard keep(bar);
    bar->removeFromParentAndCleanup(true);
    EXPECT_EQ(bar->getParent(), nullptr);
    host.step();
}

TEST_F(ProgressTimerTest, SceneDumpLineGivesThePictureAndThePercentage) {
    ProgressTimer* bar = barAtTenTen();
    bar->setPercentage(37.5f);
    scene->addChild(bar);

    const std::string dump = engine::SceneDump::ofTree(scene);

    // The tag is -1 because none was set on the bar.
    EXPECT_NE(dump.find("engine::ProgressTimer tag=-1"), std::string::npos) << dump;
    EXPECT_NE(dump.find("picture=\"quadrants.png\" percentage=37.5"), std::string::npos) << dump;
}

TEST_F(ProgressTimerTest, ANullSpriteMakesNoTimerAndAFromToOnAnotherNodeChangesNothing) {
    EXPECT_EQ(ProgressTimer::create(nullptr), nullptr);
    auto* probe = addProbe();
    probe->runAction(ProgressFromTo::create(0.1f, 0, 100));
    // 0.1 s is 6 steps, and the seventh allows for a first step that counts no time. On a node
    // that is no progress timer the action must still end normally.
    host.step(7);
    EXPECT_EQ(probe->getNumberOfRunningActions(), 0u);
}
