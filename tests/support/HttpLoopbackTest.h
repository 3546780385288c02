#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <functional>

#include "support/HttpResponseRecorder.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHost.h"

namespace testsupport {

// Fixture of the tests that drive the real HTTP client: a launched host with a running scene,
// a loopback server and a recorder target. Proxy variables are cleared so that libcurl goes
// straight to 127.0.0.1.
class HttpLoopbackTest : public ::testing::Test {
protected:
    // With the pause between frames, at least about 20 s of real time.
    static constexpr int FRAME_LIMIT = 20000;

    void SetUp() override;
    void TearDown() override;

    // Steps frames with a short real-time pause between them, so that the workers progress,
    // until `condition` holds or the frame limit is reached. Returns whether it held.
    bool stepUntil(const std::function<bool()>& condition, int frameLimit = FRAME_LIMIT);
    bool stepUntilDelivered(std::size_t count, int frameLimit = FRAME_LIMIT);
    // The one response the recorder got.
    const HttpResponseRecorder::Delivery& onlyDelivery() const;

    TestHost host;
    LoopbackHttpServer server;
    HttpResponseRecorder* recorder = nullptr;
};

}  // namespace testsupport
