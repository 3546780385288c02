/*
 * Feeds event scripts to the real runner and checks what they do to the game. Most cases write
 * events.txt, run a fixed number of frames and then look at scene dumps, the Java side's log or
 * stderr. dumpAtFrame wraps the simple form of this, so a case can compare the scene with and
 * without its events. The remaining cases cover scripts and options that must stop the runner with
 * a message.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "runner_process.h"

namespace {

struct ScriptedEvent {
    const char* lines;
    // Text the dump at frame 30 shows only because of `lines`.
    const char* effect;
};

// Adds its dump line straight after the given lines, so these must be empty or end in a newline.
// The run lasts 40 frames, and a later frame would never be dumped. A missing dump comes back as
// "".
std::string dumpAtFrame(const std::string& lines, int frame) {
    RunnerProcess salon;
    salon.writeFile("events.txt", lines + std::to_string(frame) + " dump dump.txt\n");
    EXPECT_EQ(salon.run({"--headless", "--frames", "40", "--events", "events.txt", "--no-jvm"}), 0)
        << salon.errors();
    return salon.readFile("dump.txt");
}

// The title's mini-games button sits flush with the bottom-left corner and pushes the hub.
constexpr const char* kHubPushed = " MiniGameMainPage tag=";

TEST(RunnerScript, EventsReachTheSceneInTheirFrame) {
    const std::vector<ScriptedEvent> events = {
        {"10 tap 40 40\n", kHubPushed},
        // A finger that slides off the button and back before lifting still presses it.
        {"10 down 40 40\n11 move 320 600\n12 move 40 40\n13 up 40 40\n", kHubPushed},
    };
    // The scene with no events, against which each effect must prove to be new.
    const std::string withoutEvents = dumpAtFrame("", 30);
    // An empty dump would pass every "not found" check below.
    ASSERT_FALSE(withoutEvents.empty());
    for (const ScriptedEvent& event : events) {
        SCOPED_TRACE(event.lines);
        std::string dump = dumpAtFrame(event.lines, 30);

        EXPECT_NE(dump.find(event.effect), std::string::npos) << dump;
        EXPECT_EQ(withoutEvents.find(event.effect), std::string::npos) << withoutEvents;
    }
}

TEST(RunnerScript, ATapOffTheButtonsPressesNothing) {
    // The whole dumps are compared, so the tap may not change anything they record.
    EXPECT_EQ(dumpAtFrame("10 tap 320 600\n", 30), dumpAtFrame("", 30));
}

// Going to the background in frame 10 already holds that frame, so the picture stays at frame 9.
// Coming back in frame 20 lets that frame move again: frames 10 to 19 are lost, and frame 30 shows
// 30 - 10 = 20 frames of animation.
TEST(RunnerScript, BackgroundStopsTheAnimationAndForegroundStartsItAgain) {
    // The title grows in over its first second, so frames 9 and 20 differ.
    ASSERT_NE(dumpAtFrame("", 9), dumpAtFrame("", 20));
    // The game stops the animation in the background: from frame 10 nothing moves.
    EXPECT_EQ(dumpAtFrame("10 background\n", 30), dumpAtFrame("", 9));
    // Ten frames lost to the background.
    EXPECT_EQ(dumpAtFrame("10 background\n20 foreground\n", 30), dumpAtFrame("", 20));
}

TEST(RunnerScript, TheClockLineMovesTheWallClockTheGameReads) {
    RunnerProcess salon;
    // Away a minute by the script's clock, then away for a few frames only.
    salon.writeFile("events.txt",
                    "10 background\n15 clock +60\n20 foreground\n25 background\n30 foreground\n");

    ASSERT_EQ(salon.run({"--headless", "--frames", "40", "--events", "events.txt", "--writable", "data",
                         "--no-jvm"}),
              0)
        << salon.errors();

    // The game asks about the shortcut dialog at launch and on coming back after more than 45 s.
    engine::FileUtils::getInstance()->setWritablePath(salon.folder() + "data/");
    // One for the launch and one for the return after the clock's extra 60 s. The second stay
    // away, frames 25 to 30, is too short to count.
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("UDK_RESUME_APP_NUM"), 2);
}

TEST(RunnerScript, TheBackKeyOpensTheJavaSidesExitDialogWhoseConfirmationEndsTheRun) {
    RunnerProcess salon;
    // Frame 30 lies well inside the 60 frames asked for, so only an early end can leave late.txt
    // unwritten.
    salon.writeFile("events.txt", "10 key back\n30 dump late.txt\n");

    ASSERT_EQ(salon.run({"--headless", "--frames", "60", "--events", "events.txt", "--dump-scene", "dump.txt",
                         "--java-log", "java.log"}),
              0)
        << salon.errors();

    std::string calls = salon.readFile("java.log");
    EXPECT_NE(calls.find("\nshowExitConfirmDlg()\nexit dialog: confirmed\n"), std::string::npos) << calls;
    // The director ended in the next frame: every scene gone, the later line never reached.
    EXPECT_EQ(salon.readFile("dump.txt").rfind("running scene:\n(none)\nnotification node:\n", 0), 0u)
        << salon.readFile("dump.txt");
    EXPECT_NE(salon.errors().find("salon: events.txt:2: after the last frame, not played"), std::string::npos)
        << salon.errors();
    EXPECT_FALSE(salon.hasFile("late.txt"));
}

TEST(RunnerScript, AJavaSideThatDeclinesTheExitDialogLeavesTheRunGoing) {
    RunnerProcess salon;
    // The same script as in the confirmed case; the answer to the dialog makes the difference.
    salon.writeFile("events.txt", "10 key back\n30 dump late.txt\n");

    ASSERT_EQ(salon.run({"--headless", "--frames", "60", "--events", "events.txt", "--java-log", "java.log",
                         "--decline-exit"}),
              0)
        << salon.errors();

    std::string calls = salon.readFile("java.log");
    EXPECT_NE(calls.find("\nshowExitConfirmDlg()\nexit dialog: declined\n"), std::string::npos) << calls;
    // A run that had ended would leave no late.txt, which reads as "" and fails this search.
    EXPECT_NE(salon.readFile("late.txt").find("running scene:\nengine::Scene "), std::string::npos)
        << salon.readFile("late.txt");
}

TEST(RunnerScript, WithoutTheJavaSideTheBackKeyEndsNothing) {
    RunnerProcess salon;
    salon.writeFile("events.txt", "10 key back\n30 dump late.txt\n");

    // With no Java VM there is no dialog to confirm, so the run goes on to frame 30 and writes the
    // dump.
    ASSERT_EQ(salon.run({"--headless", "--frames", "60", "--events", "events.txt", "--no-jvm"}), 0)
        << salon.errors();

    EXPECT_NE(salon.readFile("late.txt").find("running scene:\nengine::Scene "), std::string::npos)
        << salon.readFile("late.txt");
}

struct MalformedScript {
    const char* text;
    const char* expectedError;
};

TEST(RunnerScript, AMalformedLineStopsTheRunnerBeforeTheFirstFrame) {
    // Comment lines and blank lines count in the reported line number: the bad line of the first
    // script is its third, after a comment, and that of the last script is its second, after an
    // empty line. The first script also opens with a valid tap, which must not start the run.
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

        // RunnerProcess::run also gives -1 when the runner cannot be started, so the message
        // checked below is what proves the reason.
        EXPECT_NE(salon.run({"--headless", "--frames", "30", "--events", "events.txt", "--screenshot",
                             "shot.png", "--no-jvm"}),
                  0);

        EXPECT_NE(salon.errors().find(script.expectedError), std::string::npos) << salon.errors();
        // No frame was drawn, so there is no screenshot either.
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
    // Frame 20 is also the last frame, so this shot and the one from --screenshot must match byte
    // for byte.
    salon.writeFile("events.txt", "20 screenshot at20.png\n");

    ASSERT_EQ(salon.run({"--headless", "--frames", "20", "--events", "events.txt", "--screenshot", "last.png",
                         "--no-jvm"}),
              0)
        << salon.errors();

    // Two missing files would both read as "" and compare equal.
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
        // A path through a device file fails even as root.
        {{"--frames", "5", "--screenshot", "/dev/null/shot.png"},
         "salon: cannot write the screenshot '/dev/null/shot.png'"},
    };
    for (const BadRun& run : runs) {
        SCOPED_TRACE(run.expectedError);
        RunnerProcess salon;
        // Shared by all the runs and placed first; each case adds only the options it is about.
        std::vector<std::string> arguments = {"--headless", "--no-jvm"};
        arguments.insert(arguments.end(), run.arguments.begin(), run.arguments.end());

        EXPECT_NE(salon.run(arguments), 0);
        // A search, not a full comparison: some expected texts are only the beginning of the
        // message, such as the one about WIDTHxHEIGHT.
        EXPECT_NE(salon.errors().find(run.expectedError), std::string::npos) << salon.errors();
    }
}

}  // namespace
