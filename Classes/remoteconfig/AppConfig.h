#pragma once

#include <string>

#include "engine/base/Ref.h"

// The remote ad configuration: fetched with the app's version, cached, and refreshed when the
// app comes back to the foreground. Singleton, created on first use and never destroyed.
//
// Placeholder until the configuration worker lands: it only logs the calls it gets.
class AppConfig : public engine::Ref {
public:
    static AppConfig* getInstance();

    // Starts fetching the configuration for this app version ("" when the version is unknown).
    void doGetConfig(const std::string& version);
    // Asks for a fresh configuration.
    void refreshConfig();

private:
    AppConfig() = default;
};
