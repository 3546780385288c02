/*
 * Nothing is cached here: getters read the key-value store with a default, and setters write
 * through one helper that also flushes, so each value returned is the one currently stored. Paying
 * out a mini game reads both coin counts, adds them without overflow and passes the sum to the
 * balance setter, which decides whether to write and notify.
 */
#include "core/GameDataService.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/NotificationCenter.h"
#include "engine/platform/UserDefault.h"

namespace {

constexpr const char* kLevelKey = "CURRENT_LEVEL";
constexpr const char* kCoinsKey = "My_Coins";
constexpr const char* kMiniGameCoinsKey = "CURRENT_MINI_GETCOINS";

engine::UserDefault* store() {
    return engine::UserDefault::getInstance();
}

void storeInteger(const char* key, int value) {
    store()->setIntegerForKey(key, value);
    store()->flush();
}

}  // namespace

GameDataService* GameDataService::getGameInstance() {
    static GameDataService* instance = new GameDataService();
    return instance;
}

int GameDataService::getCurrentLevel() const {
    return store()->getIntegerForKey(kLevelKey, 1);
}

void GameDataService::setCurrentLevel(int level) {
    if (level != getCurrentLevel())
        storeInteger(kLevelKey, level);
}

int GameDataService::getCurrentCoins() const {
    return store()->getIntegerForKey(kCoinsKey, 0);
}

void GameDataService::setCurrentCoins(int coins) {
    if (coins == getCurrentCoins())
        return;
    // The store is updated before the notification goes out, so an observer that reads the balance
    // back gets the new number.
    storeInteger(kCoinsKey, coins);
    engine::NotificationCenter::getInstance()->postNotification("NOTIFICATION_COINS_NUM_CHANGE");
}

int GameDataService::getCurrentMiniGameGetCoins() const {
    return store()->getIntegerForKey(kMiniGameCoinsKey, 0);
}

void GameDataService::setCurrentMiniGameGetCoins(int coins) {
    storeInteger(kMiniGameCoinsKey, coins);
}

void GameDataService::levelUpInMiniGameUpLoadData() {
    // Every call adds again: with 30 coins recorded and a balance of 100, one call gives 130 and a
    // second gives 160.
    setCurrentCoins(sumOfCoins(getCurrentMiniGameGetCoins(), getCurrentCoins()));
}

int GameDataService::sumOfCoins(int a, int b) {
    // Widening one operand makes the addition 64-bit, since an int overflow would be undefined.
    // For example 2147483600 + 100 gives 2147483700, which the clamp lowers to 2147483647.
    int64_t sum = static_cast<int64_t>(a) + b;
    sum = std::clamp<int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    return static_cast<int>(sum);
}
