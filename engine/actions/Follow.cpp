/*
 * Moves a layer opposite to the node it follows. Initialisation turns the world rectangle and
 * window size into limits for the layer's position, and each step clamps against them. The window
 * size is read only there, so a later change of it needs a new initialisation.
 */
#include "engine/actions/Follow.h"

#include <algorithm>

#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/scene/Node.h"

namespace engine {

namespace {

// A range whose minimum lies above its maximum collapses to their mean.
void settleRange(float& minimum, float& maximum) {
    // std::clamp needs its lower limit not above its upper one. A world from 0 to 300 in a window
    // 480 wide gives 180 and 0, which settle at 90 and so centre the world.
    if (minimum > maximum)
        minimum = maximum = (minimum + maximum) / 2.0f;
}

}  // namespace

Follow* Follow::create(Node* followedNode, const Rect& worldRect) {
    return createAutoreleasedWith<Follow>(
        [&](Follow& follow) { return follow.initWithTarget(followedNode, worldRect); });
}

Follow::~Follow() {
    if (followedNode_)
        followedNode_->release();
}

bool Follow::initWithTarget(Node* followedNode, const Rect& worldRect) {
    if (!followedNode)
        return false;
    // Retained before the old node is released, so passing the same node again cannot destroy it
    // in between.
    followedNode->retain();
    if (followedNode_)
        followedNode_->release();
    followedNode_ = followedNode;
    const Size window = Director::getInstance()->getWinSize();
    halfScreenSize_ = Vec2(window.width / 2.0f, window.height / 2.0f);
    boundarySet_ = !(worldRect == Rect::ZERO);
    boundaryFullyCovered_ = false;
    if (!boundarySet_)
        return true;
    // The limits are layer positions, hence the negated world edges: a world from 0 to 1000 in a
    // window 480 wide lets x run from -520 to 0.
    leftBoundary_ = -(worldRect.getMaxX() - window.width);
    rightBoundary_ = -worldRect.getMinX();
    bottomBoundary_ = -(worldRect.getMaxY() - window.height);
    topBoundary_ = -worldRect.getMinY();
    settleRange(leftBoundary_, rightBoundary_);
    settleRange(bottomBoundary_, topBoundary_);
    boundaryFullyCovered_ = worldRect.size.width <= window.width && worldRect.size.height <= window.height;
    return true;
}

void Follow::willRunOn(Node* target) {
    Action::startWithTarget(target);
}

void Follow::step(float) {
    if (!target_ || !followedNode_)
        return;
    // With a half width of 240, a node at x = 700 asks for -460; one at 900 asks for -660, which a
    // limit of -520 holds back.
    const Vec2 wanted = halfScreenSize_ - followedNode_->getPosition();
    if (!boundarySet_) {
        target_->setPosition(wanted);
        return;
    }
    if (boundaryFullyCovered_)
        return;
    target_->setPosition(Vec2(std::clamp(wanted.x, leftBoundary_, rightBoundary_),
                              std::clamp(wanted.y, bottomBoundary_, topBoundary_)));
}

bool Follow::isDone() const {
    return !followedNode_ || !followedNode_->getParent();
}

}  // namespace engine
