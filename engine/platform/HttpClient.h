#pragma once

#include <chrono>
#include <cstddef>
#include <memory>
#include <string>

#include "engine/platform/HttpTransport.h"

namespace engine {

class HttpRequest;
class Ref;

// Sends requests on worker threads and delivers every response on the game loop, in the
// hand-off pass, in completion order. No callback runs once the director has ended.
//
//   auto* request = new HttpRequest();
//   request->setUrl("https://example.org/config.json");
//   request->setResponseCallback(worker, http_response_selector(Worker::onConfig));
//   HttpClient::getInstance()->send(request);   // retains the request and its target
//   request->release();
//
// Ownership: send() retains the request and its callback target until the callback has
// returned; both references are taken and dropped on the game loop. Only http and https URLs
// are sent; any other one fails at once with status 0 (still delivered as a response).
// Threads: everything here is game-loop only.
class HttpClient {
public:
    static constexpr std::chrono::milliseconds DEFAULT_CONNECT_TIMEOUT{30000};
    static constexpr std::chrono::milliseconds DEFAULT_TOTAL_TIMEOUT{60000};
    static constexpr std::size_t DEFAULT_MAX_BODY_SIZE = 8 * 1024 * 1024;
    static constexpr long MAX_REDIRECTS = 5;
    static constexpr const char* UNSUPPORTED_SCHEME = "only http and https URLs are supported";

    static HttpClient* getInstance();

    void send(HttpRequest* request);

    // Apply to requests sent afterwards.
    void setConnectTimeout(std::chrono::milliseconds timeout) { connectTimeout_ = timeout; }
    std::chrono::milliseconds getConnectTimeout() const { return connectTimeout_; }
    void setTotalTimeout(std::chrono::milliseconds timeout) { totalTimeout_ = timeout; }
    std::chrono::milliseconds getTotalTimeout() const { return totalTimeout_; }
    // A larger body is a failed transfer with the error "body too large".
    void setMaxBodySize(std::size_t bytes) { maxBodySize_ = bytes; }
    std::size_t getMaxBodySize() const { return maxBodySize_; }

    // Null restores libcurl. A replaced transport completes its transfers as it goes away.
    void setTransport(std::shared_ptr<HttpTransport> transport);

    HttpClient(const HttpClient&) = delete;
    HttpClient& operator=(const HttpClient&) = delete;

private:
    struct InFlight {
        HttpRequest* request;
        Ref* target;
    };

    HttpClient();
    ~HttpClient();
    HttpTransport::Transfer makeTransfer(const std::string& url) const;
    HttpTransport::Completion postDelivery(InFlight flight);
    void deliver(InFlight flight, HttpTransport::Result result);

    std::shared_ptr<HttpTransport> transport_;
    std::chrono::milliseconds connectTimeout_ = DEFAULT_CONNECT_TIMEOUT;
    std::chrono::milliseconds totalTimeout_ = DEFAULT_TOTAL_TIMEOUT;
    std::size_t maxBodySize_ = DEFAULT_MAX_BODY_SIZE;
};

}  // namespace engine
