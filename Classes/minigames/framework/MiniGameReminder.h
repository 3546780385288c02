#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "minigames/framework/MiniGameScreen.h"

namespace engine {
class Layer;
class Scene;
class Sprite;
}  // namespace engine

// The pre-game screen of the mini game in globle_GameId: its name, its instructions and a
// start button; in salon mode (isMiniGamePractice false) also the customer, who slides in and
// says in a bubble what the game opens and which score it needs.
//
//   globle_GameId = 4;
//   isMiniGamePractice = false;
//   targetScore = 40;
//   engine::Director::getInstance()->pushScene(MiniGameReminder::scene(globle_GameId));
//
// Start replaces the screen by the game 0.5 s later, built through MiniGameRegistry; when no
// game can be built the screen pops back instead, since it has no other way out.
class MiniGameReminder : public MiniGameScreen {
public:
    // A new autoreleased scene; the argument is ignored, the game comes from globle_GameId.
    static engine::Scene* scene(int gameId);
    static MiniGameReminder* create();
    bool init() override;
    void update(float dt) override;

    void initReminderLayer();
    void closeReminder(engine::Ref* sender);
    void closeScene(float dt);

    int getGameId() const { return gameId; }

    std::string getDescription() const override;

protected:
    MiniGameReminder() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void layOutInScene() override;
    float addBar();
    void addBoard(bool hanging, float barHeight);
    void addCustomer();
    void addBubble(engine::Sprite* portrait);

    int gameId = -1;
};
