#pragma once

#include <string>

// The Java side of the desktop: a Java VM running the stand-in in its desktop behaviour (it
// logs each bridge call and answers as a phone with nothing installed), with the game
// library loaded from Java so its natives bind as on the device.
//
//   DesktopJavaSide java;
//   java.start("calls.log");                     // "" logs to stderr
//   if (java.isExitRequested()) director->end(); // the stand-in confirmed the exit dialog
//   java.stop();
class DesktopJavaSide {
public:
    DesktopJavaSide() = default;
    DesktopJavaSide(const DesktopJavaSide&) = delete;
    DesktopJavaSide& operator=(const DesktopJavaSide&) = delete;
    ~DesktopJavaSide() { stop(); }

    // False (the engine logs why) when the VM or the library load fails.
    bool start(const std::string& javaLogFile);
    bool isRunning() const { return running_; }
    bool isExitRequested() const;
    void stop();

private:
    bool running_ = false;
};
