#include "support/TestMiniGame.h"

#include <string>

#include "core/GameSharedService.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameRegistry.h"

namespace testsupport {

engine::Scene* TestMiniGame::scene() {
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(create(), 1);
    return scene;
}

void TestMiniGame::installUnder(int gameId) {
    MiniGameRegistry::setFactory(gameId, &TestMiniGame::scene);
}

TestMiniGame* TestMiniGame::create() {
    return engine::createAutoreleased<TestMiniGame>();
}

bool TestMiniGame::init() {
    if (!MiniGameBaseLayer::init())
        return false;
    gameId = globle_GameId;
    practice = isMiniGamePractice;
    target = targetScore;
    return true;
}

void TestMiniGame::endPractice() {
    engine::Director::getInstance()->popScene();
}

void TestMiniGame::endSalon(bool won) {
    GameSharedService* shared = GameSharedService::getGameInstance();
    if (!won) {
        miniGameUnlockState = kMiniGameUnlockQuit;
    } else if (shared->getUnlockStateOnPlayMiniGames() != kUnlockOnPlayStage) {
        miniGameUnlockState = kMiniGameUnlockTool;
    } else {
        const std::string key = "LEVEL_" + std::to_string(shared->getMiniGameLevelIndex()) + "_MINI_" +
                                std::to_string(shared->getPeopleIndex());
        engine::UserDefault* store = engine::UserDefault::getInstance();
        store->setBoolForKey(key, true);
        store->flush();
        miniGameUnlockState = kMiniGameUnlockStage;
    }
    engine::Director::getInstance()->popScene();
}

std::string TestMiniGame::getDescription() const {
    return "TestMiniGame";
}

}  // namespace testsupport
