#pragma once

#include <string>

// Where the configuration documents and the promotion lists are fetched from. Hosts set both
// bases before launch (the runner from its command line, tests to a loopback server); a build
// nobody configured points at a reserved name that never resolves, so it behaves like a first
// start without network. Safe on any thread.
//
//   RemoteConfigSettings::setBaseAddresses("http://127.0.0.1:8080/morvires/projconfig/test",
//                                          "http://127.0.0.1:8080/morvires/ccbconfig/configvb");
class RemoteConfigSettings {
public:
    static constexpr const char* DEFAULT_CONFIG_BASE = "http://config-host.invalid/morvires/projconfig/test";
    static constexpr const char* DEFAULT_PROMO_BASE =
        "https://config-host.invalid/morvires/ccbconfig/configvb";

    RemoteConfigSettings() = delete;

    // Trailing slashes are dropped: the document addresses add their own.
    static void setBaseAddresses(const std::string& configBase, const std::string& promoBase);
    static std::string getConfigBase();
    static std::string getPromoBase();

private:
    struct Bases;
    static Bases& bases();
};
