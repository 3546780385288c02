#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "engine/ui/Layer.h"

namespace engine {
class Sprite;
class Texture2D;
}  // namespace engine

// A full-window background: one picture, centred and scaled to cover the window. Pictures
// come from the texture cache, so scenes that share a background share its texture.
//
//   scene->addChild(TQBgLayer::layerWithFile("ui_bg_1.jpg"));
//
// A picture that cannot be loaded leaves the layer empty (and says so once), so callers may
// add the result unchecked.
class TQBgLayer : public engine::Layer {
public:
    static TQBgLayer* layerWithFile(const char* file);
    static TQBgLayer* layerWithTexture(engine::Texture2D* texture);

    virtual bool initWithFile(const char* file);
    virtual bool initWithTexture(engine::Texture2D* texture);

    // Swaps only the picture: position, scale and size stay. Nothing without a picture.
    void setBackground(const char* file);
    void setBackground(engine::Texture2D* texture);
    engine::Texture2D* getBackgroundTexture() const;

    static float calculateFillScaleTimes(const engine::Size& size);

    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    TQBgLayer() = default;
    static engine::Texture2D* textureForFile(const char* file);

private:
    // A child of the layer; null when the picture could not be loaded.
    engine::Sprite* backgroundSprite = nullptr;
};
