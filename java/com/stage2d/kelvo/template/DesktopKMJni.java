package com.stage2d.kelvo.template;

import java.io.FileOutputStream;
import java.io.IOException;
import java.io.PrintStream;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;

/**
 * The desktop runner's {@link KMJni}: logs each call as one line {@code method(args)} and
 * answers as a phone with nothing installed would. A rewarded video "plays" and then reports
 * its end through {@link PubShareService}: for two seconds on a Java thread, or, when the
 * system property "salon.video.frames" is set, for that many {@link #frameEnded()} calls, so a
 * headless run ends it in the same frame every time. "salon.video.cached=false" answers that no
 * video is ready. The exit dialog is confirmed at once, which the runner reads through
 * {@link #isExitRequested()}, or declined with "salon.exit=decline".
 */
public final class DesktopKMJni implements KMJniBehaviour {
    private static final long VIDEO_MILLIS = 2000;
    private static volatile boolean exitRequested;
    /** Videos that end by frames, in request order. */
    private static final List<FrameVideo> frameVideos = new ArrayList<>();

    private final PrintStream log;
    private final int videoFrames;
    private final boolean videoCached;
    private final boolean declinesExit;

    /**
     * Lines go to {@code logFile} (appended), or to stderr when it is null or cannot be opened.
     * {@code videoFrames} 0 plays videos on wall time.
     */
    DesktopKMJni(String logFile, int videoFrames, boolean videoCached, boolean declinesExit) {
        log = openLog(logFile);
        this.videoFrames = videoFrames;
        this.videoCached = videoCached;
        this.declinesExit = declinesExit;
    }

    /** Configured by the system properties the runner sets (see the class comment). */
    static DesktopKMJni fromSystemProperties() {
        return new DesktopKMJni(System.getProperty("salon.java.log"), Integer.getInteger("salon.video.frames", 0),
                !"false".equals(System.getProperty("salon.video.cached")),
                "decline".equals(System.getProperty("salon.exit")));
    }

    public static boolean isExitRequested() {
        return exitRequested;
    }

    /** One frame has run: the videos whose last frame it was report their end, on this thread. */
    public static void frameEnded() {
        List<FrameVideo> ended = new ArrayList<>();
        synchronized (frameVideos) {
            for (FrameVideo video : frameVideos) {
                if (--video.framesLeft == 0)
                    ended.add(video);
            }
            frameVideos.removeAll(ended);
        }
        for (FrameVideo video : ended)
            video.finish.run();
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
                answerExitDialog();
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
        if (method.equals("isCacheRewardedVideo"))
            return videoCached;
        return method.equals("canShare");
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

    private void answerExitDialog() {
        if (declinesExit) {
            line("exit dialog: declined");
            return;
        }
        exitRequested = true;
        line("exit dialog: confirmed");
    }

    private void playVideo(String callbackName, Runnable callback) {
        Runnable finish = () -> finishVideo(callbackName, callback);
        if (videoFrames > 0) {
            synchronized (frameVideos) {
                frameVideos.add(new FrameVideo(videoFrames, finish));
            }
            return;
        }
        Thread video = new Thread(() -> {
            try {
                Thread.sleep(VIDEO_MILLIS);
            } catch (InterruptedException e) {
                return;
            }
            finish.run();
        }, "video-" + callbackName);
        // A video still playing must not keep the VM from shutting down.
        video.setDaemon(true);
        video.start();
    }

    private void finishVideo(String callbackName, Runnable callback) {
        line("video finished: PubShareService." + callbackName + "()");
        try {
            callback.run();
        } catch (UnsatisfiedLinkError e) {
            line("PubShareService." + callbackName + " is not bound in the library: " + e.getMessage());
        }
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

    private static final class FrameVideo {
        int framesLeft;
        final Runnable finish;

        FrameVideo(int framesLeft, Runnable finish) {
            this.framesLeft = framesLeft;
            this.finish = finish;
        }
    }
}
