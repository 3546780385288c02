#pragma once

// Pictures and pixel checks for the render tests: textures made in memory, colours compared
// with the rounding slack of software blending.

#include <gtest/gtest.h>

#include <cstdlib>
#include <ostream>
#include <string>
#include <vector>

#include "engine/base/AffineTransform.h"
#include "engine/base/Color.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"

namespace engine {
inline std::ostream& operator<<(std::ostream& out, const Color4B& c) {
    return out << "(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
}  // namespace engine

namespace rendertests {

// Blending rounds each channel its own way.
constexpr int kSlack = 2;

// Autoreleased, `width` × `height` pixels: the top half `top`, the bottom half `bottom`.
inline engine::Texture2D* twoToneTexture(int width, int height, engine::Color4B top, engine::Color4B bottom,
                                         float contentScale = 1.0f) {
    engine::Image image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, y < height / 2 ? top : bottom);
    }
    return engine::Texture2D::createWithImage(image, "two-tone", contentScale);
}

inline engine::Texture2D* solidTexture(int width, int height, engine::Color4B color,
                                       float contentScale = 1.0f) {
    return twoToneTexture(width, height, color, color, contentScale);
}

inline ::testing::AssertionResult isNear(engine::Color4B actual, engine::Color4B expected) {
    const bool near = std::abs(actual.r - expected.r) <= kSlack &&
                      std::abs(actual.g - expected.g) <= kSlack &&
                      std::abs(actual.b - expected.b) <= kSlack && std::abs(actual.a - expected.a) <= kSlack;
    if (near)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual << " is not near " << expected;
}

// What a quad drawn through RecordingRenderer asked for.
struct QuadCall {
    engine::Texture2D* texture;
    engine::Rect textureRect;
    engine::Size quadSize;
    engine::AffineTransform transform;
    engine::Color4B tint;
};

// Draws nothing; keeps every textured quad it is given.
class RecordingRenderer : public engine::Renderer {
public:
    void beginFrame() override {}
    void drawTexturedQuad(engine::Texture2D* texture, const engine::Rect& textureRect,
                          const engine::Size& quadSize, const engine::AffineTransform& transform,
                          const engine::Color4B& tint) override {
        quads.push_back({texture, textureRect, quadSize, transform, tint});
    }
    void endFrame() override {}
    std::vector<QuadCall> quads;
};

const engine::Color4B kBlack(0, 0, 0, 255);
const engine::Color4B kWhite(255, 255, 255, 255);
const engine::Color4B kTransparent(0, 0, 0, 0);

}  // namespace rendertests
