#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/skeletal/SkeletonBone.h"
#include "engine/skeletal/SkeletonSlot.h"

namespace engine {

class SkeletonAttachment;
class SkeletonData;
class SkeletonSkin;

// A skeleton's current pose: its bones with their world transforms, its slots with what they
// show, and the active skin. Attachments are looked up in the active skin, then in the
// default skin.
//
//   SkeletonPose pose(data);                  // in the setup pose, world transforms computed
//   pose.setSkin("summer");                   // false for an unknown skin
//   pose.setAttachment("hand", "fist");       // false for an unknown slot or attachment
//   pose.updateWorldTransform();
//
// Ownership: shares the data; bones and slots live as long as the pose.
class SkeletonPose {
public:
    explicit SkeletonPose(std::shared_ptr<const SkeletonData> data);
    SkeletonPose(const SkeletonPose&) = delete;
    SkeletonPose& operator=(const SkeletonPose&) = delete;

    const SkeletonData& getData() const { return *data_; }
    const std::vector<SkeletonBone>& getBones() const { return bones_; }
    std::vector<SkeletonSlot>& getSlots() { return slots_; }
    const std::vector<SkeletonSlot>& getSlots() const { return slots_; }

    // Bones, slot attachments and slot colours as the file sets them up; world transforms follow.
    void setToSetupPose();
    // The setup values of every bone, for a pose to build on.
    std::vector<SkeletonBone::Local> setupLocals() const;
    void setLocals(const std::vector<SkeletonBone::Local>& locals);
    void updateWorldTransform();

    const SkeletonBone* findBone(const std::string& name) const;
    const SkeletonSlot* findSlot(const std::string& name) const;
    // Re-resolves what every slot shows through the new skin.
    bool setSkin(const std::string& name);
    const SkeletonSkin* getSkin() const { return skin_; }
    bool setAttachment(const std::string& slotName, const std::string& attachmentName);
    // What an attachment timeline keys: a name resolved through the skins, or none.
    void showAttachment(int slotIndex, const std::optional<std::string>& name);

private:
    const SkeletonAttachment* resolve(int slotIndex, const std::string& name) const;

    std::shared_ptr<const SkeletonData> data_;
    std::vector<SkeletonBone> bones_;
    std::vector<SkeletonSlot> slots_;
    const SkeletonSkin* skin_ = nullptr;
};

}  // namespace engine
