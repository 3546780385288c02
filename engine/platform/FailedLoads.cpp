#include "engine/platform/FailedLoads.h"

#include "engine/base/Log.h"

namespace engine {

FailedLoads& FailedLoads::getInstance() {
    static FailedLoads* failedLoads = new FailedLoads();
    return *failedLoads;
}

bool FailedLoads::report(const std::string& kind, const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (!reported_.emplace(kind, name).second)
            return false;
        names_.push_back(name);
    }
    log("engine: failed to load %s \"%s\"", kind.c_str(), name.c_str());
    return true;
}

std::vector<std::string> FailedLoads::names() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return names_;
}

bool FailedLoads::contains(const std::string& kind, const std::string& name) const {
    std::lock_guard<std::mutex> lock(mutex_);
    return reported_.count({kind, name}) > 0;
}

}  // namespace engine
