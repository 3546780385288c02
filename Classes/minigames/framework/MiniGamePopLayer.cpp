/*
 * Builds the backdrop empty, around given children or as a ready dialog, notes the touches it gets
 * while visible, and takes itself out of the tree on closeView().
 */
#include "minigames/framework/MiniGamePopLayer.h"

namespace MINIGAMEUI {

MiniGamePopLayer* MiniGamePopLayer::create() {
    return engine::createAutoreleased<MiniGamePopLayer>();
}

// The lambda copies the list but not the array behind it. That array lives until the call in
// create() has finished, and the children are added within that call, so the list must not be kept
// for later.
MiniGamePopLayer* MiniGamePopLayer::createWithChildren(std::initializer_list<engine::Node*> children) {
    return engine::createAutoreleasedWith<MiniGamePopLayer>(
        [children](MiniGamePopLayer& layer) { return layer.initWithChildren(children); });
}

MiniGamePopLayer* MiniGamePopLayer::create(const char* background, engine::Scene* scene,
                                           const char* titleBackground, const char* button1Normal,
                                           const char* button1Selected, const char* button2Normal,
                                           const char* button2Selected, const char* icon) {
    MiniGamePopLayer* layer = create();
    if (layer)
        layer->addDialogParts(background, scene, titleBackground, button1Normal, button1Selected,
                              button2Normal, button2Selected, icon);
    return layer;
}

void MiniGamePopLayer::closeView(engine::Node*) {
    removeFromParent();
}

bool MiniGamePopLayer::onTouchBegan(engine::Touch* touch) {
    // A hidden backdrop lets the touch pass and is not touched.
    if (!isVisibleInTree())
        return false;
    // Set before the salon's handler runs, so the touch counts whatever that handler returns.
    touched = true;
    return TQPopLayer::onTouchBegan(touch);
}

std::string MiniGamePopLayer::getDescription() const {
    return "MiniGamePopLayer";
}

}  // namespace MINIGAMEUI
