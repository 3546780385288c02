#include "engine/platform/HttpRequest.h"

#include <utility>

namespace engine {

HttpRequest* HttpRequest::create() {
    auto* request = new HttpRequest();
    request->autorelease();
    return request;
}

void HttpRequest::setResponseCallback(Ref* target, HttpResponseSelector selector) {
    target_ = target;
    selector_ = selector;
    function_ = nullptr;
}

void HttpRequest::setResponseCallback(ResponseFunction function) {
    target_ = nullptr;
    selector_ = nullptr;
    function_ = std::move(function);
}

void HttpRequest::invokeResponseCallback(HttpClient* client, HttpResponse* response) const {
    if (target_ && selector_)
        (target_->*selector_)(client, response);
    else if (function_)
        function_(client, response);
}

}  // namespace engine
