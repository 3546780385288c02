/*
 * Sends GET requests with itself as callback target and turns each response into a self-contained
 * Delivery. Everything is copied out inside onResponse(), so tests can read the deliveries after
 * the request and response are gone. The list grows in order of arrival, which need not be the
 * order of sending; the tag tells requests apart.
 */
#include "support/HttpResponseRecorder.h"

#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"

namespace testsupport {

HttpResponseRecorder* HttpResponseRecorder::create() {
    auto* recorder = new HttpResponseRecorder();
    recorder->autorelease();
    return recorder;
}

void HttpResponseRecorder::get(const std::string& url, const std::string& tag) {
    auto* request = new engine::HttpRequest();
    request->setUrl(url);
    request->setTag(tag);
    request->setResponseCallback(this, http_response_selector(HttpResponseRecorder::onResponse));
    engine::HttpClient::getInstance()->send(request);
    // Gives up the reference from `new`, which must wait until send() has the request.
    request->release();
}

void HttpResponseRecorder::onResponse(engine::HttpClient*, engine::HttpResponse* response) {
    auto* director = engine::Director::getInstance();
    const engine::HttpRequest* request = response->getHttpRequest();
    const std::vector<char>& body = response->getResponseData();
    Delivery delivery;
    delivery.url = request->getUrl();
    delivery.tag = request->getTag();
    delivery.succeeded = response->isSucceed();
    delivery.status = response->getResponseCode();
    delivery.error = response->getErrorBuffer();
    // Copied by range rather than as a C string, so zero bytes in the body survive.
    delivery.body.assign(body.begin(), body.end());
    delivery.thread = std::this_thread::get_id();
    delivery.frame = director->getTotalFrames();
    delivery.phase = director->getCurrentPhase();
    deliveries_.push_back(std::move(delivery));
}

}  // namespace testsupport
