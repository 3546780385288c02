#pragma once

#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"
#include "engine/base/Vec2.h"

namespace engine {

class Image;
class Texture2D;

// What nodes draw through. Positions are points: node space under the given transform, which
// ends in window space (y up); the renderer maps window space to its pixels.
//
//   renderer->beginFrame();
//   renderer->pushClipRect(Rect(0, 100, 320, 400));      // window space
//   renderer->drawTexturedQuad(texture, rect, rect.size, world, Color4B(255, 255, 255, 255));
//   renderer->popClipRect();
//   renderer->endFrame();
//
// The director owns no renderer: the host sets one (or none, for logic-only runs) and keeps it
// alive while the director uses it. Textures drawn need only live until the call returns.
class Renderer {
public:
    // How drawn colour meets what is there: "over" (straight alpha), or added on top.
    enum class BlendMode { Normal, Additive };

    virtual ~Renderer() = default;

    virtual void beginFrame() = 0;
    // A textured quad: `textureRect` (points, in the texture's content space, y down from its
    // top) drawn as the box (0, 0, quadSize) of node space under `transform`, tinted. The part
    // of the rectangle outside the texture is transparent.
    virtual void drawTexturedQuad(Texture2D* texture, const Rect& textureRect, const Size& quadSize,
                                  const AffineTransform& transform, const Color4B& tint) = 0;
    virtual void endFrame() = 0;

    // The rest does nothing by default, for renderers that only record quads.

    // A frame that ran without drawing (the director draws on request): lets go of what the end
    // of a drawn frame would have let go of.
    virtual void skipFrame();

    // Applies to the quads drawn after it; whoever changes it sets Normal back when done.
    virtual void setBlendMode(BlendMode mode);

    // The box (0, 0, quadSize) of node space under `transform`, in one straight-alpha colour.
    virtual void drawSolidQuad(const Size& quadSize, const AffineTransform& transform, const Color4B& color);
    // Triangle lists: `positions` are node-space points under `transform`, `indices` take them
    // three at a time. Textured ones read the texture at `texCoords` (one per position, points in
    // the texture's content space, y down from its top), tinted; solid ones are one
    // straight-alpha colour. Nothing is kept after the call.
    virtual void drawTexturedTriangles(Texture2D* texture, const std::vector<Vec2>& positions,
                                       const std::vector<Vec2>& texCoords, const std::vector<int>& indices,
                                       const AffineTransform& transform, const Color4B& tint);
    virtual void drawSolidTriangles(const std::vector<Vec2>& positions, const std::vector<int>& indices,
                                    const AffineTransform& transform, const Color4B& color);
    // Window-space rectangles; what is drawn until the matching pop shows only inside the
    // intersection of every rectangle pushed.
    virtual void pushClipRect(const Rect& windowRect);
    virtual void popClipRect();
    // Until endTarget(), drawing lands on `target` (one pixel per point, window space origin at
    // its bottom left) over the pixels it holds; endTarget() writes the result back into it and
    // drawing goes where it went before. The target must outlive endTarget(). A target starts
    // with no clip; targets nest.
    virtual void beginTarget(Image& target);
    virtual void endTarget();
};

}  // namespace engine
