/*
 * Checks the offer bar frame by frame, from the Java call that asks for it to the release of its
 * nodes. The tests count from frame N, in which `fromJava` hands its calls to the game loop: the
 * bar is built at N+1, its slide takes its first step at N+2 and it stands in place at N+26. They
 * find the bar by its picture, measure its right edge against the window and count the children of
 * the notification node to tell whether it is up. The bar must be built before `rightEdge` is
 * read, since that goes through the found sprite.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

#include "engine/scene/Sprite.h"
#include "game/promotion/PromotionTestSupport.h"
#include "promotion/TQAutoWarnVideo.h"

using promotiontest::callFromJavaThread;
using promotiontest::flurryEvents;
using promotiontest::SceneButton;
using testsupport::JvmHost;
using testsupport::TestHost;

// The rewarded-video offer bar the Java side shows and removes: it slides in at the right edge
// above every scene, its play button starts the video, and it slides out when told.
namespace {

constexpr float BAR_WIDTH = 200.0f;
// 0.4 s at 60 frames a second. The first step of a slide moves nothing, so a slide that first
// steps at N+2 ends 24 frames later, at N+26.
constexpr int SLIDE_FRAMES = 24;

class OfferBar : public testing::Test {
protected:
    void SetUp() override {
        scene = promotiontest::launchBareScene(host);
        // Read after the launch, which sets the design size that the window size depends on.
        window = host.director()->getWinSize();
        jvm.clearRecordedCalls();
    }

    // Java calls from one Java thread, in order; returns frame N, the frame of their hand-off.
    uint64_t fromJava(const std::vector<const char*>& methods) {
        // One thread keeps the calls in the given order, and it has ended before the step, so a
        // single frame hands off the whole list.
        jvm.runOnJavaThread([&](JNIEnv* env) {
            for (const char* method : methods)
                promotiontest::callPubShareService(env, method, "()V");
        });
        host.step();
        return host.frame();
    }
    // Shows the bar and steps until it has slid in.
    void barUp() {
        fromJava({"showWarnVideo"});
        // One frame for the build, one for the slide's first step at distance zero, and the
        // slide's length: 26 in all.
        host.step(1 + SLIDE_FRAMES + 1);
        ASSERT_NE(bar(), nullptr);
        ASSERT_FLOAT_EQ(rightEdge(), window.width);
    }

    engine::Sprite* bar() const { return picture("awv/bar.png"); }
    engine::Sprite* overlay() const { return picture("awv/bar1.png"); }
    // Null when no sprite shows the picture, which the tests read as "no bar"; with several, the
    // first one found counts.
    engine::Sprite* picture(const char* name) const {
        std::vector<engine::Sprite*> found = host.findByPicture(name);
        return found.empty() ? nullptr : found.front();
    }
    float rightEdge() const {
        const engine::Size& size = bar()->getContentSize();
        return bar()->convertToWorldSpace(engine::Vec2(size.width, size.height / 2)).x;
    }
    // One while a bar is up or sliding, zero once it is taken down.
    std::size_t holders() const { return host.notificationNode()->getChildrenCount(); }
    // The spot tapped as the play button, 76 points in from the window's right edge; it matches
    // the button once the bar stands in place.
    engine::Vec2 playCentre() const { return engine::Vec2(window.width - 76.0f, window.height / 2); }
    JvmHost& jvm = JvmHost::start();
    TestHost host;
    engine::Scene* scene = nullptr;
    engine::Size window;
};

TEST_F(OfferBar, ItIsBuiltAtTheNextFrameAndSlidesInAtTheRightEdgeAboveTheScene) {
    // Two requests handed off in one frame must build one bar and log one display event.
    const uint64_t n = fromJava({"showWarnVideo", "showWarnVideo"});
    EXPECT_EQ(bar(), nullptr);

    host.step();
    ASSERT_EQ(host.frame(), n + 1);
    ASSERT_NE(bar(), nullptr);
    EXPECT_EQ(flurryEvents(jvm), std::vector<std::string>{"DisplayAutoVideoButton"});
    // The bar is built wholly outside the window: at a width of 640 its right edge starts at 840,
    // then moves 200 points in 24 frames, about 8.3 a frame.
    EXPECT_FLOAT_EQ(rightEdge(), window.width + BAR_WIDTH);

    host.step(SLIDE_FRAMES);
    EXPECT_GT(rightEdge(), window.width) << "frame N+25";
    host.step();
    EXPECT_FLOAT_EQ(rightEdge(), window.width) << "frame N+26";
    EXPECT_FLOAT_EQ(bar()->convertToWorldSpace(engine::Vec2(0, bar()->getContentSize().height / 2)).y,
                    window.height / 2);
    EXPECT_TRUE(promotiontest::isDrawnLast(bar()));
    EXPECT_EQ(bar()->getGlobalZOrder(), FLT_MAX);
    EXPECT_EQ(overlay()->getGlobalZOrder(), FLT_MAX);
    // The bar's parent runs while the notification node doesn't, so its running state isn't
    // inherited from that node.
    EXPECT_TRUE(bar()->getParent()->isRunning());
    EXPECT_FALSE(host.notificationNode()->isRunning());

    // A request while the bar is up builds no second bar and logs no further event.
    fromJava({"showWarnVideo"});
    host.step(5);
    EXPECT_EQ(flurryEvents(jvm).size(), 1u);
    EXPECT_EQ(holders(), 1u);
}

TEST_F(OfferBar, PlayStartsTheVideoOverASceneButtonAndTheBarStays) {
    SceneButton below(scene, playCentre());
    // Without the bar the tap reaches the scene button. That gives the later check its meaning: a
    // count still at 1 shows that the bar kept the tap from the scene.
    host.input().tap(playCentre());
    host.step();
    ASSERT_EQ(below.activations, 1) << "the scene button lies under the play button";

    barUp();
    jvm.clearRecordedCalls();
    host.input().tap(playCentre());
    host.step();
    EXPECT_EQ(promotiontest::javaMethods(jvm),
              (std::vector<std::string>{"logFlurryEvent \"ClickAutoVideoButton\"", "loadRewardedVideo"}));
    EXPECT_EQ(below.activations, 1);
    EXPECT_TRUE(promotiontest::effectsPlayed().empty());
    // Two seconds, five times the length of a slide, so a slide-out started by the tap would show
    // by now.
    host.step(120);
    ASSERT_NE(bar(), nullptr);
    EXPECT_FLOAT_EQ(rightEdge(), window.width);
}

TEST_F(OfferBar, ARemoveSlidesItOutAndReleasesItsTree) {
    barUp();
    engine::Sprite* slidingBar = bar();
    engine::Sprite* blinking = overlay();
    // Held so that both nodes can still be examined after the game has let go of the tree.
    slidingBar->retain();
    blinking->retain();

    const uint64_t n = fromJava({"removeWarnVideo"});
    host.step();
    ASSERT_EQ(host.frame(), n + 1);
    EXPECT_FLOAT_EQ(rightEdge(), window.width) << "the slide-out starts here";
    // These steps reach N+25, where the slide-out has covered 23 of its 24 parts; the next frame
    // finishes it and takes the bar down.
    host.step(SLIDE_FRAMES);
    EXPECT_EQ(holders(), 1u) << "frame N+25";
    host.step();
    EXPECT_EQ(holders(), 0u) << "frame N+26";
    // Only the test holds the bar now; the bar holds the overlay until it dies.
    EXPECT_EQ(slidingBar->getReferenceCount(), 1u);
    EXPECT_EQ(slidingBar->getParent(), nullptr);
    // This drops the bar's last reference, and the dying bar gives up its hold on the overlay. It
    // must come before the overlay's count is checked, which would otherwise include the bar's
    // reference.
    slidingBar->release();
    EXPECT_EQ(blinking->getReferenceCount(), 1u);
    EXPECT_FALSE(blinking->isRunning());
    EXPECT_EQ(blinking->getNumberOfRunningActions(), 0u) << "the blinking stopped";
    blinking->release();

    // With no bar up, a remove builds nothing and logs nothing.
    fromJava({"removeWarnVideo"});
    host.step(60);
    EXPECT_EQ(holders(), 0u);
    EXPECT_EQ(flurryEvents(jvm), std::vector<std::string>{"DisplayAutoVideoButton"});
}

TEST_F(OfferBar, ItStaysInPlaceAndOnTopWhenTheSceneIsReplaced) {
    barUp();
    engine::Scene* next = engine::Scene::create();
    SceneButton below(next, playCentre());
    // The new scene is running after the next step. The bar hangs from the notification node and
    // not from the scene, so the old scene's end doesn't take it along.
    host.director()->replaceScene(next);
    host.step();
    ASSERT_EQ(host.runningScene(), next);
    ASSERT_NE(bar(), nullptr);
    EXPECT_FLOAT_EQ(rightEdge(), window.width);
    EXPECT_TRUE(promotiontest::isDrawnLast(bar()));

    jvm.clearRecordedCalls();
    host.input().tap(playCentre());
    host.step();
    EXPECT_EQ(flurryEvents(jvm), std::vector<std::string>{"ClickAutoVideoButton"});
    EXPECT_EQ(below.activations, 0);
}

TEST_F(OfferBar, ShowAndRemoveInOneFrameShowThenRemoveUnlessAShowComesLast) {
    struct Case {
        std::vector<const char*> calls;
        bool staysUp;
    };
    const std::vector<Case> cases = {
        {{"showWarnVideo", "removeWarnVideo"}, false},
        {{"showWarnVideo", "removeWarnVideo", "showWarnVideo"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.calls.size());
        jvm.clearRecordedCalls();
        fromJava(c.calls);
        host.step();
        ASSERT_NE(bar(), nullptr) << "built at frame N+1";
        EXPECT_EQ(flurryEvents(jvm), std::vector<std::string>{"DisplayAutoVideoButton"});
        // The slide-out starts at N+2 and ends 0.4 s later.
        host.step(1 + SLIDE_FRAMES);
        // This is frame N+26, where a bar that already stood at the remove would be gone. Here the
        // bar was itself built at N+1, so its slide-out runs one frame later and the node empties
        // at N+27.
        EXPECT_EQ(holders(), 1u);
        host.step();
        EXPECT_EQ(holders(), c.staysUp ? 1u : 0u);
        // In the second case the final show cancels the removal before it starts, so the bar
        // slides in as usual; a separate remove then clears the node.
        if (c.staysUp) {
            EXPECT_FLOAT_EQ(rightEdge(), window.width);
            fromJava({"removeWarnVideo"});
            host.step(60);
            ASSERT_EQ(holders(), 0u);
        }
    }
}

TEST_F(OfferBar, RequestsDuringTheSlideOutAreIgnoredAndTheBarCanComeBackAfterIt) {
    struct Case {
        int secondRemove;  // frames after the first remove's hand-off
        int show;          // the same, or 0 for none
    };
    // The slide-out takes its first step at N+2 and the bar is taken down at N+26; a remove
    // handed off at N+25 would start its slide-out in the take-down frame.
    const std::vector<Case> cases = {{5, 10}, {24, 0}, {25, 0}, {26, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.secondRemove);
        // From the second case on, this also proves that a new bar can be built after a completed
        // slide-out.
        barUp();
        jvm.clearRecordedCalls();
        const uint64_t n = fromJava({"removeWarnVideo"});
        // Each pass advances one frame whichever branch runs, since `fromJava` steps once itself,
        // so `frame` keeps pace with the host's frame.
        for (uint64_t frame = n + 1; frame <= n + 60; ++frame) {
            if (frame == n + c.secondRemove)
                fromJava({"removeWarnVideo"});
            else if (c.show && frame == n + c.show)
                fromJava({"showWarnVideo"});
            else
                host.step();
            // Exactly one slide runs, and the bar moves as that slide alone moves it.
            if (frame >= n + 2 && frame <= n + 1 + SLIDE_FRAMES) {
                // The expected offset is 0 at N+2, 100 at N+14 and about 191.7 at N+25. The bar is
                // gone at N+26, so the check stops before it; the lower bound also keeps the
                // unsigned subtraction from wrapping.
                const float slid = BAR_WIDTH * static_cast<float>(frame - n - 2) / SLIDE_FRAMES;
                ASSERT_NE(bar(), nullptr) << "frame N+" << frame - n;
                EXPECT_EQ(bar()->getNumberOfRunningActions(), 1u) << "frame N+" << frame - n;
                EXPECT_NEAR(rightEdge(), window.width + slid, 1e-3) << "frame N+" << frame - n;
            }
        }
        EXPECT_EQ(holders(), 0u);
        EXPECT_EQ(bar(), nullptr);
        EXPECT_TRUE(flurryEvents(jvm).empty());
    }
}

TEST_F(OfferBar, NoBarIsBuiltOnceItWasClosedByHand) {
    // With this flag set, a show request leads to neither a bar nor a display event. The 30 frames
    // go past N+26, when a bar would stand in place.
    TQAutoWarnVideo::getInstance()->setManuallyCloseWarn(true);
    fromJava({"showWarnVideo"});
    host.step(30);
    EXPECT_EQ(holders(), 0u);
    EXPECT_TRUE(flurryEvents(jvm).empty());
}

TEST_F(OfferBar, TheOverlayBlinksAloneOverTheBar) {
    struct Moment {
        int frames;  // after the build; the fades take their first step one frame later
        int overlayOpacity;
    };
    // The overlay is opaque 6 frames after the fades' first step, invisible after 24 and opaque
    // again after 36. The loop steps by the difference to the previous moment: 7, 18 and 12
    // frames.
    const std::vector<Moment> moments = {{1 + 6, 255}, {1 + 24, 0}, {1 + 36, 255}};
    fromJava({"showWarnVideo"});
    host.step();
    int stepped = 0;
    for (const Moment& moment : moments) {
        host.step(moment.frames - stepped);
        stepped = moment.frames;
        SCOPED_TRACE(moment.frames);
        EXPECT_EQ(overlay()->getDisplayedOpacity(), moment.overlayOpacity);
        EXPECT_EQ(bar()->getDisplayedOpacity(), 255);
    }
}

}  // namespace
