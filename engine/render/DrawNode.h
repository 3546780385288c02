#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/RefFactory.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {

// A node that draws what it is told, in its own space: lines with a width, filled and outlined
// polygons and round dots, each in an RGBA float colour, all drawn as solid triangles in the
// order they were added. What is added stays until clear(), so a caller redraws on demand.
//
//   auto* lines = DrawNode::create();
//   lines->drawLine(Vec2(0, 0), Vec2(100, 0), 2.0f, Color4F(1, 0, 0, 1));
//   lines->drawPolygon({{0, 0}, {50, 0}, {50, 50}}, Color4F(0, 0, 0, 0), 1.0f, Color4F(0, 0, 1, 1));
//   lines->drawDot(Vec2(25, 25), 4.0f, Color4F(0, 1, 0, 1));
//   layer->addChild(lines);
//   lines->clear();                                   // and draw again
//
// Polygons are filled as a fan from their first point, so they are meant to be convex.
// Ownership: create() is autoreleased; the node keeps copies of the points.
class DrawNode : public Node {
public:
    static DrawNode* create();

    // A band `width` wide centred on the segment; nothing for a zero-length segment.
    void drawLine(const Vec2& from, const Vec2& to, float width, const Color4F& color);
    // Filled with `fill` (a zero alpha fills nothing), then outlined along every edge, the
    // closing one included, with lines `borderWidth` wide (0 for none).
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                     const Color4F& border);
    void drawDot(const Vec2& centre, float radius, const Color4F& color);
    void clear();
    // Triangle lists held now, one per colour run.
    std::size_t getBatchCount() const { return batches_.size(); }

    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    DrawNode() = default;

private:
    struct Batch {
        Color4B color;
        std::vector<Vec2> positions;
        std::vector<int> indices;
    };

    // The batch taking triangles in `color`: the last one when it has that colour.
    Batch& batchFor(const Color4F& color);
    void addTriangle(Batch& batch, const Vec2& a, const Vec2& b, const Vec2& c);

    std::vector<Batch> batches_;
};

}  // namespace engine
