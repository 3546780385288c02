#pragma once

#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace engine {

// The record of assets that failed to load (pictures, sounds, property lists, fonts,
// skeletons). Each (kind, name) is logged once, the first time it fails. Safe on any thread.
//
//   if (!loaded) FailedLoads::getInstance().report("picture", name);
class FailedLoads {
public:
    static FailedLoads& getInstance();

    // Logs "engine: failed to load <kind> "<name>"" the first time; true when it was new.
    bool report(const std::string& kind, const std::string& name);
    // Names in the order they first failed.
    std::vector<std::string> names() const;
    bool contains(const std::string& kind, const std::string& name) const;

    FailedLoads(const FailedLoads&) = delete;
    FailedLoads& operator=(const FailedLoads&) = delete;

private:
    FailedLoads() = default;

    mutable std::mutex mutex_;
    std::set<std::pair<std::string, std::string>> reported_;
    std::vector<std::string> names_;
};

}  // namespace engine
