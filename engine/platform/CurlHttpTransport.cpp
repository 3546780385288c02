#include "engine/platform/CurlHttpTransport.h"

#include <curl/curl.h>

#include <utility>

namespace engine {

namespace {

constexpr const char* WEB_PROTOCOLS = "http,https";

struct BodySink {
    std::vector<char> body;
    std::size_t maxSize = 0;
    bool tooLarge = false;
};

// Returning less than was offered makes libcurl abort the transfer.
size_t writeBody(char* data, size_t size, size_t count, void* user) {
    auto* sink = static_cast<BodySink*>(user);
    size_t bytes = size * count;
    if (sink->body.size() + bytes > sink->maxSize) {
        sink->tooLarge = true;
        return 0;
    }
    sink->body.insert(sink->body.end(), data, data + bytes);
    return bytes;
}

int abortWhenStopping(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    return static_cast<const std::atomic<bool>*>(user)->load() ? 1 : 0;
}

void configure(CURL* curl, const HttpTransport::Transfer& transfer, BodySink& sink, char* errorBuffer,
               const std::atomic<bool>* stopping) {
    curl_easy_setopt(curl, CURLOPT_URL, transfer.url.c_str());
    curl_easy_setopt(curl, CURLOPT_HTTPGET, 1L);
    curl_easy_setopt(curl, CURLOPT_PROTOCOLS_STR, WEB_PROTOCOLS);
    curl_easy_setopt(curl, CURLOPT_REDIR_PROTOCOLS_STR, WEB_PROTOCOLS);
    curl_easy_setopt(curl, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(curl, CURLOPT_MAXREDIRS, transfer.maxRedirects);
    curl_easy_setopt(curl, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(transfer.connectTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_TIMEOUT_MS, static_cast<long>(transfer.totalTimeout.count()));
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(curl, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(curl, CURLOPT_NOSIGNAL, 1L);
    // Refuses at once when the announced length is over the cap; writeBody catches the rest.
    curl_easy_setopt(curl, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(transfer.maxBodySize));
    curl_easy_setopt(curl, CURLOPT_WRITEFUNCTION, writeBody);
    curl_easy_setopt(curl, CURLOPT_WRITEDATA, &sink);
    curl_easy_setopt(curl, CURLOPT_NOPROGRESS, 0L);
    curl_easy_setopt(curl, CURLOPT_XFERINFOFUNCTION, abortWhenStopping);
    curl_easy_setopt(curl, CURLOPT_XFERINFODATA, stopping);
    curl_easy_setopt(curl, CURLOPT_ERRORBUFFER, errorBuffer);
}

std::string failureText(CURLcode code, const BodySink& sink, const char* errorBuffer) {
    if (sink.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return CurlHttpTransport::BODY_TOO_LARGE;
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return CurlHttpTransport::CANCELLED;
    return errorBuffer[0] ? errorBuffer : curl_easy_strerror(code);
}

HttpTransport::Result cancelledResult() {
    HttpTransport::Result result;
    result.error = CurlHttpTransport::CANCELLED;
    return result;
}

}  // namespace

CurlHttpTransport::CurlHttpTransport() {
    curl_global_init(CURL_GLOBAL_DEFAULT);
}

CurlHttpTransport::~CurlHttpTransport() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_all();
    for (std::thread& worker : workers_)
        worker.join();
    curl_global_cleanup();
}

void CurlHttpTransport::start(Transfer transfer, Completion complete) {
    std::lock_guard<std::mutex> lock(mutex_);
    jobs_.push_back(Job{std::move(transfer), std::move(complete)});
    if (jobs_.size() > idleWorkers_ && workers_.size() < MAX_WORKERS)
        workers_.emplace_back([this] { work(); });
    wake_.notify_one();
}

void CurlHttpTransport::work() {
    Job job;
    while (takeJob(job)) {
        Result result = stopping_ ? cancelledResult() : perform(job.transfer);
        job.complete(std::move(result));
        job = Job();
    }
}

// Waits for a job; false once stopping with nothing left to complete.
bool CurlHttpTransport::takeJob(Job& job) {
    std::unique_lock<std::mutex> lock(mutex_);
    ++idleWorkers_;
    wake_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    --idleWorkers_;
    if (jobs_.empty())
        return false;
    job = std::move(jobs_.front());
    jobs_.pop_front();
    return true;
}

HttpTransport::Result CurlHttpTransport::perform(const Transfer& transfer) const {
    Result result;
    CURL* curl = curl_easy_init();
    if (!curl) {
        result.error = "could not start a transfer";
        return result;
    }
    BodySink sink;
    sink.maxSize = transfer.maxBodySize;
    char errorBuffer[CURL_ERROR_SIZE] = {};
    configure(curl, transfer, sink, errorBuffer, &stopping_);

    CURLcode code = curl_easy_perform(curl);
    curl_easy_getinfo(curl, CURLINFO_RESPONSE_CODE, &result.responseCode);
    curl_easy_cleanup(curl);

    result.succeeded = code == CURLE_OK;
    if (result.succeeded)
        result.body = std::move(sink.body);
    else
        result.error = failureText(code, sink, errorBuffer);
    return result;
}

}  // namespace engine
