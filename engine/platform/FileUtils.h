#pragma once

#include <cstdint>
#include <functional>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {

class Dictionary;

// Asset lookup through ordered search paths, the writable folder, and whole-file reads and
// atomic writes. Safe on any thread.
//
//   auto* files = FileUtils::getInstance();
//   std::string path = files->fullPathForFilename("Configs/config.json");   // "" when missing
//   std::string text = files->getStringFromFile(path);
//   files->writeStringToFile(text, files->getWritablePath() + "copy.json");
class FileUtils {
public:
    static FileUtils* getInstance();

    // The folder relative search paths resolve against; the search paths become [root].
    void setAssetRoot(const std::string& root);
    const std::string& getAssetRoot() const;
    void setSearchPaths(const std::vector<std::string>& paths);
    // Appends at the end.
    void addSearchPath(const std::string& path);
    std::vector<std::string> getSearchPaths() const;

    // The first search path holding `name` as a regular file; an existing absolute name as is;
    // "" (and one log line) when not found. Only hits are cached.
    std::string fullPathForFilename(const std::string& name);
    // Regular files only; relative names go through the search paths.
    bool isFileExist(const std::string& name);

    // Always ends with "/"; set normalises. Created on first write. Until the host sets it:
    // $XDG_DATA_HOME/<program>/ or ~/.local/share/<program>/ (the asset root starts as the
    // current folder).
    std::string getWritablePath() const;
    void setWritablePath(const std::string& path);

    // "" / empty when missing. Relative names go through the search paths.
    std::string getStringFromFile(const std::string& name);
    std::vector<uint8_t> getDataFromFile(const std::string& name);
    // Atomic (temporary file + rename); creates missing parent folders; false on failure.
    bool writeStringToFile(const std::string& text, const std::string& fullPath);
    bool writeDataToFile(const std::vector<uint8_t>& data, const std::string& fullPath);

    // Removes from `folder` the temporary files of atomic writes whose process died between
    // the write and the rename. Only names this writer makes are touched, and only those of
    // processes that no longer run; a file that cannot be removed gets one log line.
    void removeAbandonedTemporaryFiles(const std::string& folder);

    // Tests: replace the writer (return false to simulate a failed write); null restores it.
    using Writer = std::function<bool(const std::string& fullPath, const std::vector<uint8_t>& data)>;
    void setWriterForTesting(Writer writer);
    // Tests: runs in the atomic writer once the temporary file is complete, before the rename
    // (a crash test kills the process there); null removes it.
    using BeforeRename = std::function<void(const std::string& temporaryPath)>;
    void setBeforeRenameForTesting(BeforeRename hook);

    // A property list read as an autoreleased dictionary (null when missing or malformed).
    Dictionary* getDictionaryFromFile(const std::string& name);

private:
    FileUtils();
    std::string resolveLocked(const std::string& name);

    mutable std::recursive_mutex mutex_;
    std::string assetRoot_;
    std::vector<std::string> searchPaths_;
    std::unordered_map<std::string, std::string> cache_;
    std::string writablePath_;
    Writer writer_;
    BeforeRename beforeRename_;
};

}  // namespace engine
