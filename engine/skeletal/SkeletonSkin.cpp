/*
 * Stores a skin's attachments by slot and name.
 */
#include "engine/skeletal/SkeletonSkin.h"

namespace engine {

void SkeletonSkin::add(int slotIndex, SkeletonAttachment attachment) {
    // Copied out first, since the attachment is moved from below; an equal slot and name replaces
    // the earlier attachment.
    const std::string name = attachment.getName();
    attachments_.insert_or_assign(std::make_pair(slotIndex, name), std::move(attachment));
}

const SkeletonAttachment* SkeletonSkin::find(int slotIndex, const std::string& name) const {
    const auto found = attachments_.find(std::make_pair(slotIndex, name));
    return found == attachments_.end() ? nullptr : &found->second;
}

}  // namespace engine
