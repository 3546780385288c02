#pragma once

#include "engine/base/Color.h"
#include "engine/base/RefFactory.h"
#include "engine/ui/Layer.h"

namespace engine {

// A layer filled with one colour; its opacity is the colour's alpha. Like every layer it
// passes neither opacity nor colour on to its children, so a dimming backdrop under a
// transparent pop layer shows while the pop layer's content stays opaque.
//
//   auto* backdrop = LayerColor::create(Color4B(0, 0, 0, 0));   // the whole window
//   backdrop->runAction(FadeTo::create(0.3f, 150));
//   auto* bar = LayerColor::create(Color4B(255, 0, 0, 255), 200, 20);
//
// Ownership: factories return autoreleased layers.
class LayerColor : public Layer {
public:
    // Transparent black over the window.
    static LayerColor* create();
    static LayerColor* create(const Color4B& color);
    static LayerColor* create(const Color4B& color, float width, float height);

    bool init() override;
    virtual bool initWithColor(const Color4B& color);
    virtual bool initWithColor(const Color4B& color, float width, float height);

    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    LayerColor() = default;
};

}  // namespace engine
