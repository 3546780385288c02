#include "engine/platform/HttpResponse.h"

#include "engine/platform/HttpRequest.h"

namespace engine {

HttpResponse::HttpResponse(HttpRequest* request) : request_(request) {
    if (request_)
        request_->retain();
}

HttpResponse::~HttpResponse() {
    if (request_)
        request_->release();
}

}  // namespace engine
