#pragma once

#include "engine/base/Ref.h"

// The player's level, coin balance and last mini game's coins in the key-value store; the only
// writer of "CURRENT_LEVEL", "My_Coins" and "CURRENT_MINI_GETCOINS". Every write is flushed at
// once, and a changed balance posts "NOTIFICATION_COINS_NUM_CHANGE".
//
// A singleton, created on first use and never destroyed. Game-loop thread only.
class GameDataService : public engine::Ref {
public:
    static GameDataService* getGameInstance();

    // 1 when absent.
    int getCurrentLevel() const;
    // Writes only a changed level.
    void setCurrentLevel(int level);
    // 0 when absent.
    int getCurrentCoins() const;
    // Writes and announces only a changed balance; any value is accepted.
    void setCurrentCoins(int coins);
    // 0 when absent.
    int getCurrentMiniGameGetCoins() const;
    // Writes even an unchanged value.
    void setCurrentMiniGameGetCoins(int coins);
    // Adds the last mini game's coins to the balance; they stay recorded.
    void levelUpInMiniGameUpLoadData();

    // a + b held to the int range: a balance never wraps around.
    static int sumOfCoins(int a, int b);

private:
    GameDataService() = default;
};
