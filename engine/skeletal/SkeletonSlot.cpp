/*
 * Hands the slot's bone and the whole skeleton's bones to the shown attachment.
 */
#include "engine/skeletal/SkeletonSlot.h"

#include "engine/skeletal/SkeletonAttachment.h"

namespace engine {

void SkeletonSlot::computeWorldVertices(float* worldVertices) const {
    if (attachment_)
        attachment_->computeWorldVertices(*bone_, *bones_, worldVertices);
}

}  // namespace engine
