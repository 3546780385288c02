/*
 * Takes over a picture's pixels and works out its size in points, from which drawing derives its
 * texture coordinates.
 */
#include "engine/render/Texture2D.h"

#include <utility>

#include "engine/core/Director.h"

namespace engine {

Texture2D* Texture2D::createWithImage(Image image, const std::string& name) {
    return createWithImage(std::move(image), name, Director::getInstance()->getContentScaleFactor());
}

Texture2D* Texture2D::createWithImage(Image image, const std::string& name, float contentScale) {
    return createAutoreleasedWith<Texture2D>(
        [&](Texture2D& texture) { return texture.initWithImage(std::move(image), name, contentScale); });
}

bool Texture2D::initWithImage(Image image, const std::string& name, float contentScale) {
    // Checked before any member changes, so a refused image leaves the texture untouched.
    if (image.isEmpty() || contentScale <= 0.0f)
        return false;
    // Measured before the image is moved away: 200 pixels at a scale of 0.5 are 400 points.
    contentSize_ = Size(image.getWidth() / contentScale, image.getHeight() / contentScale);
    image_ = std::move(image);
    name_ = name;
    contentScale_ = contentScale;
    return true;
}

void Texture2D::setTexParameters(const TexParams& params) {
    texParams_ = params;
    // Set even when the parameters equal the defaults.
    wrapModesSet_ = true;
}

}  // namespace engine
