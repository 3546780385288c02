/*
 * Binds the numbers 1 to 9 to the scene functions of the mini games.
 */
#include "minigames/games/MiniGameList.h"

#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/games/MiniGameBirdFlyScene.h"
#include "minigames/games/MiniGameBreakOutScene.h"
#include "minigames/games/MiniGameCardMemoryLayer.h"
#include "minigames/games/MiniGameFindDiffScene.h"
#include "minigames/games/MiniGameFishingScene.h"
#include "minigames/games/MiniGameJumpLadderScene.h"
#include "minigames/games/MiniGameJumpScene.h"
#include "minigames/games/MiniGameSortingScene.h"
#include "minigames/games/MiniGameWhackBooLayer.h"

// Each lambda captures nothing and calls scene() only when it is invoked, so making the lambdas
// builds no scene. The numbers match the games' own rows where those are at hand: 3 leads to
// MiniGameJumpScene, whose kJumpRow starts with 3, and 8 to MiniGameSortingScene, whose row starts
// with 8. Keep the two alike.
void registerMiniGames() {
    MiniGameRegistry::setFactory(1, [] { return MiniGameJumpLadderScene::scene(); });
    MiniGameRegistry::setFactory(2, [] { return MiniGameBirdFlyScene::scene(); });
    MiniGameRegistry::setFactory(3, [] { return MiniGameJumpScene::scene(); });
    MiniGameRegistry::setFactory(4, [] { return MiniGameBreakOutScene::scene(); });
    MiniGameRegistry::setFactory(5, [] { return MiniGameFishingScene::scene(); });
    MiniGameRegistry::setFactory(6, [] { return MiniGameFindDiffScene::scene(); });
    MiniGameRegistry::setFactory(7, [] { return MiniGameCardMemoryLayer::scene(); });
    MiniGameRegistry::setFactory(8, [] { return MiniGameSortingScene::scene(); });
    MiniGameRegistry::setFactory(9, [] { return MiniGameWhackBooLayer::scene(); });
}
