#include "engine/platform/HttpClient.h"

#include <algorithm>
#include <cctype>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/CurlHttpTransport.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"

namespace engine {

namespace {

std::string lowercase(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

bool hasSupportedScheme(const std::string& url) {
    std::string::size_type end = url.find("://");
    if (end == std::string::npos)
        return false;
    std::string scheme = lowercase(url.substr(0, end));
    return scheme == "http" || scheme == "https";
}

}  // namespace

// A static object, so that the workers are stopped and joined before the process exits.
HttpClient* HttpClient::getInstance() {
    static HttpClient client;
    return &client;
}

HttpClient::HttpClient() : transport_(std::make_shared<CurlHttpTransport>()) {}

HttpClient::~HttpClient() = default;

void HttpClient::setTransport(std::shared_ptr<HttpTransport> transport) {
    transport_ = transport ? std::move(transport) : std::make_shared<CurlHttpTransport>();
}

void HttpClient::send(HttpRequest* request) {
    if (!request) {
        log("engine: http: send of a null request ignored");
        return;
    }
    request->retain();
    Ref* target = request->getTarget();
    if (target)
        target->retain();
    HttpTransport::Completion complete = postDelivery(InFlight{request, target});
    if (!hasSupportedScheme(request->getUrl())) {
        HttpTransport::Result refused;
        refused.error = UNSUPPORTED_SCHEME;
        complete(std::move(refused));
        return;
    }
    transport_->start(makeTransfer(request->getUrl()), std::move(complete));
}

HttpTransport::Transfer HttpClient::makeTransfer(const std::string& url) const {
    HttpTransport::Transfer transfer;
    transfer.url = url;
    transfer.connectTimeout = connectTimeout_;
    transfer.totalTimeout = totalTimeout_;
    transfer.maxBodySize = maxBodySize_;
    transfer.maxRedirects = MAX_REDIRECTS;
    return transfer;
}

// The completion may run on any thread: it only hands the result to the game loop.
HttpTransport::Completion HttpClient::postDelivery(InFlight flight) {
    Scheduler* scheduler = Director::getInstance()->getScheduler();
    return [this, flight, scheduler](HttpTransport::Result result) {
        scheduler->post(
            [this, flight, result = std::move(result)]() mutable { deliver(flight, std::move(result)); });
    };
}

void HttpClient::deliver(InFlight flight, HttpTransport::Result result) {
    auto* response = new HttpResponse(flight.request);
    response->setSucceed(result.succeeded);
    response->setResponseCode(result.responseCode);
    response->setErrorBuffer(result.error);
    response->setResponseData(std::move(result.body));
    if (Director::getInstance()->hasEnded())
        log("engine: http: response for %s dropped, the director has ended",
            flight.request->getUrl().c_str());
    else
        flight.request->invokeResponseCallback(this, response);
    response->release();
    if (flight.target)
        flight.target->release();
    flight.request->release();
}

}  // namespace engine
