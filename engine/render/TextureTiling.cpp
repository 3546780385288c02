/*
 * Cuts a texture rectangle into pieces that each draw from inside the texture. The rectangle is
 * first clipped to the window, which is mapped back into the rectangle's own texture coordinates.
 * Each axis is then split into spans by its wrap mode, and each row span is paired with each
 * column span to make a piece. Texture y runs down and node y runs up, so y is flipped once for
 * the incoming window and once for each outgoing box.
 */
#include "engine/render/TextureTiling.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "engine/render/Texture2D.h"

namespace engine {

namespace {

// A stretch of one axis: where it lies in the rectangle's unwrapped texture coordinates, and
// what part of the texture it shows.
// Doubles: a strip can be thousands of textures long.
struct Span {
    double from, to;
    double sourceFrom, sourceTo;
};

std::vector<Span> repeatedSpans(double from, double to, double extent) {
    std::vector<Span> spans;
    const double first = std::floor(from / extent);
    const double last = std::ceil(to / extent);
    for (double tile = first; tile < last; ++tile) {
        const double tileStart = tile * extent;
        const double start = std::max(from, tileStart);
        const double end = std::min(to, tileStart + extent);
        // Drops empty spans, which rounding in the divisions above can add at either end.
        if (end > start)
            spans.push_back({start, end, start - tileStart, end - tileStart});
    }
    return spans;
}

std::vector<Span> clampedSpans(double from, double to, double extent, double texel) {
    std::vector<Span> spans;
    if (from < 0.0)
        spans.push_back({from, std::min(to, 0.0), 0.0, texel});
    const double start = std::max(from, 0.0);
    const double end = std::min(to, extent);
    if (end > start)
        spans.push_back({start, end, start, end});
    if (to > extent)
        spans.push_back({std::max(from, extent), to, extent - texel, extent});
    return spans;
}

std::vector<Span> spansOfAxis(Texture2D::Wrap wrap, double from, double to, double extent, double texel) {
    // An empty range means nothing of this axis is in the window. The extent check also keeps
    // repeatedSpans from dividing by zero.
    if (from >= to || extent <= 0.0)
        return {};
    return wrap == Texture2D::Wrap::Repeat ? repeatedSpans(from, to, extent)
                                           : clampedSpans(from, to, extent, texel);
}

// The window seen from node space, as a box of the rectangle's texture coordinates (y down).
Rect visibleTextureBox(const Rect& rect, const AffineTransform& worldTransform, const Size& windowSize) {
    const Rect inNodeSpace = worldTransform.inverted().apply(Rect(Vec2::ZERO, windowSize));
    return Rect(inNodeSpace.getMinX() + rect.getMinX(), rect.getMaxY() - inNodeSpace.getMaxY(),
                inNodeSpace.size.width, inNodeSpace.size.height);
}

}  // namespace

bool TextureTiling::fitsInside(const Texture2D* texture, const Rect& rect) {
    const Size& content = texture->getContentSize();
    return rect.getMinX() >= 0.0f && rect.getMinY() >= 0.0f && rect.getMaxX() <= content.width &&
           rect.getMaxY() <= content.height;
}

void TextureTiling::forEachVisiblePiece(const Texture2D* texture, const Rect& rect,
                                        const AffineTransform& worldTransform, const Size& windowSize,
                                        const PieceVisitor& visit) {
    // Without an inverse, as with a scale of 0, the window cannot be mapped back, so nothing is
    // visited.
    if (!worldTransform.isInvertible())
        return;
    const Rect visible = visibleTextureBox(rect, worldTransform, windowSize);
    const Size& content = texture->getContentSize();
    const Texture2D::TexParams& params = texture->getTexParameters();
    // One pixel in content units: a content scale of 2 gives 0.5.
    const double texel = 1.0 / texture->getContentScale();
    const std::vector<Span> columns =
        spansOfAxis(params.wrapS, std::max<double>(rect.getMinX(), visible.getMinX()),
                    std::min<double>(rect.getMaxX(), visible.getMaxX()), content.width, texel);
    const std::vector<Span> rows =
        spansOfAxis(params.wrapT, std::max<double>(rect.getMinY(), visible.getMinY()),
                    std::min<double>(rect.getMaxY(), visible.getMaxY()), content.height, texel);
    // Turns a start and end into a start and length, subtracting as doubles before narrowing so
    // that a short piece far along a strip keeps its length.
    auto toFloat = [](double from, double to) {
        return std::pair<float, float>(float(from), float(to - from));
    };
    for (const Span& row : rows) {
        for (const Span& column : columns) {
            const auto [sourceX, sourceWidth] = toFloat(column.sourceFrom, column.sourceTo);
            const auto [sourceY, sourceHeight] = toFloat(row.sourceFrom, row.sourceTo);
            const auto [boxX, boxWidth] = toFloat(column.from - rect.getMinX(), column.to - rect.getMinX());
            // The row's lower edge becomes the box's bottom: for a rect with y 0..100, the row
            // 0..30 gives a box at y 70 with height 30.
            const auto [boxY, boxHeight] = toFloat(rect.getMaxY() - row.to, rect.getMaxY() - row.from);
            visit(Rect(sourceX, sourceY, sourceWidth, sourceHeight), Rect(boxX, boxY, boxWidth, boxHeight));
        }
    }
}

}  // namespace engine
