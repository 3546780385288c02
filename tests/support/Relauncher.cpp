/*
 * Starts the running test again in a child process and reports how it ended. The step and folder
 * travel in two environment variables, which run() sets for the child and the accessors read back
 * there. The parent blocks until the child is gone.
 */
#include "support/Relauncher.h"

#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace testsupport {

namespace {

// An unset variable and an empty one both read as "".
std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

bool isRelaunchVariable(const char* entry) {
    for (const char* name : {Relauncher::STEP_VARIABLE, Relauncher::FOLDER_VARIABLE}) {
        std::size_t length = std::strlen(name);
        // The '=' check keeps variables whose names merely begin with one of these names.
        if (std::strncmp(entry, name, length) == 0 && entry[length] == '=')
            return true;
    }
    return false;
}

// The parent's environment with this relaunch's step and folder in place of any earlier ones.
std::vector<std::string> childEnvironment(const std::string& step, const std::string& folder) {
    std::vector<std::string> entries;
    for (char** entry = environ; *entry; ++entry) {
        // Dropping the old entries keeps the names unique when a relaunched process relaunches
        // again.
        if (!isRelaunchVariable(*entry))
            entries.emplace_back(*entry);
    }
    entries.push_back(std::string(Relauncher::STEP_VARIABLE) + "=" + step);
    entries.push_back(std::string(Relauncher::FOLDER_VARIABLE) + "=" + folder);
    return entries;
}

// The pointers borrow the strings' buffers, so the vector must outlive them unchanged. The closing
// null ends the list, as argv and envp require.
std::vector<char*> pointersTo(std::vector<std::string>& strings) {
    std::vector<char*> pointers;
    for (auto& s : strings)
        pointers.push_back(s.data());
    pointers.push_back(nullptr);
    return pointers;
}

}  // namespace

int Relauncher::run(const std::string& step, const std::string& sharedFolder) {
    std::string filter = currentTestFilter();
    if (filter.empty())
        return -1;
    std::vector<std::string> arguments = {"/proc/self/exe", "--gtest_filter=" + filter,
                                          "--gtest_also_run_disabled_tests"};
    std::vector<std::string> environment = childEnvironment(step, sharedFolder);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);

    // The child writes to the same stdout and stderr; keep the order readable.
    std::fflush(stdout);
    std::fflush(stderr);
    pid_t pid = 0;
    // posix_spawn returns an error number directly, so anything but 0 means failure.
    if (posix_spawn(&pid, "/proc/self/exe", nullptr, nullptr, argv.data(), envp.data()) != 0)
        return -1;
    return waitFor(pid);
}

std::string Relauncher::step() {
    return variable(STEP_VARIABLE);
}

std::string Relauncher::sharedFolder() {
    return variable(FOLDER_VARIABLE);
}

std::string Relauncher::currentTestFilter() {
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    if (!test)
        return "";
    return std::string(test->test_suite_name()) + "." + test->name();
}

int Relauncher::waitFor(int pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        // A signal can interrupt the wait while the child still runs, so only other errors give
        // up.
        if (errno != EINTR)
            return -1;
    }
    if (WIFEXITED(status))
        return WEXITSTATUS(status);
    if (WIFSIGNALED(status))
        return 128 + WTERMSIG(status);
    return -1;
}

}  // namespace testsupport
