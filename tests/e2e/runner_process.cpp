/*
 * Runs the desktop runner as a child process and collects its exit status and stderr. run() builds
 * the argument list and the environment, redirects both output streams into files in the run's
 * folder, spawns the runner there and waits for it to end. The file helpers work on that same
 * folder, so a test writes its inputs before run() and reads the results after it. File names are
 * simply appended to folder(), which therefore has to end in a slash.
 */
#include "runner_process.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

extern char** environ;

namespace {

constexpr const char* kJvmSanitizerOptions = "ASAN_OPTIONS=handle_segv=0:detect_leaks=0";
constexpr const char* kNoServer = "http://127.0.0.1:1";

bool startsJavaVm(const std::vector<std::string>& arguments) {
    return std::find(arguments.begin(), arguments.end(), "--no-jvm") == arguments.end();
}

// The prefixes passed in end in "=", so a variable whose name merely begins the same way is not
// caught.
bool startsWith(const char* text, const char* prefix) {
    return std::strncmp(text, prefix, std::strlen(prefix)) == 0;
}

// The runner's default writable folder is under XDG_DATA_HOME: keep it in the run's folder, so
// runs share no store and leave nothing behind.
std::vector<std::string> childEnvironment(const std::string& folder, bool withJavaVm) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        // Inherited values are left out before the new ones go in: with two entries of one name,
        // the child could pick up the old one. Without a Java VM, an inherited ASAN_OPTIONS passes
        // through.
        if (!startsWith(*entry, "XDG_DATA_HOME=") && !(withJavaVm && startsWith(*entry, "ASAN_OPTIONS=")))
            entries.emplace_back(*entry);
    }
    entries.push_back("XDG_DATA_HOME=" + folder + "data-home");
    if (withJavaVm)
        entries.emplace_back(kJvmSanitizerOptions);
    return entries;
}

// The pointers lead into the strings' own buffers, so the vector must stay alive and unchanged
// until the spawn is done. The closing null marks the end of the list.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (std::string& text : strings)
        pointers.push_back(text.data());
    pointers.push_back(nullptr);
    return pointers;
}

int exitStatusOf(pid_t pid) {
    int status = 0;
    // A signal can interrupt the wait with EINTR, in which case it starts again; any other failure
    // gives -1.
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR)
            return -1;
    }
    // A runner killed by a signal has no exit status and reports -1.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

int RunnerProcess::run(const std::vector<std::string>& arguments) {
    // The remote configuration goes to a loopback port where nothing listens; a test's own
    // options come later and win.
    std::vector<std::string> argv = {SALON_RUNNER_PATH, "--config-base", kNoServer, "--promo-base",
                                     kNoServer};
    argv.insert(argv.end(), arguments.begin(), arguments.end());
    std::vector<std::string> environment = childEnvironment(folder(), startsJavaVm(arguments));
    std::vector<char*> argvPointers = pointersTo(argv);
    std::vector<char*> environmentPointers = pointersTo(environment);

    std::string output = folder() + ".stdout";
    std::string errors = folder() + ".stderr";
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // File actions run in the order they are added, so the two opens below happen after the change
    // of folder. Their paths reach the right place only if folder() is absolute.
    posix_spawn_file_actions_addchdir_np(&actions, folder().c_str());
    posix_spawn_file_actions_addopen(&actions, 1, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&actions, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = 0;
    int spawned = posix_spawn(&pid, SALON_RUNNER_PATH, &actions, nullptr, argvPointers.data(),
                              environmentPointers.data());
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0)
        return -1;
    int status = exitStatusOf(pid);
    // Read after the child has ended, when its stderr is complete.
    errors_ = readFile(".stderr");
    return status;
}

void RunnerProcess::writeFile(const std::string& name, const std::string& text) const {
    // The temporary stream closes at the end of the statement, so the text is on file before a
    // runner starts.
    std::ofstream(folder() + name, std::ios::binary) << text;
}

std::string RunnerProcess::readFile(const std::string& name) const {
    std::ifstream file(folder() + name, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

bool RunnerProcess::hasFile(const std::string& name) const {
    return std::filesystem::is_regular_file(folder() + name);
}
