#pragma once

#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdlib>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/CurlHttpTransport.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpTransport.h"
#include "engine/platform/WallClock.h"
#include "remoteconfig/RemoteConfigSettings.h"
#include "support/LoopbackHttpServer.h"
#include "support/TestHost.h"

// Helpers of the remote configuration's tests; header-only, so each program carries its own.
namespace configtest {

constexpr const char* kConfigPath = "/morvires/projconfig/test";
constexpr const char* kPromoPath = "/morvires/ccbconfig/configvb";

// The real libcurl transport, with every transfer stamped when it starts (on the game loop):
// frame, running time and wall clock. Results are held until the test lets them in between two
// frames, so each response arrives at the first frame after its request, however fast the
// transfer was.
class StampedTransport : public engine::HttpTransport {
public:
    struct Sent {
        uint64_t frame = 0;
        double gameTime = 0.0;
        int64_t wallClock = 0;
        std::string url;
    };

    void start(Transfer transfer, Completion complete) override {
        {
            std::lock_guard<std::mutex> lock(state_->mutex);
            engine::Director* director = engine::Director::getInstance();
            sent_.push_back(Sent{director->getTotalFrames(), director->getGameTime(),
                                 engine::WallClock::now(), transfer.url});
            ++state_->inFlight;
        }
        std::shared_ptr<State> state = state_;
        curl_->start(std::move(transfer), [state, complete = std::move(complete)](Result result) {
            std::lock_guard<std::mutex> lock(state->mutex);
            state->arrived.push_back(
                [complete, result = std::move(result)]() mutable { complete(std::move(result)); });
            --state->inFlight;
            state->settled.notify_all();
        });
    }

    // Waits for every transfer started, then hands their results to the game loop. Call it
    // between frames; false when a transfer did not end in time.
    bool waitUntilIdle(std::chrono::seconds limit = std::chrono::seconds(30)) {
        std::vector<std::function<void()>> arrived;
        bool idle = false;
        {
            std::unique_lock<std::mutex> lock(state_->mutex);
            idle = state_->settled.wait_for(lock, limit, [this] { return state_->inFlight == 0; });
            arrived.swap(state_->arrived);
        }
        for (auto& handOver : arrived)
            handOver();
        return idle;
    }

    std::vector<Sent> sent() const {
        std::lock_guard<std::mutex> lock(state_->mutex);
        return sent_;
    }

private:
    struct State {
        std::mutex mutex;
        std::condition_variable settled;
        int inFlight = 0;
        std::vector<std::function<void()>> arrived;
    };

    std::shared_ptr<engine::CurlHttpTransport> curl_ = std::make_shared<engine::CurlHttpTransport>();
    std::shared_ptr<State> state_ = std::make_shared<State>();
    std::vector<Sent> sent_;
};

// A loopback server the game's two base addresses point at, behind the stamped transport.
// Build it after the test host, which points the bases at a closed port.
class ConfigNetwork {
public:
    explicit ConfigNetwork(bool portClosed = false) {
        for (const char* name :
             {"http_proxy", "HTTP_PROXY", "https_proxy", "HTTPS_PROXY", "all_proxy", "ALL_PROXY"})
            unsetenv(name);
        origin_ = portClosed ? closedOrigin() : server.url("");
        RemoteConfigSettings::setBaseAddresses(origin_ + kConfigPath, origin_ + kPromoPath);
        engine::HttpClient::getInstance()->setTransport(transport);
    }
    ~ConfigNetwork() {
        transport->waitUntilIdle();
        engine::HttpClient::getInstance()->setTransport(nullptr);
    }
    ConfigNetwork(const ConfigNetwork&) = delete;
    ConfigNetwork& operator=(const ConfigNetwork&) = delete;

    void answerConfig(const std::string& path, int status, std::string body) {
        server.answer(kConfigPath + path, status, std::move(body));
    }
    void answerPromo(const std::string& path, int status, std::string body) {
        server.answer(kPromoPath + path, status, std::move(body));
    }
    std::string url(const std::string& path) const { return origin_ + path; }

    // The paths the game asked for, in order, without the origin.
    std::vector<std::string> sentPaths() const {
        std::vector<std::string> paths;
        for (const StampedTransport::Sent& sent : transport->sent())
            paths.push_back(sent.url.substr(origin_.size()));
        return paths;
    }
    std::vector<StampedTransport::Sent> sentTo(const std::string& path) const {
        std::vector<StampedTransport::Sent> matching;
        for (const StampedTransport::Sent& sent : transport->sent()) {
            if (sent.url == origin_ + path)
                matching.push_back(sent);
        }
        return matching;
    }

    testsupport::LoopbackHttpServer server;
    std::shared_ptr<StampedTransport> transport = std::make_shared<StampedTransport>();

private:
    static std::string closedOrigin() {
        testsupport::LoopbackHttpServer stopped;
        return stopped.url("");
    }

    std::string origin_;
};

// Frames for a scenario: before each frame the responses to what was sent are let in, so each
// arrives at the hand-off pass of the first frame after its request.
class ConfigClock {
public:
    ConfigClock(testsupport::TestHost& host, ConfigNetwork& network) : host_(host), network_(network) {}

    void frames(int count) {
        for (int i = 0; i < count; ++i) {
            network_.transport->waitUntilIdle();
            host_.step();
        }
        network_.transport->waitUntilIdle();
    }
    // 60 frames to the second, the wall clock moving with them.
    void seconds(int count) {
        for (int i = 0; i < count; ++i) {
            frames(60);
            host_.advanceWallClock(1);
        }
    }

private:
    testsupport::TestHost& host_;
    ConfigNetwork& network_;
};

}  // namespace configtest
