#pragma once

// Ads and statistics events, forwarded to the Java side. Static members only.
class KMAD {
public:
    KMAD() = delete;

    static void cacheInterstritial();
    static void loadAD();
    // Shows or hides the banner ad.
    static void showAD(bool show);
    static void showInterstritial();
    static void showStickee(bool show, int kind);
    static void showInmobi();
    static bool isCacheRewardedVideo();
    // Plays a rewarded video; its end comes back through the Java side's callback.
    static void showRewardedVideo();
    static void showUnityAds();
    static void logFlurryEvent(const char* name);
    static void logFlurryTimedEvent(const char* name);
    static void endFlurryTimedEvent(const char* name);
    static void removeAD();
    static void moveAdToTop();
    static void moveAdToBottom();
    static bool hasMoreApps();
};
