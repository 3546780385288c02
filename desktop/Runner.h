#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "DesktopJavaSide.h"
#include "EventScript.h"
#include "OffsetWallClock.h"
#include "PlatformInput.h"
#include "RunnerOptions.h"

namespace engine {
class Application;
class SdlRenderer;
}  // namespace engine
class DesktopInput;
class ScriptPlayer;

// Runs an application the way a phone would, in a window or headless: sets up files, time,
// randomness, drawing, the Java side and sound, launches, steps the frames (feeding window
// input and the event script), then writes the screenshot, the scene dump and the store.
// Headless, unless asked to draw every frame, only the frames saved as pictures are drawn.
//
//   SalonApp game;                                                    // the one application
//   return Runner(options, *engine::Application::getInstance()).run();  // the exit status
class Runner {
public:
    static constexpr uint64_t HEADLESS_DEFAULT_FRAMES = 600;
    // Two seconds at 60 frames a second.
    static constexpr int HEADLESS_VIDEO_FRAMES = 120;

    // Both must outlive the runner.
    Runner(const RunnerOptions& options, engine::Application& app);
    ~Runner();
    Runner(const Runner&) = delete;
    Runner& operator=(const Runner&) = delete;

    int run();

private:
    // True when a window can be opened: no --headless, no forced SDL video driver, a display.
    bool wantsWindow() const;
    bool prepareFiles();
    void seedRandomness() const;
    bool loadEventScript();
    void startJavaSide();
    bool openRenderer();
    void openAudio() const;
    bool launch();
    bool openTrialScene() const;
    void pointRemoteConfiguration() const;
    bool runFrames();
    void pollWindow();
    void saveRequestedScreenshot() const;
    // Whether `frame` is saved as a picture.
    bool isShown(uint64_t frame) const;
    // 0 for no limit.
    uint64_t frameLimit() const;
    bool isLastFrame() const;
    void warnAboutUnreachedEvents() const;
    bool writeResults() const;
    void shutDown();

    const RunnerOptions& options_;
    engine::Application& app_;
    PlatformInput platform_;
    OffsetWallClock wallClock_;
    DesktopJavaSide java_;
    EventScript script_;
    bool windowed_ = false;
    std::unique_ptr<engine::SdlRenderer> renderer_;
    std::unique_ptr<DesktopInput> windowInput_;
    std::unique_ptr<ScriptPlayer> player_;
};
