/*
 * Drives the configuration worker against a scripted server and checks what ends up in the store,
 * in the log and in the request list. A test usually fills the cache, scripts the answers, and
 * then calls start() or refreshLater(), which run enough frames for the chain of requests to
 * finish. The chain begins with the version check; a new version leads to the app configuration,
 * and the list request uses the list version of the configuration in force. Time matters twice:
 * refreshes are limited by the wall clock, retries by game time.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/remoteconfig/ConfigTestNetwork.h"
#include "remoteconfig/AppConfig.h"
#include "remoteconfig/AppConfigAux.h"

using configtest::ConfigClock;
using configtest::ConfigNetwork;
using testsupport::TestHost;

// What the worker does with each kind of response body: which it keeps, which it ignores, and
// which make it try again.
namespace {

const std::string kVersionPath = std::string(configtest::kConfigPath) + "/android/config/1.2.ver.json";
const std::string kAppConfigPath = std::string(configtest::kConfigPath) + "/android/config/1.2.json";
// 7.1 is the ccbVersion in the configurations that the tests cache, so a request to this path
// shows that the cached one was used.
const std::string kCachedListPath = std::string(configtest::kPromoPath) + "/android/7.1.json";

// Two promoted apps whose pictures are among the assets.
const std::string kListBody = R"([
  {"id": 1, "name": "one", "bundleId": "com.example.one", "imageURL": "http://127.0.0.1:1/p/one.png"},
  {"id": 2, "name": "two", "bundleId": "com.example.two", "imageURL": "http://127.0.0.1:1/p/two.png"}])";

// The clock is declared last because it takes the host and the network, which must be built first.
class Responses : public testing::Test {
protected:
    void SetUp() override {
        std::string assets = host.useTemporaryAssetRoot();
        // With both pictures among the assets an entry can be shown at once, so no picture
        // download mixes into the request counts.
        std::filesystem::create_directories(assets + "Configs/Images");
        for (const char* name : {"one.png", "two.png"})
            std::ofstream(assets + "Configs/Images/" + name) << "picture";
        ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
        host.step();
    }

    // Called before start() and before the first promotion or setting is read, so that those reads
    // find these texts. All three keys are written, and an empty string still counts as a stored
    // value.
    void cache(const std::string& version, const std::string& appConfig, const std::string& list) {
        host.store()->setStringForKey("kAppConfigVersionCache", version);
        host.store()->setStringForKey("kAppConfigCache", appConfig);
        host.store()->setStringForKey("kCustomCBCache", list);
        host.store()->flush();
    }
    // The fallback text tells a key that was not written from one that holds an empty string.
    std::string stored(const char* key) const { return host.store()->getStringForKey(key, "(none)"); }

    void start() {
        // The three frames give the version check, the configuration and the list time to follow
        // one another.
        AppConfig::getInstance()->doGetConfig("1.2");
        clock.frames(3);
    }
    // A refresh outside the 90 s window.
    void refreshLater() {
        // The wall clock is moved by hand since running frames would also advance game time and
        // could set off a retry.
        host.advanceWallClock(91);
        AppConfig::getInstance()->refreshConfig();
        clock.frames(3);
    }
    static int shownId() { return AppConfig::getInstance()->getCustomCBData().id; }

    TestHost host;
    ConfigNetwork network;
    ConfigClock clock{host, network};
};

TEST_F(Responses, ARefreshUpToNinetySecondsAfterTheLastAttemptSendsNothing) {
    cache("4", R"({"ads": {"ccbVersion": "7.1"}})", kListBody);
    network.answerConfig("/android/config/1.2.ver.json", 200, R"({"ver": "4"})");
    network.answerPromo("/android/7.1.json", 200, kListBody);
    start();
    // The limit itself still blocks: 90 s sends nothing, 91 s sends one check.
    const struct {
        int64_t elapsed;
        std::size_t sent;
    } cases[] = {{89, 0}, {90, 0}, {91, 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.elapsed);
        refreshLater();  // the attempt the window counts from
        // Counted after the opening refresh, so the difference covers only the second one. Without
        // that refresh the window would run from an attempt of the previous round.
        const std::size_t before = network.sentTo(kVersionPath).size();
        host.advanceWallClock(c.elapsed);
        AppConfig::getInstance()->refreshConfig();
        clock.frames(3);
        EXPECT_EQ(network.sentTo(kVersionPath).size() - before, c.sent);
    }
}

TEST_F(Responses, AnUnchangedVersionFetchesOnlyTheCachedListAndStartsANewCycle) {
    cache("4", R"({"ads": {"ccbVersion": "7.1"}})", kListBody);
    network.answerConfig("/android/config/1.2.ver.json", 200, R"({"ver": "4"})");
    // The extra line break leaves the entries the same but makes the text differ from the cached
    // one, so the comparison below proves that the answer was stored.
    const std::string servedList = kListBody + "\n";
    network.answerPromo("/android/7.1.json", 200, servedList);

    const int first = shownId();
    // Marking the first entry as shown makes the next ask return the other one; the assertion
    // makes sure of that, as the final check would otherwise prove nothing.
    AppConfig::getInstance()->setCurrentCustomCBShowed();
    const int second = shownId();
    ASSERT_NE(first, second);
    start();

    // The versions are equal, so the app configuration is skipped, but the list is still fetched.
    EXPECT_EQ(network.sentPaths(), (std::vector<std::string>{kVersionPath, kCachedListPath}));
    EXPECT_TRUE(host.logs().hasLine("线上配置版本: 4, 本地配置版本: 4"));
    EXPECT_EQ(stored("kCustomCBCache"), servedList);
    EXPECT_EQ(shownId(), first) << "the stored list starts a new cycle: the shown mark is gone";
}

struct VersionCase {
    const char* name;
    int status;
    std::string body;
    // True when the check must be sent again after 45 s, false when the answer was readable and is
    // simply not used.
    bool retried;
};

std::ostream& operator<<(std::ostream& out, const VersionCase& c) {
    return out << c.name;
}

class RejectedVersion : public Responses, public testing::WithParamInterface<VersionCase> {};

TEST_P(RejectedVersion, IsRetried45SecondsLaterOnlyWhenUnusable) {
    network.answerConfig("/android/config/1.2.ver.json", GetParam().status, GetParam().body);
    start();
    // Together with the three frames of start() this is just enough to see one retry at 45 s plus
    // a frame, and too short for another.
    clock.frames(2700);

    const auto checks = network.sentTo(kVersionPath);
    ASSERT_EQ(checks.size(), GetParam().retried ? 2u : 1u);
    if (GetParam().retried) {
        EXPECT_NEAR(checks[1].gameTime - checks[0].gameTime, 45.0 + TestHost::FRAME_TIME, 1e-3);
    }
    // Retried or not, a rejected version must neither fetch the configuration nor be stored.
    EXPECT_TRUE(network.sentTo(kAppConfigPath).empty());
    EXPECT_EQ(stored("kAppConfigVersionCache"), "(none)");
}

// The padding alone is 1024 * 1024 characters, so the rest of the document pushes it over the
// limit. It is otherwise valid JSON with a usable version, which leaves size as the only reason to
// reject it.
const std::string kOverOneMebibyte = R"({"ver": "5", "padding": ")" + std::string(1024 * 1024, 'x') + "\"}";

// Bodies that are missing, cut off, too large or sent with an error status are retried, and so is
// null. "[1]" and a numeric version are complete JSON of the wrong shape and are not. The NUL case
// has 12 characters of document, the NUL and 4 more, hence the length 17.
INSTANTIATE_TEST_SUITE_P(
    Bodies, RejectedVersion,
    testing::Values(VersionCase{"EmptyBody", 200, "", true}, VersionCase{"Null", 200, "null", true},
                    VersionCase{"Unfinished", 200, "{", true},
                    VersionCase{"HoldsANul", 200, std::string("{\"ver\": \"5\"}\0junk", 17), true},
                    VersionCase{"NotFound", 404, R"({"ver": "5"})", true},
                    VersionCase{"OverOneMebibyte", 200, kOverOneMebibyte, true},
                    VersionCase{"NotAnObject", 200, "[1]", false},
                    VersionCase{"VersionNotAString", 200, R"({"ver": 4})", false}),
    [](const testing::TestParamInfo<VersionCase>& info) { return info.param.name; });

struct AppConfigCase {
    const char* name;
    std::string body;
    int status = 200;
    // What the rejection says.
    const char* line = "AppConfigAux: app configuration without an object \"ads\"; not read";
};

std::ostream& operator<<(std::ostream& out, const AppConfigCase& c) {
    return out << c.name;
}

class RejectedAppConfig : public Responses, public testing::WithParamInterface<AppConfigCase> {};

// The version is stored only with an accepted configuration, so the next refresh asks again,
// and what it accepts is stored with its own version.
TEST_P(RejectedAppConfig, StoresNothingAndTheNextRefreshAsksAgain) {
    network.answerConfig("/android/config/1.2.ver.json", 200, R"({"ver": "5"})");
    network.answerConfig("/android/config/1.2.json", GetParam().status, GetParam().body);
    start();
    // One request only: a rejected configuration is not asked for again within these frames.
    EXPECT_EQ(network.sentTo(kAppConfigPath).size(), 1u);
    EXPECT_TRUE(host.logs().hasLine(GetParam().line));
    EXPECT_EQ(stored("kAppConfigVersionCache"), "(none)");
    EXPECT_EQ(stored("kAppConfigCache"), "(none)");

    const std::string accepted = R"({"ads": {"stickee": true}})";
    // The server moves on from 5 to 6 in between, so the stored version shows which answer was
    // accepted: 6 must be there, with no trace of the rejected 5.
    network.answerConfig("/android/config/1.2.ver.json", 200, R"({"ver": "6"})");
    network.answerConfig("/android/config/1.2.json", 200, accepted);
    // Has to be the later kind of refresh, because one inside the window would send nothing.
    refreshLater();
    EXPECT_EQ(network.sentTo(kAppConfigPath).size(), 2u);
    EXPECT_EQ(stored("kAppConfigVersionCache"), "6");
    EXPECT_EQ(stored("kAppConfigCache"), accepted);
    EXPECT_TRUE(AppConfig::getInstance()->getIsStickee());
}

// The 404 body would be accepted with status 200, so it is the status that decides.
INSTANTIATE_TEST_SUITE_P(
    Bodies, RejectedAppConfig,
    testing::Values(AppConfigCase{"EmptyArray", "[]"}, AppConfigCase{"NoAds", R"({"x": 1})"},
                    AppConfigCase{"NullAds", R"({"ads": null})"},
                    AppConfigCase{"AdsAnArray", R"({"ads": []})"},
                    AppConfigCase{"NotFound", R"({"ads": {"stickee": true}})", 404,
                                  "AppConfigAux: app configuration not read (status 404)"}),
    [](const testing::TestParamInfo<AppConfigCase>& info) { return info.param.name; });

TEST_F(Responses, AConfigurationWithEmptyAdsIsAcceptedWithEveryDefault) {
    cache("3", R"({"ads": {"stickee": true, "HBannerShowTime": 8, "ccbVersion": "7.1"}})", "");
    network.answerConfig("/android/config/1.2.ver.json", 200, R"({"ver": "9"})");
    network.answerConfig("/android/config/1.2.json", 200, R"({"ads": {}})");
    // Makes sure the cached true is in effect first, so that the false read later is a real
    // change.
    ASSERT_TRUE(AppConfig::getInstance()->getIsStickee());
    start();

    EXPECT_EQ(stored("kAppConfigVersionCache"), "9");
    EXPECT_EQ(stored("kAppConfigCache"), R"({"ads": {}})");
    // The new configuration replaces the old one instead of being merged into it: the cached
    // stickee true, banner time 8 and list version 7.1 all give way to defaults.
    const AppConfigData record = AppConfigAux::getInstance()->getLocalAppConfigData();
    EXPECT_TRUE(record.valid);
    EXPECT_FALSE(record.isStickee);
    EXPECT_FLOAT_EQ(record.HBannerShowTime, 2.0f);
    EXPECT_EQ(record.ccbVersion, "1.0.0");
    // The list request comes last and already uses the new record, so it asks for the default
    // 1.0.0 and not for the cached 7.1.
    EXPECT_EQ(network.sentPaths().back(), std::string(configtest::kPromoPath) + "/android/1.0.0.json");
}

// An error object sent with status 200 must not wipe a working list, so the stored text stays as
// it was and an entry can still be shown.
TEST_F(Responses, AListThatIsNotAnArrayLeavesTheListAndItsCacheAlone) {
    cache("4", R"({"ads": {"ccbVersion": "7.1"}})", kListBody);
    network.answerConfig("/android/config/1.2.ver.json", 200, R"({"ver": "4"})");
    network.answerPromo("/android/7.1.json", 200, R"({"error": "x"})");
    start();

    EXPECT_EQ(stored("kCustomCBCache"), kListBody);
    EXPECT_NE(shownId(), -1);
    EXPECT_TRUE(host.logs().hasLine("AppConfigAux: promotion list ignored (not an array)"));
}

// Unlike an error object, an empty array is a valid answer and means that there is nothing to
// promote. It overwrites the stored list, so the promotion stays off when the cache is read again.
TEST_F(Responses, AnEmptyListIsStoredAndSwitchesThePromotionOff) {
    cache("4", R"({"ads": {"ccbVersion": "7.1"}})", kListBody);
    network.answerConfig("/android/config/1.2.ver.json", 200, R"({"ver": "4"})");
    network.answerPromo("/android/7.1.json", 200, "[]");
    // An entry has to be available before the answer arrives; otherwise the -1 below would not
    // show that the empty list switched it off.
    ASSERT_NE(shownId(), -1);
    start();

    EXPECT_EQ(stored("kCustomCBCache"), "[]");
    EXPECT_EQ(shownId(), -1);
    EXPECT_EQ(AppConfig::getInstance()->getCustomCBData().bundleId, "");
}

}  // namespace
