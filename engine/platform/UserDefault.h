#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <string>
#include <variant>
#include <vector>

namespace engine {

// The persistent key-value store. Every operation is locked, so any thread may use it.
// Writes are visible to reads at once; flush() persists the whole store atomically, so a
// crash leaves either the previous file or the new one.
//
//   auto* store = UserDefault::getInstance();
//   store->setIntegerForKey("coins", coins + 10);
//   store->flush();
//   int level = store->getIntegerForKey("level", 1);
//
// The file ".kvstore" lives in the file utilities' writable folder as it was when the store
// was first used; later changes of that folder do not move it. Set the writable path first.
// Opening the store (and reloadFromDisk) removes the temporary files of flushes that died
// before their rename.
class UserDefault {
public:
    static UserDefault* getInstance();

    // A missing key gives the default; a value of another type is converted when that makes
    // sense (bool <-> 0/1, numbers <-> numeric strings, "true"/"false"), else the default.
    bool getBoolForKey(const std::string& key, bool defaultValue = false);
    int32_t getIntegerForKey(const std::string& key, int32_t defaultValue = 0);
    float getFloatForKey(const std::string& key, float defaultValue = 0.0f);
    double getDoubleForKey(const std::string& key, double defaultValue = 0.0);
    std::string getStringForKey(const std::string& key, const std::string& defaultValue = "");

    void setBoolForKey(const std::string& key, bool value);
    void setIntegerForKey(const std::string& key, int32_t value);
    void setFloatForKey(const std::string& key, float value);
    void setDoubleForKey(const std::string& key, double value);
    // Any bytes, NUL included.
    void setStringForKey(const std::string& key, const std::string& value);
    void deleteValueForKey(const std::string& key);

    // Writes the whole store when it changed since the last flush; false when the write failed.
    bool flush();

    // Tests: reopen from disk as a relaunch would, drop everything in memory and on disk,
    // and inspect.
    void reloadFromDisk();
    void resetForTesting();
    const std::string& getFilePath() const { return path_; }
    std::vector<std::string> keys() const;

    UserDefault(const UserDefault&) = delete;
    UserDefault& operator=(const UserDefault&) = delete;

private:
    using Value = std::variant<bool, int32_t, float, double, std::string>;

    UserDefault();
    void setValue(const std::string& key, Value value);
    bool findValue(const std::string& key, Value* value) const;
    void loadLocked();

    const std::string path_;
    mutable std::mutex mutex_;
    // Held across a whole flush, so snapshots reach the disk in the order they were taken.
    std::mutex flushMutex_;
    std::map<std::string, Value> values_;
    uint64_t generation_ = 0;
    uint64_t flushedGeneration_ = 0;
};

}  // namespace engine
