#pragma once

#include <rapidjson/document.h>

#include <functional>
#include <string>

// One entry of the cross-promotion list, read from one element of the promotion list
// document. An entry is offered only when its picture is on the device, its app is not
// installed and its bundle was not shown yet in the current cycle. Everything here holds the
// configuration worker's lock, since the Java side asks on its own threads.
class CustomCBData {
public:
    using InstalledChecker = std::function<bool(const CustomCBData&)>;

    // -1 marks the absence of an entry.
    int id = -1;
    std::string name;
    std::string description;
    // Replaced by the shuffle before any use.
    int weight = 0;
    std::string bundleId;
    std::string imageURL;
    std::string storeURL;

    // Takes every member whose type fits its field; an element that is not an object gives
    // the default entry.
    static CustomCBData fromElement(const rapidjson::Value& element);

    // Higher weight first, then lower id.
    bool operator<(const CustomCBData& other) const;

    // The picture among the assets ("Configs/Images/" + name) or in the writable folder; ""
    // when it is in neither, and then its download starts.
    std::string getLocalImagePath() const;
    bool isAvailable() const;

    // The installed-app test; an empty one counts every app as not installed.
    static void setInstalledChecker(InstalledChecker checker);
    static InstalledChecker getInstalledChecker();

    // Handed out when no entry is available.
    static const CustomCBData& getDefaultPromoEntry();
    // The bundles shown in the current cycle; a new cycle forgets them.
    void markBundleShown() const;
    static void clearShownPromoBundles();

private:
    bool isInstalled() const;
    bool isBundleShown() const;
};
