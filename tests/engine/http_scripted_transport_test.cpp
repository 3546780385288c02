/*
 * Drives the HTTP client with a scripted transport in place of the network, so that the exact
 * frame of each delivery can be checked. The fixture launches a scene, installs the transport on
 * the shared client and creates a recorder. A test scripts the answer for a URL, sends, steps the
 * host a fixed number of frames and reads the recorder. The parameterized suites vary the moment
 * of sending within a frame, the number of frames until completion, and the outcome.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/HttpClient.h"
#include "engine/scene/Scene.h"
#include "support/HttpResponseRecorder.h"
#include "support/ScriptedHttpTransport.h"
#include "support/TestHost.h"

using engine::FramePhase;
using engine::HttpClient;
using engine::HttpTransport;
using testsupport::HttpResponseRecorder;
using testsupport::ScriptedHttpTransport;
using testsupport::TestHost;

namespace {

const std::string DOC = "http://config.test/doc.json";
const std::string PICTURE = "https://pictures.test/a.png";

class HttpScriptedTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
        host.step();
        // The client is reached through a singleton, while each test has a new transport, so it
        // must be installed before anything is sent.
        HttpClient::getInstance()->setTransport(transport);
        recorder = HttpResponseRecorder::create();
        // This reference keeps the recorder alive across the stepped frames until `TearDown`
        // releases it.
        recorder->retain();
    }
    void TearDown() override { recorder->release(); }

    const HttpResponseRecorder::Delivery& onlyDelivery() const {
        // Returned when nothing was delivered: `EXPECT_EQ` lets the test go on, and calling
        // `front()` on an empty list would be undefined. A static can be returned by reference
        // after the call ends.
        static const HttpResponseRecorder::Delivery none;
        EXPECT_EQ(recorder->deliveries().size(), 1u);
        return recorder->deliveries().empty() ? none : recorder->deliveries().front();
    }

    TestHost host;
    // Shared with the client, so a test can go on scripting and inspecting the transport after
    // installing it.
    std::shared_ptr<ScriptedHttpTransport> transport = std::make_shared<ScriptedHttpTransport>();
    HttpResponseRecorder* recorder = nullptr;
};

// The moments at which a request can be sent. `BetweenFrames` and `HandOffPass` are not hooked as
// phases of their own; `sendAt` treats them separately.
enum class SendPoint {
    BetweenFrames,
    Input,
    Actions,
    Updates,
    Timers,
    HandOffPass,
    SceneSwitch,
    Draw,
    EndOfFrame
};

struct NamedSendPoint {
    const char* name;
    SendPoint point;
};

const std::vector<NamedSendPoint> SEND_POINTS = {
    {"BetweenFrames", SendPoint::BetweenFrames},
    {"Input", SendPoint::Input},
    {"Actions", SendPoint::Actions},
    {"Updates", SendPoint::Updates},
    {"Timers", SendPoint::Timers},
    {"HandOffPass", SendPoint::HandOffPass},
    {"SceneSwitch", SendPoint::SceneSwitch},
    {"Draw", SendPoint::Draw},
    {"EndOfFrame", SendPoint::EndOfFrame},
};

void PrintTo(const NamedSendPoint& sendPoint, std::ostream* out) {
    *out << sendPoint.name;
}

// Maps a send point to the phase to hook. The default is meant for `Timers`; `BetweenFrames` and
// `HandOffPass` would also land there, but `sendAt` never passes them on.
FramePhase phaseOf(SendPoint point) {
    switch (point) {
        case SendPoint::Input:
            return FramePhase::Input;
        case SendPoint::Actions:
            return FramePhase::Actions;
        case SendPoint::Updates:
            return FramePhase::Updates;
        case SendPoint::SceneSwitch:
            return FramePhase::SceneSwitch;
        case SendPoint::Draw:
            return FramePhase::Draw;
        case SendPoint::EndOfFrame:
            return FramePhase::EndOfFrame;
        default:
            return FramePhase::Timers;
    }
}

class HttpScriptedCompletionFrameTest : public HttpScriptedTest,
                                        public testing::WithParamInterface<std::tuple<NamedSendPoint, int>> {
protected:
    // Sends the request at `point`; returns the frame it is sent in.
    uint64_t sendAt(SendPoint point, std::function<void()> send) {
        // Sent at once, outside a step, so the request counts as sent in the frame that
        // `host.frame()` reports now.
        if (point == SendPoint::BetweenFrames) {
            send();
            return host.frame();
        }
        // The hook is set for the next frame, so nothing is sent until the caller steps the host.
        uint64_t frame = host.frame() + 1;
        // A timer hook posts the send to the scheduler, which runs it in the hand-off pass later
        // in the same frame. The request is thus sent from inside the very pass that delivers
        // responses.
        if (point == SendPoint::HandOffPass)
            host.atFrame(frame, FramePhase::Timers,
                         [send] { engine::Director::getInstance()->getScheduler()->post(send); });
        else
            host.atFrame(frame, phaseOf(point), send);
        return frame;
    }
};

TEST_P(HttpScriptedCompletionFrameTest, DeliversInTheHandOffPassOfTheChosenFrame) {
    const auto& [sendPoint, frames] = GetParam();
    transport->script(DOC, ScriptedHttpTransport::status(200, "{}").after(frames));

    uint64_t sentIn = sendAt(sendPoint.point, [this] { recorder->get(DOC); });
    // A hooked send happens in the first step and completes `frames` steps later, which takes
    // `frames + 1` steps. The two left over would reveal a second delivery.
    host.step(frames + 3);

    // If the host is at frame 5 and the send is hooked, it happens in frame 6; with `frames` = 4
    // the delivery is due in frame 10, whichever phase sent it.
    EXPECT_EQ(onlyDelivery().frame, sentIn + static_cast<uint64_t>(frames));
    EXPECT_EQ(onlyDelivery().phase, FramePhase::HandOff);
    EXPECT_EQ(onlyDelivery().body, "{}");
}

// Nine send points times three delays give 27 tests, with names such as "Input_2Frames".
INSTANTIATE_TEST_SUITE_P(Frames, HttpScriptedCompletionFrameTest,
                         testing::Combine(testing::ValuesIn(SEND_POINTS), testing::Values(1, 2, 4)),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name) + "_" +
                                    std::to_string(std::get<1>(info.param)) + "Frames";
                         });

TEST_F(HttpScriptedTest, DefaultCompletionIsTheNextFrame) {
    transport->script(DOC, ScriptedHttpTransport::status(200, "{}"));
    recorder->get(DOC);
    // Read before stepping, since `host.step` moves the frame number on.
    uint64_t sentIn = host.frame();
    host.step(3);

    EXPECT_EQ(onlyDelivery().frame, sentIn + 1);
}

TEST_F(HttpScriptedTest, ResponsesComeInCompletionOrderThenSendingOrder) {
    transport->script(DOC, ScriptedHttpTransport::status(200, "doc").after(3));
    transport->script(PICTURE, ScriptedHttpTransport::status(200, "picture"));
    recorder->get(DOC, "late");
    recorder->get(PICTURE, "first");
    recorder->get(PICTURE, "second");
    // Both pictures complete one frame after sending and the document after three. The pictures
    // share a frame, so their sending order decides between them.
    host.step(4);

    std::vector<std::string> tags;
    for (const auto& delivery : recorder->deliveries())
        tags.push_back(delivery.tag);
    EXPECT_EQ(tags, (std::vector<std::string>{"first", "second", "late"}));
    EXPECT_EQ(transport->requestedUrls(), (std::vector<std::string>{DOC, PICTURE, PICTURE}));
}

// One scripted answer and what the response must then show. `script` is a function because the
// table is built before any test's transport exists.
struct ScriptedOutcome {
    const char* name;
    std::function<void(ScriptedHttpTransport&)> script;
    bool succeeded;
    long status;
    std::string body;
    std::string error;
};

// The 404 case counts as succeeded: the flag says that a complete answer arrived, not that its
// status was a good one. A failure keeps a status already received, and has 0 if there was none.
const std::vector<ScriptedOutcome> SCRIPTED_OUTCOMES = {
    {"Status", [](ScriptedHttpTransport& t) { t.script(DOC, ScriptedHttpTransport::status(404, "none")); },
     true, 404, "none", ""},
    {"Failure", [](ScriptedHttpTransport& t) { t.script(DOC, ScriptedHttpTransport::failure("timed out")); },
     false, 0, "", "timed out"},
    {"FailureAfterAStatus",
     [](ScriptedHttpTransport& t) { t.script(DOC, ScriptedHttpTransport::failure("closed early", 200)); },
     false, 200, "", "closed early"},
    {"Unscripted", [](ScriptedHttpTransport&) {}, false, 0, "", ScriptedHttpTransport::NO_ANSWER},
    {"BodyOverTheCap",
     [](ScriptedHttpTransport& t) {
         // One byte over the default limit. The expected result keeps status 200 but drops the
         // whole body instead of cutting it short.
         t.script(DOC, ScriptedHttpTransport::status(
                           200, std::string(HttpClient::DEFAULT_MAX_BODY_SIZE + 1, 'x')));
     },
     false, 200, "", HttpTransport::BODY_TOO_LARGE},
};

void PrintTo(const ScriptedOutcome& outcome, std::ostream* out) {
    *out << outcome.name;
}

class HttpScriptedOutcomeTest : public HttpScriptedTest,
                                public testing::WithParamInterface<ScriptedOutcome> {};

TEST_P(HttpScriptedOutcomeTest, ReachesTheResponse) {
    GetParam().script(*transport);
    recorder->get(DOC, "doc");
    // One step is enough, because an answer without `after` completes in the next frame.
    host.step();

    const auto& delivery = onlyDelivery();
    EXPECT_EQ(delivery.succeeded, GetParam().succeeded);
    EXPECT_EQ(delivery.status, GetParam().status);
    EXPECT_EQ(delivery.body, GetParam().body);
    EXPECT_EQ(delivery.error, GetParam().error);
    EXPECT_EQ(delivery.url, DOC);
    EXPECT_EQ(delivery.tag, "doc");
}

INSTANTIATE_TEST_SUITE_P(Outcomes, HttpScriptedOutcomeTest, testing::ValuesIn(SCRIPTED_OUTCOMES),
                         [](const testing::TestParamInfo<ScriptedOutcome>& info) { return info.param.name; });

TEST_F(HttpScriptedTest, UnsupportedSchemeNeverReachesTheTransport) {
    // Scripted to succeed, so a failed delivery can only mean that the client refused the URL
    // before asking the transport.
    transport->script("ftp://files.test/a", ScriptedHttpTransport::status(200, "file"));
    recorder->get("ftp://files.test/a");
    host.step();

    EXPECT_FALSE(onlyDelivery().succeeded);
    EXPECT_EQ(onlyDelivery().error, HttpClient::UNSUPPORTED_SCHEME);
    EXPECT_TRUE(transport->requestedUrls().empty());
}

TEST_F(HttpScriptedTest, ReplacedTransportCompletesWhatItHeldAsCancelled) {
    transport->script(DOC, ScriptedHttpTransport::status(200, "{}").after(10));
    recorder->get(DOC);
    // Only one of the ten frames passes, so the request is still outstanding when the transport is
    // replaced.
    host.step();
    HttpClient::getInstance()->setTransport(nullptr);
    // Gives up the fixture's own share after the client has been told to drop the transport. The
    // next step delivers the cancelled response.
    transport.reset();
    host.step();

    EXPECT_FALSE(onlyDelivery().succeeded);
    EXPECT_EQ(onlyDelivery().error, HttpTransport::CANCELLED);
}

}  // namespace
