#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/platform/HttpTransport.h"

namespace testsupport {

// A transport for unit tests: answers each URL as scripted, delivered in a chosen frame, and
// records every URL it was asked for. Game loop only. It honours the body cap like the real
// transport; what it still holds when it goes away completes as cancelled. A send from a test
// hook placed just before the hand-off pass counts as sent inside that pass, one frame early.
//
//   auto transport = std::make_shared<ScriptedHttpTransport>();
//   transport->script(url, ScriptedHttpTransport::status(200, "{}"));           // next frame
//   transport->script(other, ScriptedHttpTransport::failure("timed out").after(3));
//   engine::HttpClient::getInstance()->setTransport(transport);
class ScriptedHttpTransport : public engine::HttpTransport {
public:
    static constexpr const char* NO_ANSWER = "no scripted answer";

    struct Answer {
        Result result;
        // Frames from the send to the hand-off pass that delivers the response.
        int frames = 1;

        Answer after(int frameCount) const;
    };

    // A completed transfer with this status and body.
    static Answer status(long code, const std::string& body);
    // A failed transfer; `code` is the status received before the failure, if any.
    static Answer failure(const std::string& error, long code = 0);

    ScriptedHttpTransport();
    ~ScriptedHttpTransport() override;

    // Every later send of `url` gets `answer`; unscripted URLs fail with NO_ANSWER.
    void script(const std::string& url, Answer answer);
    // The URLs of every transfer started, in order.
    const std::vector<std::string>& requestedUrls() const { return requestedUrls_; }

    void start(Transfer transfer, Completion complete) override;

private:
    struct Pending {
        uint64_t frame;
        Result result;
        Completion complete;
    };
    struct Queue {
        std::vector<Pending> pending;
        bool tickPosted = false;
    };

    Answer answerFor(const Transfer& transfer) const;
    static uint64_t nextHandOffFrame();
    static void postTick(const std::shared_ptr<Queue>& queue);
    static void tick(const std::weak_ptr<Queue>& weakQueue);

    std::map<std::string, Answer> answers_;
    std::vector<std::string> requestedUrls_;
    std::shared_ptr<Queue> queue_;
};

}  // namespace testsupport
