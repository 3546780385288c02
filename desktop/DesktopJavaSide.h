#pragma once

#include <string>

// The Java side of the desktop: a Java VM running the stand-in in its desktop behaviour (it
// logs each bridge call and answers as a phone with nothing installed), with the game
// library loaded from Java so its natives bind as on the device.
//
//   DesktopJavaSide java;
//   DesktopJavaSide::Answers answers;
//   answers.logFile = "calls.log";               // "" logs to stderr
//   answers.videoFrames = 120;                   // headless: videos end by frames, not by time
//   java.start(answers);
//   ...                                          // each frame:
//   java.frameEnded();
//   if (java.isExitRequested()) director->end(); // the stand-in confirmed the exit dialog
//   java.stop();
class DesktopJavaSide {
public:
    // How the stand-in answers, fixed for the whole run.
    struct Answers {
        std::string logFile;
        // A rewarded video ends this many frameEnded() calls after its request; 0: after two
        // seconds of wall time, on a Java thread.
        int videoFrames = 0;
        // Whether a rewarded video is ready to play.
        bool videoCached = true;
        // The exit dialog is declined (logged) instead of confirmed.
        bool declinesExit = false;
    };

    DesktopJavaSide() = default;
    DesktopJavaSide(const DesktopJavaSide&) = delete;
    DesktopJavaSide& operator=(const DesktopJavaSide&) = delete;
    ~DesktopJavaSide() { stop(); }

    // False (the engine logs why) when the VM or the library load fails.
    bool start(const Answers& answers);
    bool isRunning() const { return running_; }
    // Counts a frame for the videos that end by frames; their reports go out from this thread.
    void frameEnded() const;
    bool isExitRequested() const;
    void stop();

private:
    bool running_ = false;
};
