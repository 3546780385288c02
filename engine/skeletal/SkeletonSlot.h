#pragma once

#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace engine {

class SkeletonAttachment;
class SkeletonBone;

// One slot of a posed skeleton: the bone it rides, the attachment it shows (or none) and its
// colour, which tints what it shows.
//
//   const SkeletonSlot* body = node->findSlot("body");
//   if (const SkeletonAttachment* shown = body ? body->getAttachment() : nullptr) {
//       std::vector<float> world(shown->getWorldVerticesLength());
//       body->computeWorldVertices(world.data());
//   }
//
// Ownership: the pose owns its slots; attachments belong to the skeleton data's skins.
class SkeletonSlot {
public:
    SkeletonSlot(const std::string& name, const SkeletonBone* bone, const std::vector<SkeletonBone>* bones)
        : name_(name), bone_(bone), bones_(bones) {}

    const std::string& getName() const { return name_; }
    const SkeletonBone* getBone() const { return bone_; }
    const SkeletonAttachment* getAttachment() const { return attachment_; }
    void setAttachment(const SkeletonAttachment* attachment) { attachment_ = attachment; }
    const Color4F& getColor() const { return color_; }
    void setColor(const Color4F& color) { color_ = color; }

    // The shown attachment's world vertices, getWorldVerticesLength() floats; nothing without one.
    void computeWorldVertices(float* worldVertices) const;

private:
    std::string name_;
    const SkeletonBone* bone_;
    const std::vector<SkeletonBone>* bones_;
    const SkeletonAttachment* attachment_ = nullptr;
    Color4F color_;
};

}  // namespace engine
