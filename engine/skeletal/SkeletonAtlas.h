#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Vec2.h"

namespace engine {

class Texture2D;

// The texture atlas of a skeleton: page pictures and named rectangles on them, read from our
// text format (see SkeletonNode.h and docs/skeletal.md).
//
//   std::string error;
//   auto atlas = SkeletonAtlas::parse(text, "armature/", &error);   // null, with `error`, if refused
//   const SkeletonAtlas::Region* body = atlas->findRegion("body");
//
// Rectangles are page pixels; the corners handed to drawing are in the page texture's content
// space (pixels / content scale factor, y down from the top). Ownership: the atlas retains
// its page textures and releases them when destroyed; regions live as long as the atlas.
class SkeletonAtlas {
public:
    struct Region {
        std::string name;
        // Null when the page picture could not be loaded: the region draws nothing.
        Texture2D* texture = nullptr;
        // Page pixels: the packed rectangle's top left, the picture's unrotated size, whether
        // it lies on the page turned a quarter clockwise, and the uncropped size and the
        // offset of the packed part from the uncropped picture's bottom left.
        int x = 0, y = 0, width = 0, height = 0;
        bool rotated = false;
        int originalWidth = 0, originalHeight = 0;
        int offsetX = 0, offsetY = 0;
        // Where the picture's corners lie in the texture's content space.
        Vec2 topLeft, topRight, bottomRight, bottomLeft;

        // A point of the picture, (u, v) in 0..1 from its top left, in texture content space.
        Vec2 texturePoint(float u, float v) const;
    };

    // `folder` ("" or ending with "/") is where the page pictures are looked up. The content
    // scale is the director's, read now.
    static std::unique_ptr<SkeletonAtlas> parse(const std::string& text, const std::string& folder,
                                                std::string* error);
    ~SkeletonAtlas();
    SkeletonAtlas(const SkeletonAtlas&) = delete;
    SkeletonAtlas& operator=(const SkeletonAtlas&) = delete;

    const Region* findRegion(const std::string& name) const;
    const std::vector<Region>& getRegions() const { return regions_; }

private:
    SkeletonAtlas() = default;
    void addPage(const std::string& picture, const std::string& folder);
    void finishRegion(Region& region, float contentScale) const;

    std::vector<Texture2D*> pages_;
    std::vector<Region> regions_;
};

}  // namespace engine
