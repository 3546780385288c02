#pragma once

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/base/Rect.h"

namespace engine {

class Texture2D;

// What nodes draw through. The director owns no renderer: the host sets one (or none, for
// logic-only runs) and keeps it alive while the director uses it.
class Renderer {
public:
    virtual ~Renderer() = default;

    virtual void beginFrame() = 0;
    // A textured quad: `textureRect` (points, in the texture's content space, y down from its
    // top) drawn as the box (0, 0, quadSize) of node space under `transform`, tinted.
    virtual void drawTexturedQuad(Texture2D* texture, const Rect& textureRect, const Size& quadSize,
                                  const AffineTransform& transform, const Color4B& tint) = 0;
    virtual void endFrame() = 0;
};

}  // namespace engine
