/*
 * Checks the readers that turn text into data: property lists into engine objects and JSON into
 * rapidjson documents, together with the record of failed loads that keeps the log from repeating
 * itself. The property list tests share one sample, parsed from memory or read from a file found
 * through the search paths. They do not release what they parse; the fixture drains the
 * autorelease pool when a test ends. The JSON tests need neither files nor log and so use no
 * fixture.
 */
#include <algorithm>
#include <climits>
#include <cstring>
#include <thread>

#include "data_fixture.h"
#include "engine/base/Array.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Double.h"
#include "engine/base/Integer.h"
#include "engine/base/String.h"
#include "engine/platform/FailedLoads.h"
#include "engine/platform/JsonReader.h"
#include "engine/platform/PlistReader.h"

using engine::Array;
using engine::Dictionary;
using engine::FailedLoads;
using engine::PlistReader;

namespace {

// The keys are deliberately not in alphabetical order, so a container that sorts them would be
// noticed. The values include an empty string, entities, a double space, the smallest 32-bit
// integer and an empty dictionary inside an array.
const char* const STATE_CHANGE = R"(<?xml version="1.0" encoding="UTF-8"?>
<!DOCTYPE plist PUBLIC "-//Apple//DTD PLIST 1.0//EN" "http://www.apple.com/DTDs/PropertyList-1.0.dtd">
<plist version="1.0">
<dict>
    <key>walk</key>
    <dict>
        <key>tap</key><string>jump</string>
        <key>animation_name</key><string>walk_cycle</string>
        <key>loop</key><true/>
    </dict>
    <key>idle</key>
    <dict>
        <key>loop</key><false/>
        <key>animation_name</key><string>idle</string>
    </dict>
    <key>angle</key><real>-90.5</real>
    <key>maxParticles</key><integer>250</integer>
    <key>emptyString</key><string/>
    <key>escaped</key><string>a &lt;b&gt; &amp; "c"  caf&#233;</string>
    <key>frames</key>
    <array>
        <string>f1.png</string>
        <integer>-2147483648</integer>
        <dict/>
    </array>
</dict>
</plist>
)";

using DataPlist = datatest::DataTest;

TEST_F(DataPlist, ReadsEveryTypeInFileOrder) {
    Dictionary* root = PlistReader::parse(STATE_CHANGE);
    ASSERT_NE(root, nullptr);
    // Keys come back in the order of the text, for the outer dictionary and the nested ones alike.
    EXPECT_EQ(root->allKeys(), (std::vector<std::string>{"walk", "idle", "angle", "maxParticles",
                                                         "emptyString", "escaped", "frames"}));

    Dictionary* walk = root->objectForKeyAs<Dictionary>("walk");
    ASSERT_NE(walk, nullptr);
    EXPECT_EQ(walk->allKeys(), (std::vector<std::string>{"tap", "animation_name", "loop"}));
    EXPECT_EQ(walk->valueForKey("animation_name"), "walk_cycle");
    ASSERT_NE(walk->objectForKeyAs<engine::Bool>("loop"), nullptr);
    EXPECT_TRUE(walk->objectForKeyAs<engine::Bool>("loop")->getValue());
    EXPECT_FALSE(root->objectForKeyAs<Dictionary>("idle")->objectForKeyAs<engine::Bool>("loop")->getValue());

    // -90.5 has an exact binary form, so comparing for equality is sound.
    EXPECT_EQ(root->objectForKeyAs<engine::Double>("angle")->getValue(), -90.5);
    EXPECT_EQ(root->objectForKeyAs<engine::Integer>("maxParticles")->getValue(), 250);
    EXPECT_EQ(root->valueForKey("emptyString"), "");
    // An empty text alone would not prove that the key exists, so this checks that a String object
    // is stored under it.
    EXPECT_NE(root->objectForKeyAs<engine::String>("emptyString"), nullptr);
    // The reference &#233; becomes the two UTF-8 bytes C3 A9, and the double space before the word
    // is kept.
    EXPECT_EQ(root->valueForKey("escaped"), "a <b> & \"c\"  caf\xC3\xA9");

    Array* frames = root->objectForKeyAs<Array>("frames");
    ASSERT_NE(frames, nullptr);
    ASSERT_EQ(frames->count(), 3);
    // Array elements have no typed getter here, so each is cast to the class its tag should have
    // produced.
    EXPECT_STREQ(dynamic_cast<engine::String*>(frames->getObjectAtIndex(0))->getCString(), "f1.png");
    EXPECT_EQ(dynamic_cast<engine::Integer*>(frames->getObjectAtIndex(1))->getValue(), INT_MIN);
    EXPECT_EQ(dynamic_cast<Dictionary*>(frames->getObjectAtIndex(2))->count(), 0);
}

TEST_F(DataPlist, TypedAccessIsNullForMissingOrWrongTypes) {
    Dictionary* root = PlistReader::parse(STATE_CHANGE);
    ASSERT_NE(root, nullptr);
    // The value is a Double, and typed access does not convert: it gives null rather than -90.
    EXPECT_EQ(root->objectForKeyAs<engine::Integer>("angle"), nullptr);
    EXPECT_EQ(root->objectForKeyAs<engine::Bool>("walk"), nullptr);
    EXPECT_EQ(root->objectForKeyAs<Array>("missing"), nullptr);
}

TEST_F(DataPlist, MalformedListsGiveNullAndALine) {
    // Each text has one fault. 2147483648 is one more than the largest 32-bit integer, so it must
    // be refused rather than wrapped round to a negative number.
    const std::pair<const char*, const char*> cases[] = {
        {"not XML", "<plist><dict>"},
        {"array at the top", "<plist><array/></plist>"},
        {"key without value", "<plist><dict><key>a</key></dict></plist>"},
        {"value without key", "<plist><dict><string>a</string></dict></plist>"},
        {"bad integer", "<plist><dict><key>a</key><integer>12x</integer></dict></plist>"},
        {"integer too big", "<plist><dict><key>a</key><integer>2147483648</integer></dict></plist>"},
        {"bad real", "<plist><dict><key>a</key><real></real></dict></plist>"},
        {"unsupported type", "<plist><dict><key>a</key><date>2024-01-01T00:00:00Z</date></dict></plist>"},
        {"empty text", ""},
    };
    for (const auto& [what, text] : cases) {
        // Clearing in each round ties the single line to the text just parsed.
        engine::LogSink::instance().clear();
        EXPECT_EQ(PlistReader::parse(text), nullptr) << what;
        EXPECT_EQ(engineLines().size(), 1u) << what;
    }
    // The line break and spaces around 12 are dropped before the number is read, whereas the
    // trailing letter in "12x" above is an error.
    Dictionary* bare = PlistReader::parse("<dict><key>n</key><integer>\n  12 </integer></dict>");
    ASSERT_NE(bare, nullptr) << "<plist> is optional and numbers may be padded";
    EXPECT_EQ(bare->objectForKeyAs<engine::Integer>("n")->getValue(), 12);
}

TEST_F(DataPlist, FilesAreFoundThroughTheSearchPaths) {
    makeFile(assets() + "ipad/particles/Star Burst.plist", STATE_CHANGE);
    // The asset root stays first in the list, so the lookup misses there before it finds the file
    // under ipad/. The empty log at the end shows that such a partial miss is silent.
    files()->addSearchPath("ipad");
    Dictionary* root = PlistReader::readFile("particles/Star Burst.plist");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->objectForKeyAs<engine::Integer>("maxParticles")->getValue(), 250);
    // The same list is reachable through the file utilities, which must accept the same names.
    EXPECT_NE(files()->getDictionaryFromFile("particles/Star Burst.plist"), nullptr);
    EXPECT_TRUE(engineLines().empty());
}

TEST_F(DataPlist, AMissingOrBrokenFileIsAFailedLoadLoggedOnce) {
    makeFile(assets() + "broken.plist", "<plist><dict><key>a</key>");
    // Two rounds show that a repeated failure returns null again but is neither recorded nor
    // logged again. Each file goes through a different entry point, and both report to the same
    // record.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_EQ(PlistReader::readFile("missing.plist"), nullptr);
        EXPECT_EQ(files()->getDictionaryFromFile("broken.plist"), nullptr);
    }
    // Names are kept in the order of their first failure.
    EXPECT_EQ(FailedLoads::getInstance().names(),
              (std::vector<std::string>{"missing.plist", "broken.plist"}));
    std::vector<std::string> lines = engineLines();
    // Only the exact line is counted, because the broken file may also leave a line from the
    // parser.
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "engine: failed to load plist \"missing.plist\""), 1);
    EXPECT_EQ(std::count(lines.begin(), lines.end(), "engine: failed to load plist \"broken.plist\""), 1);
}

TEST_F(DataPlist, FailedLoadsAreRecordedOncePerKindAndName) {
    FailedLoads& failed = FailedLoads::getInstance();
    std::vector<std::thread> loaders;
    // Four threads make 2400 reports of just three distinct pairs, so a check and an insert that
    // were not one step would show up as extra lines.
    for (int t = 0; t < 4; ++t) {
        loaders.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                failed.report("picture", "a.png");
                failed.report("sound", "a.png");
                failed.report("picture", "b.png");
            }
        });
    }
    for (std::thread& loader : loaders)
        loader.join();
    EXPECT_EQ(engineLines().size(), 3u);
    // "a.png" counts twice, once as a picture and once as a sound, because kind and name together
    // form the key.
    EXPECT_EQ(failed.names().size(), 3u);
    EXPECT_TRUE(failed.contains("sound", "a.png"));
    EXPECT_FALSE(failed.contains("sound", "b.png"));
    // The result tells whether the pair was new; here it is already known.
    EXPECT_FALSE(failed.report("picture", "a.png"));
}

TEST(DataJson, ParsesExactlyTheGivenLength) {
    const std::string buffer = R"({"version": 3, "name": "caf\u00e9", "list": [1, 2]}GARBAGE)";
    rapidjson::Document document;
    std::string error;
    // The length ends right after the closing brace, where no zero byte follows, so a parser that
    // ignored it would run into the next letters.
    ASSERT_TRUE(engine::JsonReader::parse(buffer.data(), buffer.find("GARBAGE"), document, &error)) << error;
    EXPECT_EQ(document["version"].GetInt(), 3);
    EXPECT_STREQ(document["name"].GetString(), "caf\xC3\xA9");

    // With the full length the same text is refused: nothing but blanks may follow the document.
    EXPECT_FALSE(engine::JsonReader::parse(buffer.data(), buffer.size(), document, &error));
    EXPECT_FALSE(error.empty());
}

TEST(DataJson, RejectsBrokenDocuments) {
    // In order: no text, an unclosed object, a missing value, a trailing comma, a literal cut
    // short and a second root.
    for (const char* text : {"", "{", "{\"a\": }", "[1, 2,]", "nul", "{\"a\": 1} {\"b\": 2}"}) {
        rapidjson::Document document;
        std::string error;
        EXPECT_FALSE(engine::JsonReader::parse(text, std::strlen(text), document, &error)) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    rapidjson::Document document;
    // The explicit 9 carries the text past its zero byte, which must be refused as a character and
    // not taken as the end. The null pointer shows that the error text is optional.
    EXPECT_FALSE(engine::JsonReader::parse(std::string("{\"a\":\0 1}", 9), document, nullptr));
}

TEST(DataJson, DeepNestingDoesNotExhaustTheStack) {
    // A parser that calls itself for each bracket would need 300000 nested frames and overflow the
    // stack, so the nesting has to be tracked elsewhere.
    const std::size_t depth = 300000;
    std::string text = std::string(depth, '[') + std::string(depth, ']');
    rapidjson::Document document;
    std::string error;
    EXPECT_TRUE(engine::JsonReader::parse(text, document, &error)) << error;
    EXPECT_TRUE(document.IsArray());
}

}  // namespace
