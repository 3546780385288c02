/*
 * Starts the real runner headless as a child process and judges each run by its exit status, its
 * stderr and the files it leaves in its own folder. Every case builds a RunnerProcess, runs it and
 * only then reads screenshots, logs or scene dumps back. Cases about determinism compare the dumps
 * of two runs, or two dumps of one run. The last case also reads the game's store inside the test
 * process, through the engine's own singletons.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/Image.h"
#include "runner_process.h"

namespace {

struct FrameSize {
    const char* option;
    int width;
    int height;
};

// Any pixel unlike the top-left one: something was drawn.
bool showsSomething(const engine::Image& image) {
    engine::Color4B corner = image.getPixel(0, 0);
    // Samples every fourth pixel both ways, 180 × 320 points of a 720 × 1280 image, so a mark
    // narrower than four pixels can be missed. Alpha is not compared.
    for (int y = 0; y < image.getHeight(); y += 4) {
        for (int x = 0; x < image.getWidth(); x += 4) {
            engine::Color4B pixel = image.getPixel(x, y);
            if (pixel.r != corner.r || pixel.g != corner.g || pixel.b != corner.b)
                return true;
        }
    }
    return false;
}

TEST(RunnerHeadless, WritesAScreenshotOfTheLastFrameAtTheFrameSize) {
    const std::vector<FrameSize> sizes = {
        {"720x1280", 720, 1280}, {"1080x2160", 1080, 2160}, {"640x960", 640, 960}};
    for (const FrameSize& size : sizes) {
        SCOPED_TRACE(size.option);
        // A new folder for each size: the shot.png read below can only come from this run.
        RunnerProcess salon;

        ASSERT_EQ(salon.run({"--headless", "--frame", size.option, "--frames", "120", "--screenshot",
                             "shot.png", "--no-jvm"}),
                  0)
            << salon.errors();

        engine::Image shot;
        ASSERT_TRUE(shot.initWithImageFile(salon.folder() + "shot.png"));
        EXPECT_EQ(shot.getWidth(), size.width);
        EXPECT_EQ(shot.getHeight(), size.height);
        EXPECT_TRUE(showsSomething(shot));
    }
}

TEST(RunnerHeadless, RunsWithTheJavaSideAndEndsCleanly) {
    RunnerProcess salon;

    ASSERT_EQ(salon.run({"--headless", "--frame", "720x1280", "--frames", "120", "--screenshot", "shot.png",
                         "--java-log", "java.log"}),
              0)
        << salon.errors();

    EXPECT_TRUE(salon.hasFile("shot.png"));
    EXPECT_EQ(salon.errors().find("Java side did not start"), std::string::npos) << salon.errors();
    // The game's launch asks the Java side for its banner first.
    EXPECT_EQ(salon.readFile("java.log").rfind("loadAD()\n", 0), 0u) << salon.readFile("java.log");
}

TEST(RunnerHeadless, SceneDumpsOfTwoIdenticalRunsAreIdentical) {
    // Through the title's mini-games button into the hub, then a tilt and a back key on it.
    const std::string script = "10 tap 40 40\n30 accel 0.5 0 -1\n40 key back\n";
    std::vector<std::string> dumps;
    for (int run = 0; run < 2; ++run) {
        // Each run gets its own folder, so the second cannot find a store written by the first.
        RunnerProcess salon;
        salon.writeFile("events.txt", script);
        ASSERT_EQ(salon.run({"--headless", "--frames", "90", "--seed", "7", "--events", "events.txt",
                             "--dump-scene", "dump.txt", "--no-jvm"}),
                  0)
            << salon.errors();
        dumps.push_back(salon.readFile("dump.txt"));
    }

    // Once the two are equal, the checks below need to look at the first dump only.
    EXPECT_EQ(dumps[0], dumps[1]);
    // The game fixes a design 640 points wide on a 9:16 frame.
    EXPECT_EQ(
        dumps[0].rfind("running scene:\nengine::Scene tag=-1 pos=(0,0) world=(0,0) size=(640,1137.78)", 0),
        0u)
        << dumps[0];
    EXPECT_NE(dumps[0].find(" MiniGameMainPage tag="), std::string::npos) << dumps[0];
    EXPECT_NE(dumps[0].find("\nnotification node:\nengine::Node "), std::string::npos) << dumps[0];
    // An address in the dump could change from run to run and spoil the comparison.
    EXPECT_EQ(dumps[0].find("0x"), std::string::npos) << "no addresses:\n" << dumps[0];
}

TEST(RunnerHeadless, TheSceneDumpAfterTheLastFrameIsTheDumpOfThatFrame) {
    RunnerProcess salon;
    // Frame 45 is also the last one, so the script's dump and the one from --dump-scene describe
    // the same moment.
    salon.writeFile("events.txt", "10 tap 40 40\n45 dump last.txt\n");

    ASSERT_EQ(salon.run({"--headless", "--frames", "45", "--events", "events.txt", "--dump-scene", "dump.txt",
                         "--no-jvm"}),
              0)
        << salon.errors();

    // readFile gives "" for a missing file, and two missing dumps would compare equal.
    EXPECT_FALSE(salon.readFile("dump.txt").empty());
    EXPECT_EQ(salon.readFile("dump.txt"), salon.readFile("last.txt"));
}

TEST(RunnerHeadless, TheGamesStoreLivesInTheWritableFolderAcrossRuns) {
    RunnerProcess salon;
    const std::vector<std::string> run = {"--headless", "--frames", "30", "--writable", "data", "--no-jvm"};

    // The same folder twice on purpose: the second launch has to find the count the first one
    // stored.
    ASSERT_EQ(salon.run(run), 0) << salon.errors();
    ASSERT_EQ(salon.run(run), 0) << salon.errors();

    // Each launch counts itself towards the shortcut dialog's every-fifth-launch offer.
    engine::FileUtils::getInstance()->setWritablePath(salon.folder() + "data/");
    EXPECT_EQ(engine::UserDefault::getInstance()->getIntegerForKey("UDK_RESUME_APP_NUM"), 2);
}

}  // namespace
