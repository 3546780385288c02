/*
 * Holds a game behind a dimmed backdrop until it is touched. init() builds the backdrop and the
 * animated hand and schedules update(), which polls the backdrop instead of handling touches
 * itself. Once a touch is seen, update() calls the delegate's goStart() and then close() takes the
 * layer out of its parent.
 */
#include "minigames/framework/MiniGameTapLayer.h"

#include <string>

#include "core/SalonApp.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Log.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameTapLayerFinishedDelegate.h"
#include "minigames/framework/MiniGameUtil.h"
#include "platform/KMAD.h"

namespace {

constexpr uint8_t kBackdropOpacity = 128;
constexpr float kHandFrameTime = 0.1f;

std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

}  // namespace

MiniGameTapLayer* MiniGameTapLayer::create(MiniGameTapLayerFinishedDelegate* d) {
    MiniGameTapLayer* layer = engine::createAutoreleased<MiniGameTapLayer>();
    if (layer)
        layer->setDelegate(d);
    return layer;
}

engine::Scene* MiniGameTapLayer::scene(MiniGameTapLayerFinishedDelegate* d) {
    MiniGameTapLayer* layer = create(nullptr);
    if (!layer) {
        engine::log("MiniGameTapLayer: the tap-to-start gate could not be made");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer, 1);
    layer->setDelegate(d);
    return scene;
}

bool MiniGameTapLayer::init() {
    KMAD::showAD(true);
    if (!engine::Layer::init())
        return false;
    backdrop = MiniGameUtil::addBackdrop(this);
    backdrop->setOpacity(kBackdropOpacity);
    const engine::Vec2 centre(kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2);
    // The hand is optional: without its picture the gate still waits for the touch and opens.
    if (engine::Sprite* hand = MiniGameUtil::addPicture(backdrop, common("shouzhi1.png"), centre)) {
        engine::Animation* tapping = engine::Animation::create();
        tapping->addSpriteFrameWithFile(common("shouzhi1.png"));
        tapping->addSpriteFrameWithFile(common("shouzhi2.png"));
        // Two frames of 0.1 s make one tap cycle of 0.2 s.
        tapping->setDelayPerUnit(kHandFrameTime);
        hand->runAction(engine::RepeatForever::create(engine::Animate::create(tapping)));
    }
    scheduleUpdate();
    return true;
}

void MiniGameTapLayer::update(float) {
    if (!backdrop->isTouched())
        return;
    // The delegate is told first because close() may drop the last reference to this layer; no
    // member may be used after it. With no delegate the gate simply closes.
    if (delegate)
        delegate->goStart();
    close();
}

void MiniGameTapLayer::close() {
    // Removes the layer alone: a gate made by scene() leaves its emptied scene node in the node it
    // was added to.
    removeFromParentAndCleanup(true);
}

std::string MiniGameTapLayer::getDescription() const {
    return "MiniGameTapLayer";
}
