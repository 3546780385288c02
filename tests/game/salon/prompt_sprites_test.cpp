/*
 * Samples position, rotation and opacity of hint sprites at chosen times and compares them with
 * hand-written timelines. Sprites are added to the running treatment and the clock is started
 * before the next frame, so a sample's time is also the animation's own time. The later tests
 * cover stacked animations, the element's flags and pictures that cannot be loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/actions/MoveBy.h"
#include "engine/base/Ref.h"
#include "game/salon/SalonWidgetTestSupport.h"
#include "salon/GR_Element.h"
#include "salon/GR_PromptSp.h"

using engine::Vec2;

// The hint sprite's two animations and the treatable element's flags.
namespace {

const Vec2 kFrom(200, 300);
const Vec2 kTo(420, 520);

class PromptSprites : public salontest::SalonWidgetTest {
protected:
    // The picture has to be loadable, because the factory returns null for one that is not.
    GR_PromptSp* addHint(const char* picture, const Vec2& at) {
        GR_PromptSp* hint = GR_PromptSp::spriteWithFileName(picture);
        treatment->addChild(hint);
        hint->setPosition(at);
        return hint;
    }
};

struct DragSample {
    double seconds;
    Vec2 position;
    float rotation;
};

TEST_F(PromptSprites, PressAndDragTiltsDragsAndSnapsBackEveryCycleWithoutDrift) {
    GR_PromptSp* finger = addHint("common/ui_finger.png", kFrom);
    finger->promptPlayMoveAnimaton(kFrom, kTo);
    startClock();
    EXPECT_EQ(finger->getAnchorPoint(), Vec2(0, 1));

    const Vec2 halfway = kFrom + (kTo - kFrom) * 0.5f;
    // One cycle lasts 1.45 s, or 87 frames, so these are the first, second and eleventh cycles.
    // Any error left over from a cycle would have added up by 14.5 s.
    for (double cycle : {0.0, 1.45, 14.5}) {
        // The tilt is half done at 0.1 s and complete at 0.2 s. The finger is halfway at 0.6 s, at
        // kTo by 0.9 s, still there at 1.2 s, and back upright at kFrom by 1.25 s.
        const std::vector<DragSample> samples = {
            {0.1, kFrom, -7.5f}, {0.2, kFrom, -15.0f}, {0.6, halfway, -15.0f}, {0.9, kTo, -15.0f},
            {1.2, kTo, -15.0f},  {1.25, kFrom, 0.0f},  {1.45, kFrom, 0.0f},
        };
        for (const DragSample& sample : samples) {
            SCOPED_TRACE(cycle + sample.seconds);
            stepToTime(cycle + sample.seconds);
            EXPECT_NEAR(finger->getPositionX(), sample.position.x, 1e-3);
            EXPECT_NEAR(finger->getPositionY(), sample.position.y, 1e-3);
            EXPECT_NEAR(finger->getRotation(), sample.rotation, 1e-3);
        }
    }
}

TEST_F(PromptSprites, BlinkOnAnOpaqueSpriteFirstHoldsThenFadesOutAndInEverySecond) {
    GR_PromptSp* arrow = addHint("common/ui_jt.png", kFrom);
    arrow->promptPlayBlinkAnimation();
    startClock();
    // The period is 1 s. Opacity falls from 0.4 to 0.9 s, so 0.65 s is the middle, 127.5, which
    // the tolerance of 1 covers. The rise up to 0.3 s shows nothing in the first cycle, as the
    // sprite starts opaque.
    const std::vector<std::pair<double, int>> samples = {
        {0.0, 255}, {0.15, 255}, {0.3, 255}, {0.4, 255}, {0.65, 128}, {0.9, 0},
        {1.0, 0},   {1.3, 255},  {1.4, 255}, {1.9, 0},   {9.3, 255},  {9.9, 0},
    };
    for (const auto& [seconds, opacity] : samples) {
        SCOPED_TRACE(seconds);
        stepToTime(seconds);
        EXPECT_NEAR(arrow->getOpacity(), opacity, 1);
    }
}

TEST_F(PromptSprites, StartingAnAnimationKeepsEarlierActionsAndASecondStartRunsASecondCopy) {
    GR_PromptSp* arrow = addHint("common/ui_jt.png", kFrom);
    arrow->runAction(engine::MoveBy::create(10.0f, Vec2(100, 0)));
    arrow->promptPlayBlinkAnimation();
    arrow->promptPlayBlinkAnimation();
    GR_PromptSp* finger = addHint("common/ui_finger.png", kFrom);
    finger->promptPlayMoveAnimaton(kFrom, kTo);
    finger->promptPlayMoveAnimaton(kFrom, kTo);
    host.step(salontest::framesFor(2.0));
    // One move and two blinks: starting an animation stops nothing, so a caller who wants a single
    // copy must not start it twice.
    EXPECT_EQ(arrow->getNumberOfRunningActions(), 3u);
    EXPECT_GT(arrow->getPositionX(), kFrom.x);
    EXPECT_EQ(finger->getNumberOfRunningActions(), 2u);
}

TEST_F(PromptSprites, FreshSpritesAreShownAndTheElementsFadeOperationsChangeNothing) {
    GR_PromptSp* hint = GR_PromptSp::spriteWithFileName("common/ui_jt.png");
    ASSERT_NE(hint, nullptr);
    EXPECT_TRUE(hint->getShow());
    hint->setPromptPoint(kTo);
    EXPECT_EQ(hint->getPosition(), kTo);

    GR_Element* element = GR_Element::spriteWithFileName("common/ui_jt.png");
    ASSERT_NE(element, nullptr);
    EXPECT_TRUE(element->getShow());
    EXPECT_FALSE(element->getHaveChild());
    // Values other than the fresh ones, so that a fade operation resetting them would show up.
    element->setOpacity(200);
    element->setShow(false);
    element->setHaveChild(true);
    treatment->addChild(element);
    element->startFadeout();
    element->reduceOpacity();
    element->pauseFadeout();
    host.step(30);
    EXPECT_EQ(element->getOpacity(), 200);
    EXPECT_FALSE(element->getShow());
    EXPECT_TRUE(element->getHaveChild());
    EXPECT_EQ(element->getNumberOfRunningActions(), 0u);
}

TEST_F(PromptSprites, AnUnloadablePictureGivesNullALogLineAndLeavesNothingBehind) {
    host.step();
    // No frame runs between the two counts, so a failed sprite has to be freed within the call
    // itself.
    const std::size_t alive = engine::Ref::liveCount();
    EXPECT_EQ(GR_PromptSp::spriteWithFileName("common/no_such_hint.png"), nullptr);
    EXPECT_EQ(GR_Element::spriteWithFileName("common/no_such_drop.png"), nullptr);
    EXPECT_EQ(GR_Element::spriteWithFileName(nullptr), nullptr);
    EXPECT_EQ(engine::Ref::liveCount(), alive);
    EXPECT_TRUE(host.logs().hasLineContaining("\"common/no_such_hint.png\""));
    EXPECT_TRUE(host.logs().hasLineContaining("\"common/no_such_drop.png\""));
}

}  // namespace
