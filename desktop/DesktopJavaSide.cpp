/*
 * Runs the desktop's Java VM and talks to its bridge class through static calls. start() turns the
 * answers into system properties, launches the VM and has Java load the game library. running_
 * guards the later calls, so without a VM they do nothing and no exit is requested.
 */
#include "DesktopJavaSide.h"

#include <jni.h>

#include "engine/jni/JavaVmLauncher.h"
#include "engine/jni/JniHelper.h"

namespace {

constexpr const char* LIBRARY_LOADER = "com/stage2d/kelvo/template/LibraryLoader";
constexpr const char* DESKTOP_BRIDGE = "com/stage2d/kelvo/template/DesktopKMJni";

engine::JavaVmLauncher::Options vmOptions(const DesktopJavaSide::Answers& answers) {
    engine::JavaVmLauncher::Options options;
    options.classPath = {SALON_JAVA_JAR};
    // -Xrs leaves SIGINT and SIGTERM to SDL, so Ctrl+C ends the director like closing the window.
    options.vmOptions = {"-Dsalon.kmjni=desktop", "-XX:-UsePerfData", "-Xrs"};
    // Only answers that differ from the defaults become properties: videoFrames = 120 adds
    // -Dsalon.video.frames=120, while 0 adds nothing.
    if (!answers.logFile.empty())
        options.vmOptions.push_back("-Dsalon.java.log=" + answers.logFile);
    if (answers.videoFrames > 0)
        options.vmOptions.push_back("-Dsalon.video.frames=" + std::to_string(answers.videoFrames));
    if (!answers.videoCached)
        options.vmOptions.push_back("-Dsalon.video.cached=false");
    if (answers.declinesExit)
        options.vmOptions.push_back("-Dsalon.exit=decline");
    return options;
}

}  // namespace

bool DesktopJavaSide::start(const Answers& answers) {
    if (!engine::JavaVmLauncher::start(vmOptions(answers)))
        return false;
    // Set before the library load, so if that load fails, stop() or the destructor still shuts
    // down the VM that is already up.
    running_ = true;
    // The address of JNI_OnLoad identifies the binary that contains this code, so Java is given
    // the path of that same library.
    std::string library = engine::JavaVmLauncher::libraryPathOf(reinterpret_cast<const void*>(&JNI_OnLoad));
    return engine::JavaVmLauncher::loadLibraryFromJava(LIBRARY_LOADER, "load", library);
}

void DesktopJavaSide::frameEnded() const {
    if (running_)
        engine::JniHelper::callStaticVoidMethod(DESKTOP_BRIDGE, "frameEnded", "()V");
}

bool DesktopJavaSide::isExitRequested() const {
    return running_ && engine::JniHelper::callStaticBooleanMethod(DESKTOP_BRIDGE, "isExitRequested", "()Z");
}

void DesktopJavaSide::stop() {
    // Clearing the flag makes a second stop() do nothing, which the destructor relies on after an
    // explicit one.
    if (running_)
        engine::JavaVmLauncher::stop();
    running_ = false;
}
