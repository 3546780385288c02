#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

class HttpRequest;

// The outcome of one request, handed to its response callback (never null).
//
// The response retains its request for as long as it lives. The client releases the response
// right after the callback returns: retain it to keep it longer.
class HttpResponse : public Ref {
public:
    explicit HttpResponse(HttpRequest* request);
    ~HttpResponse() override;

    HttpRequest* getHttpRequest() const { return request_; }
    // True when the transfer completed, whatever the status.
    bool isSucceed() const { return succeeded_; }
    // 0 when no HTTP status was received.
    long getResponseCode() const { return responseCode_; }
    // Never null; "" when nothing went wrong.
    const char* getErrorBuffer() const { return error_.c_str(); }
    const std::vector<char>& getResponseData() const { return body_; }

    void setSucceed(bool succeeded) { succeeded_ = succeeded; }
    void setResponseCode(long code) { responseCode_ = code; }
    void setErrorBuffer(const std::string& error) { error_ = error; }
    void setResponseData(std::vector<char> body) { body_ = std::move(body); }

private:
    HttpRequest* request_;
    bool succeeded_ = false;
    long responseCode_ = 0;
    std::string error_;
    std::vector<char> body_;
};

}  // namespace engine
