#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <vector>

#include "engine/base/Array.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"
#include "salon/GR_Element.h"
#include "salon/GR_PromptSp.h"
#include "spritekit/KVShakeAccelerateSprite.h"
#include "spritekit/KVTouchableSprite.h"
#include "support/TestHost.h"
#include "treatments/GR_LegScene.h"

namespace legtest {

// One finger on the screen, in design points; every gesture steps the frame it is delivered in.
class Finger {
public:
    Finger(testsupport::TestHost& host, const engine::Vec2& at) : host_(host), at_(at) {
        host_.input().touchBegan(at_);
        host_.step();
    }
    void moveTo(const engine::Vec2& point) {
        at_ = point;
        host_.input().touchMoved(at_);
        host_.step();
    }
    void moveBy(const engine::Vec2& delta) { moveTo(at_ + delta); }
    // Moves so that `ownPoint` of the carried `tool` lands on `world`.
    void carry(const engine::Node* tool, const engine::Vec2& ownPoint, const engine::Vec2& world) {
        moveBy(world - tool->convertToWorldSpace(ownPoint));
    }
    void carryAnchor(const engine::Node* tool, const engine::Vec2& world) {
        carry(tool, tool->getAnchorPointInPoints(), world);
    }
    void lift() {
        host_.input().touchEnded(at_);
        host_.step();
    }
    const engine::Vec2& at() const { return at_; }

private:
    testsupport::TestHost& host_;
    engine::Vec2 at_;
};

// Plays the leg treatment with real touches, drags and shakes, one step at a time, waiting
// for each step's action as a player would. Each step fails the test when it does not lead
// where it should.
class LegPlayer {
public:
    static constexpr int kPatience = 600;

    LegPlayer(testsupport::TestHost& host, GR_LegScene* leg) : host_(host), leg_(leg) {}

    static engine::Vec2 centre(const engine::Node* node) {
        const engine::Size& size = node->getContentSize();
        return node->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2));
    }
    // A copy: stepping drains the pool that holds an array's snapshot.
    static std::vector<engine::Node*> nodesOf(const engine::Array* array) {
        std::vector<engine::Node*> nodes;
        for (engine::Ref* object : *array)
            nodes.push_back(static_cast<engine::Node*>(object));
        return nodes;
    }
    bool waitFor(const std::function<bool()>& condition) { return host_.stepUntil(condition, kPatience); }
    // Touchable and at home (the current tool keeps pulsing there).
    bool waitUntilTouchable(const KVTouchableSprite* tool) {
        const engine::Vec2 home = leg_->toolHomePositions.at(leg_->toolIndex(tool));
        return waitFor([tool, home] { return tool->isTouchEnabled() && tool->getPosition() == home; });
    }

    // Picks `tool` up at its centre and brings its anchor onto `world` in one move.
    void dropAnchorOn(KVTouchableSprite* tool, const engine::Vec2& world) {
        Finger finger(host_, centre(tool));
        finger.carryAnchor(tool, world);
        finger.lift();
    }
    void tap(const engine::Vec2& world) {
        host_.input().tap(world);
        host_.step();
    }

    void soapBothSpots() {
        for (int spot = 0; spot < 2; ++spot) {
            ASSERT_TRUE(waitUntilTouchable(leg_->soapTool));
            GR_PromptSp* hint = leg_->prompt1 ? leg_->prompt1 : leg_->prompt2;
            ASSERT_NE(hint, nullptr);
            dropAnchorOn(leg_->soapTool, centre(hint));
        }
        ASSERT_TRUE(waitFor([this] { return leg_->toolFinished[GR_LegScene::kSoapStep]; }));
    }
    // Sweeps the shower over each bubble left, one move a bubble, and lets go.
    void rinseFoam() {
        ASSERT_TRUE(waitUntilTouchable(leg_->showerTool));
        host_.step(30);  // the foam has grown
        for (int sweep = 0; sweep < 3 && leg_->foamBubbles->count() > 0; ++sweep) {
            Finger finger(host_, centre(leg_->showerTool));
            for (engine::Node* bubble : nodesOf(leg_->foamBubbles)) {
                // The spray's box reaches 90 left and 100 down from the head.
                finger.carryAnchor(leg_->showerTool, centre(bubble) + engine::Vec2(45, 50));
            }
            finger.lift();
            host_.step(15);
        }
        ASSERT_EQ(leg_->foamBubbles->count(), 0);
        ASSERT_TRUE(leg_->toolFinished[GR_LegScene::kShowerStep]);
    }
    void wipeDrops() {
        ASSERT_TRUE(waitUntilTouchable(leg_->towelTool));
        Finger finger(host_, centre(leg_->towelTool));
        for (engine::Node* drop : nodesOf(leg_->waterDrops))
            finger.carry(leg_->towelTool, engine::Vec2(52, 250), centre(drop));
        finger.lift();
        ASSERT_TRUE(leg_->toolFinished[GR_LegScene::kTowelStep]);
    }
    // Five plucks, each followed by a 1.5 g shake once the pop-up asks for it.
    void pluckHairs() {
        for (engine::Node* hair : nodesOf(leg_->hairs)) {
            ASSERT_TRUE(waitUntilTouchable(leg_->tweezersTool));
            dropAnchorOn(leg_->tweezersTool, centre(hair));
            ASSERT_NE(leg_->shakeSprite, nullptr);
            ASSERT_TRUE(waitFor([this] { return leg_->shakeSprite->getAccelerometerStatu(); }));
            host_.input().accelerate(1.5, 0, 0);
            ASSERT_TRUE(waitFor([this] { return leg_->shakeSprite == nullptr; }));
        }
        ASSERT_TRUE(waitUntilTouchable(leg_->creamTool));
    }
    // The cream stick, then the mask: both spots each, on the arrows.
    void rubBothSpots(KVTouchableSprite* tool) {
        for (int spot = 0; spot < 2; ++spot) {
            ASSERT_TRUE(waitUntilTouchable(tool));
            GR_PromptSp* hint = leg_->prompt1 ? leg_->prompt1 : leg_->prompt2;
            ASSERT_NE(hint, nullptr);
            dropAnchorOn(tool, centre(hint));
        }
        ASSERT_TRUE(waitFor([this, tool] { return leg_->toolFinished[leg_->toolIndex(tool)]; }));
    }
    // A touch inside the grip, then `moves` moves 30 or 40 points above it.
    void pull(int moves) {
        const engine::Rect grip = leg_->gripRect();
        Finger finger(host_, engine::Vec2(grip.getMidX(), grip.getMinY() + 10));
        const engine::Vec2 start = finger.at();
        for (int i = 0; i < moves; ++i)
            finger.moveTo(start + engine::Vec2(0, i % 2 == 0 ? 30 : 40));
        finger.lift();
    }
    void stickStrip() {
        ASSERT_TRUE(waitUntilTouchable(leg_->waxStripTool));
        ASSERT_NE(leg_->prompt1, nullptr);
        dropAnchorOn(leg_->waxStripTool, centre(leg_->prompt1));
        ASSERT_TRUE(waitFor([this] { return leg_->waxPullPhase == 1; }));
    }
    void stickAndPullStrips() {
        for (int strip = 0; strip < 8; ++strip) {
            stickStrip();
            pull(22);
            ASSERT_TRUE(leg_->stripPulled);
        }
        ASSERT_TRUE(waitFor([this] { return leg_->toolFinished[GR_LegScene::kWaxStripStep]; }));
    }
    void ointmentBothMarks() {
        const struct {
            GR_Element* mark;
            engine::Vec2 inside;
        } marks[] = {{leg_->redMark1, {32 + 15, 47 + 105}}, {leg_->redMark2, {38 + 20, 72 + 88}}};
        for (const auto& mark : marks) {
            ASSERT_TRUE(waitUntilTouchable(leg_->ointmentTool));
            ASSERT_NE(leg_->prompt1, nullptr);
            dropAnchorOn(leg_->ointmentTool, centre(leg_->prompt1));
            ASSERT_TRUE(waitFor([this] { return leg_->ointmentPhase == 1; }));
            tap(mark.mark->convertToWorldSpace(mark.inside));
            ASSERT_EQ(leg_->ointmentPhase, 2);
        }
        ASSERT_TRUE(waitFor([this] { return leg_->toolFinished[GR_LegScene::kOintmentStep]; }));
    }
    void rinseMask() {
        ASSERT_TRUE(waitUntilTouchable(leg_->secondShowerTool));
        Finger finger(host_, centre(leg_->secondShowerTool));
        finger.carryAnchor(leg_->secondShowerTool, centre(leg_->maskPatch1));
        finger.carryAnchor(leg_->secondShowerTool, centre(leg_->maskPatch2));
        finger.lift();
        ASSERT_TRUE(waitFor([this] { return leg_->toolFinished[GR_LegScene::kSecondShowerStep]; }));
    }
    // Up to the lotion's lock.
    void playToTheLotion() {
        ASSERT_NO_FATAL_FAILURE(soapBothSpots());
        ASSERT_NO_FATAL_FAILURE(rinseFoam());
        ASSERT_NO_FATAL_FAILURE(wipeDrops());
        ASSERT_NO_FATAL_FAILURE(pluckHairs());
        ASSERT_NO_FATAL_FAILURE(rubBothSpots(leg_->creamTool));
        ASSERT_NO_FATAL_FAILURE(stickAndPullStrips());
        ASSERT_NO_FATAL_FAILURE(ointmentBothMarks());
        ASSERT_NO_FATAL_FAILURE(rubBothSpots(leg_->maskTool));
        ASSERT_NO_FATAL_FAILURE(rinseMask());
    }
    // A point on the locked lotion above the second shower's box, though that touch is off by
    // then anyway.
    engine::Vec2 lockedLotionPoint() const {
        const engine::Rect lotion = leg_->lotionTool->getBoundingBox();
        const engine::Rect shower = leg_->secondShowerTool->getBoundingBox();
        const engine::Vec2 point(lotion.getMidX(),
                                 0.5f * (std::max(shower.getMaxY(), lotion.getMinY()) + lotion.getMaxY()));
        EXPECT_FALSE(shower.containsPoint(point));
        return point;
    }
    // The opened lotion on both spots, each tapped in.
    void lotionBothSpots() {
        for (int spot = 0; spot < 2; ++spot) {
            ASSERT_TRUE(waitUntilTouchable(leg_->lotionTool));
            ASSERT_NE(leg_->prompt1, nullptr);
            dropAnchorOn(leg_->lotionTool, centre(leg_->prompt1));
            ASSERT_TRUE(waitFor([this] { return leg_->lotionPhase == 1; }));
            engine::Node* blob = leg_->legBody->getChildByTag(GR_LegScene::kLotionBlobTag);
            ASSERT_NE(blob, nullptr);
            tap(blob->getParent()->convertToWorldSpace(blob->getPosition()));
            ASSERT_EQ(leg_->lotionPhase, 2);
        }
    }

private:
    testsupport::TestHost& host_;
    GR_LegScene* leg_;
};

}  // namespace legtest
