#pragma once

#include "engine/base/RefFactory.h"
#include "minigames/framework/MiniGameContract.h"

namespace engine {
class Scene;
}

namespace testsupport {

// A stand-in mini game on the framework's contract: built from a row through the registry like
// a real game, it scores a set number of points per tap while it plays, runs the row's clock
// (the top bar's seconds) or, unclocked, ends after a set number of play frames. It notes the
// hand-over values it was built with and can also end the way the result pop-ups do.
//
//   TestMiniGame::installUnder(5, TestMiniGame::fishingRow());
//   ... start game 5 from the pre-game screen ...
//   TestMiniGame* game = host.findFirst<TestMiniGame>();
//   EXPECT_EQ(game->getScore(), 0);
//
// Its update is scheduled in init; its touch listener has scene-graph priority, so every overlay
// above it takes touches first. The settings hold for every game built after they are set.
class TestMiniGame : public MiniGameContract {
public:
    // Rows of the game table: a clocked count-down game, a tap gate, no gate.
    static MiniGameRow fishingRow();
    static MiniGameRow birdFlyRow();
    static MiniGameRow breakOutRow();

    // Makes the game of `row` the registry's factory of `gameId` (the row's own id is kept).
    static void installUnder(int gameId, const MiniGameRow& row);
    // A plain row: no background, no gate, no clock, no end of its own.
    static void installUnder(int gameId);
    static void setPointsPerTap(int points);
    // Play frames after which an unclocked game ends; 0 for never.
    static void setPlayFrames(int frames);
    // The settings as at start: 10 points a tap, no end.
    static void resetSettings();

    static TestMiniGame* create();
    // Test games that exist now.
    static int liveCount();
    ~TestMiniGame() override;
    bool init() override;
    void update(float dt) override;
    void goStart() override;
    bool onTouchBegan(engine::Touch* touch) override;

    int seenGameId() const { return gameId; }
    bool seenPractice() const { return practice; }
    int seenTarget() const { return target; }
    int goStartCount() const { return goStarts; }
    int playUpdateCount() const { return playUpdates; }
    void setScore(int value) { score = value; }
    // The common end: the game-over overlay.
    void finish() { endGame(); }

    // The practice result's done: back to the hub.
    void endPractice();
    // The salon result: a win stores the stage key (stage purpose) or marks a tool opened, a
    // loss marks a quit; then back to the treatment scene.
    void endSalon(bool won);

    std::string getDescription() const override;

protected:
    TestMiniGame();
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    int gameId = -1;
    bool practice = true;
    int target = 0;
    int goStarts = 0;
    int playUpdates = 0;
    int pointsPerTap = 0;
    int playFrames = 0;
};

}  // namespace testsupport
