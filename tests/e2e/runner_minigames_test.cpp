/*
 * Finds out where to tap by playing the road in process, then has the runner play it from a
 * script. HubLayout::measure walks from the title to the pre-game screen and notes the centre of
 * each button on the way. scriptFor writes those points into an event file, and the child process
 * plays it and dumps its scene. Both sides take their timing from the same frame constants, so the
 * points hold only while the two walks keep in step.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/minigames/MiniGameTestSupport.h"
#include "game/salon/RoadTestSupport.h"
#include "runner_process.h"

// The four games started from the hub through the runner: the title's mini-games button, a hub
// cell, the pre-game screen's start; the scene dump then shows the game.
namespace {

// Frame numbers of the walk, in rising order. The drag takes frames 100 to 110, which leaves the
// grid 90 frames before the cell is tapped at 200.
constexpr int kHubTap = 60;
constexpr int kDragAt = 100;
constexpr int kDragSteps = 10;
constexpr int kCellTap = 200;
constexpr int kStartTap = 260;
constexpr int kDumpAt = 340;

// Rounds to the nearest whole point instead of cutting off: 319.6 becomes 320.
std::string point(const engine::Vec2& at) {
    return std::to_string(static_cast<int>(std::lround(at.x))) + " " +
           std::to_string(static_cast<int>(std::lround(at.y)));
}

// Where the hub shows cell `id` once the grid was dragged (or not) as the script drags it, and
// where the start button and the mini-games button are: measured on the same game in process.
class HubLayout : public roadtest::RoadTest {
public:
    void measure(int id, bool drag) {
        launch();
        host.step(kHubTap - 1);
        playButton = roadtest::worldCentre(buttonShowing("common/pt_play4.png"));
        tap(playButton);
        minigametest::HubView hub(host.runningScene());
        host.step(kDragAt - kHubTap - 1);
        if (drag)
            host.step(host.input().drag({320, 300}, {320, 700}, kDragSteps));
        // Counted from the current frame, so it comes out right with or without the drag: at frame
        // 110 it steps 200 - 110 - 1 = 89 frames.
        host.step(kCellTap - static_cast<int>(host.frame()) - 1);
        // Read only now, because a drag moves the cells.
        cell = roadtest::worldCentre(hub.cell(id));
        tap(cell);
        host.step(kStartTap - static_cast<int>(host.frame()) - 1);
        start = roadtest::worldCentre(host.findByPicture(minigametest::common("start.png")).at(0));
    }
    // Fills in the pure virtual body of a gtest test, so that HubLayout can be created as a plain
    // object inside another test.
    void TestBody() override {}

    engine::Vec2 playButton;
    engine::Vec2 cell;
    engine::Vec2 start;
};

std::string scriptFor(const HubLayout& layout, bool drag) {
    std::string script = std::to_string(kHubTap) + " tap " + point(layout.playButton) + "\n";
    if (drag) {
        script += std::to_string(kDragAt) + " down 320 300\n";
        // Ten moves of 40 points, from y = 340 in frame 101 to y = 700 in frame 110: the same path
        // and step count as the drag in measure().
        for (int step = 1; step <= kDragSteps; ++step)
            script += std::to_string(kDragAt + step) + " move 320 " + std::to_string(300 + 40 * step) + "\n";
        // Shares frame 110 with the last move and is written after it.
        script += std::to_string(kDragAt + kDragSteps) + " up 320 700\n";
    }
    script += std::to_string(kCellTap) + " tap " + point(layout.cell) + "\n";
    script += std::to_string(kStartTap) + " tap " + point(layout.start) + "\n";
    script += std::to_string(kDumpAt) + " dump game.txt\n";
    return script;
}

struct RunnerGame {
    int id;
    // The class name looked for in the dump. It also names the test case, so it must be made of
    // letters, digits and underscores.
    const char* layer;
};

class RunnerMiniGames : public ::testing::TestWithParam<RunnerGame> {};

TEST_P(RunnerMiniGames, AHubCellAndStartShowTheGame) {
    const RunnerGame game = GetParam();
    const bool drag = game.id == 7;
    std::string script;
    {
        // The inner block ends the in-process game before the runner starts; only the script
        // outlives it.
        HubLayout layout;
        layout.measure(game.id, drag);
        ASSERT_GT(layout.cell.y, 40) << "cell " << game.id << " out of view";
        script = scriptFor(layout, drag);
    }
    RunnerProcess salon;
    salon.writeFile("events.txt", script);
    // One frame more than kDumpAt, so the dump line falls inside the run.
    ASSERT_EQ(salon.run({"--headless", "--frame", "640x960", "--seed", "3", "--events", "events.txt",
                         "--frames", std::to_string(kDumpAt + 1)}),
              0)
        << salon.errors();
    const std::string dump = salon.readFile("game.txt");
    EXPECT_NE(dump.find(std::string(" ") + game.layer + " tag="), std::string::npos) << script << dump;
    EXPECT_EQ(dump.find(" MiniGameReminder tag="), std::string::npos) << dump;
}

INSTANTIATE_TEST_SUITE_P(
    FourGames, RunnerMiniGames,
    ::testing::Values(RunnerGame{2, "MiniGameBirdFlyScene"}, RunnerGame{4, "MiniGameBreakOutScene"},
                      RunnerGame{5, "MiniGameFishingScene"}, RunnerGame{7, "MiniGameCardMemoryLayer"}),
    [](const ::testing::TestParamInfo<RunnerGame>& info) { return std::string(info.param.layer); });

}  // namespace
