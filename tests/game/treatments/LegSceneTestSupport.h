#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/SalonApp.h"
#include "engine/base/Array.h"
#include "engine/base/Vec2.h"
#include "engine/platform/HttpClient.h"
#include "engine/platform/RecordingAudioBackend.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "game/core/CoreTestSupport.h"
#include "game/salon/SalonWidgetTestSupport.h"
#include "salon/GR_DisplayScene.h"
#include "salon/GR_Element.h"
#include "salon/GR_HallScene.h"
#include "salon/GR_PromptSp.h"
#include "spritekit/KVTouchableSprite.h"
#include "support/NodeFinder.h"
#include "support/ScriptedHttpTransport.h"
#include "support/TestHost.h"
#include "treatments/GR_LegScene.h"

// Helpers of the leg scene's tests; header-only, so each test program carries its own.
namespace legtest {

constexpr int kFramesPerSecond = 60;
const engine::Color3B kTint(50, 50, 50);

inline int framesFor(double seconds) {
    return static_cast<int>(std::lround(seconds * kFramesPerSecond));
}

inline engine::Vec2 worldPoint(const engine::Node* node, const engine::Vec2& ownPoint) {
    return node->convertToWorldSpace(ownPoint);
}
inline engine::Vec2 worldAnchor(const engine::Node* node) {
    return worldPoint(node, node->getAnchorPointInPoints());
}
inline engine::Vec2 worldCentre(const engine::Node* node) {
    const engine::Size& size = node->getContentSize();
    return worldPoint(node, engine::Vec2(size.width / 2, size.height / 2));
}
// A point of `owner`'s space as seen in `space`.
inline engine::Vec2 carried(const engine::Node* owner, const engine::Vec2& point, const engine::Node* space) {
    return space->convertToNodeSpace(owner->convertToWorldSpace(point));
}

inline std::vector<engine::ParticleSystem*> bursts(engine::Node* node) {
    std::vector<engine::ParticleSystem*> found;
    for (engine::Node* child : node->getChildren()) {
        if (auto* burst = dynamic_cast<engine::ParticleSystem*>(child))
            found.push_back(burst);
    }
    return found;
}

inline std::vector<GR_PromptSp*> hintsUnder(engine::Node* root) {
    return testsupport::NodeFinder::allOfType<GR_PromptSp>(root);
}

inline std::size_t effectsPlayed(const std::string& file) {
    std::size_t count = 0;
    for (const engine::AudioCall& call : coretest::sounds().callsOf(engine::AudioCallKind::PlayEffect))
        count += call.file == file ? 1 : 0;
    return count;
}

inline engine::MenuItemImage* itemShowing(engine::Node* root, const std::string& picture) {
    for (auto* item : testsupport::NodeFinder::allOfType<engine::MenuItemImage>(root)) {
        auto* sprite = dynamic_cast<engine::Sprite*>(item->getNormalImage());
        if (sprite && sprite->getTextureName() == picture)
            return item;
    }
    return nullptr;
}

// On the result scene: done leads to the map, where stage 2 is open and the arrow points at it.
inline void doneOpensStageTwo(testsupport::TestHost& host) {
    ASSERT_NE(host.findFirst<GR_DisplayScene>(), nullptr);
    engine::MenuItemImage* done = itemShowing(host.runningScene(), "common/ui_done.png");
    ASSERT_NE(done, nullptr);
    host.input().tap(worldCentre(done));
    host.step(2);
    GR_HallScene* map = host.findFirst<GR_HallScene>();
    ASSERT_NE(map, nullptr);
    for (int stage = 0; stage < 2; ++stage) {
        std::vector<engine::Node*> buttons = testsupport::NodeFinder::where(
            map, [stage](engine::Node* n) { return n->getTag() == GR_HallScene::kStageTagBase + stage; });
        ASSERT_EQ(buttons.size(), 1u) << stage;
        auto* button = dynamic_cast<engine::MenuItemImage*>(buttons[0]);
        ASSERT_NE(button, nullptr);
        EXPECT_TRUE(button->isEnabled()) << stage;
        if (stage == 1) {
            const std::vector<engine::Sprite*> arrows = host.findByPicture("ui_mapjt_1.png");
            ASSERT_EQ(arrows.size(), 1u);
            const engine::Vec2 corner = arrows[0]->convertToWorldSpace(engine::Vec2::ZERO);
            EXPECT_NEAR(corner.x, worldCentre(button).x, 1e-2);
            EXPECT_NEAR(corner.y, worldCentre(button).y, 1e-2);
        }
    }
}

#define EXPECT_VEC2_NEAR(actual, expected, tolerance)                      \
    do {                                                                   \
        const engine::Vec2 actualPoint = (actual);                         \
        const engine::Vec2 expectedPoint = (expected);                     \
        EXPECT_NEAR(actualPoint.x, expectedPoint.x, tolerance) << #actual; \
        EXPECT_NEAR(actualPoint.y, expectedPoint.y, tolerance) << #actual; \
    } while (false)

// The game launched headless, then the leg scene put on by a replace, as the intro does.
//
// Scene clock: e is the frame whose switch point entered the scene. What init started takes
// its first action step in e + 1, so an action at time t is seen in frame e + 1 + 60 t
// (stepToActionTime), and a timer of interval d first fires in frame e + 60 d.
class LegSceneTest : public testing::Test {
protected:
    // Runs before launch: assets, Java side.
    virtual void beforeLaunch() {}

    void launchGame(const engine::Size& frame = engine::Size(640, 960)) {
        // Unscripted requests fail at the next frame, so the launch settles at a known frame.
        engine::HttpClient::getInstance()->setTransport(
            std::make_shared<testsupport::ScriptedHttpTransport>());
        beforeLaunch();
        host.setFrameSize(frame);
        ASSERT_TRUE(coretest::launchSalon(host));
        host.step();
    }
    // Launches, scripts `draws` for the scene's set-up and enters the leg scene.
    void openLeg(const engine::Size& frame = engine::Size(640, 960),
                 const std::vector<uint32_t>& draws = {}) {
        launchGame(frame);
        host.random().clear();
        host.random().scriptValues(draws);
        engine::Scene* scene = GR_LegScene::scene();
        ASSERT_NE(scene, nullptr);
        host.director()->replaceScene(scene);
        host.step();
        entered = host.frame();
        leg = host.findFirst<GR_LegScene>();
        ASSERT_NE(leg, nullptr);
    }
    void useAssetsWithout(const std::set<std::string>& missing) {
        salontest::useAssetsWithout(host, missing);
    }

    uint64_t actionFrame(double seconds) const { return entered + 1 + framesFor(seconds); }
    void stepToFrame(uint64_t frame) {
        ASSERT_GE(frame, host.frame());
        host.step(static_cast<int>(frame - host.frame()));
    }
    void stepToActionTime(double seconds) { stepToFrame(actionFrame(seconds)); }
    // A tap delivered in the next frame, which is stepped.
    void tap(const engine::Vec2& point) {
        host.input().tap(point);
        host.step();
    }

    KVTouchableSprite* tool(int step) const { return leg->toolArray.at(step); }
    const engine::Vec2& home(int step) const { return leg->toolHomePositions.at(step); }
    // Finishes `step` as its own last move would, then runs the hand-over.
    void handOver(int step) {
        leg->toolFinished[step] = true;
        leg->afterToolMoveToTarget(tool(step));
    }
    // Over its first 0.7 s cycle the pulse goes down to `factor` of the scale it started from.
    void expectPulsing(engine::Node* node, float factor) {
        const float start = node->getScale();
        ASSERT_GT(node->getNumberOfRunningActions(), 0u);
        float smallest = start;
        for (int i = 0; i <= framesFor(0.7); ++i) {
            host.step();
            smallest = std::min(smallest, node->getScale());
        }
        EXPECT_NEAR(smallest, start * factor, 1e-4);
    }
    void expectCurrent(KVTouchableSprite* t) {
        EXPECT_TRUE(t->isTouchEnabled());
        EXPECT_EQ(t->getColor(), engine::Color3B::WHITE);
    }
    // Page 3 on the tray and the second shower current, as after the mask.
    void reachSecondShower() {
        leg->moveInPageTool(3);
        host.step(framesFor(0.3) + 1);
    }

    SalonApp app;
    testsupport::TestHost host;
    GR_LegScene* leg = nullptr;
    uint64_t entered = 0;
};

}  // namespace legtest
