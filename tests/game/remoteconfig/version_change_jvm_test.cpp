/*
 * Plays a configuration update through the launched game with scripted network answers, then
 * relaunches to see what survived on disk. Each test body holds two runs: the first start caches
 * version 3, is served version 4 and ends by relaunching; the relaunched run takes the branch at
 * the top. The store's file carries the state from one run to the next. The second test also cuts
 * off disk writes midway, so that only part of the update is kept.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "engine/platform/FileUtils.h"
#include "game/core/CoreTestSupport.h"
#include "game/remoteconfig/ConfigTestNetwork.h"
#include "game/remoteconfig/JavaAppConfigCalls.h"
#include "support/JvmHost.h"

using configtest::ConfigClock;
using configtest::ConfigNetwork;
using configtest::JavaSettings;
using testsupport::JvmHost;
using testsupport::TestHost;

// A new configuration version on the host: the worker fetches the configuration and then its
// promotion list, keeps both, and the next start answers from them without network.
namespace {

// The 1.2 in these paths must match the app version scripted in SetUp. The 1.0.0 list is the one
// asked for while no configuration names another; 2.0 is the ccbVersion inside kAppConfigBody.
const std::string kVersionPath = std::string(configtest::kConfigPath) + "/android/config/1.2.ver.json";
const std::string kAppConfigPath = std::string(configtest::kConfigPath) + "/android/config/1.2.json";
const std::string kOldListPath = std::string(configtest::kPromoPath) + "/android/1.0.0.json";
const std::string kNewListPath = std::string(configtest::kPromoPath) + "/android/2.0.json";

// The line break, multi-byte characters and escaped quotes matter because the stored copy is
// compared with this text byte for byte. friendGame is left out so that its default can be
// checked.
const std::string kAppConfigBody =
    "{\"ads\": {\"stickee\": true, \"HBannerShowTime\": 5,\n"
    "  \"ccbVersion\": \"2.0\", \"note\": \"r\xC3\xA9glage \xE8\xA8\xAD\xE5\xAE\x9A <&> \\\"quoted\\\"\"}}";
const std::string kOldListBody = R"([{"id": 1, "name": "old", "bundleId": "com.example.old"}])";
const std::string kNewListBody =
    "[{\"id\": 2, \"name\": \"nouveau \xE2\x9C\x93\",\n \"bundleId\": \"com.example.new\"}]";

void expectFetchedSettings(const JavaSettings& read) {
    EXPECT_TRUE(read.stickee);
    EXPECT_EQ(read.bannerShowTime, 5);
    EXPECT_FALSE(read.friendGame) << "a setting the new document lacks takes its default";
}

class VersionChange : public testing::Test {
protected:
    void SetUp() override { jvm.scriptString("getAppVersion", "1.2"); }

    static void serveVersionFour(ConfigNetwork& network) {
        network.answerConfig("/android/config/1.2.ver.json", 200, R"({"ver": "4"})");
        network.answerConfig("/android/config/1.2.json", 200, kAppConfigBody);
        network.answerPromo("/android/1.0.0.json", 200, kOldListBody);
        network.answerPromo("/android/2.0.json", 200, kNewListBody);
    }

    void cacheVersion(const std::string& version, const std::string& appConfig) {
        host.store()->setStringForKey("kAppConfigVersionCache", version);
        host.store()->setStringForKey("kAppConfigCache", appConfig);
        host.store()->flush();
    }

    // The "(none)" default tells a missing key from a stored empty string.
    std::string stored(const char* key) const { return host.store()->getStringForKey(key, "(none)"); }

    static bool isRelaunched() { return !TestHost::relaunchStep().empty(); }

    JvmHost& jvm = JvmHost::start();
    SalonApp app;
    TestHost host;
};

TEST_F(VersionChange, FetchesTheConfigurationThenItsListAndTheNextStartAnswersFromThem) {
    if (isRelaunched()) {
        ConfigNetwork offline(true);
        ASSERT_TRUE(coretest::launchSalon(host));
        offline.transport->waitUntilIdle();
        // The configuration itself is not asked for again: it is read from the store, and its
        // ccbVersion leads to the 2.0 list.
        EXPECT_EQ(offline.sentPaths(), (std::vector<std::string>{kVersionPath, kNewListPath}))
            << "the cached configuration names the list";
        expectFetchedSettings(configtest::settingsFromJava(jvm));
        return;
    }
    ConfigNetwork network;
    serveVersionFour(network);
    ConfigClock clock(host, network);
    // The cached 3 differs from the served 4, which sets off the fetch. The empty configuration
    // names no list, so the 1.0.0 list is requested before the configuration arrives.
    cacheVersion("3", "");
    ASSERT_TRUE(coretest::launchSalon(host));
    clock.frames(4);

    const std::vector<std::string> sent = network.sentPaths();
    ASSERT_EQ(sent.size(), 4u);
    EXPECT_EQ(sent[0], kVersionPath);
    EXPECT_EQ(sent[1], kOldListPath);
    EXPECT_EQ(sent[2], kAppConfigPath);
    EXPECT_EQ(sent[3], kNewListPath);
    EXPECT_TRUE(host.logs().hasLine("线上配置版本: 4, 本地配置版本: 3"));
    EXPECT_EQ(stored("kAppConfigVersionCache"), "4");
    EXPECT_EQ(stored("kAppConfigCache"), kAppConfigBody);
    EXPECT_EQ(stored("kCustomCBCache"), kNewListBody) << "the list of the new version arrived last";
    expectFetchedSettings(configtest::settingsFromJava(jvm));

    // Zero means the relaunched run passed; without this check its failures would go unnoticed
    // here.
    EXPECT_EQ(host.relaunch("offline"), 0);
}

// Lets the first write of the store reach the disk, then none: the process "dies" there.
struct DyingDisk {
    std::string storePath;
    // Counts every write tried on the store, dropped ones included: the first call sees 0 and
    // writes, the second sees 1 and drops its data, leaving 2.
    int writesLetThrough = 0;

    // Returns true for a dropped write as well, so the caller is not told that the data never
    // reached the disk. Other paths are left alone and get false.
    bool write(const std::string& path, const std::vector<uint8_t>& data) {
        if (path != storePath)
            return false;
        if (writesLetThrough++ == 0)
            std::ofstream(path, std::ios::binary | std::ios::trunc)
                .write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
        return true;
    }
};

TEST_F(VersionChange, ADeathBetweenItsTwoWritesStillFetchesTheConfigurationAtTheNextStart) {
    if (isRelaunched()) {
        ConfigNetwork network;
        serveVersionFour(network);
        ConfigClock clock(host, network);
        ASSERT_TRUE(coretest::launchSalon(host));
        clock.frames(4);
        // The fetch happens again because the disk still holds version 3: the configuration is
        // written first and its version second. In the reverse order, the death would leave
        // version 4 beside the old configuration, and the next start would see nothing new.
        EXPECT_EQ(network.sentTo(kAppConfigPath).size(), 1u);
        EXPECT_EQ(stored("kAppConfigVersionCache"), "4");
        expectFetchedSettings(configtest::settingsFromJava(jvm));
        return;
    }
    ConfigNetwork network;
    serveVersionFour(network);
    ConfigClock clock(host, network);
    // The old stickee is false and the served one true, so the settings check can tell the two
    // configurations apart.
    cacheVersion("3", R"({"ads": {"stickee": false}})");
    ASSERT_TRUE(coretest::launchSalon(host));
    clock.frames(1);
    ASSERT_EQ(network.sentTo(kAppConfigPath).size(), 1u) << "asked at the version's arrival";

    auto disk = std::make_shared<DyingDisk>();
    disk->storePath = host.store()->getFilePath();
    // Installed only after the version's arrival, so earlier writes of the store are not counted.
    // The lambda shares ownership of the disk, and the test reads the counter through its own
    // pointer.
    engine::FileUtils::getInstance()->setWriterForTesting(
        [disk](const std::string& path, const std::vector<uint8_t>& data) {
            return disk->write(path, data);
        });
    clock.frames(1);
    EXPECT_EQ(disk->writesLetThrough, 2) << "the configuration and its version, one flush each";

    // The relaunch comes while the writer is still in place; restoring it first could let a later
    // flush put version 4 on disk and undo the simulated death.
    EXPECT_EQ(host.relaunch("next start"), 0);
    engine::FileUtils::getInstance()->setWriterForTesting(nullptr);
}

}  // namespace
