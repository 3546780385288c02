#pragma once

#include <cstddef>
#include <set>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
class HttpClient;
class HttpResponse;
}  // namespace engine

// Downloads a missing promotion picture once per address into the writable folder, under the
// last path component of its address. Singleton, created on first use and never released.
//
// Threads: any thread may ask for a download (the Java side does, through the entry points);
// the request itself is sent from the frame loop, and its response arrives there. The set of
// pending addresses is guarded by the configuration worker's lock.
class CustomCBImageDownload : public engine::Ref {
public:
    // Room for the suffix of the temporary file a write goes through.
    static constexpr std::size_t MAX_FILE_NAME_LENGTH = 200;

    static CustomCBImageDownload* getInstance();

    // The text after the last "/" (a query part included), or "" when that is no safe single
    // file name in the writable folder: empty, starting with ".", holding "..", "\" or a
    // control character (NUL and line breaks included), longer than MAX_FILE_NAME_LENGTH, the
    // game's own "screen.png", or the host of an address with no path.
    std::string getImageNameOfUrl(const std::string& address) const;
    // Nothing when a download of this address is pending or its name is refused.
    void downloadImage(const std::string& address);
    void imageDownloadCallback(engine::HttpClient* client, engine::HttpResponse* response);

private:
    CustomCBImageDownload() = default;
    void sendImageRequest(const std::string& address);
    // The first write into a folder clears the temporary files killed writes left there.
    void writePicture(const std::string& address, const std::vector<char>& body);

    std::set<std::string> pendingUrls;
    std::string cleanedFolder;
};
