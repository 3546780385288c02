#pragma once

// Installs every mini game's scene factory in MiniGameRegistry; the registry calls it once,
// on its first use.
void registerMiniGames();
