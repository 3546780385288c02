/*
 * Fills a rectangle with one colour. The factories and init() all end in the three-argument
 * initWithColor(), which splits the colour into the node's colour and opacity; draw() joins the
 * displayed values again.
 */
#include "engine/ui/LayerColor.h"

#include "engine/core/Director.h"
#include "engine/render/Renderer.h"

namespace engine {

LayerColor* LayerColor::create() {
    return createAutoreleased<LayerColor>();
}

LayerColor* LayerColor::create(const Color4B& color) {
    return createAutoreleasedWith<LayerColor>([&](LayerColor& layer) { return layer.initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
    return createAutoreleasedWith<LayerColor>(
        [&](LayerColor& layer) { return layer.initWithColor(color, width, height); });
}

bool LayerColor::init() {
    return initWithColor(Color4B(0, 0, 0, 0));
}

bool LayerColor::initWithColor(const Color4B& color) {
    const Size window = Director::getInstance()->getWinSize();
    return initWithColor(color, window.width, window.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
    // The qualified call matters: a plain init() would dispatch back to LayerColor::init() and
    // recurse. It also sets the window size, so the requested size has to be set after it.
    if (!Layer::init())
        return false;
    // Color4B(255, 0, 0, 128) becomes colour (255, 0, 0) with opacity 128.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
    return true;
}

void LayerColor::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    if (!renderer)
        return;
    renderer->drawSolidQuad(
        getContentSize(), worldTransform,
        Color4B(displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_));
}

std::string LayerColor::getDescription() const {
    return "LayerColor";
}

}  // namespace engine
