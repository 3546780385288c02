/*
 * Keeps one table from game id to scene factory. setFactory() and createScene() both reach it
 * through factories(), so whichever is called first gets it filled.
 */
#include "minigames/framework/MiniGameRegistry.h"

#include <map>

#include "engine/base/Log.h"
#include "minigames/games/MiniGameList.h"

namespace {

// Filled with the games' own factories the first time anyone asks (registering asks too).
std::map<int, MiniGameRegistry::Factory>& factories() {
    static std::map<int, MiniGameRegistry::Factory> table;
    static bool registered = false;
    if (!registered) {
        // Set before the call, because registerMiniGames() comes back here through setFactory();
        // the nested calls then get the table instead of registering again.
        registered = true;
        registerMiniGames();
    }
    return table;
}

}  // namespace

void MiniGameRegistry::setFactory(int gameId, Factory factory) {
    // The games' own factories go in before this write, so a caller's factory replaces the
    // built-in one even when this is the first use.
    auto& table = factories();
    if (factory)
        table[gameId] = std::move(factory);
    else
        table.erase(gameId);
}

engine::Scene* MiniGameRegistry::createScene(int gameId) {
    auto& table = factories();
    const auto found = table.find(gameId);
    if (found == table.end()) {
        engine::log("MiniGameRegistry: no game registered under id %d", gameId);
        return nullptr;
    }
    engine::Scene* scene = found->second();
    if (!scene)
        engine::log("MiniGameRegistry: the game under id %d could not be built", gameId);
    return scene;
}
