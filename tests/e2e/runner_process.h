#pragma once

#include <string>
#include <vector>

#include "support/TempFolder.h"

// The real desktop runner, started as a child process in a fresh folder of its own.
//
//   RunnerProcess salon;
//   salon.writeFile("events.txt", "10 tap 40 40\n");
//   ASSERT_EQ(salon.run({"--headless", "--frames", "20", "--events", "events.txt"}), 0) << salon.errors();
//   std::string dump = salon.readFile("dump.txt");
//
// Relative paths in the arguments are relative to the folder. Runs without "--no-jvm" start a
// Java VM, which needs its own SIGSEGV handling and ends in a leak report under the
// sanitizer, so those get sanitizer options that allow for it.
class RunnerProcess {
public:
    RunnerProcess() : folder_(testsupport::TempFolder::createFresh()) {}

    // The exit status, or -1 when the runner could not be started or did not exit normally.
    int run(const std::vector<std::string>& arguments);
    // What the last run wrote to stderr.
    const std::string& errors() const { return errors_; }

    const std::string& folder() const { return folder_.path(); }
    void writeFile(const std::string& name, const std::string& text) const;
    // "" when missing.
    std::string readFile(const std::string& name) const;
    bool hasFile(const std::string& name) const;

private:
    testsupport::TempFolder folder_;
    std::string errors_;
};
