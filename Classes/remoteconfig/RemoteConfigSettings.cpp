/*
 * Keeps both base addresses in one shared object and takes its mutex for each read and write.
 * Setting replaces the pair under a single lock, and the getters return copies, so callers hold
 * nothing that a later change could alter.
 */
#include "remoteconfig/RemoteConfigSettings.h"

#include <mutex>

namespace {

// Removes repeated slashes too: "a//" becomes "a", and "/" alone becomes empty.
std::string withoutTrailingSlashes(std::string address) {
    while (!address.empty() && address.back() == '/')
        address.pop_back();
    return address;
}

}  // namespace

struct RemoteConfigSettings::Bases {
    std::mutex mutex;
    std::string config = DEFAULT_CONFIG_BASE;
    std::string promo = DEFAULT_PROMO_BASE;
};

// Made on first use, so a host may set the bases from anywhere, even before main.
RemoteConfigSettings::Bases& RemoteConfigSettings::bases() {
    // Never deleted, so code running during static destruction can still read it.
    static Bases* instance = new Bases();
    return *instance;
}

void RemoteConfigSettings::setBaseAddresses(const std::string& configBase, const std::string& promoBase) {
    Bases& current = bases();
    std::lock_guard<std::mutex> lock(current.mutex);
    current.config = withoutTrailingSlashes(configBase);
    current.promo = withoutTrailingSlashes(promoBase);
}

std::string RemoteConfigSettings::getConfigBase() {
    Bases& current = bases();
    std::lock_guard<std::mutex> lock(current.mutex);
    return current.config;
}

std::string RemoteConfigSettings::getPromoBase() {
    Bases& current = bases();
    std::lock_guard<std::mutex> lock(current.mutex);
    return current.promo;
}
