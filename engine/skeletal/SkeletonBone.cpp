/*
 * Composes a bone's local position, rotation and scale with its parent's world transform, and
 * answers point and rotation queries from the stored result. The queries don't recompute anything,
 * so they show the last updateWorldTransform call.
 */
#include "engine/skeletal/SkeletonBone.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

}  // namespace

SkeletonBone::SkeletonBone(const std::string& name, int parentIndex, float length)
    : name_(name), parentIndex_(parentIndex), length_(length) {}

// Update parents before children. Under a parent at (10, 0) turned by 90 degrees, a child at local
// (5, 0) lands on (10, 5).
void SkeletonBone::updateWorldTransform(const SkeletonBone* parent) {
    const float radians = local_.rotation * kRadiansPerDegree;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const float la = cosine * local_.scaleX;
    const float lb = -sine * local_.scaleY;
    const float lc = sine * local_.scaleX;
    const float ld = cosine * local_.scaleY;
    if (!parent) {
        a_ = la;
        b_ = lb;
        c_ = lc;
        d_ = ld;
        worldX_ = local_.x;
        worldY_ = local_.y;
        return;
    }
    a_ = parent->a_ * la + parent->b_ * lc;
    b_ = parent->a_ * lb + parent->b_ * ld;
    c_ = parent->c_ * la + parent->d_ * lc;
    d_ = parent->c_ * lb + parent->d_ * ld;
    worldX_ = parent->a_ * local_.x + parent->b_ * local_.y + parent->worldX_;
    worldY_ = parent->c_ * local_.x + parent->d_ * local_.y + parent->worldY_;
}

// Takes the angle of the transformed x axis, the column (a_, c_), so the result lies within -180
// to 180 degrees.
float SkeletonBone::getWorldRotation() const {
    return std::atan2(c_, a_) / kRadiansPerDegree;
}

Vec2 SkeletonBone::localToWorld(float x, float y) const {
    return Vec2(a_ * x + b_ * y + worldX_, c_ * x + d_ * y + worldY_);
}

}  // namespace engine
