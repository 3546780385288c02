/*
 * Covers what the Java side reads when the store holds no configuration, with a failing network
 * and with different asset folders. The first suite launches the whole app, lets the version check
 * and the list request fail, and runs game time forward to count and time the retries. The second
 * suite launches nothing: it swaps the asset root in SetUp and then asks for settings and a
 * promotion directly. Both compare against the same set of default settings, so a changed default
 * must be changed in one helper here.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "game/core/CoreTestSupport.h"
#include "game/remoteconfig/ConfigTestNetwork.h"
#include "game/remoteconfig/JavaAppConfigCalls.h"
#include "support/JvmHost.h"

using configtest::ConfigClock;
using configtest::ConfigNetwork;
using configtest::JavaSettings;
using testsupport::JvmHost;
using testsupport::TestHost;

// A first start: nothing cached, so the Java side reads the fallback documents among the
// assets while the version check fails and is retried.
namespace {

// The 1.2 in this path is the app version that the test scripts on the Java side; the two must
// change together.
const std::string kVersionPath = std::string(configtest::kConfigPath) + "/android/config/1.2.ver.json";
const std::string kListPath = std::string(configtest::kPromoPath) + "/android/1.0.0.json";

// These values are expected from the shipped documents and also when no document exists, so the
// shipped file and the built-in defaults have to agree.
void expectDefaultSettings(const JavaSettings& read) {
    EXPECT_FALSE(read.stickee);
    EXPECT_FALSE(read.friendGame);
    EXPECT_FLOAT_EQ(read.friendGameRate, 0.7f);
    EXPECT_FALSE(read.moreGame);
    EXPECT_FLOAT_EQ(read.showCBRateMiniGame, 0.5f);
    EXPECT_FLOAT_EQ(read.showCBRateGame, 1.0f);
    EXPECT_EQ(read.bannerShowTime, 2);
}

struct NoNetworkCase {
    const char* name;
    // Passed to the ConfigNetwork constructor: true makes the transfer itself fail, false lets the
    // server answer with an error status.
    bool portClosed;
    const char* statusLine;
    // How the lines after the failure name it.
    const char* reason;
};

std::ostream& operator<<(std::ostream& out, const NoNetworkCase& c) {
    return out << c.name;
}

// The order of the members matters: they are built from top to bottom, and the clock takes both
// the host and the network, so it has to come after them.
class FirstStartWithoutNetwork : public testing::TestWithParam<NoNetworkCase> {
protected:
    JvmHost& jvm = JvmHost::start();
    SalonApp app;
    TestHost host;
    ConfigNetwork network{GetParam().portClosed};
    ConfigClock clock{host, network};
};

TEST_P(FirstStartWithoutNetwork, RetriesTheVersionCheckTwice45SecondsAfterEachFailure) {
    // Set before the launch, because the launch already sends the version check whose path
    // contains this text.
    jvm.scriptString("getAppVersion", "1.2");
    network.answerConfig("/android/config/1.2.ver.json", 500, "down");
    network.answerPromo("/android/1.0.0.json", 500, "down");

    // The launch alone must cause both requests. Waiting for the transport to go idle lets them
    // finish before any game time is advanced.
    ASSERT_TRUE(coretest::launchSalon(host));
    network.transport->waitUntilIdle();
    EXPECT_EQ(network.sentPaths(), (std::vector<std::string>{kVersionPath, kListPath}));
    // Far longer than the three attempts need: the last falls near 90 s, so a fourth at about 135
    // s would show up in the counts below.
    clock.seconds(300);

    // Each failure arrives one frame after its request; the retry comes 45 s of running time later.
    const double failureDelay = TestHost::FRAME_TIME;
    // The delays add up because each wait starts at the previous failure and not at the previous
    // request: the second attempt comes at 45 s plus one frame, the third at 90 s plus two.
    const std::vector<double> expectedTimes = {0.0, 45.0 + failureDelay, 90.0 + 2 * failureDelay};
    const auto versionChecks = network.sentTo(kVersionPath);
    const auto listRequests = network.sentTo(kListPath);
    ASSERT_EQ(versionChecks.size(), expectedTimes.size());
    ASSERT_EQ(listRequests.size(), expectedTimes.size());
    for (std::size_t i = 0; i < expectedTimes.size(); ++i) {
        EXPECT_NEAR(versionChecks[i].gameTime, expectedTimes[i], 1e-3) << "attempt " << i;
        // The list request does not wait for the version check to succeed; both go out in the same
        // frame at each attempt.
        EXPECT_EQ(listRequests[i].frame, versionChecks[i].frame) << "attempt " << i;
    }
    // Three attempts of two requests each, which also rules out requests to any other path.
    EXPECT_EQ(network.sentPaths().size(), 6u);

    EXPECT_TRUE(host.logs().hasLine(GetParam().statusLine));
    EXPECT_TRUE(host.logs().hasLine("network data read fail!"));
    EXPECT_TRUE(host.logs().hasLineContaining("error buffer: "));
    EXPECT_TRUE(
        host.logs().hasLineContaining(std::string("version document unusable (") + GetParam().reason));
    EXPECT_TRUE(host.logs().hasLineContaining(std::string("promotion list ignored (") + GetParam().reason));
    // A failed transfer or an error status must be logged under its own reason and not as an empty
    // answer.
    EXPECT_FALSE(host.logs().hasLineContaining("no body"));
    // After all retries have failed the settings are still the defaults.
    expectDefaultSettings(configtest::settingsFromJava(jvm));
}

// The reason "status 500)" includes the closing bracket, so nothing may follow the status, while
// "transfer failed: " stays open because more text comes after it.
INSTANTIATE_TEST_SUITE_P(
    Cases, FirstStartWithoutNetwork,
    testing::Values(NoNetworkCase{"ServerError", false, "HTTP Status Code: 500, tag = ", "status 500)"},
                    NoNetworkCase{"PortClosed", true, "HTTP Status Code: 0, tag = ", "transfer failed: "}),
    [](const testing::TestParamInfo<NoNetworkCase>& info) { return info.param.name; });

// Which fallback documents the assets hold decides what the Java side reads before any
// response: the shipped ones, others, or none at all.
enum class Assets { Shipped, Custom, None };

struct FallbackCase {
    const char* name;
    Assets assets;
};

std::ostream& operator<<(std::ostream& out, const FallbackCase& c) {
    return out << c.name;
}

// The asset root is changed in SetUp, after the host is built and before the test body makes its
// first read. For the shipped case assetRoot stays empty and the repository's own assets are used.
class FallbackDocuments : public testing::TestWithParam<FallbackCase> {
protected:
    void SetUp() override {
        if (GetParam().assets == Assets::Shipped)
            return;
        assetRoot = host.useTemporaryAssetRoot();
        if (GetParam().assets == Assets::Custom)
            writeCustomDocuments(assetRoot);
    }

    // Each of the seven settings differs from its default, for example 9 against 2 for the banner
    // time, so a fallback to the defaults cannot pass for a successful read. The picture is named
    // only.png to match the last part of the entry's imageURL.
    static void writeCustomDocuments(const std::string& root) {
        std::filesystem::create_directories(root + "Configs/JSON");
        std::filesystem::create_directories(root + "Configs/Images");
        std::ofstream(root + "Configs/JSON/appconfig.json")
            << R"({"ads": {"stickee": true, "friendGame": true, "friendGameRate": 0.25, "moreGame": true,
                    "showCBRateMiniGame": 0.125, "showCBRateGame": 0.75, "HBannerShowTime": 9}})";
        std::ofstream(root + "Configs/JSON/ccbconfig.json")
            << R"([{"id": 8, "name": "Only", "bundleId": "com.example.only", "storeURL": "https://store.example.com/only",
                    "imageURL": "https://config-host.invalid/p/only.png"}])";
        std::ofstream(root + "Configs/Images/only.png") << "picture";
    }

    JvmHost& jvm = JvmHost::start();
    TestHost host;
    std::string assetRoot;
};

TEST_P(FallbackDocuments, AnswerTheJavaSideBeforeAnyResponse) {
    const JavaSettings settings = configtest::settingsFromJava(jvm);
    const configtest::JavaPromotion promotion = configtest::promotionFromJava(jvm);
    switch (GetParam().assets) {
        case Assets::Shipped: {
            expectDefaultSettings(settings);
            // Which of the shipped entries is chosen is left open, so the other fields are derived
            // from the id: id 2 must come with bundle "com.example.salon.promo2" and picture
            // promo2.png. The range check stops the test before a bad id is used for that.
            ASSERT_GE(promotion.id, 1);
            ASSERT_LE(promotion.id, 3);
            const std::string n = std::to_string(promotion.id);
            EXPECT_EQ(promotion.bundleId, "com.example.salon.promo" + n);
            EXPECT_EQ(promotion.imagePath,
                      TestHost::repositoryAssetRoot() + "Configs/Images/promo" + n + ".png");
            break;
        }
        case Assets::Custom:
            EXPECT_TRUE(settings.stickee);
            EXPECT_TRUE(settings.friendGame);
            EXPECT_FLOAT_EQ(settings.friendGameRate, 0.25f);
            EXPECT_TRUE(settings.moreGame);
            EXPECT_FLOAT_EQ(settings.showCBRateMiniGame, 0.125f);
            EXPECT_FLOAT_EQ(settings.showCBRateGame, 0.75f);
            EXPECT_EQ(settings.bannerShowTime, 9);
            EXPECT_EQ(promotion.id, 8);
            EXPECT_EQ(promotion.name, "Only");
            EXPECT_EQ(promotion.storeURL, "https://store.example.com/only");
            EXPECT_EQ(promotion.imagePath, assetRoot + "Configs/Images/only.png");
            break;
        // With no documents at all the settings still have usable values, but there is no
        // promotion: the id is -1 and the texts are empty. One error line for each missing
        // document tells this case apart from a normal start.
        case Assets::None:
            expectDefaultSettings(settings);
            EXPECT_EQ(promotion.id, -1);
            EXPECT_EQ(promotion.name, "");
            EXPECT_EQ(promotion.bundleId, "");
            EXPECT_EQ(promotion.storeURL, "");
            EXPECT_EQ(promotion.imagePath, "");
            EXPECT_TRUE(host.logs().hasLineContaining("getLocalAppConfigDataError"));
            EXPECT_TRUE(host.logs().hasLineContaining("getLocalCustomCBDatasError"));
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, FallbackDocuments,
                         testing::Values(FallbackCase{"Shipped", Assets::Shipped},
                                         FallbackCase{"Custom", Assets::Custom},
                                         FallbackCase{"None", Assets::None}),
                         [](const testing::TestParamInfo<FallbackCase>& info) { return info.param.name; });

}  // namespace
