#pragma once

#include <string>

// The calls into the app's Java side: one free function per static method of the Java class
// KMJni, with plain symbol names. A method that cannot be looked up, or that throws, makes
// the call a no-op answering false or "". Callable from any thread (the installed-app test
// is also reached from Java's threads).

constexpr const char* KMJNI_CLASS_PATH = "com/stage2d/kelvo/template/KMJni";

extern "C" {

void showMCAdStickeeJNI(bool show, int kind);
void loadInmobiJNI();
void showInmobiJNI(bool show);
void loadADJNI();
void removeADJNI();
void showADJNI(bool show);
void showMoreAppJNI();
void loadChartBoostJNI();
void showTJJNI();
bool isCacheRewardedVideoJNI();
void loadRewardVideoJNI();
void showUnityAdsJNI();
bool canShareJNI();
void showPickPhotoWindowJNI();
void saveToAlbumWithFileJNI(const char* path);
void shareByEmailWithFileJNI(const char* path);
void showNativeShareUIJNI(const char* text, const char* path);
void showExitConfirmDlgJNI();
void moveAdTopJNI();
void moveAdDownJNI();
void showLoadingIndicatorJNI();
void hideLoadingIndicatorJNI();
bool shouldShowRewardJNI();
void loadRewardRequestJNI(const char* text);
void cancleRewardRequestJNI();
// Reaches nothing on the Java side.
void openRewardUrlJNI(const char* first, const char* second, const char* third, const char* fourth);
void showADInterstritialJNI();
void openzoltaUrlJNI();
void addToScreenJNI();
void logFlurryTimedEventJNI(const char* name);
void logFlurryEventJNI(const char* name);
void endFlurryTimedEventJNI(const char* name);
void setLocalNotificationJNI(int id, const char* first, const char* second, int delaySeconds);
void cancelLocalNotificationJNI(int id);
void cancelIssuedNotificationJNI(int id);
std::string getAlbumPathJNI();
bool isChargingBoostOpenJNI();
void showChargingBoostAlertJNI();
bool isAppInstalledJNI(const char* bundleId);
std::string getAppVersionJNI();
void showPrivacyPolicyJNI();

}  // extern "C"
