/*
 * Turns wished-for tool positions into finger positions, injects the touches and steps the host so
 * that the scene handles them. A drag is worked out beforehand from a known pick-up offset, while
 * a held grip runs pickUp(), then carryTo(), rub() or hold(), then letGo(), sharing finger_ and
 * offset_ between calls.
 */
#include "support/TreatmentPlayer.h"

#include <gtest/gtest.h>

#include "spritekit/KVTouchableSprite.h"
#include "support/TestHost.h"

using engine::Vec2;

namespace testsupport {

Vec2 TreatmentPlayer::gripPoint(const KVTouchableSprite* tool) {
    const engine::Rect rect = tool->getRect();
    return tool->convertToWorldSpace(Vec2(rect.getMidX(), rect.getMidY()));
}

// A node's position is in its parent's space, so the parent converts it; a root's position is used
// as it is.
Vec2 TreatmentPlayer::worldPosition(const engine::Node* node) {
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(node->getPosition()) : node->getPosition();
}

Vec2 TreatmentPlayer::worldBoxCentre(const engine::Node* node) {
    const engine::Rect box = node->getBoundingBox();
    const Vec2 centre(box.getMidX(), box.getMidY());
    const engine::Node* parent = node->getParent();
    return parent ? parent->convertToWorldSpace(centre) : centre;
}

void TreatmentPlayer::dragTool(const KVTouchableSprite* tool, const Vec2& to, int steps,
                               const Vec2& pickUpOffset) {
    const Vec2 from = gripPoint(tool);
    // With the tool at (100,100), grip (110,120), offset (0,100) and target (300,400), lifted is
    // (100,200), so the finger travels (200,200) and ends at (310,320).
    const Vec2 lifted = worldPosition(tool) + pickUpOffset;
    host_.step(host_.input().drag(from, from + (to - lifted), steps));
}

void TreatmentPlayer::pickUp(const KVTouchableSprite* tool) {
    finger_ = gripPoint(tool);
    host_.input().touchBegan(finger_);
    host_.step();
    tool_ = tool;
    offset_ = finger_ - worldPosition(tool);
}

void TreatmentPlayer::carryTo(const Vec2& to) {
    // If the finger is at (110,120) and the lifted tool at (100,200), offset_ is (10,-80), and
    // carrying to (300,400) puts the finger at (310,320).
    finger_ = to + offset_;
    host_.input().touchMoved(finger_);
    host_.step();
}

void TreatmentPlayer::rub(const Vec2& delta) {
    finger_ = finger_ + delta;
    host_.input().touchMoved(finger_);
    host_.step();
}

void TreatmentPlayer::hold(int frames) {
    host_.step(frames);
}

void TreatmentPlayer::letGo() {
    host_.input().touchEnded(finger_);
    host_.step();
    tool_ = nullptr;
}

bool TreatmentPlayer::waitFor(const std::function<bool()>& condition, int frameLimit, const char* what) {
    const bool held = host_.stepUntil(condition, frameLimit);
    // EXPECT_TRUE lets the test run on after a timeout, so callers that depend on the condition
    // must check the result.
    EXPECT_TRUE(held) << "waited " << frameLimit << " frames for " << what;
    return held;
}

}  // namespace testsupport
