#pragma once

#include <functional>

namespace engine {
class Scene;
}

// The mini games' scene factories by game id. Framework code builds games only through it;
// each game registers its factory in registerMiniGames() (minigames/games/MiniGameList.cpp),
// which the registry calls on its first use.
//
//   MiniGameRegistry::setFactory(5, [] { return MiniGameFishingScene::scene(); });
//   engine::Scene* game = MiniGameRegistry::createScene(5);   // null, with a log line, if none
class MiniGameRegistry {
public:
    // Returns a new autoreleased game scene, or null.
    using Factory = std::function<engine::Scene*()>;

    MiniGameRegistry() = delete;

    // Installs or replaces the factory of `gameId`; an empty factory removes it.
    static void setFactory(int gameId, Factory factory);
    // A new game scene; null with one log line naming the id when there is no factory or it
    // built nothing.
    static engine::Scene* createScene(int gameId);
};
