/*
 * Checks how the runner ends when the scene asked for with --scene cannot be shown. An unknown
 * name counts as an option error and exits with 2; a known scene that fails while being made exits
 * with 1.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "runner_process.h"
#include "support/TestHost.h"

namespace {

// How many lines of `text` contain `part`.
int linesContaining(const std::string& text, const std::string& part) {
    int count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

TEST(RunnerScene, AnUnknownSceneIsAnOptionError) {
    RunnerProcess salon;

    EXPECT_EQ(salon.run({"--headless", "--frames", "5", "--no-jvm", "--scene", "NoSuchScene"}), 2);
    EXPECT_EQ(linesContaining(salon.errors(), "'NoSuchScene'"), 1) << salon.errors();
}

TEST(RunnerScene, ASceneThatCannotBeMadeStopsTheRun) {
    RunnerProcess salon;
    const std::string assets = salon.folder() + "assets";
    // Works on a copy, so that removing a file leaves the repository's assets whole.
    std::filesystem::copy(testsupport::TestHost::repositoryAssetRoot(), assets,
                          std::filesystem::copy_options::recursive);
    // remove returns false when there was nothing to remove; without this check, a moved skeleton
    // file would leave the scene intact.
    ASSERT_TRUE(std::filesystem::remove(assets + "/Skeletal_animation/swim/skeleton.json"));

    EXPECT_EQ(
        salon.run({"--headless", "--frames", "5", "--no-jvm", "--assets", assets, "--scene", "SpineTestB"}),
        1);
    EXPECT_EQ(linesContaining(salon.errors(), "salon: the trial scene SpineTestB could not be made"), 1)
        << salon.errors();
}

}  // namespace
