/*
 * Checks that a test can run itself again in a second process that shares its folder and stored
 * values. Both runs execute the same test body, and relaunchStep() tells them apart: it is empty
 * in the first run and holds the name passed to relaunch() in the second. relaunch() returns the
 * child's exit status, so the parent can look at the results afterwards.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/TestHost.h"

using testsupport::TestHost;

namespace {

// Yields an empty string when the file can't be opened, which then fails the comparison.
std::string readFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

TEST(HostRelaunch, TheSecondProcessSharesTheFirstOnesFolder) {
    TestHost host;
    std::string note = host.writablePath() + "note.txt";
    std::string reply = host.writablePath() + "reply.txt";

    if (TestHost::relaunchStep().empty()) {
        std::ofstream(note) << "from the first run";
        EXPECT_EQ(host.relaunch("second"), 0);
        EXPECT_EQ(readFile(reply), "from the second run");
    } else {
        EXPECT_EQ(TestHost::relaunchStep(), "second");
        EXPECT_EQ(readFile(note), "from the first run");
        std::ofstream(reply) << "from the second run";
    }
}

TEST(HostRelaunch, TheParentGetsTheChildsExitStatus) {
    TestHost host;
    if (TestHost::relaunchStep() == "exit-seven") {
        // Leaves at once, without GoogleTest's own exit code.
        std::_Exit(7);
    }
    if (TestHost::relaunchStep() == "pass") {
        return;
    }
    EXPECT_EQ(host.relaunch("exit-seven"), 7);
    EXPECT_EQ(host.relaunch("pass"), 0);
    EXPECT_TRUE(std::filesystem::exists(host.folder()));
}

TEST(HostRelaunch, AFlushedStoreValueIsReadAfterTheRelaunch) {
    TestHost host;
    if (TestHost::relaunchStep().empty()) {
        EXPECT_EQ(host.store()->getIntegerForKey("coins", -1), -1);
        host.store()->setIntegerForKey("coins", 120);
        ASSERT_TRUE(host.store()->flush());
        EXPECT_EQ(host.relaunch("reopened"), 0);
    } else {
        EXPECT_EQ(host.store()->getIntegerForKey("coins", -1), 120);
    }
}
