/*
 * Sets up the scene, server and recorder that HTTP tests share, and advances frames until the
 * expected responses have arrived. Responses reach the recorder while the host steps, so a test
 * sends a request, calls one of the stepUntil methods and then reads the deliveries.
 */
#include "support/HttpLoopbackTest.h"

#include <chrono>
#include <cstdlib>
#include <thread>

#include "engine/scene/Scene.h"

namespace testsupport {

namespace {

void clearProxyVariables() {
    for (const char* name :
         {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
        unsetenv(name);
}

}  // namespace

void HttpLoopbackTest::SetUp() {
    clearProxyVariables();
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    host.step();
    recorder = HttpResponseRecorder::create();
    // create() returns an autoreleased object, so the fixture takes its own reference before
    // further frames run.
    recorder->retain();
}

void HttpLoopbackTest::TearDown() {
    // The recorder is still null when the launch assertion ended SetUp() early.
    if (recorder)
        recorder->release();
}

// The condition is tested before each frame and once more after the last, so one that already
// holds costs no frame, and a limit of 3 allows four tests.
bool HttpLoopbackTest::stepUntil(const std::function<bool()>& condition, int frameLimit) {
    for (int frame = 0; frame < frameLimit; ++frame) {
        if (condition())
            return true;
        host.step();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

bool HttpLoopbackTest::stepUntilDelivered(std::size_t count, int frameLimit) {
    return stepUntil([&] { return recorder->deliveries().size() >= count; }, frameLimit);
}

const HttpResponseRecorder::Delivery& HttpLoopbackTest::onlyDelivery() const {
    EXPECT_EQ(recorder->deliveries().size(), 1u);
    return recorder->deliveries().front();
}

}  // namespace testsupport
