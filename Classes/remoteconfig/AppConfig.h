#pragma once

#include <string>

#include "remoteconfig/CustomCBData.h"

// The remote ad configuration and the promotion entry to show, as the rest of the game and
// the Java side read them. The work is the configuration worker's; this facade holds nothing
// of its own. Singleton, created on first use and never destroyed.
//
// Threads: doGetConfig and refreshConfig on the frame loop; the getters on any thread (the
// Java side asks on its own), answering at once from the cache or the fallback documents
// before the first response.
class AppConfig {
public:
    static AppConfig* getInstance();

    virtual bool getIsFriendGame() const;
    virtual bool getIsMoreGame() const;
    virtual bool getIsRatingPage() const;
    virtual float getShowCBRateMiniGame() const;
    virtual float getShowCBRateGame() const;
    virtual float getHBannerShowTime() const;
    virtual bool getIsStickee() const;
    virtual float getFriendGameRate() const;

    // Starts fetching the configuration for this app version ("" when the version is unknown).
    void doGetConfig(const std::string& version);
    // Ignored within 90 s of the last attempt.
    void refreshConfig();
    CustomCBData getCustomCBData() const;
    void setCurrentCustomCBShowed() const;

    AppConfig(const AppConfig&) = delete;
    AppConfig& operator=(const AppConfig&) = delete;

private:
    AppConfig() = default;
    ~AppConfig() = default;
};
