/*
 * Turns the circling of a dragged handle into animation time. init puts the skeleton under manual
 * control and places the handle on top of its circle. A touch start records where handle and
 * finger are; each move then compares the new points with the recorded ones, accepts or undoes the
 * turn, and records again. The handle, crankCentre and the finger's points are all compared in
 * this layer's space.
 */
#include "devscenes/SpineTestE.h"

#include <cmath>
#include <optional>

#include "devscenes/TrialSceneParts.h"
#include "devscenes/TrialSkeleton.h"
#include "engine/base/Log.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/skeletal/SkeletonNode.h"
#include "sceneframework/TQUtilities.h"

namespace {

constexpr const char* kSkeletonFile = "armature/spineboy.json";
constexpr const char* kAtlasFile = "armature/spineboy.atlas";
constexpr const char* kHandlePicture = "ui_pbj_6.png";
constexpr float kSkeletonY = 200.0f;
// Seconds of animation per radian of crank.
constexpr float kSecondsPerRadian = 0.1f;

// The unit vector from `centre` to `point`; none when they coincide, which has no direction.
std::optional<engine::Vec2> directionFrom(const engine::Vec2& centre, const engine::Vec2& point) {
    const float dx = point.x - centre.x;
    const float dy = point.y - centre.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Written as a negation so that a NaN length also counts as no direction.
    if (!(length > 0.0f))
        return std::nullopt;
    return engine::Vec2(dx / length, dy / length);
}

// Radians from `from` to `to`, counter-clockwise positive.
float signedAngle(const engine::Vec2& from, const engine::Vec2& to) {
    // Cross product over dot product: from (1, 0) to (0, 1) is atan2(1, 0), a quarter turn or
    // about 1.57. The result stays within half a turn either way, so crossing the angle where a
    // plain atan2 wraps causes no jump.
    return std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
}

}  // namespace

SpineTestE* SpineTestE::create() {
    return engine::createAutoreleasedNoThrow<SpineTestE>();
}

engine::Scene* SpineTestE::createScene() {
    return TrialSceneParts::sceneWith(create());
}

bool SpineTestE::init() {
    if (!Layer::init())
        return false;
    skeleton = TrialSkeleton::addLogging(this, kSkeletonFile, kAtlasFile, kSkeletonY);
    if (!skeleton)
        return false;
    TrialSkeleton::playByHand(skeleton, "run");
    addHandle();
    return true;
}

void SpineTestE::addHandle() {
    handle = KVTouchableSprite::create(kHandlePicture);
    if (!handle) {
        engine::log("SpineTestE: no crank handle without \"%s\"", kHandlePicture);
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    handle->setPosition(window.width / 2, window.height / 2);
    handle->setDelegate(this);
    addChild(handle);
    // The centre lies one radius below the handle: with the handle at (480, 320) it is (480, 170).
    crankCentre = engine::Vec2(handle->getPositionX(), handle->getPositionY() - kCrankRadius);
    crankRadius = kCrankRadius;
    lastHandlePosition = handle->getPosition();
}

// Judging a turn takes the finger's position too, so the work is done in the variants that receive
// the touch.
void SpineTestE::didStartMovingSprite(KVTouchableSprite*) {}

void SpineTestE::didMoveSprite(KVTouchableSprite*) {}

void SpineTestE::didEndMovingSprite(KVTouchableSprite*) {}

void SpineTestE::didStartMovingSpriteWithTouch(KVTouchableSprite*, engine::Touch* touch) {
    lastHandlePosition = handle->getPosition();
    lastTouchPoint = TQUtilities::getPointInParentNode(touch, this);
}

void SpineTestE::didMoveSpriteWithTouch(KVTouchableSprite*, engine::Touch* touch) {
    const engine::Vec2 point = TQUtilities::getPointInParentNode(touch, this);
    const auto a = directionFrom(crankCentre, lastHandlePosition);
    // The handle's present position is where the drag has put it, usually off the circle; only its
    // direction from the centre is used.
    const auto b = directionFrom(crankCentre, handle->getPosition());
    const auto c = directionFrom(crankCentre, lastTouchPoint);
    const auto d = directionFrom(crankCentre, point);
    // A point on the centre has no direction: that counts as no turn.
    const float alpha = a && b ? signedAngle(*a, *b) : 0.0f;
    const float beta = c && d ? signedAngle(*c, *d) : 0.0f;
    // A positive alpha also proves that b holds a value, since alpha is 0 without it.
    if (alpha > 0 && beta > 0) {
        handle->setPosition(crankCentre + *b * crankRadius);
        // A turn of 0.5 radians adds 0.05 s.
        skeleton->update(std::fabs(alpha) * kSecondsPerRadian);
    } else {
        // Goes back to the last accepted direction on the circle, or to the last position itself
        // when that has no direction.
        handle->setPosition(a ? crankCentre + *a * crankRadius : lastHandlePosition);
    }
    lastHandlePosition = handle->getPosition();
    // The finger's point is recorded even after a refused move, so the next turn is measured from
    // where the finger is now, not from where it went wrong.
    lastTouchPoint = point;
}

void SpineTestE::didEndMovingSpriteWithTouch(KVTouchableSprite*, engine::Touch*) {}
