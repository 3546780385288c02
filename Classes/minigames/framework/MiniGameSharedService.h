#pragma once

#include "engine/base/Ref.h"

class MiniGamePropInfo;

// The mini-game framework's singleton: the coins a game played to its full score is worth,
// and the optional prize record a passed practice game would draw for.
//
//   int coins = score * MiniGameSharedService::getGameInstance()->getMaxCoins() / fullScore;
//
// Created on first use and never destroyed. It retains its prize record.
class MiniGameSharedService : public engine::Ref {
public:
    static MiniGameSharedService* getGameInstance();

    int getMaxCoins() const { return kMaxCoins; }
    MiniGamePropInfo* getPropInfoNode() const { return propInfoNode; }
    // Drops the old record and holds the new one (null clears it).
    void setPropInfoNode(MiniGamePropInfo* node);

private:
    static constexpr int kMaxCoins = 50;
    static MiniGameSharedService* m_pInstance;

    MiniGameSharedService() = default;

    MiniGamePropInfo* propInfoNode = nullptr;
};
