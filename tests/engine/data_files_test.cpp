/*
 * Runs the engine's file utilities against real folders: lookup through search paths, the cache of
 * hits, the writable path, whole-file writes and the removal of stale temporary files. The fixture
 * sets the asset root and the writable path before each of its tests, so expected answers are
 * absolute paths under one temporary folder. Where a failure is expected, the engine log is
 * counted as well, because one line per failure is part of the behaviour. The two defaults tests
 * do without the fixture, since they look at the values chosen before anyone sets them.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <thread>

#include "data_fixture.h"

namespace {

using DataFiles = datatest::DataTest;

// Lists one level of the folder, dot files included. The set makes comparisons independent of the
// unspecified order in which directory_iterator yields entries; a missing folder throws.
std::set<std::string> namesIn(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    return names;
}

TEST_F(DataFiles, SearchPathsAreTriedInOrderAndAddAppends) {
    makeFile(assets() + "hd/both.png");
    makeFile(assets() + "sd/both.png");
    makeFile(assets() + "sd/only sd/pic one.png");
    makeFile(assets() + "root.png");

    // With no list given, the asset root itself is the one search path.
    EXPECT_EQ(files()->getSearchPaths(), std::vector<std::string>{assets()});
    EXPECT_EQ(files()->fullPathForFilename("root.png"), assets() + "root.png");

    // A relative entry is resolved against the asset root and an absolute one is kept; both gain
    // the closing slash, so "hd" becomes assets() + "hd/".
    files()->setSearchPaths({"hd"});
    files()->addSearchPath(assets() + "sd");
    EXPECT_EQ(files()->getSearchPaths(), (std::vector<std::string>{assets() + "hd/", assets() + "sd/"}));
    EXPECT_EQ(files()->fullPathForFilename("both.png"), assets() + "hd/both.png");
    EXPECT_EQ(files()->fullPathForFilename("only sd/pic one.png"), assets() + "sd/only sd/pic one.png");
    EXPECT_EQ(files()->fullPathForFilename("root.png"), "") << "the root is no longer searched";
}

TEST_F(DataFiles, OnlyRegularFilesCount) {
    std::filesystem::create_directories(assets() + "first/pic.png");  // a folder named like a picture
    makeFile(assets() + "second/pic.png");
    files()->setSearchPaths({"first", "second"});

    // The folder named pic.png comes first in the search order, so a plain existence test would
    // stop there instead of going on to the file in second/.
    EXPECT_EQ(files()->fullPathForFilename("pic.png"), assets() + "second/pic.png");
    // Joined to a search path, "", "." and ".." name folders that do exist, so they are refused
    // only because a folder is not a regular file.
    for (const char* folderName : {"..", ".", "", "first", "first/pic.png"}) {
        EXPECT_FALSE(files()->isFileExist(folderName)) << '"' << folderName << '"';
        EXPECT_EQ(files()->fullPathForFilename(folderName), "") << '"' << folderName << '"';
    }
    EXPECT_FALSE(files()->isFileExist(assets()));
}

TEST_F(DataFiles, AMissGivesEmptyAndOneLogLine) {
    EXPECT_FALSE(files()->isFileExist("missing.png"));
    EXPECT_TRUE(engineLines().empty()) << "an exists test is a question, not a failure";

    EXPECT_EQ(files()->fullPathForFilename("missing.png"), "");
    ASSERT_EQ(engineLines().size(), 1u);
    EXPECT_NE(engineLines()[0].find("missing.png"), std::string::npos);

    engine::LogSink::instance().clear();
    EXPECT_EQ(files()->getStringFromFile("missing.txt"), "");
    EXPECT_TRUE(files()->getDataFromFile("missing.bin").empty());
    // The log was cleared above, so this counts just the two failed reads, each with a single
    // line.
    EXPECT_EQ(engineLines().size(), 2u);
}

TEST_F(DataFiles, AbsoluteNamesAreReturnedAsIsWhenTheyExist) {
    // The folder lies beside assets/, outside the search path, so a hit can come only from the
    // name being absolute.
    makeFile(folder() + "elsewhere/a.txt", "text");
    EXPECT_EQ(files()->fullPathForFilename(folder() + "elsewhere/a.txt"), folder() + "elsewhere/a.txt");
    EXPECT_TRUE(files()->isFileExist(folder() + "elsewhere/a.txt"));
    EXPECT_EQ(files()->getStringFromFile(folder() + "elsewhere/a.txt"), "text");
    EXPECT_EQ(files()->fullPathForFilename(folder() + "elsewhere/b.txt"), "");
    EXPECT_FALSE(files()->isFileExist(folder() + "elsewhere"));
}

TEST_F(DataFiles, OnlyHitsAreCachedAndPathChangesClearTheCache) {
    files()->setSearchPaths({"a", "b"});
    EXPECT_EQ(files()->fullPathForFilename("late.png"), "");
    makeFile(assets() + "b/late.png");
    EXPECT_EQ(files()->fullPathForFilename("late.png"), assets() + "b/late.png") << "misses are not cached";

    makeFile(assets() + "a/late.png");
    // The a folder is searched first, so a fresh lookup would now answer a/late.png; the older
    // answer shows that the cache was used.
    EXPECT_EQ(files()->fullPathForFilename("late.png"), assets() + "b/late.png") << "hits are cached";

    // There is no folder c. Adding it matters only because it empties the cache, after which the
    // search starts again at a.
    files()->addSearchPath("c");
    EXPECT_EQ(files()->fullPathForFilename("late.png"), assets() + "a/late.png");
    files()->setSearchPaths({"b"});
    EXPECT_EQ(files()->fullPathForFilename("late.png"), assets() + "b/late.png");
    // A new asset root also replaces the search list: had "b" stayed in force, the file directly
    // under a/ would not be the answer.
    files()->setAssetRoot(assets() + "a");
    EXPECT_EQ(files()->fullPathForFilename("late.png"), assets() + "a/late.png");
}

TEST_F(DataFiles, WritablePathAlwaysEndsWithASlash) {
    // The last case guards against doubling the slash of a path that is nothing but a slash.
    const std::pair<std::string, std::string> cases[] = {
        {"/data/app/files", "/data/app/files/"},
        {"/data/app/files/", "/data/app/files/"},
        {"/", "/"},
    };
    for (const auto& [given, expected] : cases) {
        files()->setWritablePath(given);
        EXPECT_EQ(files()->getWritablePath(), expected);
    }
    files()->setWritablePath("");
    // The slash seen here is the value left by the last case above, so a refusal keeps the
    // previous path.
    EXPECT_EQ(files()->getWritablePath(), "/") << "an empty path is refused";
    EXPECT_EQ(engineLines().size(), 1u);
}

TEST(DataFilesDefaults, WritablePathFollowsTheDesktopDataFolder) {
    // Runs in a process of its own, so this is the first use of the file utilities.
    ::setenv("XDG_DATA_HOME", "/var/tmp/data-home", 1);
    // The path is the data folder plus the name of the running program, which glibc supplies
    // without its folders.
    EXPECT_EQ(engine::FileUtils::getInstance()->getWritablePath(),
              std::string("/var/tmp/data-home/") + program_invocation_short_name + "/");
    char cwd[4096];
    ASSERT_NE(::getcwd(cwd, sizeof cwd), nullptr);
    // The asset root starts as the working directory, with a closing slash like the other folders.
    EXPECT_EQ(engine::FileUtils::getInstance()->getAssetRoot(), std::string(cwd) + "/");
}

TEST(DataFilesDefaults, WritablePathFallsBackToHome) {
    ::unsetenv("XDG_DATA_HOME");
    ::setenv("HOME", "/home/player", 1);
    // Both variables are set before the first getInstance call, because the instance is what picks
    // the default. Without the XDG variable, the standard .local/share under HOME is used.
    EXPECT_EQ(engine::FileUtils::getInstance()->getWritablePath(),
              std::string("/home/player/.local/share/") + program_invocation_short_name + "/");
}

TEST_F(DataFiles, WritesCreateFoldersAndLeaveNoTemporaryFiles) {
    std::string target = files()->getWritablePath() + "Configs/Images/data.bin";
    // The zero bytes and 0xFF would be cut or changed by code that treats the data as text.
    std::vector<uint8_t> bytes = {0, 1, 2, '<', '&', 0xFF, 0};
    // Not even the writable folder exists yet, so this one write has to create three levels.
    ASSERT_TRUE(files()->writeDataToFile(bytes, target));
    EXPECT_EQ(files()->getDataFromFile(target), bytes);

    ASSERT_TRUE(files()->writeStringToFile("first", writable() + "note.txt"));
    ASSERT_TRUE(files()->writeStringToFile("second, longer", writable() + "note.txt"));
    EXPECT_EQ(files()->getStringFromFile(writable() + "note.txt"), "second, longer");
    // Comparing the whole listing, not just looking for note.txt, is what reveals a leftover
    // temporary file.
    EXPECT_EQ(namesIn(writable()), (std::set<std::string>{"Configs", "note.txt"}));
    EXPECT_EQ(namesIn(writable() + "Configs/Images"), std::set<std::string>{"data.bin"});
    EXPECT_TRUE(engineLines().empty());
}

// A process id no process has any more: a child that has ended and been waited for.
pid_t endedProcess() {
    // The child leaves through _exit, which skips the exit handlers it inherited from the test
    // program. The wait then frees the id: until it is collected, an ended child is a zombie whose
    // id still counts as existing.
    pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(0);
    ::waitpid(pid, nullptr, 0);
    return pid;
}

TEST_F(DataFiles, OnlyTemporaryFilesOfEndedWritersAreRemoved) {
    const std::string ended = std::to_string(endedProcess());
    const std::string running = std::to_string(::getpid());
    const std::string parent = std::to_string(::getppid());
    // A name matches as a dot, the target's name, ".tmp-", a process id, a dash and a counter. In
    // ".x.tmp-1.tmp-<id>-1" the last marker decides, so the first ".tmp-1" belongs to the target's
    // name.
    const std::set<std::string> abandoned = {
        "..kvstore.tmp-" + ended + "-3", ".a.png?v=2.tmp-" + ended + "-12", ".x.tmp-1.tmp-" + ended + "-1"};
    // After the two live writers, each name breaks the pattern in one place: no counter digits, a
    // letter after the counter, no id, no leading dot, no target name, id 0, no counter part, no
    // marker.
    const std::set<std::string> kept = {
        "..kvstore.tmp-" + running + "-1",  // this process is still writing it
        "..kvstore.tmp-" + parent + "-1",   // so may another live process be
        ".kvstore.tmp-" + ended + "-",
        ".kvstore.tmp-" + ended + "-1x",
        ".kvstore.tmp--1",
        "kvstore.tmp-" + ended + "-1",
        ".tmp-" + ended + "-1",
        ".kvstore.tmp-0-1",
        ".kvstore.tmp-" + ended,
        ".kvstore",
        "a.png",
    };
    for (const std::string& name : abandoned)
        makeFile(writable() + name);
    for (const std::string& name : kept)
        makeFile(writable() + name);
    // A folder and a link with matching names must stay. The link points to a regular file, so a
    // type test that follows links would wrongly accept it.
    std::filesystem::create_directories(writable() + ".folder.tmp-" + ended + "-1");
    std::filesystem::create_symlink(writable() + "a.png", writable() + ".link.tmp-" + ended + "-1");

    files()->removeAbandonedTemporaryFiles(writable());

    std::set<std::string> expected = kept;
    expected.insert(".folder.tmp-" + ended + "-1");
    expected.insert(".link.tmp-" + ended + "-1");
    EXPECT_EQ(namesIn(writable()), expected);
    EXPECT_TRUE(engineLines().empty());
    // A missing folder simply has nothing to remove and is not worth a log line.
    files()->removeAbandonedTemporaryFiles(folder() + "missing/");
    EXPECT_TRUE(engineLines().empty());
}

TEST_F(DataFiles, AWriteThroughARegularFileFails) {
    makeFile(folder() + "blocker", "keep me");
    // A path that passes through a regular file cannot be created, so both writes below fail with
    // ENOTDIR, whether or not a folder is missing in between.
    files()->setWritablePath(folder() + "blocker/sub");
    EXPECT_FALSE(files()->writeStringToFile("text", files()->getWritablePath() + "out.txt"));
    EXPECT_FALSE(files()->writeStringToFile("text", folder() + "blocker/out.txt"));
    EXPECT_EQ(readFile(folder() + "blocker"), "keep me");
    ASSERT_EQ(engineLines().size(), 2u);
    EXPECT_NE(engineLines()[1].find("failed to write"), std::string::npos);
    EXPECT_NE(engineLines()[1].find("Not a directory"), std::string::npos);
}

TEST_F(DataFiles, AnInjectedWriterReplacesTheDisk) {
    std::vector<std::string> attempts;
    // The lambda refers to a local vector, so it must be uninstalled before the test returns.
    // Returning false plays the part of a failed write.
    files()->setWriterForTesting([&](const std::string& path, const std::vector<uint8_t>& data) {
        attempts.push_back(path + "=" + std::string(data.begin(), data.end()));
        return false;
    });
    EXPECT_FALSE(files()->writeStringToFile("abc", writable() + "x.txt"));
    EXPECT_EQ(attempts, std::vector<std::string>{writable() + "x.txt=abc"});
    EXPECT_FALSE(std::filesystem::exists(writable() + "x.txt"));
    ASSERT_EQ(engineLines().size(), 1u);
    EXPECT_NE(engineLines()[0].find("failed to write"), std::string::npos);

    // A null writer brings back the real disk write.
    files()->setWriterForTesting(nullptr);
    EXPECT_TRUE(files()->writeStringToFile("abc", writable() + "x.txt"));
    EXPECT_EQ(readFile(writable() + "x.txt"), "abc");
}

TEST_F(DataFiles, LookupsStaySoundWhileAnotherThreadChangesThePaths) {
    makeFile(assets() + "a/pic.png");
    makeFile(assets() + "b/pic.png");
    // b is in both lists used below, so pic.png can be found at any moment and an empty answer is
    // an error.
    files()->setSearchPaths({"a", "b"});
    std::atomic<bool> stop{false};
    std::thread changer([&] {
        for (int i = 0; i < 2000; ++i) {
            // Odd rounds search a then b, even rounds only b, so the right answer keeps changing
            // and a stale cache entry can compete with a new list.
            files()->setSearchPaths(i % 2 ? std::vector<std::string>{"a", "b"}
                                          : std::vector<std::string>{"b"});
            // The path is given without its closing slash, so a reader would notice a value
            // published before the slash was added.
            files()->setWritablePath(writable() + std::to_string(i % 3));
        }
        stop = true;
    });
    std::vector<std::thread> readers;
    std::atomic<int> badAnswers{0};
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            while (!stop) {
                std::string path = files()->fullPathForFilename("pic.png");
                std::string writablePath = files()->getWritablePath();
                if (path != assets() + "a/pic.png" && path != assets() + "b/pic.png")
                    ++badAnswers;
                if (writablePath.back() != '/')
                    ++badAnswers;
            }
        });
    }
    // The changer is joined first because it sets the flag that ends the readers' loops.
    changer.join();
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(badAnswers, 0);
}

}  // namespace
