#include "platform/KMAD.h"

#include "platform/KMJniBridge.h"

void KMAD::cacheInterstritial() {}

void KMAD::loadAD() {
    loadADJNI();
}

void KMAD::showAD(bool show) {
    showADJNI(show);
}

void KMAD::showInterstritial() {
    showADInterstritialJNI();
}

void KMAD::showStickee(bool show, int kind) {
    showMCAdStickeeJNI(show, kind);
}

void KMAD::showInmobi() {
    showInmobiJNI(true);
}

bool KMAD::isCacheRewardedVideo() {
    return isCacheRewardedVideoJNI();
}

void KMAD::showRewardedVideo() {
    loadRewardVideoJNI();
}

void KMAD::showUnityAds() {
    showUnityAdsJNI();
}

void KMAD::logFlurryEvent(const char* name) {
    logFlurryEventJNI(name);
}

void KMAD::logFlurryTimedEvent(const char* name) {
    logFlurryTimedEventJNI(name);
}

void KMAD::endFlurryTimedEvent(const char* name) {
    endFlurryTimedEventJNI(name);
}

void KMAD::removeAD() {
    removeADJNI();
}

void KMAD::moveAdToTop() {
    moveAdTopJNI();
}

void KMAD::moveAdToBottom() {
    moveAdDownJNI();
}

bool KMAD::hasMoreApps() {
    return true;
}
