/*
 * Carries one run from options to exit status. run() takes the setup steps in an order they depend
 * on: the renderer comes before the Java side, which is told whether there is a window, and before
 * launch(), which hands the renderer to the director. runFrames() then wraps each director step
 * with input before it and outputs after it. windowed_, settled in openRenderer(), picks the
 * clock, the default frame limit and whether frames may go undrawn. An early failure returns 1 and
 * leaves the cleanup to the destructor.
 */
#include "Runner.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "DesktopInput.h"
#include "FrameClock.h"
#include "ScriptPlayer.h"
#include "TrialScenes.h"
#include "engine/base/AutoreleasePool.h"
#include "engine/core/Application.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/RandomSource.h"
#include "engine/platform/SdlMixerAudioBackend.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/SceneDump.h"
#include "remoteconfig/RemoteConfigSettings.h"

namespace {

void say(const std::string& line) {
    std::fprintf(stderr, "salon: %s\n", line.c_str());
}

// A variable that is set but empty counts as unset.
bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}

// An empty path stays empty instead of turning into the root folder; "out" becomes "out/" and
// "out/" is left alone.
std::string asFolder(const std::string& path) {
    return path.empty() || path.back() == '/' ? path : path + "/";
}

engine::Director* director() {
    return engine::Director::getInstance();
}

}  // namespace

Runner::Runner(const RunnerOptions& options, engine::Application& app)
    : options_(options), app_(app), platform_(app) {}

Runner::~Runner() {
    shutDown();
}

int Runner::run() {
    if (!prepareFiles() || !loadEventScript())
        return 1;
    seedRandomness();
    if (!openRenderer())
        return 1;
    startJavaSide();
    openAudio();
    if (!launch() || !runFrames())
        return 1;
    warnAboutUnreachedEvents();
    // The screenshot needs the renderer, so results are written before shutDown() destroys it. A
    // failed write still goes through the shutdown and gives status 1.
    bool written = writeResults();
    shutDown();
    return written ? 0 : 1;
}

bool Runner::wantsWindow() const {
    return !options_.headless && !isSet("SDL_VIDEODRIVER") && (isSet("DISPLAY") || isSet("WAYLAND_DISPLAY"));
}

bool Runner::prepareFiles() {
    std::string assets = options_.assets.empty() ? SALON_DEFAULT_ASSETS : options_.assets;
    std::error_code error;
    // With an error code passed in, a path that cannot be examined gives false here and does not
    // throw.
    if (!std::filesystem::is_directory(assets, error)) {
        say("the asset folder '" + assets + "' does not exist");
        return false;
    }
    auto* files = engine::FileUtils::getInstance();
    // Made absolute, so the asset root does not depend on the current folder later on.
    files->setAssetRoot(asFolder(std::filesystem::absolute(assets, error).string()));
    if (!options_.writable.empty())
        files->setWritablePath(asFolder(std::filesystem::absolute(options_.writable, error).string()));
    // The store settles in the writable folder of its first use: make that this one.
    engine::UserDefault::getInstance();
    return true;
}

void Runner::seedRandomness() const {
    // Tests whether a seed was given, not its value: --seed 0 seeds both sources with 0.
    if (!options_.seed)
        return;
    // Both sources, so a seeded run repeats exactly, particles included.
    engine::RandomSource::getInstance().seed(*options_.seed);
    engine::RandomSource::internal().seed(*options_.seed);
}

// Runs before the renderer is opened, so a bad script line ends the run before a window appears.
bool Runner::loadEventScript() {
    if (options_.events.empty())
        return true;
    std::string error;
    if (!EventScript::load(options_.events, script_, error)) {
        say(error);
        return false;
    }
    return true;
}

void Runner::startJavaSide() {
    if (options_.noJvm) {
        say(std::string("no Java side (--no-jvm): bridge calls answer their defaults") +
            (options_.javaLog.empty() ? "" : "; --java-log is not written"));
        return;
    }
    DesktopJavaSide::Answers answers;
    answers.logFile = options_.javaLog;
    // Headless, frames do not keep wall time: a video that ends by frames ends in the same frame
    // run after run.
    answers.videoFrames = windowed_ ? 0 : HEADLESS_VIDEO_FRAMES;
    answers.videoCached = !options_.noVideo;
    answers.declinesExit = options_.declineExit;
    // Not fatal: the run goes on without the Java side.
    if (!java_.start(answers))
        say("the Java side did not start: bridge calls answer their defaults");
}

bool Runner::openRenderer() {
    engine::Size frame(static_cast<float>(options_.frameWidth), static_cast<float>(options_.frameHeight));
    // windowed_ first holds the wish and then the outcome: if createWindow() gives nothing it
    // falls back to false, and the headless renderer below is tried instead.
    windowed_ = wantsWindow();
    if (windowed_) {
        renderer_ = engine::SdlRenderer::createWindow("salon", frame);
        if (!renderer_)
            say("no window could be opened: running headless");
        windowed_ = renderer_ != nullptr;
    } else if (!options_.headless) {
        say("no display: running headless");
    }
    if (!renderer_)
        renderer_ = engine::SdlRenderer::createHeadless(frame);
    if (!renderer_) {
        say("no renderer could be made");
        return false;
    }
    // Stays null when headless, which is how pollWindow() and saveRequestedScreenshot() know there
    // is no window to ask.
    if (windowed_)
        windowInput_ = std::make_unique<DesktopInput>(platform_, *renderer_);
    player_ = std::make_unique<ScriptPlayer>(script_, platform_, wallClock_, *renderer_);
    return true;
}

void Runner::openAudio() const {
    engine::AudioEngine::getInstance()->setBackend(engine::SdlMixerAudioBackend::openOrFallBack());
}

bool Runner::launch() {
    engine::Size frame(static_cast<float>(options_.frameWidth), static_cast<float>(options_.frameHeight));
    engine::GLView::setDefaultFrameSize(frame);
    // The director gets its view, renderer and drawing rules, and the remote addresses are set,
    // before the application's own launch code runs.
    director()->setGLView(engine::GLView::createWithFrameSize("salon", frame));
    director()->setRenderer(renderer_.get());
    // Off-screen, a frame nobody sees is not worth its drawing, by far the dearest part of it.
    director()->setDrawsOnRequestOnly(!windowed_ && !options_.drawEveryFrame);
    // Covers a game that ends by itself before the frame limit: isShown() cannot foresee that
    // frame, yet --screenshot needs it drawn.
    director()->setDrawsFinalFrame(!options_.screenshot.empty());
    pointRemoteConfiguration();
    if (!app_.applicationDidFinishLaunching()) {
        say("the application did not finish launching");
        return false;
    }
    return openTrialScene();
}

// Replaced before the first frame, the title is cleaned up unseen.
bool Runner::openTrialScene() const {
    if (options_.scene.empty())
        return true;
    engine::Scene* scene = TrialScenes::create(options_.scene);
    if (!scene) {
        say("the trial scene " + options_.scene + " could not be made");
        return false;
    }
    director()->replaceScene(scene);
    return true;
}

// Unset bases keep the built-in ones, which resolve nowhere: a run without network.
void Runner::pointRemoteConfiguration() const {
    if (options_.configBase.empty() && options_.promoBase.empty())
        return;
    // Both addresses are set in one call, so when only one option is given the current value of
    // the other is passed back in.
    RemoteConfigSettings::setBaseAddresses(
        options_.configBase.empty() ? RemoteConfigSettings::getConfigBase() : options_.configBase,
        options_.promoBase.empty() ? RemoteConfigSettings::getPromoBase() : options_.promoBase);
}

bool Runner::runFrames() {
    FrameClock clock = windowed_ ? FrameClock::realTime(director()->getAnimationInterval())
                                 : FrameClock::fixed(director()->getAnimationInterval());
    while (!director()->hasEnded() && !isLastFrame()) {
        // The total counts finished frames, so this is the number of the frame about to run,
        // counted as the script counts: after 11 frames it is 12.
        uint64_t frame = director()->getTotalFrames() + 1;
        pollWindow();
        // hasEnded() is looked at again only at the top of the loop, so mainLoop() still runs once
        // after this end().
        if (java_.isExitRequested())
            director()->end();
        // Has to come before mainLoop(), which does the drawing; otherwise the picture would be
        // asked for too late.
        if (isShown(frame))
            director()->requestDraw();
        // Script input is queued after the window's, so within one frame the mouse and keyboard
        // are delivered first.
        player_->beforeFrame(frame);
        director()->mainLoop(clock.nextFrame());
        java_.frameEnded();
        std::string error;
        if (!player_->afterFrame(frame, error)) {
            say(error);
            return false;
        }
        saveRequestedScreenshot();
        clock.waitForFrameEnd();
    }
    return true;
}

void Runner::pollWindow() {
    if (!windowInput_)
        return;
    SDL_Event event;
    // Empties the whole SDL queue in each frame; endOfEvents() then follows once, even when no
    // event came.
    while (SDL_PollEvent(&event))
        windowInput_->handle(event);
    windowInput_->endOfEvents();
}

void Runner::saveRequestedScreenshot() const {
    if (!windowInput_ || !windowInput_->takeScreenshotRequest())
        return;
    // Called after mainLoop(), so the number in the name is that of the frame just finished.
    std::string path = "salon-frame-" + std::to_string(director()->getTotalFrames()) + ".png";
    if (renderer_->saveScreenshot(path))
        say("screenshot saved: " + std::filesystem::absolute(path).string());
}

// Headless, only these frames are drawn: the script's screenshots and the one --screenshot saves
// (the director adds a last frame that ends it before the limit).
bool Runner::isShown(uint64_t frame) const {
    // `frame` is the coming frame here, while isLastFrame() looks at finished ones. With a limit
    // of 600, frame 600 is the last shown, and the loop stops once the total reaches 600.
    const bool last = frameLimit() != 0 && frame >= frameLimit();
    return player_->takesScreenshotAfter(frame) || (last && !options_.screenshot.empty());
}

uint64_t Runner::frameLimit() const {
    // Without --frames a window runs until the director ends, and a headless run stops after 600
    // frames. The option itself cannot give 0, since the parser refuses it.
    return options_.frames.value_or(windowed_ ? 0 : HEADLESS_DEFAULT_FRAMES);
}

bool Runner::isLastFrame() const {
    return frameLimit() != 0 && director()->getTotalFrames() >= frameLimit();
}

void Runner::warnAboutUnreachedEvents() const {
    // A warning only; the exit status does not change.
    for (int line : player_->linesAfter(director()->getTotalFrames()))
        say(script_.sourceName() + ":" + std::to_string(line) + ": after the last frame, not played");
}

bool Runner::writeResults() const {
    // Every output is tried even after an earlier one failed, so one bad path does not cost the
    // others.
    bool ok = true;
    if (!options_.screenshot.empty() && !renderer_->saveScreenshot(options_.screenshot)) {
        say("cannot write the screenshot '" + options_.screenshot + "'");
        ok = false;
    }
    if (!options_.dumpScene.empty() && !engine::SceneDump::writeToFile(options_.dumpScene)) {
        say("cannot write the scene dump '" + options_.dumpScene + "'");
        ok = false;
    }
    if (!engine::UserDefault::getInstance()->flush()) {
        say("cannot save the key-value store");
        ok = false;
    }
    return ok;
}

// Called by run() and again by the destructor, so each step must bear repeating. The director lets
// go of the renderer before it is destroyed. windowInput_ and player_ were made with that renderer
// and must not be used after this.
void Runner::shutDown() {
    engine::AudioEngine::getInstance()->setBackend(nullptr);
    if (renderer_) {
        director()->setRenderer(nullptr);
        renderer_.reset();
    }
    java_.stop();
    // What a launch autoreleased is let go even when no frame ran to drain it.
    engine::AutoreleasePool::instance().drain();
}
