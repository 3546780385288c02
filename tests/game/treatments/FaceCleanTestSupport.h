#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Array.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "game/salon/SalonJvmTestSupport.h"
#include "minigames/framework/MiniGameGameOver.h"
#include "minigames/framework/MiniGameUtil.h"
#include "spritekit/KVTouchableSprite.h"
#include "support/FaceCleanPlayer.h"
#include "support/TestMiniGame.h"
#include "treatments/GR_FaceCleanScene.h"

// The face-clean scene on the real game with the Java stand-in; header-only, so each program
// carries its own.
namespace facetest {

using Face = GR_FaceCleanScene;
using Step = testsupport::FaceCleanPlayer::Step;

constexpr const char* kStageOpenedKey = "LEVEL_1_MINI_1";

inline testing::AssertionResult isNear(const engine::Vec2& actual, const engine::Vec2& expected) {
    if (std::fabs(actual.x - expected.x) < 1e-3f && std::fabs(actual.y - expected.y) < 1e-3f)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", " << expected.y << ")";
}

// The face scene replaces the running scene right after launch. Frames count from its entry:
// sceneFrame(1) is the first frame its actions step in. The stage is opened on disk before
// launch unless a test turns that off in its constructor.
class FaceCleanTest : public salontest::SalonJvmTest {
protected:
    void beforeLaunch() override {
        SalonJvmTest::beforeLaunch();
        if (stageOpened) {
            host.store()->setBoolForKey(kStageOpenedKey, true);
            host.store()->flush();
        }
    }
    void SetUp() override {
        SalonJvmTest::SetUp();
        if (openOnSetUp)
            openFace();
    }
    void openFace() {
        engine::Scene* scene = GR_FaceCleanScene::scene();
        ASSERT_NE(scene, nullptr);
        host.director()->replaceScene(scene);
        host.step();
        entry = host.frame();
        face = host.findFirst<GR_FaceCleanScene>();
        ASSERT_NE(face, nullptr);
        player = std::make_unique<testsupport::FaceCleanPlayer>(host, face);
    }
    uint64_t sceneFrame(uint64_t n) const { return entry + n; }
    void stepToSceneFrame(uint64_t n) {
        ASSERT_GE(sceneFrame(n), host.frame());
        host.step(static_cast<int>(sceneFrame(n) - host.frame()));
    }
    KVTouchableSprite* tool(int index) const { return face->toolArray[index]; }
    std::string expression() const { return face->faceExpression->getTextureName(); }
    // Opens the brush the quick way: the tool tip's outcome as a won game hands it back.
    void openBrushByGame() {
        host.input().tap(centreOfMaskIcon());
        host.step();
        returnFromToolTipGame(kMiniGameUnlockTool);
    }
    void returnFromToolTipGame(int outcome) {
        ASSERT_TRUE(host.findFirst<UI_GoToUnlockToolTipLayer>());
        host.step(salontest::framesFor(0.3));
        tapToolTipPlay();
        returnFromMiniGame(outcome);
        host.step(salontest::framesFor(0.3) + 1);
    }
    void tapToolTipPlay() {
        host.input().tap(mainButton("unlock/gf1.png"));
        host.step();
    }
    // The test game under `gameId`: it scores 10 a tap and ends after 2 s of play.
    static void installTestGame(int gameId) {
        testsupport::TestMiniGame::installUnder(gameId, testsupport::TestMiniGame::breakOutRow());
        testsupport::TestMiniGame::setPlayFrames(120);
    }
    void TearDown() override {
        SalonJvmTest::TearDown();
        testsupport::TestMiniGame::resetSettings();
    }
    // From the real pre-game screen's start through the test game (won at its target, or lost
    // with no score) to the real salon result, whose done (won) or quit (lost) is tapped in the
    // first frame it works, o + 33; that pops back to the face. Returns the game's view of the
    // hand-over.
    struct GamePlayed {
        int gameId = -1;
        int target = -1;
        bool practice = true;
    };
    GamePlayed playTestGame(bool won) {
        GamePlayed seen;
        EXPECT_TRUE(reminderRuns());
        host.step(40);
        const std::vector<engine::Sprite*> starts =
            host.findByPicture(MiniGameUtil::getUICommonPath("start.png"));
        EXPECT_FALSE(starts.empty());
        if (starts.empty())
            return seen;
        tapAndStep(salontest::centreOf(starts.front()));
        if (!host.stepUntil([&] { return host.findFirst<testsupport::TestMiniGame>() != nullptr; }, 40)) {
            ADD_FAILURE() << "the test game did not start";
            return seen;
        }
        testsupport::TestMiniGame* game = host.findFirst<testsupport::TestMiniGame>();
        seen = {game->seenGameId(), game->seenTarget(), game->seenPractice()};
        for (int points = 0; won && points < seen.target; points += 10)
            tapAndStep(engine::Vec2(320, 400));
        EXPECT_TRUE(host.stepUntil([&] { return host.findFirst<MiniGameGameOver>() != nullptr; }, 1300));
        host.step(20);
        tapAndStep(resultButton("ok1.png"));
        const uint64_t o = host.frame();
        host.step(static_cast<int>(o + 32 - host.frame()));
        tapAndStep(resultButton(won ? "done1.png" : "quit1.png"));
        return seen;
    }
    engine::Vec2 resultButton(const std::string& picture) const {
        for (engine::Sprite* sprite : host.findByPicture(MiniGameUtil::getUICommonPath(picture))) {
            if (dynamic_cast<engine::MenuItemImage*>(sprite->getParent()))
                return salontest::centreOf(sprite->getParent());
        }
        ADD_FAILURE() << "no button " << picture;
        return engine::Vec2(-1, -1);
    }
    void tapAndStep(const engine::Vec2& point) {
        host.input().tap(point);
        host.step();
    }
    engine::Vec2 centreOfMaskIcon() const { return salontest::centreOf(face->maskIcon); }
    bool locked() const { return face->maskIcon->getChildByTag(Face::kLockBadgeTag) != nullptr; }

    bool stageOpened = true;
    bool openOnSetUp = true;
    uint64_t entry = 0;
    GR_FaceCleanScene* face = nullptr;
    std::unique_ptr<testsupport::FaceCleanPlayer> player;
};

}  // namespace facetest
