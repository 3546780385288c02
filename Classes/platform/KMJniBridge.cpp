#include "platform/KMJniBridge.h"

#include "engine/jni/JniHelper.h"

using engine::JniHelper;

namespace {

template <typename... Args>
void callVoid(const char* method, const char* signature, const Args&... args) {
    JniHelper::callStaticVoidMethod(KMJNI_CLASS_PATH, method, signature, args...);
}

template <typename... Args>
bool callBoolean(const char* method, const char* signature, const Args&... args) {
    return JniHelper::callStaticBooleanMethod(KMJNI_CLASS_PATH, method, signature, args...);
}

std::string callString(const char* method) {
    return JniHelper::callStaticStringMethod(KMJNI_CLASS_PATH, method, "()Ljava/lang/String;");
}

}  // namespace

extern "C" {

void showMCAdStickeeJNI(bool show, int kind) {
    callVoid("showMCAdStickee", "(ZI)V", show, kind);
}
void loadInmobiJNI() {
    callVoid("loadInmobi", "()V");
}
void showInmobiJNI(bool show) {
    callVoid("showInmobi", "(Z)V", show);
}
void loadADJNI() {
    callVoid("loadAD", "()V");
}
void removeADJNI() {
    callVoid("removeAD", "()V");
}
void showADJNI(bool show) {
    callVoid("showAD", "(Z)V", show);
}
void showMoreAppJNI() {
    callVoid("showMoreApp", "()V");
}
void loadChartBoostJNI() {
    callVoid("loadChartBoost", "()V");
}
void showTJJNI() {
    callVoid("showTJ", "()V");
}
bool isCacheRewardedVideoJNI() {
    return callBoolean("isCacheRewardedVideo", "()Z");
}
void loadRewardVideoJNI() {
    callVoid("loadRewardedVideo", "()V");
}
void showUnityAdsJNI() {
    callVoid("showUnityAds", "()V");
}
bool canShareJNI() {
    return callBoolean("canShare", "()Z");
}
void showPickPhotoWindowJNI() {
    callVoid("showPickPhotoWindow", "()V");
}
void saveToAlbumWithFileJNI(const char* path) {
    callVoid("saveToAlbumWithFile", "(Ljava/lang/String;)V", path);
}
void shareByEmailWithFileJNI(const char* path) {
    callVoid("shareByEmailWithFile", "(Ljava/lang/String;)V", path);
}
void showNativeShareUIJNI(const char* text, const char* path) {
    callVoid("showNativeShareUI", "(Ljava/lang/String;Ljava/lang/String;)V", text, path);
}
void showExitConfirmDlgJNI() {
    callVoid("showExitConfirmDlg", "()V");
}
void moveAdTopJNI() {
    callVoid("moveAdTop", "()V");
}
void moveAdDownJNI() {
    callVoid("moveAdDown", "()V");
}
void showLoadingIndicatorJNI() {
    callVoid("showLoadingIndicator", "()V");
}
void hideLoadingIndicatorJNI() {
    callVoid("hideLoadingIndicator", "()V");
}
bool shouldShowRewardJNI() {
    return callBoolean("shouldShowReward", "()Z");
}
void loadRewardRequestJNI(const char* text) {
    callVoid("loadRewardRequest", "(Ljava/lang/String;)V", text);
}
void cancleRewardRequestJNI() {
    callVoid("cancleRewardRequest", "()V");
}
void openRewardUrlJNI(const char*, const char*, const char*, const char*) {}
void showADInterstritialJNI() {
    callVoid("showADInterstritial", "()V");
}
void openzoltaUrlJNI() {
    callVoid("openzoltaUrl", "()V");
}
void addToScreenJNI() {
    callVoid("addToScreen", "()V");
}
void logFlurryTimedEventJNI(const char* name) {
    callVoid("logFlurryTimedEvent", "(Ljava/lang/String;)V", name);
}
void logFlurryEventJNI(const char* name) {
    callVoid("logFlurryEvent", "(Ljava/lang/String;)V", name);
}
void endFlurryTimedEventJNI(const char* name) {
    callVoid("endFlurryTimedEvent", "(Ljava/lang/String;)V", name);
}
void setLocalNotificationJNI(int id, const char* first, const char* second, int delaySeconds) {
    callVoid("setLocalNotification", "(ILjava/lang/String;Ljava/lang/String;I)V", id, first, second,
             delaySeconds);
}
void cancelLocalNotificationJNI(int id) {
    callVoid("cancelLocalNotification", "(I)V", id);
}
void cancelIssuedNotificationJNI(int id) {
    callVoid("cancelIssuedNotification", "(I)V", id);
}
std::string getAlbumPathJNI() {
    return callString("getAlbumPath");
}
bool isChargingBoostOpenJNI() {
    return callBoolean("isChargingBoostOpen", "()Z");
}
void showChargingBoostAlertJNI() {
    callVoid("showChargingBoostAlert", "()V");
}
bool isAppInstalledJNI(const char* bundleId) {
    return callBoolean("isAppInstalled", "(Ljava/lang/String;)Z", bundleId);
}
std::string getAppVersionJNI() {
    return callString("getAppVersion");
}
void showPrivacyPolicyJNI() {
    callVoid("showPrivacyPolicy", "()V");
}

}  // extern "C"
