#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/Application.h"
#include "engine/scene/Scene.h"
#include "sceneframework/TQLanguages.h"
#include "support/TestHost.h"

using TQSupports::TQLanguages;

// The language table, read from "en.txt" or "jp.txt" in the asset folder.
namespace {

class LanguageTable : public testing::Test {
protected:
    void SetUp() override {
        assets = host.useTemporaryAssetRoot();
        ASSERT_TRUE(host.launchWithScene([] { return engine::Scene::create(); }));
    }
    void writeFile(const std::string& name, const std::string& text) const {
        std::ofstream(assets + name, std::ios::binary) << text;
    }
    static void setDeviceLanguage(engine::LanguageType language) {
        engine::Application::getInstance()->setCurrentLanguage(language);
    }

    testsupport::TestHost host;
    std::string assets;
};

TEST_F(LanguageTable, EntriesAreReadAsTheStringsFileLayoutSays) {
    const std::string longValue(20000, 'w');
    writeFile("en.txt",
              "/* texts */\n"
              "\"a\" = \"x\";\n"
              "\"a\" = \"y\";\n"
              "\"e\" = \"\";\n"
              "\"s\" = \"p;q\";\n"
              "\"long\" = \"" +
                  longValue + "\";\n");
    TQLanguages* table = TQLanguages::curLanguages();
    const char* e = "e";
    const char* unknown = "not in the file";
    const struct {
        const char* key;
        std::string expected;
    } lookups[] = {{"a", "y"}, {"s", "p"}, {"long", longValue}};
    for (const auto& lookup : lookups)
        EXPECT_EQ(table->valueForString(lookup.key), lookup.expected) << lookup.key;
    EXPECT_EQ(table->valueForString(e), e) << "an empty value stores nothing";
    EXPECT_EQ(table->valueForString(unknown), unknown);
    EXPECT_EQ(TQLanguages::curLanguages(), table);
}

TEST_F(LanguageTable, TheDeviceLanguagePicksTheFileAndAResetReadsTheOtherOne) {
    writeFile("en.txt", "\"hello\" = \"Hello\";\n\"only\" = \"en\";\n");
    writeFile("jp.txt", "\"hello\" = \"konnichiwa\";\n");
    setDeviceLanguage(engine::LanguageType::Japanese);
    TQLanguages* table = TQLanguages::curLanguages();
    EXPECT_STREQ(table->valueForString("hello"), "konnichiwa");
    EXPECT_EQ(table->getLanguage(), static_cast<int>(engine::LanguageType::Japanese));

    setDeviceLanguage(engine::LanguageType::French);
    table->resetCurrentLanguage();
    EXPECT_STREQ(table->valueForString("hello"), "Hello");
    EXPECT_STREQ(table->valueForString("only"), "en");

    setDeviceLanguage(engine::LanguageType::Japanese);
    table->resetCurrentLanguage();
    const char* only = "only";
    EXPECT_EQ(table->valueForString(only), only) << "the English entries are gone";
}

TEST_F(LanguageTable, WithoutAFileEveryLookupReturnsItsKey) {
    TQLanguages* table = TQLanguages::curLanguages();
    const char* key = "title";
    EXPECT_EQ(table->valueForString(key), key);

    writeFile("jp.txt", "");
    setDeviceLanguage(engine::LanguageType::Japanese);
    table->resetCurrentLanguage();
    EXPECT_EQ(table->valueForString(key), key);
}

TEST_F(LanguageTable, AnEmptyFileLeavesTheTableAsItWas) {
    writeFile("en.txt", "\"k\" = \"v\";");
    TQLanguages* table = TQLanguages::curLanguages();
    EXPECT_STREQ(table->valueForString("k"), "v");
    writeFile("en.txt", "");
    table->initCurLanguage();
    EXPECT_STREQ(table->valueForString("k"), "v");
}

}  // namespace
