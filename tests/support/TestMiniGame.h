#pragma once

#include "engine/base/RefFactory.h"
#include "minigames/framework/MiniGameBaseLayer.h"

namespace engine {
class Scene;
}

namespace testsupport {

// A stand-in mini game for the framework's road: a scene around one game layer, built through
// the registry like a real game, that notes the hand-over values it was built with and ends the
// way the result pop-ups do.
//
//   TestMiniGame::installUnder(3);
//   ... start game 3 from the pre-game screen ...
//   TestMiniGame* game = host.findFirst<TestMiniGame>();
//   EXPECT_EQ(game->seenGameId(), 3);
//   game->endSalon(true);                 // stores the stage key or marks the tool, then pops
class TestMiniGame : public MiniGameBaseLayer {
public:
    // A new autoreleased scene holding a new game layer.
    static engine::Scene* scene();
    // Makes `scene` the registry's factory of `gameId`.
    static void installUnder(int gameId);
    static TestMiniGame* create();
    bool init() override;

    int seenGameId() const { return gameId; }
    bool seenPractice() const { return practice; }
    int seenTarget() const { return target; }

    // The practice result's done: back to the hub.
    void endPractice();
    // The salon result: a win stores the stage key (stage purpose) or marks a tool opened, a
    // loss marks a quit; then back to the treatment scene.
    void endSalon(bool won);

    std::string getDescription() const override;

protected:
    TestMiniGame() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    int gameId = -1;
    bool practice = true;
    int target = 0;
};

}  // namespace testsupport
