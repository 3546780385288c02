/*
 * Downloads the app configuration and the promotion list, keeps them in memory and in UserDefault,
 * and picks the promotion entry to show. A refresh sends two requests: one for the version
 * document, which leads to the configuration and then its promotion list if the version differs,
 * and one for the list named by the configuration already held. Local getters fill their members
 * on demand from the stored text or a fallback file. One recursive lock, configLock, guards this
 * state, as the methods call each other while holding it.
 */
#include "remoteconfig/AppConfigAux.h"

#include <numeric>
#include <set>
#include <utility>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/HttpRequest.h"
#include "engine/platform/HttpResponse.h"
#include "engine/platform/HttpTransport.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/RandomSource.h"
#include "engine/platform/UserDefault.h"
#include "engine/platform/WallClock.h"
#include "remoteconfig/GameLoopThread.h"
#include "remoteconfig/RemoteConfigSettings.h"

namespace {

using Lock = std::lock_guard<std::recursive_mutex>;

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// A remote text is usable when it is exactly one JSON value other than null. It is parsed
// by its full length without recursion; a NUL would let the parser accept what precedes it.
bool readJson(const std::string& text, rapidjson::Document& document, std::string* problem) {
    if (text.empty()) {
        *problem = "no body";
        return false;
    }
    if (text.find('\0') != std::string::npos) {
        *problem = "holds a NUL byte";
        return false;
    }
    if (!engine::JsonReader::parse(text, document, problem))
        return false;
    if (document.IsNull()) {
        *problem = "is null";
        return false;
    }
    return true;
}

bool isTooLarge(const engine::HttpResponse& response) {
    return response.getResponseData().size() > AppConfigAux::MAX_DOCUMENT_SIZE;
}

// Why a response carries no document, "" when it carries one (which may still be empty).
std::string failedTransfer(const engine::HttpResponse* response) {
    // The order matters: a status is looked at only after a completed transfer, and the size only
    // after status 200. Any other status counts as a failure, even another success code such as
    // 204.
    if (!response)
        return "no response";
    const std::string error = response->getErrorBuffer();
    if (!response->isSucceed())
        return error.empty() ? "transfer failed" : "transfer failed: " + error;
    if (response->getResponseCode() != 200)
        return "status " + std::to_string(response->getResponseCode());
    if (isTooLarge(*response))
        return engine::HttpTransport::BODY_TOO_LARGE;
    return "";
}

// A failed transfer is reported by its own reason, not as a missing body.
bool readResponseJson(const engine::HttpResponse* response, const std::string& text,
                      rapidjson::Document& document, std::string* problem) {
    *problem = failedTransfer(response);
    // The text is parsed only when the transfer gave no reason against it, so the first problem
    // found is the one reported.
    return problem->empty() && readJson(text, document, problem);
}

void logAppConfigNotRead(const std::string& problem) {
    engine::log("AppConfigAux: app configuration not read (%s)", problem.c_str());
}

// The member of that name when `value` is an object holding it, else null.
const rapidjson::Value* memberOf(const rapidjson::Value& value, const char* name) {
    // FindMember may be called only on an object, hence the type test first. The returned pointer
    // leads into the document and is valid only as long as that document lives unchanged.
    if (!value.IsObject())
        return nullptr;
    auto member = value.FindMember(name);
    return member == value.MemberEnd() ? nullptr : &member->value;
}

// The argument must be an array. Every element yields an entry, whatever its type; how it is
// interpreted is up to fromElement.
std::vector<CustomCBData> readPromoEntries(const rapidjson::Value& array) {
    std::vector<CustomCBData> entries;
    for (const rapidjson::Value& element : array.GetArray())
        entries.push_back(CustomCBData::fromElement(element));
    return entries;
}

}  // namespace

AppConfigAux* AppConfigAux::getInstance() {
    static AppConfigAux* instance = new AppConfigAux();
    return instance;
}

std::string AppConfigAux::getAppVersion() const {
    Lock lock(configLock);
    return appVersion;
}

void AppConfigAux::setAppVersion(std::string version) {
    Lock lock(configLock);
    appVersion = std::move(version);
}

std::string AppConfigAux::getLocalAppConfigVersion() const {
    Lock lock(configLock);
    // Empty doubles as "not loaded yet", so the store is asked again on each call until a version
    // has been saved.
    if (localAppConfigVersion.empty())
        localAppConfigVersion = store()->getStringForKey(VERSION_CACHE_KEY, "");
    return localAppConfigVersion;
}

void AppConfigAux::setLocalAppConfigVersion(const std::string& version) {
    Lock lock(configLock);
    localAppConfigVersion = version;
    store()->setStringForKey(VERSION_CACHE_KEY, version);
    store()->flush();
}

// A cached text that does not parse is not replaced by the fallback: the record stays at its
// defaults, not valid, and the next call tries again.
AppConfigData AppConfigAux::getLocalAppConfigData() const {
    Lock lock(configLock);
    if (!localAppConfigData)
        parseAppConfig(
            cachedOrFallbackText(APP_CONFIG_CACHE_KEY, APP_CONFIG_FALLBACK, "getLocalAppConfigDataError"),
            localAppConfigData);
    return localAppConfigData;
}

// The raw text is stored rather than the record, so a later start parses the same document again
// through getLocalAppConfigData.
void AppConfigAux::setLocalAppConfigData(const AppConfigData& record, const std::string& text) {
    Lock lock(configLock);
    localAppConfigData = record;
    store()->setStringForKey(APP_CONFIG_CACHE_KEY, text);
    store()->flush();
}

// An empty list (nothing cached, or a stored "[]") is read again on every call, and every
// read starts a new rotation cycle.
std::vector<CustomCBData> AppConfigAux::getLocalCustomCBDatas() const {
    Lock lock(configLock);
    if (localCustomCBDatas.empty()) {
        parseCustomCBConfig(
            cachedOrFallbackText(CUSTOM_CB_CACHE_KEY, CUSTOM_CB_FALLBACK, "getLocalCustomCBDatasError"),
            localCustomCBDatas);
        randomCustomCBWeight();
    }
    return localCustomCBDatas;
}

void AppConfigAux::setLocalCustomCBDatas(const std::vector<CustomCBData>& list, const std::string& text) {
    Lock lock(configLock);
    // The list goes in before the shuffle, which deals weights to the member and not to the
    // argument. The stored text does not carry those weights, so they are dealt anew when it is
    // read back.
    localCustomCBDatas = list;
    randomCustomCBWeight();
    store()->setStringForKey(CUSTOM_CB_CACHE_KEY, text);
    store()->flush();
}

std::string AppConfigAux::cachedOrFallbackText(const char* cacheKey, const char* fallbackName,
                                               const char* errorName) const {
    // The stored text comes first and the fallback file only fills in for an empty one. If both
    // are empty the result is "", which the parsers reject as having no body.
    std::string text = store()->getStringForKey(cacheKey, "");
    if (text.empty())
        text = engine::FileUtils::getInstance()->getStringFromFile(fallbackName);
    if (text.empty())
        handleError(errorName);
    return text;
}

void AppConfigAux::refreshConfig() {
    GameLoopThread::adoptCurrent();
    Lock lock(configLock);
    // Reset even when the call is ignored: a pending retry then starts a fresh chain.
    attemptCount = 0;
    if (isWithinRefreshWindow(engine::WallClock::now()))
        return;
    // Drops a retry still waiting from an earlier chain; otherwise it would fire on top of the
    // attempt made here and use up one of the new chain's attempts.
    scheduler()->unschedule(timer_selector(AppConfigAux::doRefreshConfig), this);
    doRefreshConfig(0.0f);
}

// A clock set back (a negative difference) never blocks a refresh.
bool AppConfigAux::isWithinRefreshWindow(int64_t now) const {
    int64_t elapsed = now - lastRequestTime;
    // Both ends count as inside. With a window of 90 s and the last attempt at 1000, calls from
    // 1000 to 1090 are ignored; 1091 passes, and so does 995 after the clock was set back.
    return elapsed >= 0 && elapsed <= REFRESH_WINDOW_SECONDS;
}

void AppConfigAux::doRefreshConfig(float) {
    GameLoopThread::adoptCurrent();
    Lock lock(configLock);
    // Ends a chain of failing retries. Nothing further is sent until refreshConfig sets the count
    // back to zero.
    if (attemptCount >= MAX_ATTEMPTS)
        return;
    ++attemptCount;
    // Retries move this time too, so the refresh window counts from the latest attempt and not
    // from the refresh that began the chain.
    lastRequestTime = engine::WallClock::now();
    requestWebAppConfigVersion([this](const std::string& version) { onConfigVersionFetched(version); });
    // Sent without waiting for the version answer, so the promotion list is renewed even when the
    // configuration has not changed. The list version is that of the record held now; a newer
    // configuration asks for its own list in onAppConfigFetched.
    requestWebCustomCBConfig(getLocalAppConfigData().ccbVersion,
                             [this](const std::vector<CustomCBData>& list, const std::string& text) {
                                 onPromoListRefreshed(list, text);
                             });
}

// One timer per selector and target: a retry already pending keeps its place and its delay.
void AppConfigAux::scheduleRetry() {
    // The timer calls doRefreshConfig directly and not refreshConfig, which would set the attempt
    // count back to zero and refuse the call while the refresh window is open.
    scheduler()->scheduleOnce(timer_selector(AppConfigAux::doRefreshConfig), this, RETRY_DELAY_SECONDS);
}

std::string AppConfigAux::getAppConfigVersionURL() const {
    // App version 1.2.0 gives a path ending in /config/1.2.0.ver.json; the configuration itself
    // lies beside it as 1.2.0.json.
    return RemoteConfigSettings::getConfigBase() + "/" + PLATFORM_WORD + "/config/" + getAppVersion() +
           ".ver.json";
}

std::string AppConfigAux::getAppConfigURL() const {
    return RemoteConfigSettings::getConfigBase() + "/" + PLATFORM_WORD + "/config/" + getAppVersion() +
           ".json";
}

std::string AppConfigAux::getCustomCBConfigURL(const std::string& ccbVersion) const {
    return RemoteConfigSettings::getPromoBase() + "/" + PLATFORM_WORD + "/" + ccbVersion + ".json";
}

// The HTTP client calls a fixed member handler that has no room for the caller's callback. The
// callback is therefore parked in a table under the request's pointer, and the handler collects it
// with takePending.
template <typename Callback>
void AppConfigAux::sendRequest(const std::string& url,
                               void (AppConfigAux::*handler)(engine::HttpClient*, engine::HttpResponse*),
                               PendingTable<Callback>& table, Callback callback) {
    auto* request = new engine::HttpRequest();
    request->setUrl(url);
    request->setRequestType(engine::HttpRequest::Type::GET);
    request->setResponseCallback(this, static_cast<engine::HttpResponseSelector>(handler));
    // Our reference now belongs to the pending table, until the response takes it.
    table.emplace(request, std::move(callback));
    // Sent only after the table entry exists, so the handler finds the callback however soon the
    // response comes.
    engine::HttpClient::getInstance()->send(request);
}

// Whatever the outcome, the response ends its request's wait.
template <typename Callback>
Callback AppConfigAux::takePending(PendingTable<Callback>& table, engine::HttpResponse* response) {
    auto pending = table.find(response->getHttpRequest());
    // An unknown request yields an empty callback, which is why the handlers test theirs before
    // calling it.
    if (pending == table.end())
        return Callback();
    // Callback and request pointer are taken out first, because erase destroys the entry holding
    // them. The release then gives up the reference that sendRequest got from new.
    Callback callback = std::move(pending->second);
    engine::HttpRequest* request = pending->first;
    table.erase(pending);
    request->release();
    return callback;
}

void AppConfigAux::requestWebAppConfigVersion(VersionCallback callback) {
    Lock lock(configLock);
    sendRequest(getAppConfigVersionURL(), &AppConfigAux::webAppConfigVersionCallback, versionRequests,
                std::move(callback));
}

void AppConfigAux::requestWebAppConfig(AppConfigCallback callback) {
    Lock lock(configLock);
    sendRequest(getAppConfigURL(), &AppConfigAux::webAppConfigCallback, appConfigRequests,
                std::move(callback));
}

void AppConfigAux::requestWebCustomCBConfig(const std::string& ccbVersion, CustomCBCallback callback) {
    Lock lock(configLock);
    sendRequest(getCustomCBConfigURL(ccbVersion), &AppConfigAux::webCustomCBConfigCallback, customCBRequests,
                std::move(callback));
}

// Returns the body, or "" for a failed transfer. An empty body gives the same result, so the
// handlers also ask failedTransfer to tell the two apart.
std::string AppConfigAux::getResponseResult(engine::HttpClient*, engine::HttpResponse* response) {
    if (!response)
        return "";
    engine::log("HTTP Status Code: %ld, tag = %s", response->getResponseCode(),
                response->getHttpRequest()->getTag().c_str());
    if (!failedTransfer(response).empty()) {
        engine::log("network data read fail!");
        // An oversized body can come with a transfer that succeeded, so the size limit is named
        // here in place of the error buffer.
        engine::log("error buffer: %s", isTooLarge(*response) ? engine::HttpTransport::BODY_TOO_LARGE
                                                              : response->getErrorBuffer());
        return "";
    }
    const std::vector<char>& body = response->getResponseData();
    // Copied by range and not as a C string, so NUL bytes survive and readJson can reject the text
    // for them.
    return std::string(body.begin(), body.end());
}

// Only an unusable version document is retried; one without a string "ver" is not.
void AppConfigAux::webAppConfigVersionCallback(engine::HttpClient* client, engine::HttpResponse* response) {
    GameLoopThread::adoptCurrent();
    Lock lock(configLock);
    VersionCallback callback = takePending(versionRequests, response);
    rapidjson::Document document;
    std::string problem;
    if (!readResponseJson(response, getResponseResult(client, response), document, &problem)) {
        engine::log("AppConfigAux: version document unusable (%s); retrying in 45 s", problem.c_str());
        // Schedules unconditionally; the limit on attempts is applied when the timer reaches
        // doRefreshConfig.
        scheduleRetry();
        return;
    }
    const rapidjson::Value* version = memberOf(document, "ver");
    if (!version || !version->IsString()) {
        engine::log("AppConfigAux: version document without a string \"ver\"; ignored");
        return;
    }
    // Runs with configLock still held. The callback takes it again and sends the next request,
    // which works because the mutex is recursive.
    if (callback)
        callback(std::string(version->GetString(), version->GetStringLength()));
}

// A rejected configuration leaves the version as it was, so the next refresh asks again.
void AppConfigAux::webAppConfigCallback(engine::HttpClient* client, engine::HttpResponse* response) {
    GameLoopThread::adoptCurrent();
    Lock lock(configLock);
    AppConfigCallback callback = takePending(appConfigRequests, response);
    std::string text = getResponseResult(client, response);
    const std::string failure = failedTransfer(response);
    // Checked before parsing, so that the log names the transfer's own reason and not merely a
    // missing body.
    if (!failure.empty()) {
        logAppConfigNotRead(failure);
        return;
    }
    // Parsed into a fresh record, so a rejected document leaves the configuration in use as it
    // was.
    AppConfigData record;
    if (parseAppConfig(text, record) && callback)
        callback(record, text);
}

// Only an array is a list: anything else (an error object served with 200, say) leaves the
// list and its cache alone. "[]" empties them, which switches the promotion off.
void AppConfigAux::webCustomCBConfigCallback(engine::HttpClient* client, engine::HttpResponse* response) {
    GameLoopThread::adoptCurrent();
    Lock lock(configLock);
    CustomCBCallback callback = takePending(customCBRequests, response);
    std::string text = getResponseResult(client, response);
    rapidjson::Document document;
    std::string problem;
    // The type is tested only after a successful parse. An empty problem in this branch therefore
    // means valid JSON of another type, which the log below relies on.
    if (!readResponseJson(response, text, document, &problem) || !document.IsArray()) {
        engine::log("AppConfigAux: promotion list ignored (%s)",
                    problem.empty() ? "not an array" : problem.c_str());
        return;
    }
    if (callback)
        callback(readPromoEntries(document), text);
}

void AppConfigAux::onConfigVersionFetched(const std::string& version) {
    std::string localVersion = getLocalAppConfigVersion();
    engine::log("线上配置版本: %s, 本地配置版本: %s", version.c_str(), localVersion.c_str());
    // Versions are compared for equality and not for order, so a server that goes back to an
    // earlier version is followed as well.
    if (version == localVersion)
        return;
    // The version is captured by value because the configuration arrives in a later callback, when
    // the argument is gone; it is stored only together with that configuration.
    requestWebAppConfig([this, version](const AppConfigData& record, const std::string& text) {
        onAppConfigFetched(version, record, text);
    });
}

// The configuration is stored before its version: a process that dies between the two writes
// then still asks for the configuration again.
void AppConfigAux::onAppConfigFetched(const std::string& version, const AppConfigData& record,
                                      const std::string& text) {
    setLocalAppConfigData(record, text);
    setLocalAppConfigVersion(version);
    // Comes after the configuration because the list's address depends on the new record's
    // ccbVersion.
    requestWebCustomCBConfig(record.ccbVersion,
                             [this](const std::vector<CustomCBData>& list, const std::string& text) {
                                 onPromoListFetched(list, text);
                             });
}

void AppConfigAux::onPromoListFetched(const std::vector<CustomCBData>& list, const std::string& text) {
    setLocalCustomCBDatas(list, text);
}

// Asking each entry for its picture starts the download of the missing ones.
void AppConfigAux::onPromoListRefreshed(const std::vector<CustomCBData>& list, const std::string& text) {
    for (const CustomCBData& entry : list)
        entry.getLocalImagePath();
    setLocalCustomCBDatas(list, text);
}

// The record is touched only once the text has parsed and holds an object "ads"; on every false
// return it keeps its former contents. Members outside "ads" are not read.
bool AppConfigAux::parseAppConfig(const std::string& text, AppConfigData& record) const {
    rapidjson::Document document;
    std::string problem;
    if (!readJson(text, document, &problem)) {
        logAppConfigNotRead(problem);
        return false;
    }
    const rapidjson::Value* ads = memberOf(document, "ads");
    if (!ads || !ads->IsObject()) {
        engine::log("AppConfigAux: app configuration without an object \"ads\"; not read");
        return false;
    }
    record.readAds(*ads);
    record.valid = true;
    return true;
}

bool AppConfigAux::parseCustomCBConfig(const std::string& text, std::vector<CustomCBData>& list) const {
    rapidjson::Document document;
    std::string problem;
    if (!readJson(text, document, &problem) || !document.IsArray()) {
        engine::log("AppConfigAux: promotion list not read (%s)",
                    problem.empty() ? "not an array" : problem.c_str());
        return false;
    }
    std::vector<CustomCBData> entries = readPromoEntries(document);
    // An empty array counts as nothing read and leaves the list alone. A downloaded "[]" takes
    // another path, through webCustomCBConfigCallback, and does empty the list.
    if (entries.empty())
        return false;
    list = std::move(entries);
    return true;
}

void AppConfigAux::handleError(const std::string& errorName) const {
    engine::log("AppConfigAux: %s: nothing cached and no fallback document", errorName.c_str());
}

// The generator is seeded with the wall clock before every draw, so two shuffles of equally
// long lists within one second deal the same weights.
void AppConfigAux::randomCustomCBWeight() const {
    Lock lock(configLock);
    // Forgetting which bundles were shown and dealing new weights belong together: the two start a
    // new rotation.
    CustomCBData::clearShownPromoBundles();
    // Holds the weights not dealt yet, at first 0 to n - 1. Each is removed once drawn, so every
    // entry gets a different one.
    std::vector<int> pool(localCustomCBDatas.size());
    std::iota(pool.begin(), pool.end(), 0);
    engine::RandomSource& random = engine::RandomSource::getInstance();
    for (CustomCBData& entry : localCustomCBDatas) {
        random.srand48(engine::WallClock::now());
        // One weight is left for each entry still to come, so the divisor is never zero; with an
        // empty list the loop does not run. With three entries and draws 7, 4 and 5: 7 % 3 = 1
        // deals weight 1 and leaves {0, 2}, 4 % 2 = 0 deals 0, and 5 % 1 = 0 deals the remaining
        // 2.
        std::size_t drawn = static_cast<std::size_t>(random.lrand48()) % pool.size();
        entry.weight = pool[drawn];
        pool.erase(pool.begin() + static_cast<std::ptrdiff_t>(drawn));
    }
}

// Looks for an available entry, and if there is none starts a new rotation and looks once more.
// The second look helps when the marks of shown bundles were what held the entries back; if it
// also finds nothing, the default entry is returned, so callers always get one.
CustomCBData AppConfigAux::getShowingCustomCBData() {
    Lock lock(configLock);
    std::optional<CustomCBData> entry = firstAvailableEntry();
    if (!entry) {
        randomCustomCBWeight();
        entry = firstAvailableEntry();
    }
    return entry ? *entry : CustomCBData::getDefaultPromoEntry();
}

std::optional<CustomCBData> AppConfigAux::firstAvailableEntry() const {
    // The set sorts by CustomCBData's own ordering, so its first element is the pick; entries that
    // compare equal are kept once.
    std::set<CustomCBData> available;
    for (const CustomCBData& entry : getLocalCustomCBDatas()) {
        if (entry.isAvailable())
            available.insert(entry);
    }
    if (available.empty())
        return std::nullopt;
    return *available.begin();
}

void AppConfigAux::setCurrentCustomCBShowed() {
    // Held across the choice and the mark, so that no other thread can deal new weights between
    // the two.
    Lock lock(configLock);
    // Chooses again by the same rule as the getter instead of taking the entry from the caller.
    // The choice can itself start a new rotation when nothing is available.
    CustomCBData entry = getShowingCustomCBData();
    // The default entry can come back here too; it is marked only if it counts as available.
    if (entry.isAvailable())
        entry.markBundleShown();
}
