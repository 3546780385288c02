/*
 * Empty defaults for the optional drawing calls, so a renderer that overrides only the pure
 * virtual ones can still be handed any of them.
 */
#include "engine/render/Renderer.h"

namespace engine {

void Renderer::skipFrame() {}

void Renderer::setBlendMode(BlendMode) {}

void Renderer::drawSolidQuad(const Size&, const AffineTransform&, const Color4B&) {}

void Renderer::drawTexturedTriangles(Texture2D*, const std::vector<Vec2>&, const std::vector<Vec2>&,
                                     const std::vector<int>&, const AffineTransform&, const Color4B&) {}

void Renderer::drawSolidTriangles(const std::vector<Vec2>&, const std::vector<int>&, const AffineTransform&,
                                  const Color4B&) {}

void Renderer::pushClipRect(const Rect&) {}

void Renderer::popClipRect() {}

// With this default the image is left untouched, so a renderer without target support adds nothing
// to it.
void Renderer::beginTarget(Image&) {}

void Renderer::endTarget() {}

}  // namespace engine
