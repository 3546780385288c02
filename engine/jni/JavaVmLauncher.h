#pragma once

#include <string>
#include <vector>

namespace engine {

// Starts the process's one Java VM for a host that has no Java side of its own (the desktop
// runner, the test host) and hands it to JniHelper.
//
//   JavaVmLauncher::Options options;
//   options.classPath = {"/path/app.jar"};
//   options.vmOptions = {"-Xcheck:jni", "-Dapp.mode=desktop"};
//   if (JavaVmLauncher::start(options))
//       JavaVmLauncher::loadLibraryFromJava("com/example/Loader", "load",
//                                           JavaVmLauncher::libraryPathOf(&someFunctionOfTheLibrary));
//   ...
//   JavaVmLauncher::stop();
//
// A library whose natives Java must find is loaded from Java code: the natives bind to the
// class loader of the class that loads it, and its JNI_OnLoad runs with that loader.
// Threads: call start and stop on one thread; that thread stays attached until stop.
class JavaVmLauncher {
public:
    struct Options {
        std::vector<std::string> classPath;  // jars or folders
        std::vector<std::string> vmOptions;  // e.g. "-Xcheck:jni", "-Dkey=value"
    };

    // A VM can be created once per process; false (logged) when that fails or was done.
    static bool start(const Options& options);
    // Calls the static Java method `methodName(Ljava/lang/String;)Z` of `loaderClassPath`
    // with `libraryPath`; that method loads the library and answers whether it could.
    static bool loadLibraryFromJava(const char* loaderClassPath, const char* methodName,
                                    const std::string& libraryPath);
    // The file of the shared library holding `address` ("" when unknown).
    static std::string libraryPathOf(const void* address);
    // Waits for the VM's other non-daemon threads to end, then destroys it.
    static bool stop();
};

}  // namespace engine
