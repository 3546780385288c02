#pragma once

#include <functional>

#include "engine/base/AffineTransform.h"
#include "engine/base/Rect.h"

namespace engine {

class Texture2D;

// Splits a texture rectangle that reaches past its texture into pieces that each lie inside it,
// by the texture's wrap modes: along a Repeat axis the texture tiles, along a ClampToEdge axis
// the outermost texel row or column stretches over what lies beyond the edge. Only the pieces
// that meet the window come out, so a strip thousands of windows long costs what the window
// shows.
//
//   TextureTiling::forEachVisiblePiece(texture, rect, world, winSize,
//       [&](const Rect& source, const Rect& box) { ... });   // box: node space of the full quad
//
// Holds nothing; the texture need only live for the call.
class TextureTiling {
public:
    // `source`: a rectangle inside the texture (content space, y down from its top); `box`: where
    // it goes in node space, within (0, 0, rect.size).
    using PieceVisitor = std::function<void(const Rect& source, const Rect& box)>;

    // Whether `rect` lies inside the texture, so it needs no tiling.
    static bool fitsInside(const Texture2D* texture, const Rect& rect);
    // The pieces of `rect` (shown at node space (0, 0, rect.size) under `worldTransform`) that
    // meet the window (0, 0, windowSize) of window space.
    static void forEachVisiblePiece(const Texture2D* texture, const Rect& rect,
                                    const AffineTransform& worldTransform, const Size& windowSize,
                                    const PieceVisitor& visit);
};

}  // namespace engine
