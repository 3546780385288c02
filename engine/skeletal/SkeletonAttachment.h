#pragma once

#include <string>
#include <vector>

#include "engine/base/Vec2.h"
#include "engine/skeletal/SkeletonAtlas.h"

namespace engine {

class SkeletonBone;

// What a slot shows: a textured rectangle (region), an invisible polygon (bounding box), a
// textured triangle mesh on one bone (mesh) or weighted over several bones (skinned mesh).
// Geometry is in the owning bone's space with the data scale applied; sizes come from the
// skeleton file, never from the atlas.
//
//   std::vector<float> world(attachment->getWorldVerticesLength());
//   attachment->computeWorldVertices(*slot->getBone(), bones, world.data());   // x, y pairs
//
// A region's 8 values are its corners bottom left, top left, top right, bottom right.
// Ownership: skins own their attachments; the atlas region must outlive the attachment.
class SkeletonAttachment {
public:
    enum class Type { Region, BoundingBox, Mesh, SkinnedMesh };

    struct RegionBox {
        float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1, width = 0, height = 0;
    };

    static SkeletonAttachment makeRegion(const std::string& name, const std::string& path,
                                         const RegionBox& box, const SkeletonAtlas::Region* region);
    static SkeletonAttachment makeBoundingBox(const std::string& name, std::vector<float> vertices);
    // `uvs` 0..1 over the region, from its top left; `triangles` index the vertices.
    static SkeletonAttachment makeMesh(const std::string& name, const std::string& path,
                                       std::vector<float> vertices, std::vector<float> uvs,
                                       std::vector<int> triangles, const SkeletonAtlas::Region* region);
    // `weighted`: per vertex a bone count n, then n × (bone index, x, y, weight).
    static SkeletonAttachment makeSkinnedMesh(const std::string& name, const std::string& path,
                                              std::vector<float> weighted, std::vector<float> uvs,
                                              std::vector<int> triangles,
                                              const SkeletonAtlas::Region* region);

    Type getType() const { return type_; }
    const std::string& getName() const { return name_; }
    // The atlas region's name; the attachment's name unless the file says otherwise.
    const std::string& getPath() const { return path_; }
    const SkeletonAtlas::Region* getRegion() const { return region_; }
    const RegionBox& getRegionBox() const { return box_; }

    int getVertexCount() const { return vertexCount_; }
    int getWorldVerticesLength() const { return vertexCount_ * 2; }
    // Writes getWorldVerticesLength() floats. `bone` is the slot's bone; a skinned mesh reads
    // the bones it names from `bones`.
    void computeWorldVertices(const SkeletonBone& bone, const std::vector<SkeletonBone>& bones,
                              float* worldVertices) const;

    // For drawing: one texture point per vertex and the triangles; empty for a bounding box.
    const std::vector<Vec2>& getTextureCoordinates() const { return textureCoordinates_; }
    const std::vector<int>& getTriangles() const { return triangles_; }

private:
    SkeletonAttachment(Type type, const std::string& name, const std::string& path,
                       const SkeletonAtlas::Region* region);
    void mapTextureCoordinates(const std::vector<float>& uvs);

    Type type_;
    std::string name_;
    std::string path_;
    const SkeletonAtlas::Region* region_;
    RegionBox box_;
    // Region: its four corners in bone space. Bounding box and mesh: x, y pairs. Skinned
    // mesh: the weighted list.
    std::vector<float> vertices_;
    int vertexCount_ = 0;
    std::vector<Vec2> textureCoordinates_;
    std::vector<int> triangles_;
};

}  // namespace engine
