/*
 * Forwards every call to the AppConfigAux singleton and keeps no state. Each flag or rate getter
 * fetches the whole local record anew and returns one field, so two getters called in a row can
 * answer from different configurations when a refresh lands between them.
 */
#include "remoteconfig/AppConfig.h"

#include "remoteconfig/AppConfigAux.h"

namespace {

AppConfigAux* worker() {
    return AppConfigAux::getInstance();
}

}  // namespace

AppConfig* AppConfig::getInstance() {
    static AppConfig* instance = new AppConfig();
    return instance;
}

bool AppConfig::getIsFriendGame() const {
    return worker()->getLocalAppConfigData().isFriendGame;
}

bool AppConfig::getIsMoreGame() const {
    return worker()->getLocalAppConfigData().isMoreGame;
}

bool AppConfig::getIsRatingPage() const {
    return worker()->getLocalAppConfigData().isRatingPage;
}

float AppConfig::getShowCBRateMiniGame() const {
    return worker()->getLocalAppConfigData().showCBRateMiniGame;
}

float AppConfig::getShowCBRateGame() const {
    return worker()->getLocalAppConfigData().showCBRateGame;
}

float AppConfig::getHBannerShowTime() const {
    return worker()->getLocalAppConfigData().HBannerShowTime;
}

bool AppConfig::getIsStickee() const {
    return worker()->getLocalAppConfigData().isStickee;
}

float AppConfig::getFriendGameRate() const {
    return worker()->getLocalAppConfigData().friendGameRate;
}

void AppConfig::doGetConfig(const std::string& version) {
    // The version has to be stored first, because the worker builds its request addresses from it.
    // If the refresh is then ignored as too early, the new version is still kept for the next one.
    worker()->setAppVersion(version);
    refreshConfig();
}

void AppConfig::refreshConfig() {
    worker()->refreshConfig();
}

CustomCBData AppConfig::getCustomCBData() const {
    return worker()->getShowingCustomCBData();
}

void AppConfig::setCurrentCustomCBShowed() const {
    worker()->setCurrentCustomCBShowed();
}
