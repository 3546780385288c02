/*
 * Checks a scroll view's container, offset range, touch handling and motion after release, with
 * simulated touches and fixed frame steps. The view's offset is its container's position, so
 * scrolling up through the content means a more negative y. The fixture starts halfway down the
 * range, and a delegate records the offset at every scroll notification, which lets the tests
 * compare motion frame by frame. Input is queued on the host and takes effect as the host steps.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Layer.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/ScrollViewDelegate.h"
#include "support/TestHost.h"

using engine::EventListener;
using engine::Node;
using engine::Scene;
using engine::ScrollView;
using engine::Size;
using engine::Vec2;
using testsupport::TestHost;

namespace {

// Every did-scroll, with the offset it saw.
class OffsetRecorder : public engine::ScrollViewDelegate {
public:
    // Reads the offset from the view during the call, so it also shows that the view has moved
    // before it notifies.
    void scrollViewDidScroll(ScrollView* view) override { offsets.push_back(view->getContentOffset().y); }
    std::vector<float> offsets;
};

// A 400 × 300 view at (100, 200) onto 1500 points of content: offsets run from -1200 to 0.
class RenderScrollView : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.launchWithScene([this] {
            Scene* scene = Scene::create();
            parent = Node::create();
            view = ScrollView::create(Size(400, 300), nullptr);
            view->setPosition(Vec2(100, 200));
            view->setContentSize(Size(400, 1500));
            // Midway between the ends, so a short drag either way stays clear of the bounce.
            view->setContentOffset(Vec2(0, -600));
            view->setTouchEnabled(true);
            view->setDelegate(&recorder);
            parent->addChild(view);
            scene->addChild(parent);
            return scene;
        }));
        host.step();
        // Drops anything reported during set-up, so each test sees only the scrolling it causes.
        recorder.offsets.clear();
    }

    float offset() const { return view->getContentOffset().y; }
    // From `fromY` to `toY` at x 300, one move per frame, released with the last move.
    void drag(float fromY, float toY, int steps) {
        // The input queue returns how many frames the drag takes, and exactly that many are run.
        host.step(host.input().drag(Vec2(300, fromY), Vec2(300, toY), steps));
    }
    // Clears the record first, so the result holds only the steps the view takes by itself. A view
    // that never comes to rest fails at the frame limit and does not hang the test.
    std::vector<float> offsetsUntilIdle(int frameLimit) {
        recorder.offsets.clear();
        EXPECT_TRUE(host.stepUntil([this] { return !view->isScrolling(); }, frameLimit));
        return recorder.offsets;
    }

    TestHost host;
    OffsetRecorder recorder;
    Node* parent = nullptr;
    ScrollView* view = nullptr;
};

std::size_t touchListenerCount(TestHost& host) {
    return host.director()
        ->getEventDispatcher()
        ->getListenersInDispatchOrder(EventListener::Type::TouchOneByOne)
        .size();
}

}  // namespace

TEST(RenderScrollViewSetUp, ANullContainerIsAFullWindowLayerTheViewKeepsThroughARemoveAllChildren) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return Scene::create(); }));
    ScrollView* view = ScrollView::create(Size(200, 100), nullptr);
    Node* container = view->getContainer();

    ASSERT_NE(dynamic_cast<engine::Layer*>(container), nullptr);
    EXPECT_EQ(container->getParent(), view);
    EXPECT_EQ(container->getPosition(), Vec2::ZERO);
    EXPECT_EQ(container->getAnchorPoint(), Vec2::ZERO);
    EXPECT_EQ(view->getContentSize(), host.director()->getWinSize());
    EXPECT_EQ(view->getViewSize(), Size(200, 100));

    // Sized through the container, not the view: the content size read below is the container's,
    // so it is still 900 high only if the container outlived the removal.
    container->setContentSize(Size(200, 900));
    view->removeAllChildren();
    EXPECT_EQ(view->getContentSize(), Size(200, 900));
}

TEST(RenderScrollViewSetUp, SetContainerAddsTheNewContainerAtItsOwnLocalZ) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return Scene::create(); }));
    ScrollView* view = ScrollView::create(Size(200, 100), nullptr);
    Node* first = view->getContainer();
    Node* second = Node::create();
    // Differs from the default of 0, so a container added with a fixed Z would be noticed.
    second->setLocalZOrder(-1);
    second->setContentSize(Size(200, 400));

    view->setContainer(second);

    EXPECT_EQ(view->getContainer(), second);
    EXPECT_EQ(first->getParent(), nullptr);
    EXPECT_EQ(second->getParent(), view);
    EXPECT_EQ(second->getLocalZOrder(), -1);
    EXPECT_EQ(view->getContentSize(), Size(200, 400));
}

TEST(RenderScrollViewSetUp, OffsetsRangeFromViewMinusScaledContentToZero) {
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return Scene::create(); }));
    struct Case {
        Size view;
        Size content;
        float containerScale;
        Vec2 minOffset;
    };
    // The minimum is view minus content × scale on each axis. At half scale that is 400 - 200 =
    // 200 and 300 - 750 = -450. In the last case the content is smaller than the view, so the
    // minimum, (40, 300), lies above the maximum of zero; code that clamps cannot assume min <=
    // max.
    for (const Case& c :
         {Case{{400, 300}, {400, 1500}, 1.0f, {0, -1200}}, Case{{400, 300}, {400, 1500}, 0.5f, {200, -450}},
          Case{{640, 800}, {600, 500}, 1.0f, {40, 300}}}) {
        ScrollView* view = ScrollView::create(c.view, nullptr);
        view->setContentSize(c.content);
        view->getContainer()->setScale(c.containerScale);
        EXPECT_EQ(view->getMinContainerOffset(), c.minOffset);
        EXPECT_EQ(view->getMaxContainerOffset(), Vec2::ZERO);
    }
}

TEST_F(RenderScrollView, RegistersNoListenerUnlessAskedAndThenOneThatLetsTouchesThrough) {
    ScrollView* other = ScrollView::create(Size(100, 100), nullptr);
    host.runningScene()->addChild(other);
    ASSERT_EQ(touchListenerCount(host), 1u);  // the fixture's view opted in

    other->setTouchEnabled(true);

    const auto listeners = host.director()->getEventDispatcher()->getListenersInDispatchOrder(
        EventListener::Type::TouchOneByOne);
    EXPECT_EQ(listeners.size(), 2u);
    // A listener that swallowed touches would keep them from listeners further down the dispatch
    // order.
    for (EventListener* listener : listeners)
        EXPECT_FALSE(static_cast<engine::EventListenerTouchOneByOne*>(listener)->isSwallowTouches());
}

TEST_F(RenderScrollView, SettingTheOffsetMovesTheContainerAndTellsTheDelegateEachTime) {
    view->setContentOffset(Vec2(0, -100));
    // Setting the same offset again still notifies: the value is not compared with the current
    // one.
    view->setContentOffset(Vec2(0, -100));
    EXPECT_EQ(view->getContainer()->getPosition(), Vec2(0, -100));
    EXPECT_EQ(recorder.offsets, (std::vector<float>{-100, -100}));

    // 90 points in 0.15 s are nine frames of 1/60 s at 10 points each: -110, -120 and so on to
    // -190.
    view->setContentOffset(Vec2(0, -190), true);
    const std::vector<float> glide = offsetsUntilIdle(20);

    // 0.15 s in equal steps of a frame.
    ASSERT_EQ(glide.size(), 9u);
    for (std::size_t i = 0; i < glide.size(); ++i)
        EXPECT_NEAR(glide[i], -100 - 10.0f * (i + 1), 1e-3) << i;
    // Compared exactly, so the glide has to land on its target with no rounding left over.
    EXPECT_EQ(offset(), -190);
}

TEST_F(RenderScrollView, TheFingerMovesTheContentByItsYWithNoThreshold) {
    host.input().touchBegan(Vec2(300, 350));
    host.step();
    EXPECT_TRUE(view->isDragging());
    host.input().touchMoved(Vec2(330, 353));
    host.step();

    // The finger moved by (30, 3). Only the 3 counts, giving -600 + 3 = -597, and even so small a
    // move scrolls. The touch-down itself reports nothing, hence a single recorded offset.
    EXPECT_EQ(view->getContentOffset(), Vec2(0, -597));
    EXPECT_EQ(recorder.offsets, (std::vector<float>{-597}));
    host.input().touchCancelled(Vec2(330, 353));
    host.step();
    EXPECT_FALSE(view->isDragging());
}

TEST_F(RenderScrollView, LetGoItDeceleratesByAFactorPerFrameUntilBelowHalfAPoint) {
    drag(350, 390, 4);  // 10 points a frame
    EXPECT_FALSE(view->isDragging());
    const float released = offset();
    // Four moves of 10 points take the offset from -600 to -560.
    EXPECT_EQ(released, -560);

    const std::vector<float> offsets = offsetsUntilIdle(200);

    ASSERT_GT(offsets.size(), 2u);
    float previous = released;
    // The first free step repeats the finger's last step in full; the factor applies from the
    // second step on.
    float expectedStep = 10.0f;
    for (float y : offsets) {
        EXPECT_NEAR(y - previous, expectedStep, 1e-3);
        previous = y;
        // After the loop this holds the step that was not taken, one factor smaller than the last
        // real one.
        expectedStep *= ScrollView::DECELERATION_PER_FRAME;
    }
    // The last step was the first one whose successor falls under half a point.
    const float lastStep = expectedStep / ScrollView::DECELERATION_PER_FRAME;
    EXPECT_GE(lastStep, ScrollView::STOP_SPEED);
    EXPECT_LT(expectedStep, ScrollView::STOP_SPEED);
    host.step(10);
    EXPECT_EQ(offset(), previous);
}

TEST_F(RenderScrollView, PulledPastEitherEndItBouncesBackOntoThatEnd) {
    struct Case {
        float startOffset;
        float fingerMove;
        float end;
    };
    // The drags end 40 points past either end: -20 + 60 = 40 against 0, and -1180 - 60 = -1240
    // against -1200.
    for (const Case& c : {Case{-20, 60, 0}, Case{-1180, -60, -1200}}) {
        SCOPED_TRACE(c.end);
        view->setContentOffset(Vec2(0, c.startOffset));
        drag(350, 350 + c.fingerMove, 3);
        const float pulled = offset();
        // Under the finger the content is neither stopped nor slowed at the end; only letting go
        // brings it back.
        ASSERT_EQ(pulled, c.startOffset + c.fingerMove);

        const std::vector<float> offsets = offsetsUntilIdle(12);

        ASSERT_FALSE(offsets.empty());
        EXPECT_EQ(offsets.back(), c.end);
        EXPECT_EQ(offset(), c.end);
        // One more step outwards, then straight back.
        const float turn = offsets.front();
        // Starts at 1 because the first recorded offset is the turning point; from there the
        // distance to the end may not grow.
        for (std::size_t i = 1; i < offsets.size(); ++i)
            EXPECT_LE(std::fabs(offsets[i] - c.end), std::fabs(offsets[i - 1] - c.end)) << i;
        EXPECT_GT(std::fabs(turn - c.end), std::fabs(pulled - c.end));
    }
}

TEST_F(RenderScrollView, IgnoresTouchesOutsideTheViewOrWhileItOrAnAncestorIsHidden) {
    struct Case {
        const char* name;
        Vec2 start;
        Node* hidden;
    };
    // The view covers x 100 to 500 and y 200 to 500 in the window, so the first two touches miss
    // it by 10 points. The other two land well inside, and only the hidden node can explain why
    // they are ignored.
    for (const Case& c :
         {Case{"below the view", {300, 190}, nullptr}, Case{"right of it", {510, 350}, nullptr},
          Case{"hidden view", {300, 350}, view}, Case{"hidden parent", {300, 350}, parent}}) {
        SCOPED_TRACE(c.name);
        if (c.hidden)
            c.hidden->setVisible(false);
        // Queues the drag without running it, so the state just after the touch-down can be
        // checked first.
        const int frames = host.input().drag(c.start, c.start + Vec2(0, 50), 2);
        host.step();
        EXPECT_FALSE(view->isDragging());
        // Runs the rest of the drag, less the one frame already stepped, and five idle frames to
        // catch any late motion.
        host.step(frames - 1 + 5);
        EXPECT_EQ(offset(), -600);
        EXPECT_TRUE(recorder.offsets.empty());
        // The cases share one view and parent, so a node left hidden would make the next case pass
        // for the wrong reason.
        if (c.hidden)
            c.hidden->setVisible(true);
    }
}

TEST_F(RenderScrollView, DecelerationPausesWithTheScene) {
    drag(350, 390, 4);
    host.step(3);
    host.director()->pushScene(Scene::create());
    // Lets the scene change take effect before the offset is noted, so a last step during the
    // switch is not mistaken for motion under the other scene.
    host.step();
    const float covered = offset();

    host.step(30);
    EXPECT_EQ(offset(), covered);

    host.director()->popScene();
    host.step(2);
    // The remaining speed survives the pause: the content moves on without a new touch.
    EXPECT_GT(offset(), covered);
}
