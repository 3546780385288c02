#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace testsupport {

// A small HTTP/1.1 server on 127.0.0.1 for tests of the real HTTP client. It listens on an
// ephemeral port from construction, answers each path as told (unknown paths get 404), closes
// every connection after one response, and records the requests it received, in order.
// The destructor stops it: pending pauses end, open connections close, threads are joined.
//
//   LoopbackHttpServer server;
//   server.answer("/config.json", 200, "{}");
//   server.redirect("/old", 302, server.url("/config.json"));
//   request->setUrl(server.url("/old"));
class LoopbackHttpServer {
public:
    struct Request {
        std::string method;
        // The request target as sent, query included.
        std::string path;
        std::vector<std::pair<std::string, std::string>> headers;

        // The value of the first header of that name (any case), or "".
        std::string header(const std::string& name) const;
    };

    // Connections beyond this many are closed unanswered.
    static constexpr std::size_t MAX_CONNECTIONS = 256;

    LoopbackHttpServer();
    ~LoopbackHttpServer();
    LoopbackHttpServer(const LoopbackHttpServer&) = delete;
    LoopbackHttpServer& operator=(const LoopbackHttpServer&) = delete;

    uint16_t port() const { return port_; }
    // "http://127.0.0.1:<port><path>".
    std::string url(const std::string& path) const;

    // Routes match the path without its query.
    void answer(const std::string& path, int status, std::string body);
    // Like answer(), but holds the response until releaseResponse(path).
    void answerWhenReleased(const std::string& path, int status, std::string body);
    void releaseResponse(const std::string& path);
    // Sends no length: the body ends when the connection closes.
    void answerWithoutLength(const std::string& path, int status, std::string body);
    // Announces the whole length, then sends the chunks with `pause` between them.
    void answerSlowly(const std::string& path, std::vector<std::string> chunks,
                      std::chrono::milliseconds pause);
    // Announces `announcedLength`, sends `body` (shorter) and closes.
    void answerTruncated(const std::string& path, std::string body, std::size_t announcedLength);
    // Reads the request, then resets the connection.
    void answerWithReset(const std::string& path);
    void redirect(const std::string& path, int status, const std::string& location);

    std::vector<Request> requests() const;
    // Connections accepted so far, with or without a request on them.
    std::size_t connectionCount() const { return connectionCount_; }

private:
    enum class Kind { Body, Unsized, Slow, Truncated, Reset, Redirect };
    struct Route {
        Kind kind = Kind::Body;
        bool held = false;
        int status = 200;
        std::string body;
        std::vector<std::string> chunks;
        std::chrono::milliseconds pause{0};
        std::size_t announcedLength = 0;
        std::string location;
    };

    void listenOnLoopback();
    void acceptConnections();
    void serve(int socket);
    bool readRequest(int socket, Request& request);
    bool waitReadable(int socket, std::chrono::steady_clock::time_point deadline) const;
    void respond(int socket, const Route& route);
    void sendSlowly(int socket, const Route& route);
    bool sendAll(int socket, const std::string& data) const;
    bool pause(std::chrono::milliseconds duration);
    bool waitForRelease(const std::string& target);
    void setRoute(const std::string& path, Route route);
    Route routeFor(const std::string& target) const;

    int listenSocket_ = -1;
    uint16_t port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<std::size_t> connectionCount_{0};
    std::thread acceptThread_;
    std::vector<std::thread> connectionThreads_;

    mutable std::mutex mutex_;
    std::condition_variable wake_;
    std::map<std::string, Route> routes_;
    std::set<std::string> released_;
    std::vector<Request> requests_;
};

}  // namespace testsupport
