/*
 * Builds the geometry of skeleton attachments and places it in the skeleton's space. Each factory
 * fills one flat float list, a vertex count and, except for bounding boxes, triangles and texture
 * points; the public methods after that only read them. Regions, bounding boxes and plain meshes
 * become x, y pairs that one bone moves, while a skinned mesh keeps its weighted list and walks it
 * at each call. The result is as current as the bones' transforms, so update the bones before
 * calling computeWorldVertices.
 */
#include "engine/skeletal/SkeletonAttachment.h"

#include <cmath>

#include "engine/skeletal/SkeletonBone.h"

namespace engine {

namespace {

constexpr float kRadiansPerDegree = 3.14159265358979f / 180.0f;

}  // namespace

SkeletonAttachment::SkeletonAttachment(Type type, const std::string& name, const std::string& path,
                                       const SkeletonAtlas::Region* region)
    : type_(type), name_(name), path_(path), region_(region) {}

SkeletonAttachment SkeletonAttachment::makeRegion(const std::string& name, const std::string& path,
                                                  const RegionBox& box, const SkeletonAtlas::Region* region) {
    SkeletonAttachment attachment(Type::Region, name, path, region);
    attachment.box_ = box;
    // A cropped picture covers only its packed part of the box.
    float left = -box.width / 2, bottom = -box.height / 2, right = box.width / 2, top = box.height / 2;
    // Maps atlas pixels to box units. With a 100 × 50 box, an original of 200 × 100, offset (20,
    // 10) and a packed size of 120 × 60, both factors are 0.5, giving left -40, bottom -20, right
    // 20 and top 10. Without a region or a usable original size the corners stay on the full box,
    // which also avoids dividing by zero.
    if (region && region->originalWidth > 0 && region->originalHeight > 0) {
        const float toBoxX = box.width / region->originalWidth;
        const float toBoxY = box.height / region->originalHeight;
        left += region->offsetX * toBoxX;
        bottom += region->offsetY * toBoxY;
        right = left + region->width * toBoxX;
        top = bottom + region->height * toBoxY;
    }
    const float radians = box.rotation * kRadiansPerDegree;
    const float cosine = std::cos(radians), sine = std::sin(radians);
    // Scales first, then rotates counter-clockwise, then moves. With rotation 90 and box position
    // (5, 5), the corner (10, 0) lands on (5, 15).
    auto corner = [&](float x, float y) {
        x *= box.scaleX;
        y *= box.scaleY;
        attachment.vertices_.push_back(cosine * x - sine * y + box.x);
        attachment.vertices_.push_back(sine * x + cosine * y + box.y);
    };
    // This corner order is shared by the triangle indices and the u, v list below; change all
    // three together. v runs down from the top, so the bottom left corner takes (0, 1).
    corner(left, bottom);
    corner(left, top);
    corner(right, top);
    corner(right, bottom);
    attachment.vertexCount_ = 4;
    attachment.triangles_ = {0, 1, 2, 0, 2, 3};
    attachment.mapTextureCoordinates({0, 1, 0, 0, 1, 0, 1, 1});
    return attachment;
}

SkeletonAttachment SkeletonAttachment::makeBoundingBox(const std::string& name, std::vector<float> vertices) {
    SkeletonAttachment attachment(Type::BoundingBox, name, name, nullptr);
    attachment.vertexCount_ = static_cast<int>(vertices.size() / 2);
    attachment.vertices_ = std::move(vertices);
    return attachment;
}

SkeletonAttachment SkeletonAttachment::makeMesh(const std::string& name, const std::string& path,
                                                std::vector<float> vertices, std::vector<float> uvs,
                                                std::vector<int> triangles,
                                                const SkeletonAtlas::Region* region) {
    SkeletonAttachment attachment(Type::Mesh, name, path, region);
    // Counted before the move, which empties the parameter.
    attachment.vertexCount_ = static_cast<int>(vertices.size() / 2);
    attachment.vertices_ = std::move(vertices);
    attachment.triangles_ = std::move(triangles);
    attachment.mapTextureCoordinates(uvs);
    return attachment;
}

SkeletonAttachment SkeletonAttachment::makeSkinnedMesh(const std::string& name, const std::string& path,
                                                       std::vector<float> weighted, std::vector<float> uvs,
                                                       std::vector<int> triangles,
                                                       const SkeletonAtlas::Region* region) {
    SkeletonAttachment attachment(Type::SkinnedMesh, name, path, region);
    // The weighted list has a varying length per vertex, so the count comes from the u, v pairs.
    attachment.vertexCount_ = static_cast<int>(uvs.size() / 2);
    attachment.vertices_ = std::move(weighted);
    attachment.triangles_ = std::move(triangles);
    attachment.mapTextureCoordinates(uvs);
    return attachment;
}

// Without a region each pair still yields a point, so the texture points stay in step with the
// vertices.
void SkeletonAttachment::mapTextureCoordinates(const std::vector<float>& uvs) {
    textureCoordinates_.clear();
    for (std::size_t i = 0; i + 1 < uvs.size(); i += 2)
        textureCoordinates_.push_back(region_ ? region_->texturePoint(uvs[i], uvs[i + 1]) : Vec2::ZERO);
}

void SkeletonAttachment::computeWorldVertices(const SkeletonBone& bone,
                                              const std::vector<SkeletonBone>& bones,
                                              float* worldVertices) const {
    // These types follow the slot's bone rigidly and never look at `bones`.
    if (type_ != Type::SkinnedMesh) {
        for (int i = 0; i < vertexCount_; ++i) {
            const Vec2 world = bone.localToWorld(vertices_[2 * i], vertices_[2 * i + 1]);
            worldVertices[2 * i] = world.x;
            worldVertices[2 * i + 1] = world.y;
        }
        return;
    }
    // `at` walks the packed list and must end each vertex on the next bone count. Each influence
    // adds its bone's world point times its weight: x 10 at 0.75 and x 30 at 0.25 give 15. Weights
    // are used as stored, not normalized, so a sum other than 1 moves the vertex.
    std::size_t at = 0;
    for (int i = 0; i < vertexCount_; ++i) {
        const int influences = static_cast<int>(vertices_[at++]);
        float x = 0, y = 0;
        for (int k = 0; k < influences; ++k, at += 4) {
            const SkeletonBone& influence = bones[static_cast<std::size_t>(vertices_[at])];
            const Vec2 world = influence.localToWorld(vertices_[at + 1], vertices_[at + 2]);
            x += world.x * vertices_[at + 3];
            y += world.y * vertices_[at + 3];
        }
        worldVertices[2 * i] = x;
        worldVertices[2 * i + 1] = y;
    }
}

}  // namespace engine
