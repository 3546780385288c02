#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/Image.h"
#include "runner_process.h"

// Headless, the runner draws only the frames it saves; --draw-every-frame draws them all. What
// a run saves must not tell the two apart.
namespace {

// Title, start, the stage map, the first stage's intro and back to the map, on a 640 × 960 frame.
constexpr const char* kWalk =
    "30 screenshot title.png\n"
    "60 tap 416 410\n"
    "90 tap 207 668\n"
    "120 screenshot intro.png\n"
    "150 tap 60 900\n"
    "180 screenshot map.png\n";
const std::vector<std::string> kShots = {"title.png", "intro.png", "map.png"};

struct Walked {
    std::vector<std::vector<uint8_t>> shots;
    std::string dump;
};

Walked walk(const std::vector<std::string>& extraArguments) {
    RunnerProcess salon;
    salon.writeFile("events.txt", kWalk);
    std::vector<std::string> arguments = {
        "--headless", "--frame",    "640x960",      "--frames", "190",        "--seed",  "7",
        "--events",   "events.txt", "--dump-scene", "dump.txt", "--java-log", "java.log"};
    arguments.insert(arguments.end(), extraArguments.begin(), extraArguments.end());
    Walked walked;
    EXPECT_EQ(salon.run(arguments), 0) << salon.errors();
    for (const std::string& name : kShots) {
        engine::Image shot;
        EXPECT_TRUE(shot.initWithImageFile(salon.folder() + name)) << name;
        walked.shots.push_back(shot.getData());
    }
    walked.dump = salon.readFile("dump.txt");
    return walked;
}

TEST(RunnerFramesShown, AWalkDrawingOnlyItsScreenshotsSavesWhatDrawingEveryFrameSaves) {
    const Walked shownOnly = walk({});
    const Walked everyFrame = walk({"--draw-every-frame"});

    ASSERT_EQ(shownOnly.shots.size(), kShots.size());
    for (std::size_t i = 0; i < kShots.size(); ++i) {
        SCOPED_TRACE(kShots[i]);
        EXPECT_FALSE(shownOnly.shots[i].empty());
        EXPECT_TRUE(shownOnly.shots[i] == everyFrame.shots[i]);
    }
    // The walk got somewhere: three different screens, and the map again at the end.
    EXPECT_FALSE(shownOnly.shots[0] == shownOnly.shots[1]);
    EXPECT_FALSE(shownOnly.shots[1] == shownOnly.shots[2]);
    EXPECT_EQ(shownOnly.dump, everyFrame.dump);
    EXPECT_NE(shownOnly.dump.find("\n  GR_HallScene tag="), std::string::npos) << shownOnly.dump;
    EXPECT_EQ(shownOnly.dump.find("GR_SelectLevelTipLayer"), std::string::npos) << shownOnly.dump;
}

}  // namespace
