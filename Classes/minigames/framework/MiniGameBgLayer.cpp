/*
 * Makes autoreleased background layers from a file or a texture, the file route going through the
 * texture one.
 */
#include "minigames/framework/MiniGameBgLayer.h"

MiniGameBgLayer* MiniGameBgLayer::layerWithFile(const char* file) {
    return layerWithTexture(textureForFile(file));
}

MiniGameBgLayer* MiniGameBgLayer::layerWithTexture(engine::Texture2D* texture) {
    // The lambda runs the initialiser on the new layer and returns its success.
    return engine::createAutoreleasedWith<MiniGameBgLayer>(
        [texture](MiniGameBgLayer& layer) { return layer.initWithTexture(texture); });
}

std::string MiniGameBgLayer::getDescription() const {
    return "MiniGameBgLayer";
}
