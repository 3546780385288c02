#pragma once

#include <string>

namespace testsupport {

// Runs the current test again in a new process, the way a player relaunches the app: the
// same binary (/proc/self/exe) filtered to the current test, told which step it is and which
// folder the first process used. The test body asks step() to know which part to run.
//
//   if (Relauncher::step().empty()) { ...first run...; EXPECT_EQ(Relauncher::run("second", folder), 0); }
//   else { ...second run, same folder... }
class Relauncher {
public:
    static constexpr const char* STEP_VARIABLE = "SALON_RELAUNCH_STEP";
    static constexpr const char* FOLDER_VARIABLE = "SALON_RELAUNCH_FOLDER";

    // Spawns the child, waits for it and returns its exit status: 128 + signal when killed,
    // -1 when it could not be started or when no test is running.
    static int run(const std::string& step, const std::string& sharedFolder);
    // This process's step, "" in the first process.
    static std::string step();
    // The folder the first process handed over, "" in the first process.
    static std::string sharedFolder();

private:
    static std::string currentTestFilter();
    static int waitFor(int pid);
};

}  // namespace testsupport
