#include "remoteconfig/CustomCBImageDownload.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "remoteconfig/AppConfigAux.h"
#include "remoteconfig/GameLoopThread.h"

namespace {

// The result picture the game saves for sharing lives in the same folder.
constexpr const char* kCapturedPictureName = "screen.png";

std::recursive_mutex& configLock() {
    return AppConfigAux::getInstance()->getConfigLock();
}

bool isControlCharacter(char c) {
    return static_cast<unsigned char>(c) < 0x20 || c == 0x7f;
}

bool isSafeFileName(const std::string& name) {
    return !name.empty() && name.size() <= CustomCBImageDownload::MAX_FILE_NAME_LENGTH && name[0] != '.' &&
           name.find("..") == std::string::npos && name.find('\\') == std::string::npos &&
           std::none_of(name.begin(), name.end(), isControlCharacter) && name != kCapturedPictureName;
}

// "scheme://host:port" with nothing after: the text after the last "/" would be the host.
bool hasNoPath(const std::string& address) {
    std::string::size_type scheme = address.find("://");
    return scheme != std::string::npos && address.find('/', scheme + 3) == std::string::npos;
}

// The address as one printable log line.
std::string printable(const std::string& text) {
    std::string shown;
    for (char c : text) {
        if (isControlCharacter(c)) {
            char escaped[5];
            std::snprintf(escaped, sizeof escaped, "\\x%02x", static_cast<unsigned char>(c));
            shown += escaped;
        } else {
            shown += c;
        }
    }
    return shown;
}

}  // namespace

CustomCBImageDownload* CustomCBImageDownload::getInstance() {
    static CustomCBImageDownload* instance = new CustomCBImageDownload();
    return instance;
}

std::string CustomCBImageDownload::getImageNameOfUrl(const std::string& address) const {
    std::string::size_type slash = address.rfind('/');
    std::string name = slash == std::string::npos ? address : address.substr(slash + 1);
    if (name.empty() || (isSafeFileName(name) && !hasNoPath(address)))
        return name;
    engine::log("CustomCBImageDownload: the picture address \"%s\" names no safe file; it is not used",
                printable(address).c_str());
    return "";
}

void CustomCBImageDownload::downloadImage(const std::string& address) {
    std::lock_guard<std::recursive_mutex> lock(configLock());
    if (pendingUrls.count(address) != 0 || getImageNameOfUrl(address).empty())
        return;
    pendingUrls.insert(address);
    if (GameLoopThread::isCurrent()) {
        sendImageRequest(address);
        return;
    }
    engine::Director::getInstance()->getScheduler()->post(
        [address] { CustomCBImageDownload::getInstance()->sendImageRequest(address); });
}

void CustomCBImageDownload::sendImageRequest(const std::string& address) {
    auto* request = new engine::HttpRequest();
    request->setUrl(address);
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setResponseCallback(this, http_response_selector(CustomCBImageDownload::imageDownloadCallback));
    engine::HttpClient::getInstance()->send(request);
    request->release();
}

// A failed download stays pending, so it is not asked for again until the next start; one that
// arrived but could not be written is no longer pending, so the next look asks again.
void CustomCBImageDownload::imageDownloadCallback(engine::HttpClient*, engine::HttpResponse* response) {
    GameLoopThread::adoptCurrent();
    std::lock_guard<std::recursive_mutex> lock(configLock());
    const std::string address = response->getHttpRequest()->getUrl();
    if (!response->isSucceed() || response->getResponseCode() != 200) {
        engine::log("CustomCBImageDownload: picture %s failed (status %ld, %s); not asked for again",
                    address.c_str(), response->getResponseCode(), response->getErrorBuffer());
        return;
    }
    if (pendingUrls.erase(address) == 0)
        return;
    if (response->getResponseData().empty()) {
        engine::log("CustomCBImageDownload: picture %s arrived empty", address.c_str());
        return;
    }
    writePicture(address, response->getResponseData());
}

// The write goes through a temporary file and a rename, so a short write or a crash never
// leaves a truncated picture that would count as present.
void CustomCBImageDownload::writePicture(const std::string& address, const std::vector<char>& body) {
    std::string fileName = getImageNameOfUrl(address);
    if (fileName.empty())
        return;
    auto* files = engine::FileUtils::getInstance();
    const std::string folder = files->getWritablePath();
    if (folder != cleanedFolder) {
        files->removeAbandonedTemporaryFiles(folder);
        cleanedFolder = folder;
    }
    std::string path = folder + fileName;
    if (!files->writeDataToFile(std::vector<uint8_t>(body.begin(), body.end()), path))
        engine::log(
            "CustomCBImageDownload: picture %s could not be written; asked for again at the next look",
            address.c_str());
}
