package com.stage2d.kelvo.template;

/** The Java side's callbacks into the native library, callable from any Java thread. */
public final class PubShareService {
    private PubShareService() {}

    public static native void pictureDidSave(int result);

    public static native void changeTotalMoney(int total);

    public static native void didReceiveRewardResponse(boolean received, String iconUrl, String appName,
                                                       String appUrl, String appId, String localUrl);

    public static native void didFailToReceiveRewardResponse();

    public static native void didCompleteVideo();

    public static native void onUnityAdsVideoCompleted();

    public static native void showWarnVideo();

    public static native void removeWarnVideo();

    public static native void endDirector();

    public static native void setWritablePaht(String path);
}
