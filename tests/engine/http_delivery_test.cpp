/*
 * Runs the HTTP client against a loopback server and checks on which thread, in which frame phase
 * and in what order responses reach their callbacks, and how long requests and targets are kept
 * alive. The delivery tests send through the fixture's recorder, step the host until the expected
 * number of responses has come, then read what was recorded. The lifetime tests send to a target
 * of their own, which reports into a struct on the test's stack, and compare `Ref::liveCount()`
 * with a baseline taken before sending.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/base/Ref.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "support/HttpLoopbackTest.h"

using engine::FramePhase;
using engine::HttpClient;
using engine::HttpRequest;
using engine::HttpResponse;
using engine::Ref;

namespace {

// Kept outside the target because the tests read it after the target has been destroyed.
struct Observations {
    int calls = 0;
    std::size_t liveRefsDuringCallback = 0;
    bool targetDestroyed = false;
};

// A callback target that reports what was alive while its callback ran, and when it died.
class WatchedTarget : public Ref {
public:
    explicit WatchedTarget(Observations& observations) : observations_(observations) {}
    ~WatchedTarget() override { observations_.targetDestroyed = true; }

    void onResponse(HttpClient*, HttpResponse*) {
        ++observations_.calls;
        // Counted inside the callback, so it includes whatever the client still holds at that
        // moment.
        observations_.liveRefsDuringCallback = Ref::liveCount();
    }

private:
    // Written to by the destructor as well, so the referenced object must outlive the target.
    Observations& observations_;
};

// Sends a GET to `target` and drops every local reference: only the client holds them.
void sendAndLetGo(const std::string& url, WatchedTarget* target) {
    auto* request = new HttpRequest();
    request->setUrl(url);
    request->setResponseCallback(target, http_response_selector(WatchedTarget::onResponse));
    // The client must take its references here, before the two releases below give up the local
    // ones. `target` must not be used by the caller afterwards.
    HttpClient::getInstance()->send(request);
    request->release();
    target->release();
}

using HttpDeliveryTest = testsupport::HttpLoopbackTest;

TEST_F(HttpDeliveryTest, ArrivesOnTheGameLoopThreadInTheHandOffPass) {
    server.answer("/doc", 200, "hello");
    recorder->get(server.url("/doc"));
    ASSERT_TRUE(stepUntilDelivered(1));

    EXPECT_EQ(onlyDelivery().thread, std::this_thread::get_id());
    EXPECT_EQ(onlyDelivery().phase, FramePhase::HandOff);
}

TEST_F(HttpDeliveryTest, UrlAndTagReachTheCallback) {
    server.answer("/a", 200, "A");
    server.answer("/b", 200, "B");
    recorder->get(server.url("/a"), "first");
    recorder->get(server.url("/b"));
    ASSERT_TRUE(stepUntilDelivered(2));

    // Both requests are outstanding at once and may complete in either order, so deliveries are
    // matched by URL, not by position.
    for (const auto& delivery : recorder->deliveries()) {
        if (delivery.url == server.url("/a")) {
            EXPECT_EQ(delivery.tag, "first");
            EXPECT_EQ(delivery.body, "A");
        } else {
            EXPECT_EQ(delivery.url, server.url("/b"));
            EXPECT_EQ(delivery.tag, "") << "the default tag";
            EXPECT_EQ(delivery.body, "B");
        }
    }
}

TEST_F(HttpDeliveryTest, ResponsesComeInCompletionOrderWhileOthersAreOutstanding) {
    server.answerWhenReleased("/held", 200, "held");
    server.answer("/quick", 200, "quick");
    recorder->get(server.url("/held"));
    recorder->get(server.url("/quick"));
    // "/held" was sent first but cannot finish yet, so a client that kept sending order would
    // deliver nothing here.
    ASSERT_TRUE(stepUntilDelivered(1));
    EXPECT_EQ(recorder->deliveries()[0].body, "quick");

    server.releaseResponse("/held");
    ASSERT_TRUE(stepUntilDelivered(2));
    EXPECT_EQ(recorder->deliveries()[1].body, "held");
}

TEST_F(HttpDeliveryTest, RequestAndTargetLiveUntilTheCallbackReturned) {
    server.answer("/doc", 200, "hello");
    const std::size_t before = Ref::liveCount();
    Observations seen;
    sendAndLetGo(server.url("/doc"), new WatchedTarget(seen));
    EXPECT_EQ(Ref::liveCount(), before + 2) << "the client keeps the request and the target";

    // Waits for the destructor, not the call, because the references go only after the callback
    // has returned. With a baseline of 10, the count is 12 after sending, 13 in the callback and
    // 10 at the end.
    ASSERT_TRUE(stepUntil([&] { return seen.targetDestroyed; }));
    EXPECT_EQ(seen.calls, 1);
    EXPECT_EQ(seen.liveRefsDuringCallback, before + 3) << "request, target and response";
    EXPECT_EQ(Ref::liveCount(), before);
}

TEST_F(HttpDeliveryTest, NoCallbackOnceTheDirectorHasEnded) {
    server.answer("/doc", 200, "hello");
    host.director()->end();
    host.step();
    ASSERT_TRUE(host.director()->hasEnded());
    // Taken after the director has ended, so objects released by the ending cannot shift the
    // baseline.
    const std::size_t before = Ref::liveCount();
    Observations seen;
    sendAndLetGo(server.url("/doc"), new WatchedTarget(seen));

    // The loop no longer runs; drive the hand-off pass by hand until the client lets go.
    auto* scheduler = host.director()->getScheduler();
    // Ends as soon as the target dies; the limit keeps a leaked reference from hanging the test,
    // and the sleep gives the transfer time to finish.
    for (int pass = 0; pass < FRAME_LIMIT && !seen.targetDestroyed; ++pass) {
        scheduler->runHandOffs();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    EXPECT_TRUE(seen.targetDestroyed) << "the references are released all the same";
    EXPECT_EQ(seen.calls, 0);
    EXPECT_EQ(Ref::liveCount(), before);
}

}  // namespace
