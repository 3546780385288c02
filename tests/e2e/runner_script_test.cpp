#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "runner_process.h"

namespace {

struct ScriptedEvent {
    const char* lines;
    // Text the dump at frame 30 shows only because of `lines`.
    const char* effect;
};

std::string dumpAtFrame(const std::string& lines, int frame) {
    RunnerProcess salon;
    salon.writeFile("events.txt", lines + std::to_string(frame) + " dump dump.txt\n");
    EXPECT_EQ(salon.run({"--headless", "--frames", "40", "--events", "events.txt", "--no-jvm"}), 0)
        << salon.errors();
    return salon.readFile("dump.txt");
}

TEST(RunnerScript, EventsReachTheSceneInTheirFrame) {
    const std::vector<ScriptedEvent> events = {
        // The demo's close button, bottom right: each press drops a hopping picture.
        {"10 tap 580 60\n", "engine::Sprite tag=4 "},
        {"10 down 580 60\n11 move 300 300\n12 move 580 60\n13 up 580 60\n", "engine::Sprite tag=4 "},
        // Back hides the turning picture.
        {"10 key back\n", "visible=0 opacity=255 z=0 gz=0 running=1 picture=\"HelloWorld.png\""},
        // The tilt pushes the bird right by 40 points a g.
        {"10 accel 1 0 -1\n", "engine::Sprite tag=3 pos=(360,853.33)"},
    };
    const std::string withoutEvents = dumpAtFrame("", 30);
    ASSERT_FALSE(withoutEvents.empty());
    for (const ScriptedEvent& event : events) {
        SCOPED_TRACE(event.lines);
        std::string dump = dumpAtFrame(event.lines, 30);

        EXPECT_NE(dump.find(event.effect), std::string::npos) << dump;
        EXPECT_EQ(withoutEvents.find(event.effect), std::string::npos) << withoutEvents;
    }
}

TEST(RunnerScript, ATapOffTheButtonPressesNothing) {
    EXPECT_EQ(dumpAtFrame("10 tap 100 60\n", 30), dumpAtFrame("", 30));
}

TEST(RunnerScript, BackgroundStopsTheAnimationAndForegroundStartsItAgain) {
    // The demo stops the animation in the background: from frame 10 nothing moves.
    EXPECT_EQ(dumpAtFrame("10 background\n", 30), dumpAtFrame("", 9));
    // Ten frames lost to the background.
    EXPECT_EQ(dumpAtFrame("10 background\n20 foreground\n", 30), dumpAtFrame("", 20));
}

struct MalformedScript {
    const char* text;
    const char* expectedError;
};

TEST(RunnerScript, AMalformedLineStopsTheRunnerBeforeTheFirstFrame) {
    const std::vector<MalformedScript> scripts = {
        {"10 tap 580 60\n# fine so far\n12 jump 1 2\n",
         "salon: events.txt:3: unknown verb 'jump': \"12 jump 1 2\""},
        {"10 tap 580\n", "salon: events.txt:1: expected 'FRAME tap X Y': \"10 tap 580\""},
        {"\nsoon key back\n", "salon: events.txt:2: a line starts with its frame number, 1 or more"},
    };
    for (const MalformedScript& script : scripts) {
        SCOPED_TRACE(script.text);
        RunnerProcess salon;
        salon.writeFile("events.txt", script.text);

        EXPECT_NE(salon.run({"--headless", "--frames", "30", "--events", "events.txt", "--screenshot",
                             "shot.png", "--no-jvm"}),
                  0);

        EXPECT_NE(salon.errors().find(script.expectedError), std::string::npos) << salon.errors();
        EXPECT_FALSE(salon.hasFile("shot.png"));
    }
}

TEST(RunnerScript, SaysWhichLinesCameAfterTheLastFrame) {
    RunnerProcess salon;
    salon.writeFile("events.txt", "5 key back\n50 tap 1 1\n60 dump late.txt\n");

    ASSERT_EQ(salon.run({"--headless", "--frames", "20", "--events", "events.txt", "--no-jvm"}), 0)
        << salon.errors();

    EXPECT_NE(salon.errors().find("salon: events.txt:2: after the last frame, not played"), std::string::npos)
        << salon.errors();
    EXPECT_NE(salon.errors().find("salon: events.txt:3: after the last frame, not played"),
              std::string::npos);
    EXPECT_EQ(salon.errors().find("events.txt:1:"), std::string::npos);
    EXPECT_FALSE(salon.hasFile("late.txt"));
}

TEST(RunnerScript, AScriptedScreenshotIsTheFrameItNames) {
    RunnerProcess salon;
    salon.writeFile("events.txt", "20 screenshot at20.png\n");

    ASSERT_EQ(salon.run({"--headless", "--frames", "20", "--events", "events.txt", "--screenshot", "last.png",
                         "--no-jvm"}),
              0)
        << salon.errors();

    ASSERT_TRUE(salon.hasFile("at20.png"));
    EXPECT_EQ(salon.readFile("at20.png"), salon.readFile("last.png"));
}

struct BadRun {
    std::vector<std::string> arguments;
    const char* expectedError;
};

TEST(RunnerScript, BadOptionsAndMissingFilesStopTheRunnerWithOneLine) {
    const std::vector<BadRun> runs = {
        {{"--frame", "big"}, "salon: --frame wants WIDTHxHEIGHT in pixels"},
        {{"--frames", "0"}, "salon: --frames wants a positive whole number, not '0'"},
        {{"--window"}, "salon: unknown option '--window'"},
        {{"--events", "missing.txt"}, "salon: cannot read the event file 'missing.txt'"},
        {{"--assets", "no-such-folder"}, "salon: the asset folder 'no-such-folder' does not exist"},
        // The run's own folder has none of the demo's pictures.
        {{"--assets", "."}, "salon: the application did not finish launching"},
    };
    for (const BadRun& run : runs) {
        SCOPED_TRACE(run.expectedError);
        RunnerProcess salon;
        std::vector<std::string> arguments = {"--headless", "--no-jvm"};
        arguments.insert(arguments.end(), run.arguments.begin(), run.arguments.end());

        EXPECT_NE(salon.run(arguments), 0);
        EXPECT_NE(salon.errors().find(run.expectedError), std::string::npos) << salon.errors();
    }
}

}  // namespace
