/*
 * Makes or adopts a folder and removes it only when owned. Both factories store a path ending with
 * a slash, so subfolder() can append a relative name directly.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

namespace testsupport {

namespace {

std::string withTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

}  // namespace

TempFolder TempFolder::createFresh() {
    std::string pattern = (std::filesystem::temp_directory_path() / "salon-test-XXXXXX").string();
    // mkdtemp replaces the XXXXXX in place, so it needs a writable, null-terminated copy of the
    // pattern.
    std::vector<char> buffer(pattern.begin(), pattern.end());
    buffer.push_back('\0');
    if (!mkdtemp(buffer.data()))
        throw std::runtime_error("cannot create a temporary folder: " + pattern);
    return TempFolder(withTrailingSlash(buffer.data()), true);
}

TempFolder TempFolder::adopt(const std::string& path) {
    std::filesystem::create_directories(path);
    return TempFolder(withTrailingSlash(path), false);
}

TempFolder::TempFolder(std::string path, bool owned) : path_(std::move(path)), owned_(owned) {}

TempFolder::TempFolder(TempFolder&& other) noexcept : path_(std::move(other.path_)), owned_(other.owned_) {
    // Only one object may delete the folder, so the moved-from one gives up ownership.
    other.owned_ = false;
}

TempFolder::~TempFolder() {
    if (!owned_)
        return;
    // The error_code overload reports filesystem errors without throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

std::string TempFolder::subfolder(const std::string& relative) const {
    std::string folder = withTrailingSlash(path_ + relative);
    std::filesystem::create_directories(folder);
    return folder;
}

}  // namespace testsupport
