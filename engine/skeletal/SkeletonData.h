#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Color.h"
#include "engine/skeletal/SkeletalAnimation.h"
#include "engine/skeletal/SkeletonAtlas.h"
#include "engine/skeletal/SkeletonBone.h"
#include "engine/skeletal/SkeletonSkin.h"

namespace engine {

// Everything a skeleton file and its atlas hold, read once and then only read: the setup
// pose of bones and slots, the skins with their attachments, the events and the animations.
// Built by SkeletonLoader.
//
//   std::shared_ptr<const SkeletonData> data = SkeletonLoader::load("a.json", "a.atlas", 1.0f);
//   int arm = data->findBoneIndex("arm");   // -1 when there is none
//
// Ownership: shared by the nodes made from it; it owns its atlas, which holds the pages.
class SkeletonData {
public:
    struct Bone {
        std::string name;
        int parent = -1;
        float length = 0;
        SkeletonBone::Local setup;
    };
    struct Slot {
        std::string name;
        int bone = 0;
        std::optional<std::string> attachment;
        Color4F color;
    };
    struct Event {
        std::string name;
        int intValue = 0;
        float floatValue = 0;
        std::optional<std::string> stringValue;
    };

    std::vector<Bone> bones;
    std::vector<Slot> slots;
    // The skin named "default" first, when the file has one.
    std::vector<SkeletonSkin> skins;
    std::vector<Event> events;
    std::vector<SkeletalAnimation> animations;
    std::unique_ptr<SkeletonAtlas> atlas;

    int findBoneIndex(const std::string& name) const;
    int findSlotIndex(const std::string& name) const;
    int findEventIndex(const std::string& name) const;
    const SkeletonSkin* findSkin(const std::string& name) const;
    const SkeletonSkin* getDefaultSkin() const;
    const SkeletalAnimation* findAnimation(const std::string& name) const;
};

}  // namespace engine
