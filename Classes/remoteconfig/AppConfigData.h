#pragma once

#include <rapidjson/document.h>

#include <string>

// The ad settings, read from the member "ads" of the app configuration document. A record
// that no document was read into keeps these defaults and is not valid.
class AppConfigData {
public:
    bool valid = false;
    bool isFriendGame = false;
    bool isMoreGame = false;
    bool isRatingPage = false;
    float showCBRateMiniGame = 0.5f;
    float showCBRateGame = 1.0f;
    float HBannerShowTime = 2.0f;
    bool isStickee = false;
    float friendGameRate = 0.7f;
    std::string ccbVersion = "1.0.0";

    explicit operator bool() const { return valid; }

    // Takes every member of `ads` whose type fits its field; the others keep their values.
    // Does not touch `valid`.
    void readAds(const rapidjson::Value& ads);
};
