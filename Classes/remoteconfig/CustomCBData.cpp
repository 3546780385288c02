/*
 * Builds promotion entries from JSON and decides which of them can be offered. The availability
 * test looks for the picture first, and a missing one starts a download, so an entry refused now
 * can pass a later test. The installed-app test and the set of shown bundles are shared by all
 * entries and guarded by the configuration worker's lock.
 */
#include "remoteconfig/CustomCBData.h"

#include <map>
#include <mutex>
#include <utility>

#include "engine/platform/FileUtils.h"
#include "remoteconfig/AppConfigAux.h"
#include "remoteconfig/CustomCBImageDownload.h"

namespace {

constexpr const char* kAssetImageFolder = "Configs/Images/";

// The module's values, made when the library is loaded, in this order.
const CustomCBData defaultPromoEntry;
CustomCBData::InstalledChecker installedChecker;
// Presence of the key is what counts as shown; the stored value is not read.
std::map<std::string, bool> shownPromoBundles;

// The lock has to be recursive: isAvailable() holds it while getLocalImagePath() takes it again.
std::recursive_mutex& configLock() {
    return AppConfigAux::getInstance()->getConfigLock();
}

void readInteger(const rapidjson::Value& element, const char* name, int& field) {
    auto member = element.FindMember(name);
    if (member != element.MemberEnd() && member->value.IsInt())
        field = member->value.GetInt();
}

void readString(const rapidjson::Value& element, const char* name, std::string& field) {
    auto member = element.FindMember(name);
    if (member != element.MemberEnd() && member->value.IsString())
        field.assign(member->value.GetString(), member->value.GetStringLength());
}

}  // namespace

CustomCBData CustomCBData::fromElement(const rapidjson::Value& element) {
    CustomCBData entry;
    // FindMember needs an object, so other elements leave before the readers run.
    if (!element.IsObject())
        return entry;
    readInteger(element, "id", entry.id);
    readString(element, "name", entry.name);
    readString(element, "description", entry.description);
    readInteger(element, "weight", entry.weight);
    readString(element, "bundleId", entry.bundleId);
    readString(element, "imageURL", entry.imageURL);
    readString(element, "storeURL", entry.storeURL);
    return entry;
}

// Weight 5 sorts before weight 3 whatever the ids; at equal weight, id 2 sorts before id 9.
bool CustomCBData::operator<(const CustomCBData& other) const {
    if (weight != other.weight)
        return weight > other.weight;
    return id < other.id;
}

std::string CustomCBData::getLocalImagePath() const {
    std::lock_guard<std::recursive_mutex> lock(configLock());
    CustomCBImageDownload* download = CustomCBImageDownload::getInstance();
    std::string fileName = download->getImageNameOfUrl(imageURL);
    // With an empty name the paths below would be the bare folders.
    if (fileName.empty())
        return "";
    auto* files = engine::FileUtils::getInstance();
    // Asked first, so that a picture kept in the writable folder does not log a missed lookup.
    std::string asset = kAssetImageFolder + fileName;
    if (files->isFileExist(asset))
        return files->fullPathForFilename(asset);
    std::string downloaded = files->getWritablePath() + fileName;
    if (files->isFileExist(downloaded))
        return downloaded;
    // Repeated calls are harmless, as an address already pending is ignored.
    download->downloadImage(imageURL);
    return "";
}

bool CustomCBData::isAvailable() const {
    std::lock_guard<std::recursive_mutex> lock(configLock());
    // The picture test comes before the last two, so a missing picture is requested even for an
    // installed or already shown app.
    return id != -1 && !getLocalImagePath().empty() && !isInstalled() && !isBundleShown();
}

bool CustomCBData::isInstalled() const {
    // Calling an empty std::function would throw, hence the test before the call.
    return installedChecker && installedChecker(*this);
}

bool CustomCBData::isBundleShown() const {
    // Looking up with operator[] would insert the key and so mark the bundle as shown.
    return shownPromoBundles.count(bundleId) != 0;
}

void CustomCBData::setInstalledChecker(InstalledChecker checker) {
    std::lock_guard<std::recursive_mutex> lock(configLock());
    installedChecker = std::move(checker);
}

CustomCBData::InstalledChecker CustomCBData::getInstalledChecker() {
    std::lock_guard<std::recursive_mutex> lock(configLock());
    // Returns a copy, which the caller can use after the lock is released.
    return installedChecker;
}

const CustomCBData& CustomCBData::getDefaultPromoEntry() {
    return defaultPromoEntry;
}

void CustomCBData::markBundleShown() const {
    std::lock_guard<std::recursive_mutex> lock(configLock());
    // Entries with the same bundleId become unavailable together.
    shownPromoBundles[bundleId] = true;
}

void CustomCBData::clearShownPromoBundles() {
    std::lock_guard<std::recursive_mutex> lock(configLock());
    shownPromoBundles.clear();
}
