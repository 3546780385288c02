#include "minigames/games/MiniGameList.h"

#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/games/MiniGameSortingScene.h"
#include "minigames/games/MiniGameWhackBooLayer.h"

void registerMiniGames() {
    MiniGameRegistry::setFactory(8, MiniGameSortingScene::scene);
    MiniGameRegistry::setFactory(9, MiniGameWhackBooLayer::scene);
}
