/*
 * Looks up parts of the skeleton data by exact name with linear scans, giving an index or a
 * pointer, and -1 or null when nothing matches.
 */
#include "engine/skeletal/SkeletonData.h"

namespace engine {

namespace {

template <class Item>
int indexNamed(const std::vector<Item>& items, const std::string& name) {
    // With duplicate names the first item wins. The loader also calls this while the lists are
    // still growing, so it sees just the items read so far.
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].name == name)
            return static_cast<int>(i);
    }
    return -1;
}

}  // namespace

int SkeletonData::findBoneIndex(const std::string& name) const {
    return indexNamed(bones, name);
}

int SkeletonData::findSlotIndex(const std::string& name) const {
    return indexNamed(slots, name);
}

int SkeletonData::findEventIndex(const std::string& name) const {
    return indexNamed(events, name);
}

const SkeletonSkin* SkeletonData::findSkin(const std::string& name) const {
    // The pointer goes into the vector, so adding skins later can invalidate it.
    for (const SkeletonSkin& skin : skins) {
        if (skin.getName() == name)
            return &skin;
    }
    return nullptr;
}

const SkeletonSkin* SkeletonData::getDefaultSkin() const {
    return findSkin("default");
}

const SkeletalAnimation* SkeletonData::findAnimation(const std::string& name) const {
    for (const SkeletalAnimation& animation : animations) {
        if (animation.getName() == name)
            return &animation;
    }
    return nullptr;
}

}  // namespace engine
