#pragma once

#include <string>

#include "engine/base/Vec2.h"

namespace engine {

// One bone of a posed skeleton: its local values (set by the pose each advance) and its world
// transform in the skeleton node's own space (y up, rotation counter-clockwise, data scale
// applied, node scale not).
//
//   const SkeletonBone* tip = node->findBone("tip");
//   gun->setPosition(tip->getWorldX(), tip->getWorldY());
//   gun->setRotation(-tip->getWorldRotation());   // nodes turn clockwise
//
// Ownership: the skeleton's pose owns its bones; a pointer stays valid as long as the node.
class SkeletonBone {
public:
    struct Local {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
    };

    SkeletonBone(const std::string& name, int parentIndex, float length);

    const std::string& getName() const { return name_; }
    int getParentIndex() const { return parentIndex_; }
    float getLength() const { return length_; }

    Local& local() { return local_; }
    const Local& local() const { return local_; }

    // Recomputes the world transform from the local values; the parent's must be current.
    void updateWorldTransform(const SkeletonBone* parent);

    float getWorldX() const { return worldX_; }
    float getWorldY() const { return worldY_; }
    // Degrees, counter-clockwise, of the bone's x axis.
    float getWorldRotation() const;
    // A point of the bone's own space in the node's space.
    Vec2 localToWorld(float x, float y) const;

private:
    std::string name_;
    int parentIndex_;
    float length_;
    Local local_;
    // Column-vector form: world = (a b; c d) · local + (worldX, worldY).
    float a_ = 1, b_ = 0, c_ = 0, d_ = 1;
    float worldX_ = 0, worldY_ = 0;
};

}  // namespace engine
