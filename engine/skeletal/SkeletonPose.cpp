/*
 * Builds bones and slots from shared skeleton data and keeps them posed. Bones and slots stand in
 * the same order as in the data, so an index looked up there addresses the pose's vectors
 * directly. Local values enter through setLocals, which leaves world transforms stale until
 * updateWorldTransform runs. Attachment names pass through resolve, whose answer depends on skin_.
 */
#include "engine/skeletal/SkeletonPose.h"

#include "engine/skeletal/SkeletonData.h"

namespace engine {

SkeletonPose::SkeletonPose(std::shared_ptr<const SkeletonData> data) : data_(std::move(data)) {
    // Slots keep pointers to single bones and to bones_ itself, so all bones must exist before the
    // first slot is made, and bones_ must not reallocate afterwards.
    bones_.reserve(data_->bones.size());
    for (const SkeletonData::Bone& bone : data_->bones)
        bones_.emplace_back(bone.name, bone.parent, bone.length);
    slots_.reserve(data_->slots.size());
    for (const SkeletonData::Slot& slot : data_->slots)
        slots_.emplace_back(slot.name, &bones_[static_cast<std::size_t>(slot.bone)], &bones_);
    setToSetupPose();
}

void SkeletonPose::setToSetupPose() {
    setLocals(setupLocals());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        const SkeletonData::Slot& setup = data_->slots[i];
        slots_[i].setColor(setup.color);
        showAttachment(static_cast<int>(i), setup.attachment);
    }
    updateWorldTransform();
}

std::vector<SkeletonBone::Local> SkeletonPose::setupLocals() const {
    std::vector<SkeletonBone::Local> locals;
    locals.reserve(data_->bones.size());
    for (const SkeletonData::Bone& bone : data_->bones)
        locals.push_back(bone.setup);
    return locals;
}

void SkeletonPose::setLocals(const std::vector<SkeletonBone::Local>& locals) {
    // A list shorter than the skeleton leaves the remaining bones as they were; surplus values are
    // ignored.
    for (std::size_t i = 0; i < bones_.size() && i < locals.size(); ++i)
        bones_[i].local() = locals[i];
}

void SkeletonPose::updateWorldTransform() {
    // Parents come before their children in the file, so one pass in order suffices.
    for (SkeletonBone& bone : bones_) {
        const int parent = bone.getParentIndex();
        bone.updateWorldTransform(parent < 0 ? nullptr : &bones_[static_cast<std::size_t>(parent)]);
    }
}

const SkeletonBone* SkeletonPose::findBone(const std::string& name) const {
    const int index = data_->findBoneIndex(name);
    return index < 0 ? nullptr : &bones_[static_cast<std::size_t>(index)];
}

const SkeletonSlot* SkeletonPose::findSlot(const std::string& name) const {
    const int index = data_->findSlotIndex(name);
    return index < 0 ? nullptr : &slots_[static_cast<std::size_t>(index)];
}

bool SkeletonPose::setSkin(const std::string& name) {
    const SkeletonSkin* skin = data_->findSkin(name);
    if (!skin)
        return false;
    // Set before the loop, because resolve reads skin_.
    skin_ = skin;
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        // Empty slots stay empty. A slot showing "arm" gets the new skin's "arm", else the default
        // skin's, and shows nothing if neither has one.
        if (const SkeletonAttachment* shown = slots_[i].getAttachment())
            slots_[i].setAttachment(resolve(static_cast<int>(i), shown->getName()));
    }
    return true;
}

bool SkeletonPose::setAttachment(const std::string& slotName, const std::string& attachmentName) {
    const int index = data_->findSlotIndex(slotName);
    // An unknown name leaves the slot's attachment in place here, whereas showAttachment clears
    // the slot.
    const SkeletonAttachment* attachment = index < 0 ? nullptr : resolve(index, attachmentName);
    if (!attachment)
        return false;
    slots_[static_cast<std::size_t>(index)].setAttachment(attachment);
    return true;
}

void SkeletonPose::showAttachment(int slotIndex, const std::optional<std::string>& name) {
    slots_[static_cast<std::size_t>(slotIndex)].setAttachment(name ? resolve(slotIndex, *name) : nullptr);
}

const SkeletonAttachment* SkeletonPose::resolve(int slotIndex, const std::string& name) const {
    if (skin_) {
        if (const SkeletonAttachment* found = skin_->find(slotIndex, name))
            return found;
    }
    const SkeletonSkin* fallback = data_->getDefaultSkin();
    return fallback ? fallback->find(slotIndex, name) : nullptr;
}

}  // namespace engine
