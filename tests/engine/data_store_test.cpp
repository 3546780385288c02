/*
 * Checks the store of player data: typed values held in memory, flushes that replace one file as a
 * whole, and loads that refuse damaged content. A set is visible at once but reaches the disk only
 * with a flush. Reloading from disk plays the part of a new launch, and forked children are used
 * where a real first launch or a killed process is needed. The store settles its file path at its
 * first use, so a test that needs a special path or a prepared file arranges it before the first
 * getInstance call.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cfloat>
#include <climits>
#include <filesystem>
#include <random>
#include <thread>

#include "data_fixture.h"
#include "engine/platform/UserDefault.h"

using engine::UserDefault;

namespace {

// Strings the configuration caches and player data must carry unchanged.
std::vector<std::string> awkwardStrings() {
    // All 256 byte values in one string, zero included; as a whole it is not valid UTF-8.
    std::string everyByte;
    for (int i = 0; i < 256; ++i)
        everyByte += static_cast<char>(i);
    // The explicit length 11 keeps both zero bytes of the second string, which a plain literal
    // would cut at the first. The last string is 3 MiB long. The strings all differ, so they can
    // also serve as keys.
    return {
        "",
        std::string("nul\0inside\0", 11),
        "<dict><key>a</key></dict> & &amp; \"quoted\" 'single'",
        "line one\nline two\r\n\ttabbed",
        "\xE3\x83\x86\xE3\x82\xB9\xE3\x83\x88 \xF0\x9F\x92\x85 caf\xC3\xA9",
        everyByte,
        std::string(3 << 20, 'j'),
    };
}

// Runs `child` in a forked process that exits with its return value, and waits for it.
int runInChildProcess(const std::function<int()>& child) {
    // The child works on a copy of the parent's memory, so nothing it does to the store reaches
    // the parent except through files. It ends with _exit to skip the inherited exit handlers.
    pid_t pid = ::fork();
    if (pid == 0)
        ::_exit(child());
    int status = 0;
    ::waitpid(pid, &status, 0);
    // A child ended by a signal gives -1, which no exit code can equal.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

using DataStore = datatest::DataTest;

TEST_F(DataStore, ValuesSurviveARelaunch) {
    // The parent has not touched the store: the child is the first launch, the parent the second.
    const std::vector<std::string> strings = awkwardStrings();
    int status = runInChildProcess([&] {
        UserDefault* store = UserDefault::getInstance();
        store->setBoolForKey("passed", true);
        store->setIntegerForKey("coins", INT_MIN);
        store->setFloatForKey("volume", 0.3f);
        store->setDoubleForKey("ratio", 1.0 / 3.0);
        for (std::size_t i = 0; i < strings.size(); ++i)
            store->setStringForKey("s" + std::to_string(i), strings[i]);
        // The flush result becomes the exit code, so a failed write stops the test before values
        // are compared.
        return store->flush() ? 0 : 1;
    });
    ASSERT_EQ(status, 0);

    // This first use in the parent loads the file the child left behind.
    UserDefault* store = UserDefault::getInstance();
    EXPECT_TRUE(store->getBoolForKey("passed"));
    EXPECT_EQ(store->getIntegerForKey("coins"), INT_MIN);
    // Neither 0.3f nor one third is exact in binary, so equality holds only if the stored form
    // loses no digits.
    EXPECT_EQ(store->getFloatForKey("volume"), 0.3f);
    EXPECT_EQ(store->getDoubleForKey("ratio"), 1.0 / 3.0);
    for (std::size_t i = 0; i < strings.size(); ++i) {
        EXPECT_EQ(store->getStringForKey("s" + std::to_string(i)), strings[i]) << "string " << i;
    }
    EXPECT_TRUE(engineLines().empty());
}

TEST_F(DataStore, AwkwardKeysAndStringsRoundTripThroughTheFile) {
    UserDefault* store = UserDefault::getInstance();
    const std::vector<std::string> strings = awkwardStrings();
    // Each string is both key and value, so the empty string and strings with zero bytes are tried
    // as keys too.
    for (const std::string& text : strings)
        store->setStringForKey(text, text);
    ASSERT_TRUE(store->flush());
    store->reloadFromDisk();
    // A key cut at its first zero byte would turn the every-byte string into the empty key, and
    // the count would drop.
    EXPECT_EQ(store->keys().size(), strings.size());
    // The given default tells a key that was lost from one that holds an empty string.
    for (const std::string& text : strings)
        EXPECT_EQ(store->getStringForKey(text, "default"), text);
}

TEST_F(DataStore, UnflushedWritesAreSeenAtOnceButNotByTheNextLaunch) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("flushed", 1);
    ASSERT_TRUE(store->flush());
    store->setIntegerForKey("pending", 2);
    EXPECT_EQ(store->getIntegerForKey("pending"), 2);
    // Reloading discards what is in memory, so the value that was never flushed is gone.
    store->reloadFromDisk();
    EXPECT_EQ(store->getIntegerForKey("pending", -1), -1);
    EXPECT_EQ(store->getIntegerForKey("flushed"), 1);
}

TEST_F(DataStore, ReadsConvertBetweenTypesOrGiveTheDefault) {
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("bool", true);
    store->setIntegerForKey("zero", 0);
    store->setIntegerForKey("int", -5);
    store->setDoubleForKey("double", 2.5);
    store->setDoubleForKey("huge", 1e20);
    store->setStringForKey("numeric", "42");
    store->setStringForKey("decimal", "3.5");
    store->setStringForKey("word", "abc");
    store->setStringForKey("true", "true");
    store->setStringForKey("padded", " 7");

    // Where a conversion is expected, the default passed differs from the expected result, so a
    // read that fell back to it would show.
    EXPECT_EQ(store->getIntegerForKey("bool", 9), 1);
    EXPECT_EQ(store->getDoubleForKey("bool", 9), 1.0);
    EXPECT_EQ(store->getStringForKey("bool", "d"), "true");
    EXPECT_FALSE(store->getBoolForKey("zero", true));
    // Any number other than zero reads as true, negative ones included.
    EXPECT_TRUE(store->getBoolForKey("int", false));
    EXPECT_EQ(store->getFloatForKey("int", 9), -5.0f);
    EXPECT_EQ(store->getStringForKey("int", "d"), "-5");
    // The fraction is dropped, so 2.5 gives 2, and the text "3.5" below gives 3.
    EXPECT_EQ(store->getIntegerForKey("double", 9), 2);
    EXPECT_EQ(store->getStringForKey("double", "d"), "2.5");
    EXPECT_EQ(store->getIntegerForKey("huge", 9), 9) << "out of the 32-bit range";
    EXPECT_EQ(store->getIntegerForKey("numeric", 9), 42);
    EXPECT_EQ(store->getDoubleForKey("numeric", 9), 42.0);
    EXPECT_TRUE(store->getBoolForKey("numeric", false));
    EXPECT_EQ(store->getIntegerForKey("decimal", 9), 3);
    EXPECT_EQ(store->getFloatForKey("decimal", 9), 3.5f);
    EXPECT_EQ(store->getIntegerForKey("word", 9), 9);
    EXPECT_EQ(store->getDoubleForKey("word", 9), 9.0);
    // Asking with both defaults shows that the answer is the default and not a fixed value.
    EXPECT_TRUE(store->getBoolForKey("word", true));
    EXPECT_FALSE(store->getBoolForKey("word", false));
    EXPECT_TRUE(store->getBoolForKey("true", false));
    // C functions such as strtol skip leading blanks, so the space has to be refused on purpose.
    EXPECT_EQ(store->getIntegerForKey("padded", 9), 9) << "only whole numbers convert";

    // Without a default argument, a missing key gives the zero or empty value of its type.
    EXPECT_FALSE(store->getBoolForKey("missing"));
    EXPECT_EQ(store->getIntegerForKey("missing"), 0);
    EXPECT_EQ(store->getFloatForKey("missing"), 0.0f);
    EXPECT_EQ(store->getDoubleForKey("missing"), 0.0);
    EXPECT_EQ(store->getStringForKey("missing"), "");
    EXPECT_EQ(store->getStringForKey("missing", "fallback"), "fallback");
}

TEST_F(DataStore, ASetReplacesTheTypeAndDeleteRemoves) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("k", "text");
    store->setIntegerForKey("k", 7);
    // A key holds one value of one type: the text is gone, and the integer is turned into text for
    // this read.
    EXPECT_EQ(store->getStringForKey("k"), "7");
    store->deleteValueForKey("k");
    EXPECT_EQ(store->getIntegerForKey("k", -1), -1);
    EXPECT_TRUE(store->keys().empty());
}

TEST_F(DataStore, ADeletedKeyStaysDeletedAfterAFlushAndARelaunch) {
    // As above: the child is the first launch, the parent the second.
    int status = runInChildProcess([] {
        UserDefault* store = UserDefault::getInstance();
        store->setIntegerForKey("kept", 1);
        store->setIntegerForKey("deleted", 2);
        // The first flush puts both keys in the file, so the second has to take one out again;
        // merging with the old file would bring it back.
        bool flushed = store->flush();
        store->deleteValueForKey("deleted");
        return flushed && store->flush() ? 0 : 1;
    });
    ASSERT_EQ(status, 0);

    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(store->keys(), std::vector<std::string>{"kept"});
}

TEST_F(DataStore, TheFileStaysWhereTheStoreWasFirstUsed) {
    UserDefault* store = UserDefault::getInstance();
    // The path is fixed by this first use, under the writable path of that moment.
    EXPECT_EQ(store->getFilePath(), writable() + ".kvstore");
    files()->setWritablePath(folder() + "moved");
    store->setIntegerForKey("level", 4);
    ASSERT_TRUE(store->flush());
    EXPECT_TRUE(std::filesystem::is_regular_file(writable() + ".kvstore"));
    // Moving the writable path later neither moves the store nor creates the new folder.
    EXPECT_FALSE(std::filesystem::exists(folder() + "moved"));
    EXPECT_EQ(store->getFilePath(), writable() + ".kvstore");
}

TEST_F(DataStore, UnreadableFilesAreIgnoredWithALogLine) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("config", "{\"a\": 1}");
    store->setIntegerForKey("coins", 30);
    ASSERT_TRUE(store->flush());
    const std::string good = readFile(store->getFilePath());
    std::string flipped = good;
    // Changing one bit in the middle keeps the length, so only a check of the content can reveal
    // it.
    flipped[good.size() / 2] ^= 0x20;

    // Four of these are the good file cut at different lengths. The others are an empty file, the
    // good file with one bit changed or one byte added, and a file of another kind.
    const std::pair<const char*, std::string> damaged[] = {
        {"empty", ""},
        {"magic only", good.substr(0, 8)},
        {"torn header", good.substr(0, 12)},
        {"torn payload", good.substr(0, good.size() / 2)},
        {"torn checksum", good.substr(0, good.size() - 1)},
        {"flipped byte", flipped},
        {"trailing bytes", good + "x"},
        {"other file", "<?xml version=\"1.0\"?><map></map>"},
    };
    for (const auto& [what, content] : damaged) {
        engine::LogSink::instance().clear();
        makeFile(store->getFilePath(), content);
        store->reloadFromDisk();
        // A refused file leaves the store empty: neither the readable part of the file nor the
        // values held before the reload are kept.
        EXPECT_TRUE(store->keys().empty()) << what;
        EXPECT_EQ(engineLines().size(), 1u) << what;
    }
    // Putting the good bytes back shows that an earlier refusal has no lasting effect.
    makeFile(store->getFilePath(), good);
    store->reloadFromDisk();
    EXPECT_EQ(store->getIntegerForKey("coins"), 30);
}

TEST_F(DataStore, ADamagedFileIsReplacedAtTheNextFlush) {
    // Written before the store is first used, so the opening itself meets the damage and logs it.
    makeFile(writable() + ".kvstore", "garbage");
    UserDefault* store = UserDefault::getInstance();
    EXPECT_EQ(engineLines().size(), 1u);
    // No value was set, yet this flush must write: if it were skipped as having nothing to save,
    // the garbage would stay and the reload would log again.
    ASSERT_TRUE(store->flush());
    engine::LogSink::instance().clear();
    store->reloadFromDisk();
    EXPECT_TRUE(engineLines().empty());
}

TEST_F(DataStore, AFlushKilledAtAnyMomentLeavesTheOldFileOrTheNew) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("stable", "flushed before any crash");
    ASSERT_TRUE(store->flush());

    std::random_device entropy;
    // The seed appears in the trace of a failure, so the same series of delays can be tried again.
    unsigned seed = entropy();
    std::mt19937 random(seed);
    SCOPED_TRACE("kill delays seeded with " + std::to_string(seed));
    // The payload depends only on the counter, so a file that mixed two flushes would not match.
    // Counter 1 gives 7920 letters b, and counter 100 gives 191901 letters w.
    auto payloadFor = [](int counter) {
        return std::string(1 + (counter * 7919) % 600000, 'a' + counter % 26);
    };

    int lastReported = 0;
    for (int round = 0; round < 8; ++round) {
        // Through this pipe the child reports each counter once its flush has returned.
        int reports[2];
        ASSERT_EQ(::pipe(reports), 0);
        pid_t pid = ::fork();
        if (pid == 0) {
            // Carries on from what the parent read, flushing ever larger values until killed.
            ::close(reports[0]);
            // The child inherits the parent's memory, which was reloaded at the end of the
            // previous round, so the counting goes on from what the file held.
            for (int counter = store->getIntegerForKey("counter") + 1;; ++counter) {
                store->setIntegerForKey("counter", counter);
                store->setStringForKey("payload", payloadFor(counter));
                // The report comes after the flush, so a reported counter must be on disk. Writes
                // this small to a pipe are atomic, so the parent never reads half a number.
                bool reported =
                    store->flush() && ::write(reports[1], &counter, sizeof counter) == sizeof counter;
                if (!reported)
                    ::_exit(1);
            }
        }
        ::close(reports[1]);
        int counter = 0;
        // This read waits for the first report, so the kill comes after at least one completed
        // flush of the round.
        ASSERT_EQ(::read(reports[0], &counter, sizeof counter), static_cast<ssize_t>(sizeof counter));
        lastReported = counter;
        ::usleep(std::uniform_int_distribution<unsigned>(0, 40000)(random));
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A child that ended with exit code 1 failed to flush or report, which is a different
        // failure from being killed.
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself: " << status;
        // Collects the reports sent before the kill. The loop reaches end of file only because the
        // parent closed its own writing end and the child is dead.
        while (::read(reports[0], &counter, sizeof counter) == static_cast<ssize_t>(sizeof counter)) {
            lastReported = counter;
        }
        ::close(reports[0]);

        engine::LogSink::instance().clear();
        store->reloadFromDisk();
        EXPECT_TRUE(engineLines().empty()) << "round " << round;
        int stored = store->getIntegerForKey("counter");
        // The file may hold one flush more than was reported: the kill can fall between the
        // rename and the report.
        EXPECT_GE(stored, lastReported) << "round " << round;
        // The child flushes one counter at a time, so at most one flush can be unreported.
        EXPECT_LE(stored, lastReported + 1) << "round " << round;
        EXPECT_EQ(store->getStringForKey("payload"), payloadFor(stored)) << "round " << round;
        EXPECT_EQ(store->getStringForKey("stable"), "flushed before any crash");
    }
}

TEST_F(DataStore, AFlushKilledBeforeItsRenameLeavesATemporaryFileTheNextOpeningRemoves) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("stable", "flushed before the crash");
    ASSERT_TRUE(store->flush());
    auto temporaryFiles = [this] {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(writable())) {
            // A search limited to position 0 tests for a prefix. The two dots are the one put
            // before temporary names and the one that starts .kvstore.
            if (entry.path().filename().string().rfind("..kvstore.tmp-", 0) == 0)
                names.push_back(entry.path().filename().string());
        }
        return names;
    };

    pid_t pid = ::fork();
    if (pid == 0) {
        // The hook is set in the child only, so the parent's writes are not affected. It strikes
        // when the new content is in the temporary file but the target has not been replaced, and
        // SIGKILL allows no clean-up.
        files()->setBeforeRenameForTesting([](const std::string&) { ::raise(SIGKILL); });
        store->setStringForKey("stable", "never renamed into place");
        // If the hook did not fire, the child goes on to exit normally and the signal check below
        // fails.
        store->flush();
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << status;
    ASSERT_EQ(temporaryFiles().size(), 1u);

    // The child has been waited for, so its id no longer exists and its file counts as abandoned.
    // Before that, the file would look as if it were still being written.
    store->reloadFromDisk();
    EXPECT_TRUE(temporaryFiles().empty());
    EXPECT_EQ(store->getStringForKey("stable"), "flushed before the crash");
    EXPECT_TRUE(engineLines().empty());
}

TEST_F(DataStore, ReadersOnOtherThreadsSeeWholeValues) {
    UserDefault* store = UserDefault::getInstance();
    store->setStringForKey("config", "{\"fixed\": true}");
    // The text carries its own number: 502 gives "vv502". A reader can take the digits, build the
    // whole text again and so detect a torn value.
    auto textFor = [](int i) {
        return std::string(static_cast<std::size_t>(i % 500), 'v') + std::to_string(i);
    };
    std::atomic<bool> done{false};
    std::atomic<int> badReads{0};

    std::vector<std::thread> readers;
    for (int r = 0; r < 3; ++r) {
        readers.emplace_back([&] {
            int previous = -1;
            while (!done) {
                int level = store->getIntegerForKey("level", -1);
                std::string text = store->getStringForKey("text");
                // The writer only raises the level, so a smaller number than last time means an
                // outdated read. The start value -1 equals the default given for a missing key.
                if (level < previous)
                    ++badReads;
                previous = level;
                // An empty text only means that the writer has not set one yet.
                if (!text.empty() && text != textFor(std::stoi(text.substr(text.find_first_not_of('v')))))
                    ++badReads;
                if (store->getStringForKey("config") != "{\"fixed\": true}")
                    ++badReads;
            }
        });
    }
    for (int i = 0; i < 3000; ++i) {
        store->setIntegerForKey("level", i);
        store->setStringForKey("text", textFor(i));
        // The flushes, 30 in all, let saving overlap with the reads and not just the sets.
        if (i % 100 == 0) {
            EXPECT_TRUE(store->flush());
        }
    }
    done = true;
    for (std::thread& reader : readers)
        reader.join();
    EXPECT_EQ(badReads, 0);
    // The last flush in the loop was at 2900, so the final values still have to be saved.
    ASSERT_TRUE(store->flush());
    store->reloadFromDisk();
    EXPECT_EQ(store->getIntegerForKey("level"), 2999);
}

TEST_F(DataStore, AFailedFlushKeepsTheValuesAndIsRetried) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("coins", 5);
    // The replaced writer reports failure without touching the disk.
    files()->setWriterForTesting([](const std::string&, const std::vector<uint8_t>&) { return false; });
    EXPECT_FALSE(store->flush());
    EXPECT_EQ(engineLines().size(), 1u);
    EXPECT_EQ(store->getIntegerForKey("coins"), 5);

    files()->setWriterForTesting(nullptr);
    // A failed flush must leave the values marked as unsaved, or this one would report success
    // without writing and the reload would find nothing.
    ASSERT_TRUE(store->flush()) << "nothing changed since, but the last write failed";
    store->reloadFromDisk();
    EXPECT_EQ(store->getIntegerForKey("coins"), 5);
}

TEST_F(DataStore, AFlushIntoAPathThroughAFileFails) {
    makeFile(folder() + "blocker");
    // Set before the store is first used, because the file path is settled then.
    files()->setWritablePath(folder() + "blocker/data");
    UserDefault* store = UserDefault::getInstance();
    store->setBoolForKey("seen", true);
    EXPECT_FALSE(store->flush());
    // The single line belongs to the flush: opening the store where no file can exist is like a
    // first launch and logs nothing.
    ASSERT_EQ(engineLines().size(), 1u);
    EXPECT_NE(engineLines()[0].find(".kvstore"), std::string::npos);
    EXPECT_TRUE(store->getBoolForKey("seen"));
}

TEST_F(DataStore, ResetEmptiesMemoryAndDisk) {
    UserDefault* store = UserDefault::getInstance();
    store->setIntegerForKey("coins", 5);
    ASSERT_TRUE(store->flush());
    store->resetForTesting();
    EXPECT_TRUE(store->keys().empty());
    EXPECT_FALSE(std::filesystem::exists(store->getFilePath()));
    // Reloading without a file gives an empty store, so the old value cannot come back.
    store->reloadFromDisk();
    EXPECT_TRUE(store->keys().empty());
}

}  // namespace
