#include "minigames/games/MiniGameList.h"

#include "minigames/framework/MiniGameRegistry.h"

void registerMiniGames() {}
