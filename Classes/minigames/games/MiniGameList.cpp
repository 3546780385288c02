#include "minigames/games/MiniGameList.h"

#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/games/MiniGameFindDiffScene.h"
#include "minigames/games/MiniGameJumpLadderScene.h"
#include "minigames/games/MiniGameJumpScene.h"

void registerMiniGames() {
    MiniGameRegistry::setFactory(1, [] { return MiniGameJumpLadderScene::scene(); });
    MiniGameRegistry::setFactory(3, [] { return MiniGameJumpScene::scene(); });
    MiniGameRegistry::setFactory(6, [] { return MiniGameFindDiffScene::scene(); });
}
