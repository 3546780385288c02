/*
 * Passes promotion, reward and device calls to the Java bridge and returns its answers unchanged,
 * so a Java call that fails shows up here as false or "". Notifications take a longer path: the
 * daily bonus clears its own ids, then sends each one through setLocalNotification, which turns
 * the delay into whole seconds on the way. No state is kept here, and the members with empty
 * bodies do nothing.
 */
#include "platform/KMSpread.h"

#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "platform/KMJniBridge.h"

namespace {

constexpr const char* kBonusNotificationMessage = "Your Daily Bonus is ready! Get it Now!";
constexpr double kSecondsPerDay = 86400.0;

// Truncates toward zero; values an int cannot hold are clamped (NaN gives 0) rather than
// converted with undefined behaviour.
int wholeSecondsTowardZero(double seconds) {
    // Has to come first: NaN fails both comparisons below and would reach the cast.
    if (std::isnan(seconds))
        return 0;
    if (seconds >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (seconds <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    // Only values strictly between the int limits get here: 90.7 gives 90 and -1.9 gives -1, while
    // 3e9 was already clamped above.
    return static_cast<int>(seconds);
}

}  // namespace

std::string KMSpread::getAppVersion() {
    return getAppVersionJNI();
}

bool KMSpread::isAppInstalled(const char* bundleId) {
    return isAppInstalledJNI(bundleId);
}

void KMSpread::saveStartGameFlurryEvent() {}

void KMSpread::showChargingBoostAlert() {
    showChargingBoostAlertJNI();
}

void KMSpread::showPrivacyPolicy() {
    showPrivacyPolicyJNI();
}

void KMSpread::loadChartBoost(bool) {
    loadChartBoostJNI();
}

void KMSpread::openzoltaUrl() {
    openzoltaUrlJNI();
}

void KMSpread::addToScreen() {
    addToScreenJNI();
}

void KMSpread::showMoreApp() {
    showMoreAppJNI();
}

void KMSpread::scheduleTolvanneNotification() {}

void KMSpread::cancelTolvanneNotification() {}

void KMSpread::setLocalNotification(const char* message, int id, double delaySeconds, int) {
    setLocalNotificationJNI(id, "", message, wholeSecondsTowardZero(delaySeconds));
}

void KMSpread::cancelLocalNotification(int id) {
    cancelLocalNotificationJNI(id);
}

// Cancels the ids before using them again, so a repeated call starts from a cleared series. With a
// first delay of 3600, ids 1, 2 and 3 get 3600, 90000 and 176400 seconds.
void KMSpread::scheduleBonusNotification(int firstDelaySeconds) {
    cancelBonusNotification();
    // The day length is a double, so the sum cannot overflow an int; a delay that is too large is
    // clamped in setLocalNotification.
    for (int i = 0; i < kBonusNotificationCount; ++i)
        setLocalNotification(kBonusNotificationMessage, kBonusNotificationFirstId + i,
                             firstDelaySeconds + i * kSecondsPerDay, 1);
}

// Covers the same id range as scheduleBonusNotification. If the count is lowered, a pending
// notification with a higher id is no longer cancelled here.
void KMSpread::cancelBonusNotification() {
    for (int i = 0; i < kBonusNotificationCount; ++i)
        cancelLocalNotification(kBonusNotificationFirstId + i);
}

bool KMSpread::isChargingBoostOpen() {
    return isChargingBoostOpenJNI();
}

std::string KMSpread::getAlbumPath() {
    return getAlbumPathJNI();
}

bool KMSpread::shouldShowReward() {
    return shouldShowRewardJNI();
}

void KMSpread::loadRewardRequest(const char* text) {
    loadRewardRequestJNI(text);
}

void KMSpread::cancleRewardRequest() {
    cancleRewardRequestJNI();
}

// The fifth string is dropped; the other four go on in the same order.
void KMSpread::openUrl(const char* first, const char* second, const char* third, const char* fourth,
                       const char*) {
    engine::log(">>>>>>openRewardUrl1");
    openRewardUrlJNI(first, second, third, fourth);
    engine::log(">>>>>>openRewardUrl2");
}

void KMSpread::saveDrawEvent() {}

void KMSpread::showRewardDownloadView1() {}

void KMSpread::showRewardDownloadView2() {}

void KMSpread::showRewardDownloadView3() {}

void KMSpread::showRewardDownloadView4() {}

void KMSpread::showRewardDownloadView5() {}

void KMSpread::showRewardDownloadView6() {}

void KMSpread::showRewardDownloadView7() {}

void KMSpread::showRewardDownloadView8() {}
