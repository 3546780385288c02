/*
 * Puts hand-written configuration texts into the key-value store, reads them back through Java
 * calls and compares what arrives. Each test obtains the JvmHost, builds its own TestHost, fills
 * and flushes the cache, and only then asks Java, since the cached text is the source of the
 * answers. The number tests share one settings reader, while the text test calls single Java
 * getters so that it can compare UTF-16 units.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <string>

#include "engine/platform/FileUtils.h"
#include "game/remoteconfig/JavaAppConfigCalls.h"
#include "support/JvmHost.h"
#include "support/TestHost.h"

using configtest::JavaAppConfig;
using testsupport::JvmHost;
using testsupport::TestHost;

// Values at the edges of their types reach Java intact: no narrowing out of range, and any
// bytes of a remote text become a valid Java string.
namespace {

// The members are pasted between the braces of "ads", so an empty string still gives a complete
// document, {"ads": {}}.
void cacheAppConfig(TestHost& host, const std::string& ads) {
    host.store()->setStringForKey("kAppConfigCache", "{\"ads\": {" + ads + "}}");
    host.store()->flush();
}

struct BannerCase {
    const char* name;
    const char* member;
    int32_t expected;
};

std::ostream& operator<<(std::ostream& out, const BannerCase& c) {
    return out << c.name;
}

class BannerShowTime : public testing::TestWithParam<BannerCase> {
protected:
    JvmHost& jvm = JvmHost::start();
    TestHost host;
};

TEST_P(BannerShowTime, ReachesJavaTruncatedAndWithinTheIntRange) {
    cacheAppConfig(host, GetParam().member);
    EXPECT_EQ(configtest::settingsFromJava(jvm).bannerShowTime, GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Values, BannerShowTime,
    testing::Values(BannerCase{"Default", "", 2}, BannerCase{"Small", "\"HBannerShowTime\": 7", 7},
                    BannerCase{"Largest", "\"HBannerShowTime\": 2147483647", 2147483647},
                    BannerCase{"Smallest", "\"HBannerShowTime\": -2147483648", -2147483647 - 1},
                    BannerCase{"BeyondTheInt32Range", "\"HBannerShowTime\": 2147483648", 2},
                    BannerCase{"WithAFraction", "\"HBannerShowTime\": 2.5", 2},
                    BannerCase{"WholeButWrittenAsAFraction", "\"HBannerShowTime\": 5.0", 2}),
    [](const testing::TestParamInfo<BannerCase>& info) { return info.param.name; });

// FLT_MAX is about 3.4e38, so 1e300 has to be clamped; an infinity would fail these exact
// comparisons. 1e-300 is too small for a float and ends as 0.
TEST(RatesFromJava, NumbersBeyondTheFloatRangeBecomeTheLargestFloats) {
    JvmHost& jvm = JvmHost::start();
    TestHost host;
    cacheAppConfig(host,
                   R"("friendGameRate": 1e300, "showCBRateGame": -1e300, "showCBRateMiniGame": 1e-300)");
    const configtest::JavaSettings read = configtest::settingsFromJava(jvm);
    EXPECT_EQ(read.friendGameRate, FLT_MAX);
    EXPECT_EQ(read.showCBRateGame, -FLT_MAX);
    EXPECT_EQ(read.showCBRateMiniGame, 0.0f);
}

TEST(PromotionTextFromJava, AnyBytesBecomeAValidJavaString) {
    JvmHost& jvm = JvmHost::start();
    TestHost host;
    const std::string pictures = host.folder() + "pictures/";
    // The picture is put under a search path before the read, so the entry can be shown without a
    // download.
    std::filesystem::create_directories(pictures + "Configs/Images");
    std::ofstream(pictures + "Configs/Images/t.png") << "picture";
    engine::FileUtils::getInstance()->addSearchPath(pictures);
    host.store()->setStringForKey("kCustomCBCache",
                                  "[{\"id\": 5, \"name\": \"\xF0\x9F\x98\x80\xFF\", \"bundleId\": "
                                  "\"b\xC3\xA9\", \"imageURL\": \"http://127.0.0.1:1/t.png\"}]");
    host.store()->flush();

    std::u16string name;
    std::u16string bundleId;
    // A JNIEnv belongs to one thread, so the strings are copied out here and compared after the
    // call.
    jvm.runOnJavaThread([&](JNIEnv* env) {
        JavaAppConfig config(env);
        name = config.utf16Of("getCustomCBDataName");
        bundleId = config.utf16Of("getCustomCBDataBundleId");
    });
    // The four-byte sequence becomes one surrogate pair, and the stray 0xFF, which no UTF-8 text
    // can contain, becomes the replacement character 0xFFFD.
    EXPECT_EQ(name, (std::u16string{0xD83D, 0xDE00, 0xFFFD}));
    EXPECT_EQ(bundleId, u"b\u00E9");
}

}  // namespace
