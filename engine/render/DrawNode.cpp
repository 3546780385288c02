/*
 * Turns lines, polygons and dots into triangles when they are added and submits them again on each
 * draw(). The shapes get a triangle list from batchFor() and append to it through addTriangle();
 * draw() then passes the lists to the renderer in order, with the node's opacity applied.
 */
#include "engine/render/DrawNode.h"

#include <algorithm>
#include <cmath>

#include "engine/base/RefFactory.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr int kDotSegments = 24;
constexpr float kTwoPi = 6.2831853f;

uint8_t toByte(float channel) {
    // Clamping first keeps channels outside 0 to 1 from wrapping round in the byte; 0.5 becomes
    // 127.5 and rounds to 128.
    return static_cast<uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
}

Color4B toBytes(const Color4F& color) {
    return Color4B(toByte(color.r), toByte(color.g), toByte(color.b), toByte(color.a));
}

}  // namespace

DrawNode* DrawNode::create() {
    return createAutoreleased<DrawNode>();
}

void DrawNode::drawLine(const Vec2& from, const Vec2& to, float width, const Color4F& color) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    const float length = std::sqrt(dx * dx + dy * dy);
    // Leaving here also keeps the divisions by length below away from zero.
    if (length <= 0.0f || width <= 0.0f)
        return;
    // The unit direction turned a quarter and scaled to half the width. From (0, 0) to (100, 0)
    // with width 2 it is (0, 1), giving the corners (0, 1), (0, -1), (100, -1) and (100, 1).
    const Vec2 side(-dy / length * width / 2, dx / length * width / 2);
    const Vec2 a(from.x + side.x, from.y + side.y);
    const Vec2 b(from.x - side.x, from.y - side.y);
    const Vec2 c(to.x - side.x, to.y - side.y);
    const Vec2 d(to.x + side.x, to.y + side.y);
    Batch& batch = batchFor(color);
    addTriangle(batch, a, b, c);
    addTriangle(batch, a, c, d);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, float borderWidth,
                           const Color4F& border) {
    if (points.size() >= 3 && fill.a > 0.0f) {
        Batch& batch = batchFor(fill);
        // A fan of n points makes n - 2 triangles, all sharing points[0].
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            addTriangle(batch, points[0], points[i], points[i + 1]);
    }
    if (borderWidth <= 0.0f || points.size() < 2)
        return;
    // The modulo joins the last point back to the first.
    for (std::size_t i = 0; i < points.size(); ++i)
        drawLine(points[i], points[(i + 1) % points.size()], borderWidth, border);
}

void DrawNode::drawDot(const Vec2& centre, float radius, const Color4F& color) {
    if (radius <= 0.0f)
        return;
    Batch& batch = batchFor(color);
    for (int i = 0; i < kDotSegments; ++i) {
        // The end angle of one slice and the start angle of the next come from the same formula,
        // so neighbours meet without a gap.
        const float from = kTwoPi * i / kDotSegments;
        const float to = kTwoPi * (i + 1) / kDotSegments;
        addTriangle(batch, centre,
                    Vec2(centre.x + radius * std::cos(from), centre.y + radius * std::sin(from)),
                    Vec2(centre.x + radius * std::cos(to), centre.y + radius * std::sin(to)));
    }
}

void DrawNode::clear() {
    batches_.clear();
}

DrawNode::Batch& DrawNode::batchFor(const Color4F& color) {
    const Color4B bytes = toBytes(color);
    // Only the last batch is compared: red, blue, red makes three batches, which keeps later
    // shapes on top of earlier ones. The reference returned is good until the next batch is added
    // or clear() runs.
    if (batches_.empty() || batches_.back().color != bytes)
        batches_.push_back(Batch{bytes, {}, {}});
    return batches_.back();
}

void DrawNode::addTriangle(Batch& batch, const Vec2& a, const Vec2& b, const Vec2& c) {
    for (const Vec2& point : {a, b, c}) {
        // Taken before the push, so the index is the place the point is about to get; triangles
        // share no vertices.
        batch.indices.push_back(static_cast<int>(batch.positions.size()));
        batch.positions.push_back(point);
    }
}

void DrawNode::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    const float opacity = getDisplayedOpacity() / 255.0f;
    for (const Batch& batch : batches_) {
        Color4B color = batch.color;
        // Scales a copy, so the stored alpha does not fade further with each frame: 200 at opacity
        // 128 draws as 100.
        color.a = static_cast<uint8_t>(std::lround(color.a * opacity));
        renderer->drawSolidTriangles(batch.positions, batch.indices, worldTransform, color);
    }
}

std::string DrawNode::getDescription() const {
    return "DrawNode";
}

}  // namespace engine
