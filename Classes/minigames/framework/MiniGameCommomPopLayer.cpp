/*
 * Puts up a dimmed panel with three buttons, each of which takes the layer down. The pieces hang
 * in a chain from layer to backdrop to panel to buttons, so removing the layer clears them
 * together. UseThisProp alone goes on from there, pushing the hub as a new scene.
 */
#include "minigames/framework/MiniGameCommomPopLayer.h"

#include <string>

#include "core/SalonApp.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/framework/MiniGameUtil.h"

namespace {

constexpr int kHubOpener = 4;

std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

}  // namespace

engine::Scene* MiniGameCommomPopLayer::scene(MiniGamePropInfo* info) {
    MiniGameCommomPopLayer* layer = create();
    if (!layer) {
        engine::log("MiniGameCommomPopLayer: the prop pop-up could not be made");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    // Handed over only once the layer exists, so a failed pop-up leaves the service's record as it
    // was. The buttons do not take it back: it stays set after the pop-up closes.
    MiniGameSharedService::getGameInstance()->setPropInfoNode(info);
    scene->addChild(layer, 0);
    return scene;
}

MiniGameCommomPopLayer* MiniGameCommomPopLayer::create() {
    return engine::createAutoreleased<MiniGameCommomPopLayer>();
}

bool MiniGameCommomPopLayer::init() {
    if (!MiniGameBaseLayer::init())
        return false;
    backdrop = MiniGameUtil::addBackdrop(this);
    MiniGameUtil::dim(backdrop);
    engine::Sprite* panel = MiniGameUtil::addPicture(
        backdrop, common("mb1.png"), {kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2});
    if (panel) {
        const engine::Size& size = panel->getContentSize();
        // The buttons are placed in the panel's own units, as fractions of its size. On a 400 by
        // 600 panel buy sits at (200, 390) and use at (200, 210).
        engine::MenuItemImage* buy = MiniGameUtil::createButton(
            common("buy1.png"), common("buy2.png"), this, menu_handler(MiniGameCommomPopLayer::BuyAllProp));
        if (buy)
            buy->setPosition(0.5f * size.width, 0.65f * size.height);
        engine::MenuItemImage* use = MiniGameUtil::createButton(
            common("win1.png"), common("win2.png"), this, menu_handler(MiniGameCommomPopLayer::UseThisProp));
        if (use)
            use->setPosition(0.5f * size.width, 0.35f * size.height);
        engine::MenuItemImage* close = MiniGameUtil::createButton(
            common("x1.png"), common("x2.png"), this, menu_handler(MiniGameCommomPopLayer::ClosePopLayer));
        if (close) {
            const engine::Size& closeSize = close->getContentSize();
            // Half the button's own size in from the corner, so its edges meet the panel's: a 50
            // by 50 button on a 400 by 600 panel is centred at (375, 575).
            close->setPosition(size.width - closeSize.width / 2, size.height - closeSize.height / 2);
        }
        MiniGameUtil::addMenu(panel, {buy, use, close});
        MiniGameUtil::popIn(panel);
    }
    scheduleUpdate();
    return true;
}

void MiniGameCommomPopLayer::update(float) {}

void MiniGameCommomPopLayer::BuyAllProp(engine::Ref*) {
    removeFromParentAndCleanup(true);
}

void MiniGameCommomPopLayer::UseThisProp(engine::Ref*) {
    // The parent may hold the last reference to this layer, so no member may be touched after the
    // removal. What follows uses only a constant and static calls.
    removeFromParentAndCleanup(true);
    if (engine::Scene* hub = MiniGameMainPage::scene(kHubOpener, true))
        engine::Director::getInstance()->pushScene(hub);
}

void MiniGameCommomPopLayer::ClosePopLayer(engine::Ref*) {
    removeFromParentAndCleanup(true);
}

std::string MiniGameCommomPopLayer::getDescription() const {
    return "MiniGameCommomPopLayer";
}
