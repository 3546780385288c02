/*
 * Checks which file names taken from a picture address may reach the disk. Each case caches a
 * one-entry list, takes a snapshot of all files, asks for the promotion and runs a few frames,
 * then compares the folder with the snapshot. A refused name must cause no request and no file, an
 * accepted one exactly one of each. The cleanup test instead plants leftover temporary files and
 * checks which of them survive the first successful write.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <ostream>
#include <string>

#include "engine/scene/Scene.h"
#include "game/remoteconfig/ConfigTestNetwork.h"
#include "game/remoteconfig/PictureFolder.h"
#include "remoteconfig/AppConfig.h"

using configtest::ConfigClock;
using configtest::ConfigNetwork;
using testsupport::TestHost;

// A picture name comes from a remote address and becomes a file in the writable folder: only
// a safe single file name is ever looked up, asked for or written.
namespace {

struct NameCase {
    const char* name;
    // Appended to the server's "/pics", or to its bare origin.
    std::string suffix;
    // The file the picture lands in, "" when the name is refused.
    std::string fileName;
    // True leaves "/pics" out, so that with an empty suffix the address ends right after host and
    // port and holds no name at all.
    bool fromOrigin = false;
};

std::ostream& operator<<(std::ostream& out, const NameCase& c) {
    return out << c.name;
}

class PictureNames : public testing::TestWithParam<NameCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
        // Served for all cases, although a refused name must not lead to any request.
        network.server.answer("/pics/a.png", 200, "\x89PNG picture bytes");
        const std::string base = network.url(GetParam().fromOrigin ? "" : "/pics");
        host.store()->setStringForKey("kCustomCBCache",
                                      configtest::singleEntryList(base + GetParam().suffix));
        host.store()->flush();
    }

    TestHost host;
    ConfigNetwork network;
    ConfigClock clock{host, network};
};

TEST_P(PictureNames, OnlyASafeSingleFileNameIsAskedForAndWritten) {
    // Taken after SetUp, so the store's own file is already part of it and does not count as a
    // change.
    const auto before = configtest::filesBelow(host.folder());
    EXPECT_EQ(AppConfig::getInstance()->getCustomCBData().id, -1) << "no picture yet, or none allowed";
    clock.frames(3);
    auto after = configtest::filesBelow(host.folder());

    const std::string& fileName = GetParam().fileName;
    if (fileName.empty()) {
        EXPECT_TRUE(network.sentPaths().empty());
        EXPECT_EQ(after, before);
        EXPECT_EQ(AppConfig::getInstance()->getCustomCBData().id, -1);
        const auto refusals = host.logs().linesContaining("names no safe file");
        ASSERT_FALSE(refusals.empty());
        // The newline case puts a line break into the name itself; it must not reach the log,
        // where it could pass for a separate entry.
        EXPECT_EQ(refusals.front().text.find('\n'), std::string::npos) << "one line";
        return;
    }
    ASSERT_EQ(network.sentPaths().size(), 1u);
    const std::string path = host.writablePath() + fileName;
    // A missing file would appear here as an empty text and fail the comparison.
    EXPECT_EQ(after[path], "\x89PNG picture bytes");
    // Once the expected picture is taken out, the two snapshots must be equal, so a leftover
    // temporary file or a changed store would fail the test.
    after.erase(path);
    EXPECT_EQ(after, before) << "nothing else was written";
    EXPECT_EQ(AppConfig::getInstance()->getCustomCBData().id, 4);
    EXPECT_EQ(AppConfig::getInstance()->getCustomCBData().getLocalImagePath(), path);
}

INSTANTIATE_TEST_SUITE_P(Addresses, PictureNames,
                         testing::Values(NameCase{"ParentFolder", "/..", ""},
                                         NameCase{"ThisFolder", "/.", ""},
                                         NameCase{"TheStoreFile", "/.kvstore", ""},
                                         NameCase{"TooLong", "/" + std::string(300, 'a'), ""},
                                         NameCase{"HoldsANul", "/a\\u0000b.png", ""},
                                         NameCase{"HoldsANewline", "/a\\nb.png", ""},
                                         NameCase{"NoPathAfterTheHostAndPort", "", "", true},
                                         NameCase{"TheCapturedPicture", "/screen.png", ""},
                                         NameCase{"Backslash", "/a\\\\b.png", ""},
                                         NameCase{"WithAQuery", "/a.png?v=2", "a.png?v=2"}),
                         [](const testing::TestParamInfo<NameCase>& info) { return info.param.name; });

// A temporary name ends in the writer's process id and a number, and the id decides the outcome:
// files of a process that has ended are removed, those of a living one are kept.
TEST(PictureFolderCleanup, TheFirstPictureWrittenClearsTemporaryFilesOfEndedWriters) {
    TestHost host;
    ConfigNetwork network;
    ConfigClock clock{host, network};
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    network.server.answer("/pics/a.png", 200, "\x89PNG picture bytes");
    host.store()->setStringForKey("kCustomCBCache", configtest::singleEntryList(network.url("/pics/a.png")));
    ASSERT_TRUE(host.store()->flush());
    // The child exits at once and is waited for, which yields an id that was real but no longer
    // runs. It leaves through _exit so that it does not run the parent's exit handlers or flush
    // its copied buffers.
    pid_t ended = ::fork();
    if (ended == 0)
        ::_exit(0);
    ::waitpid(ended, nullptr, 0);
    // Left by a write killed before its rename, and one this process may still be making.
    const std::string abandoned = host.writablePath() + ".a.png.tmp-" + std::to_string(ended) + "-1";
    // Carries this process's own id, so the cleanup must leave it, even though its picture b.png
    // is not the one being written.
    const std::string ownWrite = host.writablePath() + ".b.png.tmp-" + std::to_string(::getpid()) + "-1";
    for (const std::string& path : {abandoned, ownWrite})
        std::ofstream(path) << "part of a picture";

    // Only the side effect is wanted: the ask finds no picture and queues the download that the
    // next frames carry out.
    AppConfig::getInstance()->getCustomCBData();
    clock.frames(3);

    EXPECT_TRUE(std::filesystem::exists(host.writablePath() + "a.png"));
    EXPECT_FALSE(std::filesystem::exists(abandoned));
    EXPECT_TRUE(std::filesystem::exists(ownWrite));
}

}  // namespace
