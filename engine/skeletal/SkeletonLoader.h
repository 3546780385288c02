#pragma once

#include <memory>
#include <string>

namespace engine {

class SkeletonData;

// Reads a skeleton file (JSON) and its atlas (text) into skeleton data, in the subset
// documented in SkeletonNode.h and docs/skeletal.md.
//
//   std::shared_ptr<const SkeletonData> data = SkeletonLoader::load("hero.json", "hero.atlas", 1.0f);
//   if (!data) { ... }   // missing, unreadable or refused
//
// A file that is missing or unreadable is reported to FailedLoads as a "skeleton"; content
// outside the subset is refused with one "engine: " line naming the file and the reason.
// Page pictures are loaded through the texture cache; a missing page leaves its regions
// blank without refusing the skeleton.
class SkeletonLoader {
public:
    static std::shared_ptr<const SkeletonData> load(const std::string& skeletonFile,
                                                    const std::string& atlasFile, float scale);

    SkeletonLoader() = delete;
};

}  // namespace engine
