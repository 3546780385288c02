/*
 * Checks where, in which frame and in which engine phase injected input reaches a listener. The
 * device tests launch a host with a given frame and design size, send a touch in design points or
 * in frame pixels, and read the resulting location from the probe's records. The others run on the
 * shared fixture and look at the locations a touch carries along, the frames a tap, hold or drag
 * spans, and events queued from a second thread. In all of them input is queued first and
 * delivered by a later host step.
 */
#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "engine/core/GLView.h"
#include "engine/events/EventListenerKeyboard.h"
#include "events_fixture.h"

using engine::Node;
using engine::Scene;
using engine::Size;
using engine::Touch;
using engine::Vec2;
using eventstest::EventsTest;
using testsupport::TestHost;
using testsupport::TouchProbe;

namespace {

// Leaves room for the float rounding of a point that is scaled to pixels and back.
constexpr float kTolerance = 1e-3f;

// A host launched on a device frame with a design size, and a probe over the whole scene.
class DeviceTest : public ::testing::Test {
protected:
    // Must run before anything else in a test, since the node and the probe do not exist until
    // then. The frame size is set ahead of the launch, and the design size inside the factory just
    // before the scene is created, so that the scene is made with the final resolution in place.
    void launch(const Size& framePixels, const Size& design) {
        host.setFrameSize(framePixels);
        ASSERT_TRUE(host.launchWithScene([&] {
            host.director()->getGLView()->setDesignResolutionSize(design.width, design.height,
                                                                  engine::ResolutionPolicy::ShowAll);
            scene = Scene::create();
            return scene;
        }));
        host.step();
        node = Node::create();
        scene->addChild(node);
        probe = std::make_unique<TouchProbe>(node, "probe");
    }

    TestHost host;
    Scene* scene = nullptr;
    Node* node = nullptr;
    // Held by pointer because it can only be built once launch() has made the node. Being declared
    // last, it is destroyed first, while the host still exists.
    std::unique_ptr<TouchProbe> probe;
};

// `frame` is in pixels; `design` and `point` are in design units, with y counted upwards from the
// bottom.
struct ScreenCase {
    Size frame;
    Size design;
    Vec2 point;
};

class DesignPointInjection : public DeviceTest, public ::testing::WithParamInterface<ScreenCase> {};

void PrintTo(const ScreenCase& screen, std::ostream* out) {
    *out << screen.frame.width << "x" << screen.frame.height << " showing " << screen.design.width << "x"
         << screen.design.height;
}

}  // namespace

// Whatever the scale and the bars around the picture, a point given in design units has to come
// back unchanged. The probe covers the whole scene, so points on the very edge, such as (0, 0),
// must arrive too.
TEST_P(DesignPointInjection, ReachesListenersAtTheSamePointThroughTheFramePixels) {
    const ScreenCase& screen = GetParam();
    launch(screen.frame, screen.design);

    host.step(host.input().tap(screen.point));

    ASSERT_EQ(probe->records().size(), 2u);
    const TouchProbe::Record& began = probe->records()[0];
    EXPECT_NEAR(began.location.x, screen.point.x, kTolerance);
    EXPECT_NEAR(began.location.y, screen.point.y, kTolerance);
    EXPECT_NEAR(began.locationInView.x, screen.point.x, kTolerance);
    // The in-view form counts y from the top. On the 640 x 1280 design the point (17, 3) has an
    // in-view y of 1280 - 3 = 1277.
    EXPECT_NEAR(began.locationInView.y, screen.design.height - screen.point.y, kTolerance);
}

// The cases mix frames that the design fills exactly with frames that leave bars. For 1280 x 720
// showing 640 x 480 the scale is the smaller of 2 and 1.5. The picture is then 960 pixels wide
// with 160 pixels free on each side, and design x 600 lies at pixel 160 + 600 * 1.5 = 1060.
INSTANTIATE_TEST_SUITE_P(Screens, DesignPointInjection,
                         ::testing::Values(ScreenCase{{720, 1280}, {640, 1137.78f}, {320, 1000}},
                                           ScreenCase{{1080, 2160}, {640, 1280}, {17, 3}},
                                           ScreenCase{{1536, 2048}, {720, 960}, {719, 959}},
                                           ScreenCase{{640, 960}, {640, 960}, {0, 0}},
                                           ScreenCase{{1080, 1920}, {720, 960}, {360, 480}},
                                           ScreenCase{{1280, 720}, {640, 480}, {600, 40}}));

// `framePixel` counts y downwards from the top of the frame, `expectedLocation` upwards in design
// units.
struct PixelCase {
    Vec2 framePixel;
    Vec2 expectedLocation;
};

class FramePixelInjection : public DeviceTest, public ::testing::WithParamInterface<PixelCase> {};

void PrintTo(const PixelCase& pixel, std::ostream* out) {
    *out << "pixel (" << pixel.framePixel.x << ", " << pixel.framePixel.y << ")";
}

// 720 × 1280 showing 640 × 960: scale 1.125, the viewport 720 × 1080 starts 100 pixels down.
TEST_P(FramePixelInjection, IsConvertedThroughTheShowAllViewport) {
    launch({720, 1280}, {640, 960});

    host.input().touchInFramePixels(Touch::Phase::Began, GetParam().framePixel);
    host.step();

    ASSERT_EQ(probe->records().size(), 1u);
    EXPECT_NEAR(probe->records()[0].location.x, GetParam().expectedLocation.x, kTolerance);
    EXPECT_NEAR(probe->records()[0].location.y, GetParam().expectedLocation.y, kTolerance);
}

// The first two pixels are opposite corners of the viewport: row 1180 gives (1180 - 100) / 1.125 =
// 960 units below the top, hence y 0. The last pixel lies in the bar above the viewport. It is
// still delivered and not clamped, ending up 100 / 1.125, about 88.9 units, above the design's top
// edge.
INSTANTIATE_TEST_SUITE_P(Pixels, FramePixelInjection,
                         ::testing::Values(PixelCase{{0, 100}, {0, 960}}, PixelCase{{720, 1180}, {640, 0}},
                                           PixelCase{{360, 640}, {320, 480}},
                                           PixelCase{{0, 0}, {0, 960 + 100 / 1.125f}}));

TEST_F(EventsTest, TouchCarriesPreviousAndStartLocationsInBothForms) {
    const float height = host.director()->getWinSize().height;
    TouchProbe probe(addNode(scene), "probe");
    std::vector<std::pair<Vec2, Vec2>> previousAndStart;
    std::vector<Vec2> deltas;
    // Runs inside each delivery and copies the values out, so the checks after the step do not
    // depend on the touch object still being there.
    auto note = [&](Touch* touch) {
        previousAndStart.emplace_back(touch->getPreviousLocation(), touch->getStartLocation());
        deltas.push_back(touch->getDelta());
        EXPECT_NEAR(touch->getPreviousLocationInView().y, height - touch->getPreviousLocation().y,
                    kTolerance);
        EXPECT_NEAR(touch->getStartLocationInView().y, height - touch->getStartLocation().y, kTolerance);
    };
    for (Touch::Phase phase : {Touch::Phase::Began, Touch::Phase::Moved, Touch::Phase::Ended})
        probe.on(phase, note);

    host.step(host.input().drag({100, 100}, {300, 500}, 2));

    // The drag reports (100, 100), (200, 300), (300, 500) and ends at (300, 500). Began has no
    // earlier point, so its previous location is its own. Ended repeats the position of the last
    // move, which makes its delta zero.
    const std::vector<Vec2> previous{{100, 100}, {100, 100}, {200, 300}, {300, 500}};
    const std::vector<Vec2> delta{{0, 0}, {100, 200}, {100, 200}, {0, 0}};
    // Asserted, not just expected, because the loop indexes both recorded vectors by the length of
    // the expected one.
    ASSERT_EQ(previousAndStart.size(), previous.size());
    for (std::size_t i = 0; i < previous.size(); ++i) {
        EXPECT_NEAR(previousAndStart[i].first.x, previous[i].x, kTolerance) << i;
        EXPECT_NEAR(previousAndStart[i].first.y, previous[i].y, kTolerance) << i;
        EXPECT_NEAR(previousAndStart[i].second.x, 100, kTolerance) << i;
        EXPECT_NEAR(previousAndStart[i].second.y, 100, kTolerance) << i;
        EXPECT_NEAR(deltas[i].x, delta[i].x, kTolerance) << i;
        EXPECT_NEAR(deltas[i].y, delta[i].y, kTolerance) << i;
    }
}

struct GestureCase {
    std::string name;
    // Queues the gesture and returns how many frames must be stepped until its last event has been
    // delivered.
    std::function<int(testsupport::InputInjector&)> perform;
    // (phase, frames after the current one) of every delivery.
    std::vector<std::pair<Touch::Phase, int>> deliveries;
};

class Gesture : public EventsTest, public ::testing::WithParamInterface<GestureCase> {};

void PrintTo(const GestureCase& gesture, std::ostream* out) {
    *out << gesture.name;
}

TEST_P(Gesture, IsDeliveredInTheInputPhasesOfTheFramesItSpans) {
    TouchProbe probe(addNode(scene), "probe");
    std::vector<std::pair<Touch::Phase, int>> deliveries;
    // Read before the gesture is queued, so that the next frame counts as 1.
    const uint64_t start = host.frame();
    for (Touch::Phase phase : {Touch::Phase::Began, Touch::Phase::Moved, Touch::Phase::Ended}) {
        // `phase` is captured by value because the loop variable changes while the handler stays
        // registered.
        probe.on(phase, [&, phase](Touch*) {
            EXPECT_EQ(host.director()->getCurrentPhase(), engine::FramePhase::Input);
            deliveries.emplace_back(phase, static_cast<int>(host.frame() - start));
        });
    }

    const int span = GetParam().perform(host.input());
    // The three additional frames would expose a delivery that came late or twice.
    host.step(span + 3);

    EXPECT_EQ(deliveries, GetParam().deliveries);
    // Tests elsewhere pass the result of a gesture straight to host.step(), which works only if it
    // equals the frame of the last delivery.
    EXPECT_EQ(span, GetParam().deliveries.back().second);
}

// A tap begins and ends in a single frame. A hold of 4 ends four frames after Began, in frame 5. A
// drag of 3 moves once in each of frames 2 to 4, and Ended shares the frame of the last move.
INSTANTIATE_TEST_SUITE_P(Helpers, Gesture,
                         ::testing::Values(GestureCase{"Tap",
                                                       [](testsupport::InputInjector& input) {
                                                           return input.tap({10, 10});
                                                       },
                                                       {{Touch::Phase::Began, 1}, {Touch::Phase::Ended, 1}}},
                                           GestureCase{"Hold",
                                                       [](testsupport::InputInjector& input) {
                                                           return input.hold({10, 10}, 4);
                                                       },
                                                       {{Touch::Phase::Began, 1}, {Touch::Phase::Ended, 5}}},
                                           GestureCase{"Drag",
                                                       [](testsupport::InputInjector& input) {
                                                           return input.drag({10, 10}, {40, 10}, 3);
                                                       },
                                                       {{Touch::Phase::Began, 1},
                                                        {Touch::Phase::Moved, 2},
                                                        {Touch::Phase::Moved, 3},
                                                        {Touch::Phase::Moved, 4},
                                                        {Touch::Phase::Ended, 4}}}),
                         [](const ::testing::TestParamInfo<GestureCase>& info) { return info.param.name; });

TEST_F(EventsTest, PlatformEventsQueuedFromAnotherThreadArriveInTheNextInputPhase) {
    TouchProbe probe(addNode(scene), "probe");
    std::vector<int> keys;
    auto* keyboard = engine::EventListenerKeyboard::create();
    keyboard->onKeyPressed = [&keys](int key) { keys.push_back(key); };
    eventstest::dispatcher()->addEventListenerWithSceneGraphPriority(keyboard, scene);
    const float height = host.director()->getWinSize().height;

    // Stands in for a platform thread. Queueing must not call any listener itself, which the empty
    // records after the join confirm; the handlers run in the step on the test's own thread.
    std::thread platform([] {
        eventstest::dispatcher()->queueTouchInView(Touch::Phase::Began, 3, Vec2(50, 60));
        eventstest::dispatcher()->queueTouchInView(Touch::Phase::Ended, 3, Vec2(50, 60));
        eventstest::dispatcher()->queueKeyPressed(engine::EventListenerKeyboard::KEY_BACK, false);
    });
    platform.join();
    EXPECT_TRUE(probe.records().empty());
    host.step();

    ASSERT_EQ(probe.records().size(), 2u);
    EXPECT_EQ(probe.records()[0].id, 3);
    // The touch was queued in view form, with y 60 from the top, and listeners see it counted from
    // the bottom.
    EXPECT_EQ(probe.records()[0].location, Vec2(50, height - 60));
    EXPECT_EQ(keys, std::vector<int>{engine::EventListenerKeyboard::KEY_BACK});
}
