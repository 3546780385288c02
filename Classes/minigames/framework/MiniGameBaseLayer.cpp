/*
 * Gives the mini-game base layer its name as its description.
 */
#include "minigames/framework/MiniGameBaseLayer.h"

std::string MiniGameBaseLayer::getDescription() const {
    return "MiniGameBaseLayer";
}
