#pragma once

#include "engine/ui/Layer.h"

namespace engine {
class Scene;
}

// The pre-game screen of the mini game in globle_GameId, pushed by the salon's lock tips over
// the treatment scene (and by the hub).
//
//   globle_GameId = 4;
//   isMiniGamePractice = false;
//   targetScore = 40;
//   engine::Director::getInstance()->pushScene(MiniGameReminder::scene(globle_GameId));
//
// Placeholder until the mini-game framework lands: it logs that it was reached and shows only
// a back button that pops.
class MiniGameReminder : public engine::Layer {
public:
    // A new autoreleased scene; the argument is ignored, the game comes from globle_GameId.
    static engine::Scene* scene(int gameId);
    static MiniGameReminder* create();
    bool init() override;

    void goBack(engine::Ref* sender);

protected:
    MiniGameReminder() = default;
};
