#include "engine/platform/FileUtils.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

#include "engine/base/Log.h"
#include "engine/platform/PlistReader.h"

namespace engine {

namespace {

bool isAbsolute(const std::string& name) {
    return !name.empty() && name[0] == '/';
}

bool isRegularFile(const std::string& path) {
    struct stat info;
    return !path.empty() && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string withTrailingSlash(std::string path) {
    if (path.empty() || path.back() != '/')
        path += '/';
    return path;
}

std::string currentFolder() {
    char buffer[4096];
    return withTrailingSlash(::getcwd(buffer, sizeof buffer) ? buffer : ".");
}

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The desktop's per-user data folder, named after the running program:
// $XDG_DATA_HOME/<program>/ or ~/.local/share/<program>/.
std::string defaultWritablePath() {
    std::string program = withTrailingSlash(program_invocation_short_name);
    std::string dataHome = environment("XDG_DATA_HOME");
    if (isAbsolute(dataHome))
        return withTrailingSlash(dataHome) + program;
    std::string home = environment("HOME");
    if (isAbsolute(home))
        return withTrailingSlash(home) + ".local/share/" + program;
    return "/tmp/" + program;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string systemError(const char* step) {
    return std::string(step) + ": " + std::strerror(errno);
}

bool createFolders(const std::string& folder, std::string* error) {
    std::size_t slash = 0;
    do {
        slash = folder.find('/', slash + 1);
        // An existing file in the way shows up as ENOTDIR when the file is created.
        if (::mkdir(folder.substr(0, slash).c_str(), 0777) != 0 && errno != EEXIST) {
            *error = systemError("cannot create folder");
            return false;
        }
    } while (slash != std::string::npos);
    return true;
}

bool writeAll(int fd, const std::vector<uint8_t>& data) {
    std::size_t written = 0;
    while (written < data.size()) {
        ssize_t n = ::write(fd, data.data() + written, data.size() - written);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        written += static_cast<std::size_t>(n);
    }
    return true;
}

// ".<name>.tmp-<pid>-<n>" next to the target: the process id keeps concurrent writers apart
// and tells an abandoned file from one still being written.
constexpr const char* TEMPORARY_MARK = ".tmp-";

std::string temporaryPathFor(const std::string& path) {
    static std::atomic<unsigned> counter{0};
    std::size_t slash = path.rfind('/');
    std::string folder = path.substr(0, slash + 1);
    std::string name = path.substr(slash + 1);
    return folder + "." + name + TEMPORARY_MARK + std::to_string(::getpid()) + "-" +
           std::to_string(++counter);
}

bool isAllDigits(const std::string& text) {
    return !text.empty() && text.size() <= 18 &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The writing process of a file named by temporaryPathFor(), or 0 for any other name.
pid_t writerOfTemporaryFile(const std::string& fileName) {
    std::size_t mark = fileName.rfind(TEMPORARY_MARK);
    std::size_t dash = fileName.rfind('-');
    if (mark == std::string::npos || mark < 2 || fileName[0] != '.')
        return 0;
    std::size_t pidStart = mark + std::strlen(TEMPORARY_MARK);
    if (dash == std::string::npos || dash < pidStart)
        return 0;
    std::string pid = fileName.substr(pidStart, dash - pidStart);
    if (!isAllDigits(pid) || !isAllDigits(fileName.substr(dash + 1)))
        return 0;
    long long value = std::stoll(pid);
    return value > 0 && value <= std::numeric_limits<pid_t>::max() ? static_cast<pid_t>(value) : 0;
}

bool isProcessGone(pid_t pid) {
    return pid != ::getpid() && ::kill(pid, 0) != 0 && errno == ESRCH;
}

// Durability of the rename itself; a failure here does not undo the write.
void syncFolder(const std::string& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::fsync(fd);
    ::close(fd);
}

// Write to a temporary file in the same folder, flush it to disk, then rename it over the
// target: a crash at any moment leaves either the old file or the new one.
bool writeAtomically(const std::string& path, const std::vector<uint8_t>& data,
                     const FileUtils::BeforeRename& beforeRename, std::string* error) {
    if (path.empty() || path.back() == '/') {
        *error = "not a file path";
        return false;
    }
    std::string folder = folderOf(path);
    if (!createFolders(folder, error))
        return false;
    std::string temporary = temporaryPathFor(path);
    int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        *error = systemError("cannot create file");
        return false;
    }
    bool ok = writeAll(fd, data) && ::fsync(fd) == 0;
    if (!ok)
        *error = systemError("cannot write file");
    if (::close(fd) != 0 && ok) {
        *error = systemError("cannot close file");
        ok = false;
    }
    if (ok && beforeRename)
        beforeRename(temporary);
    if (ok && ::rename(temporary.c_str(), path.c_str()) != 0) {
        *error = systemError("cannot rename file");
        ok = false;
    }
    if (!ok) {
        ::unlink(temporary.c_str());
        return false;
    }
    syncFolder(folder);
    return true;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>* bytes) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    bytes->assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}

}  // namespace

FileUtils* FileUtils::getInstance() {
    static FileUtils* instance = new FileUtils();
    return instance;
}

FileUtils::FileUtils()
    : assetRoot_(currentFolder()), searchPaths_{assetRoot_}, writablePath_(defaultWritablePath()) {}

void FileUtils::setAssetRoot(const std::string& root) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    assetRoot_ = withTrailingSlash(isAbsolute(root) ? root : currentFolder() + root);
    searchPaths_ = {assetRoot_};
    cache_.clear();
}

const std::string& FileUtils::getAssetRoot() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return assetRoot_;
}

void FileUtils::setSearchPaths(const std::vector<std::string>& paths) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    searchPaths_.clear();
    cache_.clear();
    for (const std::string& path : paths)
        addSearchPath(path);
}

void FileUtils::addSearchPath(const std::string& path) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    searchPaths_.push_back(withTrailingSlash(isAbsolute(path) ? path : assetRoot_ + path));
    cache_.clear();
}

std::vector<std::string> FileUtils::getSearchPaths() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return searchPaths_;
}

std::string FileUtils::fullPathForFilename(const std::string& name) {
    std::string path;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        path = resolveLocked(name);
    }
    if (path.empty())
        log("engine: file not found: \"%s\"", name.c_str());
    return path;
}

bool FileUtils::isFileExist(const std::string& name) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return !resolveLocked(name).empty();
}

std::string FileUtils::getWritablePath() const {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    return writablePath_;
}

void FileUtils::setWritablePath(const std::string& path) {
    if (path.empty()) {
        log("engine: refused an empty writable path");
        return;
    }
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    writablePath_ = withTrailingSlash(path);
}

std::string FileUtils::getStringFromFile(const std::string& name) {
    std::vector<uint8_t> bytes = getDataFromFile(name);
    return std::string(bytes.begin(), bytes.end());
}

std::vector<uint8_t> FileUtils::getDataFromFile(const std::string& name) {
    std::vector<uint8_t> bytes;
    std::string path = fullPathForFilename(name);
    if (!path.empty() && !readWholeFile(path, &bytes)) {
        log("engine: cannot read \"%s\": %s", path.c_str(), std::strerror(errno));
        bytes.clear();
    }
    return bytes;
}

bool FileUtils::writeStringToFile(const std::string& text, const std::string& fullPath) {
    return writeDataToFile(std::vector<uint8_t>(text.begin(), text.end()), fullPath);
}

bool FileUtils::writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath) {
    Writer writer;
    BeforeRename beforeRename;
    {
        std::lock_guard<std::recursive_mutex> lock(mutex_);
        writer = writer_;
        beforeRename = beforeRename_;
    }
    // Outside the lock: writes are slow and need no shared state besides the writer.
    std::string error;
    bool ok = writer ? writer(fullPath, data) : writeAtomically(fullPath, data, beforeRename, &error);
    if (!ok) {
        log("engine: failed to write \"%s\"%s%s", fullPath.c_str(), error.empty() ? "" : ": ", error.c_str());
    }
    return ok;
}

void FileUtils::removeAbandonedTemporaryFiles(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code error;
    for (fs::directory_iterator entry(folder, error), end; !error && entry != end; entry.increment(error)) {
        const std::string path = entry->path().string();
        pid_t writer = writerOfTemporaryFile(entry->path().filename().string());
        std::error_code statusError;
        if (writer == 0 || !fs::is_regular_file(entry->symlink_status(statusError)) || !isProcessGone(writer))
            continue;
        if (::unlink(path.c_str()) != 0 && errno != ENOENT)
            log("engine: cannot remove the abandoned temporary file \"%s\": %s", path.c_str(),
                std::strerror(errno));
    }
}

void FileUtils::setWriterForTesting(Writer writer) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    writer_ = std::move(writer);
}

void FileUtils::setBeforeRenameForTesting(BeforeRename hook) {
    std::lock_guard<std::recursive_mutex> lock(mutex_);
    beforeRename_ = std::move(hook);
}

Dictionary* FileUtils::getDictionaryFromFile(const std::string& name) {
    return PlistReader::readFile(name);
}

// The lookup without the miss log line (exists tests are questions, not failures).
std::string FileUtils::resolveLocked(const std::string& name) {
    if (isAbsolute(name))
        return isRegularFile(name) ? name : "";
    auto cached = cache_.find(name);
    if (cached != cache_.end())
        return cached->second;
    for (const std::string& folder : searchPaths_) {
        std::string candidate = folder + name;
        if (isRegularFile(candidate)) {
            cache_.emplace(name, candidate);
            return candidate;
        }
    }
    return "";
}

}  // namespace engine
