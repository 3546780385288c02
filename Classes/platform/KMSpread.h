#pragma once

#include <string>

// Promotion, links, local notifications and device queries through the Java side. Static
// members only; the daily-bonus notification scheme is the only logic of its own.
class KMSpread {
public:
    static constexpr int kBonusNotificationFirstId = 1;
    static constexpr int kBonusNotificationCount = 3;

    KMSpread() = delete;

    // The app's version, "" when unavailable.
    static std::string getAppVersion();
    static bool isAppInstalled(const char* bundleId);
    static void saveStartGameFlurryEvent();
    static void showChargingBoostAlert();
    static void showPrivacyPolicy();
    // The flag is ignored: it always loads.
    static void loadChartBoost(bool);
    static void openzoltaUrl();
    static void addToScreen();
    static void showMoreApp();
    static void scheduleTolvanneNotification();
    static void cancelTolvanneNotification();
    // Reaches Java as (id, "", message, whole seconds toward zero); the last int is ignored.
    static void setLocalNotification(const char* message, int id, double delaySeconds, int);
    static void cancelLocalNotification(int id);
    // Daily bonus: notifications 1, 2, 3 after firstDelaySeconds, one day and two days later.
    static void scheduleBonusNotification(int firstDelaySeconds);
    static void cancelBonusNotification();
    static bool isChargingBoostOpen();
    static std::string getAlbumPath();
    static bool shouldShowReward();
    static void loadRewardRequest(const char* text);
    static void cancleRewardRequest();
    static void openUrl(const char* first, const char* second, const char* third, const char* fourth,
                        const char* fifth);
    static void saveDrawEvent();
    static void showRewardDownloadView1();
    static void showRewardDownloadView2();
    static void showRewardDownloadView3();
    static void showRewardDownloadView4();
    static void showRewardDownloadView5();
    static void showRewardDownloadView6();
    static void showRewardDownloadView7();
    static void showRewardDownloadView8();
};
