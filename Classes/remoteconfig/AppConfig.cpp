#include "remoteconfig/AppConfig.h"

#include "engine/base/Log.h"

AppConfig* AppConfig::getInstance() {
    static AppConfig* instance = new AppConfig();
    return instance;
}

void AppConfig::doGetConfig(const std::string& version) {
    engine::log("AppConfig::doGetConfig(\"%s\")", version.c_str());
}

void AppConfig::refreshConfig() {
    engine::log("AppConfig::refreshConfig()");
}
