/*
 * Checks that the promotion ids read on Java threads belong to lists that were really served, even
 * while those lists are being replaced. The test thread seeds the store with list 0, starts the
 * readers and then steps frames; the shared rounds counter decides when the next list is
 * published, and finished ends the loop. Each reader fills its own vector, which is examined only
 * after the join, so the vectors need no lock.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "game/remoteconfig/ConfigTestNetwork.h"
#include "game/remoteconfig/JavaAppConfigCalls.h"
#include "remoteconfig/AppConfig.h"
#include "support/JvmHost.h"

using configtest::ConfigClock;
using configtest::ConfigNetwork;
using configtest::JavaAppConfig;
using testsupport::JvmHost;
using testsupport::TestHost;

// Two Java threads read every native over and over while the game loop keeps receiving new
// promotion lists, some with pictures still to download.
namespace {

constexpr int kCallsPerGetter = 2000;
// Lists served while the threads read, spread over their reading; the loopback server takes
// a few hundred connections in all.
constexpr int kListsServed = 40;

// List `n` holds the ids 10n+1 .. 10n+3; the third entry's picture is on the server only.
std::string listNumber(int n, const ConfigNetwork& network) {
    std::string list = "[";
    for (int i = 1; i <= 3; ++i) {
        // List 4 holds 41, 42 and 43. Its first two pictures are named 1.png and 2.png, like the
        // files the test puts in the search path, while 43.png is new with this list and has to be
        // fetched.
        const int id = 10 * n + i;
        const std::string picture = i == 3 ? network.url("/pics/" + std::to_string(id) + ".png")
                                           : "http://127.0.0.1:1/pics/" + std::to_string(i) + ".png";
        list += std::string(i > 1 ? "," : "") + "{\"id\": " + std::to_string(id) +
                ", \"name\": \"n\xC3\xA9\", \"bundleId\": \"com.example." + std::to_string(id) +
                "\", \"storeURL\": \"s\", \"imageURL\": \"" + picture + "\"}";
    }
    return list + "]";
}

// Every getter, kCallsPerGetter times; the ids answered.
std::vector<int> readEverything(JNIEnv* env, std::atomic<int>& rounds) {
    JavaAppConfig config(env);
    std::vector<int> ids;
    for (int call = 0; call < kCallsPerGetter; ++call, ++rounds) {
        config.settings();
        ids.push_back(config.intOf("getCustomCBDataTheId"));
        for (const char* getter : {"getCustomCBDataName", "getCustomCBDataBundleId",
                                   "getCustomCBDataStoreURL", "getCustomCBDataLocalImagePath"}) {
            // An empty string is accepted, but a null one is a failure at any moment, including
            // while a list is being replaced.
            if (config.stringOf(getter) == "(null)")
                ADD_FAILURE() << getter << " answered null";
        }
        config.markShown();
    }
    return ids;
}

TEST(ConfigConcurrency, JavaThreadsReadWhileTheGameLoopStoresNewLists) {
    JvmHost& jvm = JvmHost::start();
    TestHost host;
    ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    ConfigNetwork network;
    ConfigClock clock(host, network);

    const std::string pictures = host.folder() + "pictures/";
    std::filesystem::create_directories(pictures + "Configs/Images");
    for (const char* name : {"1.png", "2.png"})
        std::ofstream(pictures + "Configs/Images/" + name) << "picture";
    engine::FileUtils::getInstance()->addSearchPath(pictures);

    std::set<int> served;
    // The answers and ids are registered before the list is requested, so a reader cannot meet an
    // id that is missing from served.
    auto serve = [&](int n) {
        const std::string list = listNumber(n, network);
        network.answerPromo("/android/1.0.0.json", 200, list);
        for (int i = 1; i <= 3; ++i) {
            served.insert(10 * n + i);
            network.server.answer("/pics/" + std::to_string(10 * n + i) + ".png", 200, "picture");
        }
        return list;
    };
    // The stored version and the one the server reports are both 1, and list 0 is in the store
    // before doGetConfig runs.
    host.store()->setStringForKey("kAppConfigVersionCache", "1");
    host.store()->setStringForKey("kCustomCBCache", serve(0));
    host.store()->flush();
    network.answerConfig("/android/config/1.2.ver.json", 200, R"({"ver": "1"})");
    AppConfig::getInstance()->doGetConfig("1.2");

    std::atomic<int> finished{0};
    std::atomic<int> rounds{0};
    std::vector<int> idsRead[2];
    std::vector<std::thread> readers;
    for (std::vector<int>& ids : idsRead) {
        readers.emplace_back([&jvm, &ids, &finished, &rounds] {
            jvm.runOnJavaThread([&ids, &rounds](JNIEnv* env) { ids = readEverything(env, rounds); });
            ++finished;
        });
    }
    // This is 4000 rounds over 41 slots, rounded down to 97. List 1 goes out at round 97 and list
    // 40 at 3880, which leaves about 120 rounds for reading after the last one.
    const int roundsPerList = 2 * kCallsPerGetter / (kListsServed + 1);
    for (int n = 1; finished < 2;) {
        if (n <= kListsServed && rounds >= n * roundsPerList) {
            serve(n++);
            host.advanceWallClock(91);
            AppConfig::getInstance()->refreshConfig();
        }
        // Transfers are waited for and their results handed over on this thread, between frames,
        // while the readers keep running.
        clock.frames(1);
    }
    // Both readers have finished their work, but a std::thread must still be joined before it is
    // destroyed, or the program terminates.
    for (std::thread& reader : readers)
        reader.join();

    std::size_t picturesAsked = 0;
    // rfind with position 0 matches only at the start, so this counts picture requests and not
    // configuration ones.
    for (const std::string& path : network.sentPaths())
        picturesAsked += path.rfind("/pics/", 0) == 0 ? 1 : 0;
    EXPECT_GT(picturesAsked, 0u) << "downloads were handed over from the Java threads";
    for (const std::vector<int>& ids : idsRead) {
        ASSERT_EQ(ids.size(), static_cast<std::size_t>(kCallsPerGetter));
        for (int id : ids) {
            // -1 is allowed as an answer that names no entry; other ids must come from list 0 or a
            // list published in the loop.
            if (id != -1 && served.count(id) == 0)
                ADD_FAILURE() << "id " << id << " was never served";
        }
    }
}

}  // namespace
