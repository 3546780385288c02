#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/platform/HttpTransport.h"

namespace engine {

// The real transport: each transfer is one blocking libcurl transfer on a worker thread, with
// up to MAX_WORKERS running at once and the rest queued. Completions come from the workers.
//
// Policies: http and https only, redirects included; certificates verified; NOSIGNAL, so no
// alarm signal ever reaches the game. Destroying the transport aborts running transfers,
// completes every transfer it still holds as cancelled and joins the workers.
class CurlHttpTransport : public HttpTransport {
public:
    static constexpr std::size_t MAX_WORKERS = 4;

    CurlHttpTransport();
    ~CurlHttpTransport() override;
    CurlHttpTransport(const CurlHttpTransport&) = delete;
    CurlHttpTransport& operator=(const CurlHttpTransport&) = delete;

    void start(Transfer transfer, Completion complete) override;

private:
    struct Job {
        Transfer transfer;
        Completion complete;
    };

    void work();
    bool takeJob(Job& job);
    Result perform(const Transfer& transfer) const;

    std::mutex mutex_;
    std::condition_variable wake_;
    std::deque<Job> jobs_;
    std::vector<std::thread> workers_;
    std::size_t idleWorkers_ = 0;
    std::atomic<bool> stopping_{false};
};

}  // namespace engine
