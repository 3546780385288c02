#pragma once

#include <functional>
#include <string>

#include "engine/base/Ref.h"

namespace engine {

class HttpClient;
class HttpResponse;

using HttpResponseSelector = void (Ref::*)(HttpClient*, HttpResponse*);
#define http_response_selector(_SELECTOR) static_cast<engine::HttpResponseSelector>(&_SELECTOR)

// One HTTP request: URL, type, tag and the response callback.
//
// The request does not retain its target. HttpClient::send retains both the request and the
// target until the callback has returned, so the sender may release its own references at
// once. Change nothing on a request after sending it.
class HttpRequest : public Ref {
public:
    enum class Type { GET };
    using ResponseFunction = std::function<void(HttpClient*, HttpResponse*)>;

    HttpRequest() = default;
    // Autoreleased.
    static HttpRequest* create();

    void setUrl(const std::string& url) { url_ = url; }
    const std::string& getUrl() const { return url_; }
    void setRequestType(Type type) { type_ = type; }
    Type getRequestType() const { return type_; }
    void setTag(const std::string& tag) { tag_ = tag; }
    const std::string& getTag() const { return tag_; }

    // Either a member function of `target` or a plain function; the last one set wins.
    void setResponseCallback(Ref* target, HttpResponseSelector selector);
    void setResponseCallback(ResponseFunction function);
    Ref* getTarget() const { return target_; }

    void invokeResponseCallback(HttpClient* client, HttpResponse* response) const;

private:
    std::string url_;
    Type type_ = Type::GET;
    std::string tag_;
    Ref* target_ = nullptr;
    HttpResponseSelector selector_ = nullptr;
    ResponseFunction function_;
};

}  // namespace engine
