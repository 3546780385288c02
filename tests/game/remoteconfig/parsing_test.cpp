/*
 * Feeds texts straight to the two parse functions of AppConfigAux, with no network or store in
 * between, and checks both the returned flag and the output object. The record suite shows two
 * kinds of failure: a member of the wrong type only loses its own value, while a broken document
 * rejects the whole record. The list tests show the same per element, and that a refused text
 * leaves the caller's list untouched. Very deep inputs are included because a parser that recurses
 * without a limit could exhaust the stack.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "remoteconfig/AppConfigAux.h"
#include "support/TestHost.h"

// How remote texts become a record and a list: only the right JSON types count, integers are
// whole signed 32-bit numbers, and no text, however deep or odd, brings the reader down.
namespace {

// nested(2) gives "[[]]": balanced brackets, so depth is the only unusual thing about the text.
std::string nested(std::size_t depth) {
    return std::string(depth, '[') + std::string(depth, ']');
}

// A rejected text is still paired with expected values, namely the defaults 2, false and "1.0.0",
// because the record has to stay usable after a failure.
struct RecordCase {
    const char* name;
    std::string text;
    bool accepted;
    float bannerShowTime;
    bool stickee;
    std::string ccbVersion;
};

std::ostream& operator<<(std::ostream& out, const RecordCase& c) {
    return out << c.name;
}

class RecordReading : public testing::TestWithParam<RecordCase> {
protected:
    testsupport::TestHost host;
};

TEST_P(RecordReading, TakesOnlyMembersOfTheRightType) {
    AppConfigData record;
    const bool accepted = AppConfigAux::getInstance()->parseAppConfig(GetParam().text, record);
    EXPECT_EQ(accepted, GetParam().accepted);
    // The record carries the result too, so code that receives only the record can tell a read one
    // from a default one.
    EXPECT_EQ(record.valid, GetParam().accepted);
    EXPECT_FLOAT_EQ(record.HBannerShowTime, GetParam().bannerShowTime);
    EXPECT_EQ(record.isStickee, GetParam().stickee);
    EXPECT_EQ(record.ccbVersion, GetParam().ccbVersion);
}

// The document in the NUL case has 26 characters; the explicit length 27 keeps the NUL, which a
// plain C string would cut off. 5.0 and 1e1 are whole in value but are refused for the way they
// are written.
INSTANTIATE_TEST_SUITE_P(
    Texts, RecordReading,
    testing::Values(
        RecordCase{"Integer", R"({"ads": {"HBannerShowTime": 3, "stickee": true, "ccbVersion": "2.1"}})",
                   true, 3.0f, true, "2.1"},
        RecordCase{"MistypedMembersKeepTheirDefaults",
                   R"({"ads": {"HBannerShowTime": "3", "stickee": 1, "ccbVersion": 2}})", true, 2.0f, false,
                   "1.0.0"},
        RecordCase{"FractionIsNoInteger", R"({"ads": {"HBannerShowTime": 2.5}})", true, 2.0f, false, "1.0.0"},
        RecordCase{"WholeFractionIsNoInteger", R"({"ads": {"HBannerShowTime": 5.0}})", true, 2.0f, false,
                   "1.0.0"},
        RecordCase{"ExponentIsNoInteger", R"({"ads": {"HBannerShowTime": 1e1}})", true, 2.0f, false, "1.0.0"},
        RecordCase{"BeyondInt32", R"({"ads": {"HBannerShowTime": 3000000000}})", true, 2.0f, false, "1.0.0"},
        RecordCase{"TrailingText", R"({"ads": {"stickee": true}} {})", false, 2.0f, false, "1.0.0"},
        RecordCase{"NulAfterTheDocument", std::string("{\"ads\": {\"stickee\": true}}\0", 27), false, 2.0f,
                   false, "1.0.0"},
        RecordCase{"DeeplyNestedAds", "{\"ads\": " + nested(100000) + "}", false, 2.0f, false, "1.0.0"},
        RecordCase{"DeeplyUnfinished", std::string(1000000, '{'), false, 2.0f, false, "1.0.0"}),
    [](const testing::TestParamInfo<RecordCase>& info) { return info.param.name; });

// An element that is no object still takes its place in the list, with default values, so
// positions match the source array: the third element is list[2].
TEST(ListReading, BuildsOneEntryPerElementWithTheMembersOfTheRightType) {
    testsupport::TestHost host;
    std::vector<CustomCBData> list;
    ASSERT_TRUE(AppConfigAux::getInstance()->parseCustomCBConfig(
        R"([{"id": 3000000000, "name": "big", "weight": 1.5, "bundleId": 7, "imageURL": "u", "storeURL": "s"},
            "not an object",
            {"id": -5, "description": "d", "weight": 9}])",
        list));
    ASSERT_EQ(list.size(), 3u);
    // 3000000000 is above 2147483647, so the id falls back to -1 while the name beside it is kept.
    // A negative id such as -5 is in range and is passed on unchanged.
    EXPECT_EQ(list[0].id, -1) << "beyond 32 bits: never shown";
    EXPECT_EQ(list[0].name, "big");
    EXPECT_EQ(list[0].weight, 0);
    EXPECT_EQ(list[0].bundleId, "");
    EXPECT_EQ(list[0].imageURL, "u");
    EXPECT_EQ(list[0].storeURL, "s");
    EXPECT_EQ(list[1].id, -1);
    EXPECT_EQ(list[1].name, "");
    EXPECT_EQ(list[2].id, -5);
    EXPECT_EQ(list[2].description, "d");
    EXPECT_EQ(list[2].weight, 9);
}

// The deep closed array may be accepted or refused, since its outer array does hold one element;
// all other texts here must be refused.
TEST(ListReading, LeavesTheListAloneForAnythingButANonEmptyArray) {
    testsupport::TestHost host;
    CustomCBData kept;
    kept.id = 42;
    for (const std::string& text : {std::string(""), std::string("[]"), std::string(R"({"error": "x"})"),
                                    std::string("null"), nested(200000), std::string(500000, '[')}) {
        // Only the first 20 characters go into the trace, as some texts are hundreds of thousands
        // long.
        SCOPED_TRACE(text.substr(0, 20));
        // The list starts with one known entry in each round, so clearing it or adding to it on a
        // refusal would be noticed.
        std::vector<CustomCBData> list{kept};
        const bool read = AppConfigAux::getInstance()->parseCustomCBConfig(text, list);
        if (read) {
            EXPECT_EQ(text, nested(200000)) << "only the deep array has an element";
            continue;
        }
        ASSERT_EQ(list.size(), 1u);
        EXPECT_EQ(list[0].id, 42);
    }
}

}  // namespace
