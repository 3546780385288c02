#pragma once

#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/core/Director.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

namespace testsupport {

// A response callback target for HTTP tests: keeps a copy of every response it is handed,
// with the thread, frame and phase of the delivery.
//
//   HttpResponseRecorder* recorder = HttpResponseRecorder::create();   // autoreleased
//   recorder->retain();
//   recorder->get(server.url("/doc"), "doc");
class HttpResponseRecorder : public engine::Ref {
public:
    struct Delivery {
        std::string url;
        std::string tag;
        bool succeeded = false;
        long status = 0;
        std::string error;
        std::string body;
        std::thread::id thread;
        uint64_t frame = 0;
        engine::FramePhase phase = engine::FramePhase::Drain;
    };

    static HttpResponseRecorder* create();

    // Sends a GET answered to this recorder; the client holds the only reference to the request.
    void get(const std::string& url, const std::string& tag = "");
    void onResponse(engine::HttpClient* client, engine::HttpResponse* response);

    const std::vector<Delivery>& deliveries() const { return deliveries_; }

private:
    HttpResponseRecorder() = default;

    std::vector<Delivery> deliveries_;
};

}  // namespace testsupport
