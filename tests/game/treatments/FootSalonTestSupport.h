#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Array.h"
#include "engine/core/Director.h"
#include "engine/scene/ProgressTimer.h"
#include "engine/scene/Sprite.h"
#include "game/salon/SalonJvmTestSupport.h"
#include "minigames/framework/MiniGameUtil.h"
#include "salon/GR_Element.h"
#include "salon/GR_PromptSp.h"
#include "spritekit/KVTouchableSprite.h"
#include "support/TestMiniGame.h"
#include "support/TreatmentPlayer.h"
#include "treatments/GR_FootSalonScene.h"

// The foot scene on the real game with the Java stand-in, and a player that treats the foot
// with real drags and rubs; header-only, so each program carries its own.
namespace foottest {

using Foot = GR_FootSalonScene;
using engine::Vec2;
using testsupport::TreatmentPlayer;

constexpr const char* kStageOpenedKey = "LEVEL_2_MINI_1";
constexpr int kStepFrames = 400;

inline testing::AssertionResult isNear(const Vec2& actual, const Vec2& expected, float tolerance = 1e-3f) {
    if (std::fabs(actual.x - expected.x) < tolerance && std::fabs(actual.y - expected.y) < tolerance)
        return testing::AssertionSuccess();
    return testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ") is not (" << expected.x << ", " << expected.y << ")";
}

// Treats the foot step by step, computing where each tool must go from the scene's hit formulas
// and the loaded sizes. Each step waits until the next tool is current. The scene must outlive it.
class FootPlayer {
public:
    FootPlayer(testsupport::TestHost& host, Foot* foot) : host_(host), foot_(foot), hands_(host) {}

    Vec2 footToWorld(const Vec2& footPoint) const { return foot_->footBody->convertToWorldSpace(footPoint); }
    KVTouchableSprite* tool(int index) const {
        return static_cast<KVTouchableSprite*>(foot_->toolArray->getObjectAtIndex(index));
    }
    bool live(int index) const { return tool(index)->isTouchEnabled(); }
    TreatmentPlayer& hands() { return hands_; }

    // Carries the held tool so that its own point `ownPoint` lands on the world point `target`.
    void carryOwnPointTo(int index, const Vec2& ownPoint, const Vec2& target) {
        const Vec2 offset =
            tool(index)->convertToWorldSpace(ownPoint) - TreatmentPlayer::worldPosition(tool(index));
        hands_.carryTo(target - offset);
    }
    Vec2 arrowWorld(const engine::Node* arrow) const { return TreatmentPlayer::worldPosition(arrow); }

    void lather() {
        hands_.dragTool(tool(Foot::kSoap), footToWorld(Vec2(158, 611)), 1, Vec2::ZERO);
        waitUntilLive(Foot::kShower);
        host_.step(40);  // the bubbles grow
    }
    void wash(bool letGo = true) {
        hands_.pickUp(tool(Foot::kShower));
        for (engine::Node* bubble : nodesOf(foot_->foamBubbles))
            carryOwnPointTo(Foot::kShower, Vec2(10, 1350), footToWorld(bubble->getPosition()));
        if (letGo) {
            hands_.letGo();
            host_.step(31);  // the drops settle
        }
    }
    void wipe() {
        hands_.pickUp(tool(Foot::kTowel));
        for (engine::Ref* item : *foot_->waterDrops) {
            auto* drop = static_cast<engine::Node*>(item);
            const Vec2 at = drop->getPosition();
            carryOwnPointTo(Foot::kTowel, Vec2(61, 218),
                            footToWorld(Vec2(at.x, at.y - 40 + drop->getContentSize().height / 2)));
        }
        hands_.letGo();
        waitUntilLive(Foot::kScissors);
    }
    void cutAt(int arrowIndex) {
        auto* arrow = static_cast<engine::Node*>(foot_->hintArrows->getObjectAtIndex(arrowIndex));
        const engine::Size size = arrow->getContentSize();
        carryOwnPointTo(Foot::kScissors, Vec2(103, 185),
                        arrowWorld(arrow) + Vec2(-0.15f * size.width, -0.35f * size.height));
    }
    void cut() {
        hands_.pickUp(tool(Foot::kScissors));
        cutAt(0);
        hands_.hold(20);
        cutAt(1);
        hands_.letGo();
        waitUntilLive(Foot::kCream);
        host_.step(13);  // the page slides in
    }
    // Picks the tool up (its arrow appears) and carries it onto the arrow in one move.
    void placeOnArrow(int index) {
        hands_.pickUp(tool(index));
        ASSERT_NE(foot_->currentHint, nullptr);
        hands_.carryTo(arrowWorld(foot_->currentHint));
        hands_.letGo();
    }
    void cream() {
        placeOnArrow(Foot::kCream);
        waitUntilLive(Foot::kWax);
    }
    Vec2 stripCentre() const { return TreatmentPlayer::worldBoxCentre(foot_->waxStrip); }
    void layStrip() {
        placeOnArrow(Foot::kWax);
        hands_.waitFor([&] { return foot_->stripReady == 1; }, kStepFrames, "the strip laid");
    }
    // Presses at `start` and rubs sideways `moves` times within 10 points of it, then lets go.
    void rubAt(const Vec2& start, int moves) {
        host_.input().touchBegan(start);
        host_.step();
        for (int move = 1; move <= moves; ++move) {
            host_.input().touchMoved(start + Vec2(move % 2 ? 10.0f : -10.0f, 0));
            host_.step();
        }
        host_.input().touchEnded(start);
        host_.step();
    }
    void wax() {
        for (int k = 1; k <= Foot::kStripCount; ++k) {
            layStrip();
            rubAt(stripCentre(), 51);
            waitUntilLive(k < Foot::kStripCount ? Foot::kWax : Foot::kOintment);
        }
    }
    Vec2 smearRubPoint() const {
        return TreatmentPlayer::worldBoxCentre(foot_->ointmentSmear) + Vec2(30, -20);
    }
    void ointment() {
        placeOnArrow(Foot::kOintment);
        hands_.waitFor([&] { return foot_->ointmentPhase == 1; }, kStepFrames, "the ointment laid");
        rubAt(smearRubPoint(), 51);
        hands_.waitFor([&] { return tool(Foot::kHangnail)->getColor() == engine::Color3B::WHITE; },
                       kStepFrames, "the ointment's hand-over");
    }
    void removeHangnails() {
        hands_.pickUp(tool(Foot::kHangnail));
        for (engine::Node* hangnail : nodesOf(foot_->hangnails)) {
            const Vec2 at = hangnail->getPosition();
            carryOwnPointTo(Foot::kHangnail, Vec2(17, 266),
                            footToWorld(Vec2(at.x - hangnail->getContentSize().width / 2 + 20, at.y)));
        }
        hands_.letGo();
    }
    // A plain copy: the steps drain the autorelease pool, so no snapshot array outlives them. The
    // nodes stay on the foot.
    static std::vector<engine::Node*> nodesOf(const engine::Array* array) {
        std::vector<engine::Node*> nodes;
        for (engine::Ref* item : *array)
            nodes.push_back(static_cast<engine::Node*>(item));
        return nodes;
    }
    void waitUntilLive(int index) {
        hands_.waitFor([&] { return live(index); }, kStepFrames, "the next tool");
    }

private:
    testsupport::TestHost& host_;
    Foot* foot_;
    TreatmentPlayer hands_;
};

// The foot scene replaces the running scene right after launch; the stage is opened on disk
// before launch unless a test turns that off in its constructor.
class FootSalonTest : public salontest::SalonJvmTest {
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
            openFoot();
    }
    void openFoot() {
        engine::Scene* scene = GR_FootSalonScene::createScene();
        ASSERT_NE(scene, nullptr);
        host.director()->replaceScene(scene);
        host.step();
        foot = host.findFirst<GR_FootSalonScene>();
        ASSERT_NE(foot, nullptr);
        player = std::make_unique<FootPlayer>(host, foot);
    }
    KVTouchableSprite* tool(int index) const { return player->tool(index); }
    void openHangnailToolByGame() {
        host.input().tap(salontest::centreOf(tool(Foot::kHangnail)));
        host.step();
        ASSERT_TRUE(host.findFirst<UI_GoToUnlockToolTipLayer>());
        host.step(salontest::framesFor(0.3));
        host.input().tap(mainButton("unlock/gf1.png"));
        host.step();
        returnFromMiniGame(kMiniGameUnlockTool);
        host.step(salontest::framesFor(0.3) + 1);
    }
    void playToHangnails() {
        player->lather();
        player->wash();
        player->wipe();
        player->cut();
        player->cream();
        player->wax();
        player->ointment();
    }

    bool stageOpened = true;
    bool openOnSetUp = true;
    GR_FootSalonScene* foot = nullptr;
    std::unique_ptr<FootPlayer> player;
};

}  // namespace foottest
