#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "remoteconfig/AppConfigData.h"
#include "remoteconfig/CustomCBData.h"

namespace engine {
class HttpClient;
class HttpRequest;
class HttpResponse;
}  // namespace engine

// The configuration worker: fetches the version document, the app configuration and the
// promotion list, keeps their texts in the key-value store, and falls back to the documents
// among the assets when nothing is cached. The record and the list load on first use. A
// version check that fails is retried 45 s later, at most three attempts per refresh; a
// refresh within 90 s of the last attempt is ignored. Singleton, never released.
//
// Threads: refreshes and HTTP responses run on the frame loop; the Java side reads the record
// and the promotion list on its own threads. Everything that touches the version, record,
// list, pending requests, shown bundles, installed-app test or pending pictures holds
// getConfigLock(), a recursive lock, for its whole run.
class AppConfigAux : public engine::Ref {
public:
    using VersionCallback = std::function<void(const std::string& version)>;
    using AppConfigCallback = std::function<void(const AppConfigData& record, const std::string& text)>;
    using CustomCBCallback =
        std::function<void(const std::vector<CustomCBData>& list, const std::string& text)>;

    static constexpr const char* PLATFORM_WORD = "android";
    static constexpr const char* VERSION_CACHE_KEY = "kAppConfigVersionCache";
    static constexpr const char* APP_CONFIG_CACHE_KEY = "kAppConfigCache";
    static constexpr const char* CUSTOM_CB_CACHE_KEY = "kCustomCBCache";
    static constexpr const char* APP_CONFIG_FALLBACK = "Configs/JSON/appconfig.json";
    static constexpr const char* CUSTOM_CB_FALLBACK = "Configs/JSON/ccbconfig.json";
    // A larger document counts as a failed transfer: bodies are held whole and stored.
    static constexpr std::size_t MAX_DOCUMENT_SIZE = 1024 * 1024;
    static constexpr float RETRY_DELAY_SECONDS = 45.0f;
    static constexpr int64_t REFRESH_WINDOW_SECONDS = 90;
    static constexpr int MAX_ATTEMPTS = 3;

    static AppConfigAux* getInstance();

    virtual std::string getAppVersion() const;
    virtual void setAppVersion(std::string version);
    virtual std::string getLocalAppConfigVersion() const;
    virtual void setLocalAppConfigVersion(const std::string& version);
    virtual AppConfigData getLocalAppConfigData() const;
    virtual void setLocalAppConfigData(const AppConfigData& record, const std::string& text);
    virtual std::vector<CustomCBData> getLocalCustomCBDatas() const;
    virtual void setLocalCustomCBDatas(const std::vector<CustomCBData>& list, const std::string& text);

    void refreshConfig();
    // One attempt; the elapsed time is the scheduler's and unused.
    void doRefreshConfig(float);

    std::string getAppConfigVersionURL() const;
    std::string getAppConfigURL() const;
    std::string getCustomCBConfigURL(const std::string& ccbVersion) const;

    void requestWebAppConfigVersion(VersionCallback callback);
    void requestWebAppConfig(AppConfigCallback callback);
    void requestWebCustomCBConfig(const std::string& ccbVersion, CustomCBCallback callback);
    void webAppConfigVersionCallback(engine::HttpClient* client, engine::HttpResponse* response);
    void webAppConfigCallback(engine::HttpClient* client, engine::HttpResponse* response);
    void webCustomCBConfigCallback(engine::HttpClient* client, engine::HttpResponse* response);
    // The body of a completed 200 response within MAX_DOCUMENT_SIZE, else "" (and the failure
    // lines).
    std::string getResponseResult(engine::HttpClient* client, engine::HttpResponse* response);

    // False (and the target untouched) for text that is not a configuration / a non-empty list.
    bool parseAppConfig(const std::string& text, AppConfigData& record) const;
    bool parseCustomCBConfig(const std::string& text, std::vector<CustomCBData>& list) const;
    void handleError(const std::string& errorName) const;

    // A new rotation cycle: forgets the shown bundles and deals the weights anew.
    void randomCustomCBWeight() const;
    // The available entry with the highest weight, or the default entry (id -1).
    CustomCBData getShowingCustomCBData();
    void setCurrentCustomCBShowed();

    std::recursive_mutex& getConfigLock() const { return configLock; }

private:
    // The request is retained while it waits, so its address cannot be reused by another one.
    template <typename Callback>
    using PendingTable = std::map<engine::HttpRequest*, Callback>;

    AppConfigAux() = default;

    template <typename Callback>
    void sendRequest(const std::string& url,
                     void (AppConfigAux::*handler)(engine::HttpClient*, engine::HttpResponse*),
                     PendingTable<Callback>& table, Callback callback);
    template <typename Callback>
    Callback takePending(PendingTable<Callback>& table, engine::HttpResponse* response);

    void onConfigVersionFetched(const std::string& version);
    void onAppConfigFetched(const std::string& version, const AppConfigData& record, const std::string& text);
    void onPromoListFetched(const std::vector<CustomCBData>& list, const std::string& text);
    void onPromoListRefreshed(const std::vector<CustomCBData>& list, const std::string& text);

    bool isWithinRefreshWindow(int64_t now) const;
    void scheduleRetry();
    std::string cachedOrFallbackText(const char* cacheKey, const char* fallbackName,
                                     const char* errorName) const;
    std::optional<CustomCBData> firstAvailableEntry() const;

    std::string appVersion;
    mutable std::string localAppConfigVersion;
    mutable AppConfigData localAppConfigData;
    mutable std::vector<CustomCBData> localCustomCBDatas;
    PendingTable<VersionCallback> versionRequests;
    PendingTable<AppConfigCallback> appConfigRequests;
    PendingTable<CustomCBCallback> customCBRequests;
    // Whole seconds of the wall clock, kept in 64 bits so that nothing wraps in 2038.
    int64_t lastRequestTime = 0;
    int attemptCount = 0;

    mutable std::recursive_mutex configLock;
};
