package com.stage2d.kelvo.template;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;

/**
 * The desktop runner's {@link KMJni}: logs each call as one line {@code method(args)} and
 * answers as a phone with nothing installed would. A rewarded video "plays" for two seconds
 * on a Java thread and then reports its end through {@link PubShareService}; the exit dialog
 * is confirmed at once, which the runner reads through {@link #isExitRequested()}.
 */
public final class DesktopKMJni implements KMJniBehaviour {
    private static final long VIDEO_MILLIS = 2000;
    private static volatile boolean exitRequested;

    private final PrintStream log;

    /** Lines go to {@code logFile} (appended), or to stderr when it is null or cannot be opened. */
    DesktopKMJni(String logFile) {
        log = openLog(logFile);
    }

    public static boolean isExitRequested() {
        return exitRequested;
    }

    @Override
    public void request(String method, Object... arguments) {
        line(JavaCallText.call(method, arguments));
        switch (method) {
            case "loadRewardedVideo":
                playVideo("didCompleteVideo", PubShareService::didCompleteVideo);
                break;
            case "showUnityAds":
                playVideo("onUnityAdsVideoCompleted", PubShareService::onUnityAdsVideoCompleted);
                break;
            case "showExitConfirmDlg":
                exitRequested = true;
                line("exit dialog: confirmed");
                break;
            case "showNativeShareUI":
                line("share sheet: " + arguments[1]);
                break;
            default:
                break;
        }
    }

    @Override
    public boolean askBoolean(String method, Object... arguments) {
        line(JavaCallText.call(method, arguments));
        return method.equals("isCacheRewardedVideo") || method.equals("canShare");
    }

    @Override
    public String askString(String method, Object... arguments) {
        line(JavaCallText.call(method, arguments));
        if (method.equals("getAppVersion"))
            return "1.0.0";
        if (method.equals("getAlbumPath"))
            return System.getProperty("user.home") + "/Pictures";
        return null;
    }

    private void playVideo(String callbackName, Runnable callback) {
        Thread video = new Thread(() -> {
            try {
                Thread.sleep(VIDEO_MILLIS);
            } catch (InterruptedException e) {
                return;
            }
            line("video finished: PubShareService." + callbackName + "()");
            try {
                callback.run();
            } catch (UnsatisfiedLinkError e) {
                line("PubShareService." + callbackName + " is not bound in the library: " + e.getMessage());
            }
        }, "video-" + callbackName);
        // A video still playing must not keep the VM from shutting down.
        video.setDaemon(true);
        video.start();
    }

    private synchronized void line(String text) {
        log.println(text);
    }

    private static PrintStream openLog(String logFile) {
        if (logFile == null || logFile.isEmpty())
            return System.err;
        try {
            return new PrintStream(new FileOutputStream(logFile, true), true, StandardCharsets.UTF_8);
        } catch (IOException e) {
            System.err.println("DesktopKMJni: cannot open " + logFile + " (" + e.getMessage() + "), logging to stderr");
            return System.err;
        }
    }
}
