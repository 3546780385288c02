/*
 * Checks the command line parser in process, without starting the runner. parsed() serves the
 * cases whose arguments must be accepted, while the refusals call RunnerOptions::parse directly
 * because they need its error text. Together they cover the defaults, both ways to spell a value,
 * repeated options, the wording of errors and the usage text.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RunnerOptions.h"
#include "TrialScenes.h"

namespace {

// Uses EXPECT because gtest's ASSERT macros return without a value and cannot stand in a function
// that returns one. After a failed parse the caller still gets whatever the parser left in the
// options.
RunnerOptions parsed(const std::vector<std::string>& arguments) {
    RunnerOptions options;
    std::string error;
    EXPECT_TRUE(RunnerOptions::parse(arguments, options, error)) << error;
    return options;
}

TEST(RunnerOptions, DefaultsToTheDeviceFrameWithNothingElseAsked) {
    RunnerOptions options = parsed({});

    // Scene dumps of runs without --frame rest on this size: a design 640 wide is 640 × 1280 / 720
    // = 1137.78 high.
    EXPECT_EQ(options.frameWidth, 720);
    EXPECT_EQ(options.frameHeight, 1280);
    EXPECT_FALSE(options.headless);
    EXPECT_FALSE(options.noJvm);
    EXPECT_FALSE(options.drawEveryFrame);
    EXPECT_FALSE(options.noVideo);
    EXPECT_FALSE(options.declineExit);
    EXPECT_FALSE(options.frames);
    EXPECT_FALSE(options.seed);
    EXPECT_TRUE(options.assets.empty());
    EXPECT_TRUE(options.events.empty());
}

TEST(RunnerOptions, ReadsEveryOptionInBothSpellings) {
    for (bool inlineValues : {false, true}) {
        SCOPED_TRACE(inlineValues ? "--name=VALUE" : "--name VALUE");
        // The flags stay the same in both rounds, since a flag with a value, such as
        // --headless=yes, is refused.
        std::vector<std::string> arguments = {"--headless", "--no-jvm", "--draw-every-frame", "--no-video",
                                              "--decline-exit"};
        for (const auto& [name, value] : std::vector<std::pair<std::string, std::string>>{
                 {"--frame", "1080x2160"},
                 {"--frames", "120"},
                 {"--assets", "a/"},
                 {"--writable", "w"},
                 {"--seed", "0"},
                 {"--screenshot", "shot.png"},
                 {"--events", "e.txt"},
                 {"--dump-scene", "d.txt"},
                 {"--java-log", "j.log"},
                 {"--scene", "SpineTestD"},
             }) {
            // One argument, --frames=120, in the first spelling; two, --frames and 120, in the
            // other.
            if (inlineValues) {
                arguments.push_back(name + "=" + value);
            } else {
                arguments.push_back(name);
                arguments.push_back(value);
            }
        }
        RunnerOptions options = parsed(arguments);

        EXPECT_TRUE(options.headless);
        EXPECT_TRUE(options.noJvm);
        EXPECT_TRUE(options.drawEveryFrame);
        EXPECT_TRUE(options.noVideo);
        EXPECT_TRUE(options.declineExit);
        EXPECT_EQ(options.frameWidth, 1080);
        EXPECT_EQ(options.frameHeight, 2160);
        EXPECT_EQ(options.frames, 120u);
        EXPECT_EQ(options.assets, "a/");
        EXPECT_EQ(options.writable, "w");
        // Zero is a proper seed, whereas --frames refuses it.
        EXPECT_EQ(options.seed, 0u);
        EXPECT_EQ(options.screenshot, "shot.png");
        EXPECT_EQ(options.events, "e.txt");
        EXPECT_EQ(options.dumpScene, "d.txt");
        EXPECT_EQ(options.javaLog, "j.log");
        EXPECT_EQ(options.scene, "SpineTestD");
    }
}

TEST(RunnerOptions, ALaterOptionOverridesAnEarlierOne) {
    // The second --screenshot uses the other spelling, so the later value has to win across
    // spellings too.
    RunnerOptions options =
        parsed({"--frames", "600", "--screenshot", "a.png", "--frames", "5", "--screenshot=b.png"});

    EXPECT_EQ(options.frames, 5u);
    EXPECT_EQ(options.screenshot, "b.png");
}

// An argument list that must be refused, with the whole error text it must give.
struct BadArguments {
    std::vector<std::string> arguments;
    std::string expectedError;
};

TEST(RunnerOptions, RefusesBadArgumentsWithOneLineSayingWhy) {
    // Each list breaks a single rule: a name without its dashes, a missing or empty value, a zero
    // width in 0x1280, a capital X in 720X1280. The scene case builds its text from
    // TrialScenes::names(), so a new trial scene needs no change here.
    const std::vector<BadArguments> cases = {
        {{"--fullscreen"}, "unknown option '--fullscreen'"},
        {{"headless"}, "unknown option 'headless'"},
        {{"--frames"}, "--frames needs a value"},
        {{"--frames", "0"}, "--frames wants a positive whole number, not '0'"},
        {{"--frames", "-5"}, "--frames wants a positive whole number, not '-5'"},
        {{"--frames=ten"}, "--frames wants a positive whole number, not 'ten'"},
        {{"--seed", "1.5"}, "--seed wants a non-negative whole number, not '1.5'"},
        {{"--frame", "720"}, "--frame wants WIDTHxHEIGHT in pixels (for example 720x1280), not '720'"},
        {{"--frame", "0x1280"}, "--frame wants WIDTHxHEIGHT in pixels (for example 720x1280), not '0x1280'"},
        {{"--frame", "720x"}, "--frame wants WIDTHxHEIGHT in pixels (for example 720x1280), not '720x'"},
        {{"--frame", "720X1280"},
         "--frame wants WIDTHxHEIGHT in pixels (for example 720x1280), not '720X1280'"},
        {{"--headless=yes"}, "--headless takes no value"},
        {{"--events="}, "--events needs a non-empty value"},
        {{"--scene", "NoSuchScene"},
         "--scene names no trial scene: 'NoSuchScene' (one of " + TrialScenes::names() + ")"},
    };
    for (const BadArguments& bad : cases) {
        SCOPED_TRACE(bad.expectedError);
        RunnerOptions options;
        // Fresh for each case, so a message left by an earlier one cannot satisfy the comparison.
        std::string error;
        EXPECT_FALSE(RunnerOptions::parse(bad.arguments, options, error));
        // Compared whole. On the runner's stderr the same texts appear after "salon: ", which is
        // not part of them.
        EXPECT_EQ(error, bad.expectedError);
    }
}

TEST(RunnerOptions, TheUsageListsEachOptionOnce) {
    const std::string usage = RunnerOptions::usage();
    // The space after --frame keeps it from matching --frames as well, which would count as a
    // second entry.
    for (const char* option : {"--headless", "--frame ", "--frames", "--assets", "--writable", "--seed",
                               "--screenshot", "--events", "--dump-scene", "--java-log", "--no-jvm",
                               "--config-base", "--promo-base", "--scene", "--help"}) {
        SCOPED_TRACE(option);
        // The two spaces in front pick out the option's own entry; a mention after a single space
        // in running text does not count.
        const auto first = usage.find(std::string("  ") + option);
        // Has to stop here on a miss: npos + 1 wraps to 0, and the next search would start over
        // from the beginning.
        ASSERT_NE(first, std::string::npos);
        EXPECT_EQ(usage.find(std::string("  ") + option, first + 1), std::string::npos);
    }
}

}  // namespace
