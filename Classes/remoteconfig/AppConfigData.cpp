/*
 * Overlays the ad settings of a parsed JSON object onto a record's current values. Each reader
 * looks its member up by name, checks the JSON type and only then assigns, so a missing or
 * mistyped member leaves the field as it was. The rates are also limited to the float range on the
 * way in.
 */
#include "remoteconfig/AppConfigData.h"

#include <cfloat>

namespace {

// A double beyond the float range has no float value: the nearest finite one stands in.
float narrowed(double value) {
    // Casting an out-of-range double to float is undefined behaviour, so the limits are tested
    // first: 1e300 becomes FLT_MAX.
    if (value > FLT_MAX)
        return FLT_MAX;
    if (value < -FLT_MAX)
        return -FLT_MAX;
    return static_cast<float>(value);
}

void readBool(const rapidjson::Value& ads, const char* name, bool& field) {
    auto member = ads.FindMember(name);
    if (member != ads.MemberEnd() && member->value.IsBool())
        field = member->value.GetBool();
}

void readNumber(const rapidjson::Value& ads, const char* name, float& field) {
    auto member = ads.FindMember(name);
    if (member != ads.MemberEnd() && member->value.IsNumber())
        field = narrowed(member->value.GetDouble());
}

// Whole numbers within signed 32 bits only: 2.5, 5.0 and 3000000000 are all refused.
void readInteger(const rapidjson::Value& ads, const char* name, float& field) {
    auto member = ads.FindMember(name);
    if (member != ads.MemberEnd() && member->value.IsInt())
        field = static_cast<float>(member->value.GetInt());
}

void readString(const rapidjson::Value& ads, const char* name, std::string& field) {
    auto member = ads.FindMember(name);
    // The explicit length keeps text after an embedded NUL, which a plain C string would cut off.
    if (member != ads.MemberEnd() && member->value.IsString())
        field.assign(member->value.GetString(), member->value.GetStringLength());
}

}  // namespace

// The argument must be a JSON object, since FindMember asserts on anything else.
void AppConfigData::readAds(const rapidjson::Value& ads) {
    readBool(ads, "stickee", isStickee);
    readBool(ads, "friendGame", isFriendGame);
    readNumber(ads, "friendGameRate", friendGameRate);
    readBool(ads, "moreGame", isMoreGame);
    readBool(ads, "ratingPage", isRatingPage);
    readNumber(ads, "showCBRateMiniGame", showCBRateMiniGame);
    readNumber(ads, "showCBRateGame", showCBRateGame);
    readInteger(ads, "HBannerShowTime", HBannerShowTime);
    readString(ads, "ccbVersion", ccbVersion);
}
