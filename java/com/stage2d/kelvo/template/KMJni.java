package com.stage2d.kelvo.template;

/**
 * The bridge class the native library calls: static methods only, looked up by name and JNI
 * descriptor. Each one hands the call to the behaviour chosen when the class is loaded
 * (see {@link KMJniBehaviour#chosenAtStart()}).
 */
public final class KMJni {
    private static final KMJniBehaviour BEHAVIOUR = KMJniBehaviour.chosenAtStart();

    private KMJni() {}

    public static void showMCAdStickee(boolean show, int kind) { BEHAVIOUR.request("showMCAdStickee", show, kind); }

    public static void loadInmobi() { BEHAVIOUR.request("loadInmobi"); }

    public static void showInmobi(boolean show) { BEHAVIOUR.request("showInmobi", show); }

    public static void loadAD() { BEHAVIOUR.request("loadAD"); }

    public static void removeAD() { BEHAVIOUR.request("removeAD"); }

    public static void showAD(boolean show) { BEHAVIOUR.request("showAD", show); }

    public static void showMoreApp() { BEHAVIOUR.request("showMoreApp"); }

    public static void loadChartBoost() { BEHAVIOUR.request("loadChartBoost"); }

    public static void showTJ() { BEHAVIOUR.request("showTJ"); }

    public static boolean isCacheRewardedVideo() { return BEHAVIOUR.askBoolean("isCacheRewardedVideo"); }

    public static void loadRewardedVideo() { BEHAVIOUR.request("loadRewardedVideo"); }

    public static void showUnityAds() { BEHAVIOUR.request("showUnityAds"); }

    public static boolean canShare() { return BEHAVIOUR.askBoolean("canShare"); }

    public static void showPickPhotoWindow() { BEHAVIOUR.request("showPickPhotoWindow"); }

    public static void saveToAlbumWithFile(String path) { BEHAVIOUR.request("saveToAlbumWithFile", path); }

    public static void shareByEmailWithFile(String path) { BEHAVIOUR.request("shareByEmailWithFile", path); }

    public static void showNativeShareUI(String text, String path) {
        BEHAVIOUR.request("showNativeShareUI", text, path);
    }

    public static void showExitConfirmDlg() { BEHAVIOUR.request("showExitConfirmDlg"); }

    public static void moveAdTop() { BEHAVIOUR.request("moveAdTop"); }

    public static void moveAdDown() { BEHAVIOUR.request("moveAdDown"); }

    public static void showLoadingIndicator() { BEHAVIOUR.request("showLoadingIndicator"); }

    public static void hideLoadingIndicator() { BEHAVIOUR.request("hideLoadingIndicator"); }

    public static boolean shouldShowReward() { return BEHAVIOUR.askBoolean("shouldShowReward"); }

    public static void loadRewardRequest(String text) { BEHAVIOUR.request("loadRewardRequest", text); }

    public static void cancleRewardRequest() { BEHAVIOUR.request("cancleRewardRequest"); }

    public static void showADInterstritial() { BEHAVIOUR.request("showADInterstritial"); }

    public static void openzoltaUrl() { BEHAVIOUR.request("openzoltaUrl"); }

    public static void addToScreen() { BEHAVIOUR.request("addToScreen"); }

    public static void logFlurryTimedEvent(String name) { BEHAVIOUR.request("logFlurryTimedEvent", name); }

    public static void logFlurryEvent(String name) { BEHAVIOUR.request("logFlurryEvent", name); }

    public static void endFlurryTimedEvent(String name) { BEHAVIOUR.request("endFlurryTimedEvent", name); }

    public static void setLocalNotification(int id, String first, String second, int delaySeconds) {
        BEHAVIOUR.request("setLocalNotification", id, first, second, delaySeconds);
    }

    public static void cancelLocalNotification(int id) { BEHAVIOUR.request("cancelLocalNotification", id); }

    public static void cancelIssuedNotification(int id) { BEHAVIOUR.request("cancelIssuedNotification", id); }

    public static String getAlbumPath() { return BEHAVIOUR.askString("getAlbumPath"); }

    public static boolean isChargingBoostOpen() { return BEHAVIOUR.askBoolean("isChargingBoostOpen"); }

    public static void showChargingBoostAlert() { BEHAVIOUR.request("showChargingBoostAlert"); }

    public static boolean isAppInstalled(String bundleId) { return BEHAVIOUR.askBoolean("isAppInstalled", bundleId); }

    public static String getAppVersion() { return BEHAVIOUR.askString("getAppVersion"); }

    public static void showPrivacyPolicy() { BEHAVIOUR.request("showPrivacyPolicy"); }
}
