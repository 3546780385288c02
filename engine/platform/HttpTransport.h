#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace engine {

// How HttpClient moves bytes: libcurl by default, a scripted stand-in in tests.
//
// A transport sees only plain values, never Ref objects, so it may work on any thread.
class HttpTransport {
public:
    static constexpr const char* BODY_TOO_LARGE = "body too large";
    static constexpr const char* CANCELLED = "transfer cancelled";

    struct Transfer {
        std::string url;
        std::chrono::milliseconds connectTimeout{0};
        std::chrono::milliseconds totalTimeout{0};
        std::size_t maxBodySize = 0;
        long maxRedirects = 0;
    };

    struct Result {
        bool succeeded = false;
        long responseCode = 0;
        std::string error;
        std::vector<char> body;
    };

    using Completion = std::function<void(Result)>;

    virtual ~HttpTransport() = default;

    // Called on the game loop. Calls `complete` exactly once, from any thread, possibly before
    // returning. A transport that goes away completes what it still holds.
    virtual void start(Transfer transfer, Completion complete) = 0;
};

}  // namespace engine
