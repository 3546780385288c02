/*
 * Separates two ways in which loading a skeleton can fail. Files that can be read but hold
 * unusable content give one diagnostic and no FailedLoads entry. Files that are missing or empty
 * are entered there under their own name. In both cases load returns null.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/platform/FailedLoads.h"
#include "skeletal_fixture.h"

using engine::FailedLoads;
using skeletaltests::SkeletalTest;

using SkeletalFiles = SkeletalTest;

TEST_F(SkeletalFiles, ContentOutsideTheSubsetIsRefusedWithOneLineAndNoNode) {
    struct Case {
        const char* json;
        const char* atlas;
        const char* reason;
    };
    const Case cases[] = {
        {"bad_json.json", "fixture.atlas", "not JSON"},
        {"unknown_bone.json", "fixture.atlas", "slot \"stray\" is on the unknown bone \"elbow\""},
        {"unsupported_timeline.json", "fixture.atlas", "unsupported bone timeline \"shear\""},
        {"fixture.json", "no_region.atlas", "the atlas has no region \"sleeve\""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        const std::size_t before = host.logs().engineDiagnostics().size();
        EXPECT_EQ(load(c.json, c.atlas), nullptr);
        const auto lines = host.logs().engineDiagnostics();
        // Stops here unless exactly one line was added, which also keeps lines.back() from being
        // called on an empty list.
        ASSERT_EQ(lines.size(), before + 1);
        EXPECT_NE(lines.back().text.find(c.reason), std::string::npos) << lines.back().text;
        // The line names the skeleton file even when the fault is in the atlas, as in the last
        // case.
        EXPECT_NE(lines.back().text.find(c.json), std::string::npos) << lines.back().text;
        EXPECT_FALSE(FailedLoads::getInstance().contains("skeleton", c.json));
    }
}

TEST_F(SkeletalFiles, AMissingOrEmptyFileIsAFailedLoad) {
    std::FILE* empty = std::fopen((root_ + "empty.atlas").c_str(), "w");
    ASSERT_NE(empty, nullptr);
    std::fclose(empty);
    EXPECT_EQ(load("nosuch.json", "fixture.atlas"), nullptr);
    EXPECT_EQ(load("fixture.json", "empty.atlas"), nullptr);
    EXPECT_TRUE(FailedLoads::getInstance().contains("skeleton", "nosuch.json"));
    // The entry is for the atlas, the file that failed, and not for fixture.json.
    EXPECT_TRUE(FailedLoads::getInstance().contains("skeleton", "empty.atlas"));
    EXPECT_TRUE(host.logs().hasLine("engine: failed to load skeleton \"nosuch.json\""));
}
