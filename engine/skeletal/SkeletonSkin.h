#pragma once

#include <map>
#include <string>
#include <utility>

#include "engine/skeletal/SkeletonAttachment.h"

namespace engine {

// A named set of attachments, each filed under a slot and a name; a slot showing "arm" shows
// the active skin's "arm" for that slot, or else the default skin's.
//
//   skin.add(slotIndex, attachment);
//   const SkeletonAttachment* arm = skin.find(slotIndex, "arm");   // null when it has none
//
// Ownership: the skeleton data owns its skins, a skin its attachments.
class SkeletonSkin {
public:
    explicit SkeletonSkin(const std::string& name) : name_(name) {}

    const std::string& getName() const { return name_; }
    void add(int slotIndex, SkeletonAttachment attachment);
    const SkeletonAttachment* find(int slotIndex, const std::string& name) const;

private:
    std::string name_;
    std::map<std::pair<int, std::string>, SkeletonAttachment> attachments_;
};

}  // namespace engine
