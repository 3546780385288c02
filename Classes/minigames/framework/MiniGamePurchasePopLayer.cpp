/*
 * Shows a gem balance against a price and lets the player spend the gems, go to the hub or leave.
 * scene() makes the layer, gives it its price and delegate and then has initInfo() build the
 * panel, since the labels and the unlock button depend on both gems and price. The three button
 * handlers all end in close(), which removes the scene node that scene() put around the layer.
 */
#include "minigames/framework/MiniGamePurchasePopLayer.h"

#include <string>

#include "core/SalonApp.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGamePurchaseFinishedDelegate.h"
#include "minigames/framework/MiniGameUtil.h"

namespace {

constexpr const char* kGemsKey = "My_Gems";
constexpr int kHubOpener = 4;
constexpr uint8_t kBackdropStart = 255;
constexpr float kBackdropFadeTime = 0.5f;

std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

}  // namespace

// The layer is made first, so a failure returns null before any scene exists. Price and delegate
// must be set before initInfo(): with price still 0 the panel would show 0 and unlock would be
// enabled for a balance of 0.
engine::Scene* MiniGamePurchasePopLayer::scene(int price, MiniGamePurchaseFinishedDelegate* d) {
    MiniGamePurchasePopLayer* layer = create();
    if (!layer) {
        engine::log("MiniGamePurchasePopLayer: the gem pop-up could not be made");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer, 1);
    layer->price = price;
    layer->delegate = d;
    layer->initInfo();
    return scene;
}

MiniGamePurchasePopLayer* MiniGamePurchasePopLayer::create() {
    return engine::createAutoreleased<MiniGamePurchasePopLayer>();
}

bool MiniGamePurchasePopLayer::init() {
    if (!engine::Layer::init())
        return false;
    // A store without the key gives 0, which leaves unlock disabled for any price above 0. The
    // label and the later subtraction both work from this copy.
    gems = engine::UserDefault::getInstance()->getIntegerForKey(kGemsKey, 0);
    backdrop = MiniGameUtil::addBackdrop(this);
    return true;
}

void MiniGamePurchasePopLayer::initInfo() {
    engine::Sprite* panel = MiniGameUtil::addPicture(
        backdrop, common("mb.png"), {kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2});
    if (panel) {
        addBalance(panel);
        addButtons(panel);
        MiniGameUtil::popIn(panel);
    }
    MiniGameUtil::dim(backdrop, kBackdropStart, kBackdropFadeTime);
}

// Each number is a child of the picture behind it and placed by that picture's size, so a picture
// that cannot be made takes its number with it. On a bar of 200 by 40 the balance sits at (110,
// 8).
void MiniGamePurchasePopLayer::addBalance(engine::Node* panel) {
    const engine::Size& size = panel->getContentSize();
    const auto centred = kMiniGameImageLabelSpriteTextAlignmentCenter;
    MiniGameUtil::addPicture(panel, common("ZI2.png"), {0.5f * size.width, 0.84f * size.height});
    if (engine::Sprite* bar =
            MiniGameUtil::addPicture(panel, common("tiao1.png"), {0.5f * size.width, 0.76f * size.height})) {
        const engine::Size& barSize = bar->getContentSize();
        MiniGameUtil::addNumberLabel(bar, "hs_", {0.55f * barSize.width, 0.2f * barSize.height}, gems,
                                     centred);
    }
    if (engine::Sprite* priceText =
            MiniGameUtil::addPicture(panel, common("ZI1.png"), {0.5f * size.width, 0.58f * size.height})) {
        const engine::Size& textSize = priceText->getContentSize();
        MiniGameUtil::addNumberLabel(priceText, "time_", {0.65f * textSize.width, 0.54f * textSize.height},
                                     price, centred);
    }
}

void MiniGamePurchasePopLayer::addButtons(engine::Node* panel) {
    const engine::Size& size = panel->getContentSize();
    engine::MenuItemImage* closeButton = MiniGameUtil::createButton(
        common("x1.png"), common("x2.png"), this, menu_handler(MiniGamePurchasePopLayer::closeCallback));
    if (closeButton) {
        const engine::Size& closeSize = closeButton->getContentSize();
        // Puts the button's centre half its size in from the top right corner, so its edges meet
        // the panel's: a 60 by 60 button on a 600 by 400 panel goes to (570, 370).
        closeButton->setPosition(size.width - closeSize.width / 2, size.height - closeSize.height / 2);
    }
    engine::MenuItemImage* play = MiniGameUtil::createButton(
        common("play1.png"), common("play2.png"), this, menu_handler(MiniGamePurchasePopLayer::playCallback));
    if (play)
        play->setPosition(0.5f * size.width, 0.4f * size.height);
    // Made directly because this button has a third picture, for its disabled state. Its failure
    // is therefore logged here.
    unlockButton =
        engine::MenuItemImage::create(common("unlock1.png"), common("unlock2.png"), common("unlock3.png"),
                                      this, menu_handler(MiniGamePurchasePopLayer::unlockCallback));
    if (unlockButton) {
        unlockButton->setPosition(0.5f * size.width, 0.2f * size.height);
        // An exact balance is enough: 300 gems at a price of 300 enable the button and leave 0,
        // while 299 do not. unlockCallback() makes no check of its own and relies on this one.
        unlockButton->setEnabled(gems >= price);
    } else {
        engine::log("MiniGamePurchasePopLayer: the button \"unlock1.png\" cannot be made; left out");
    }
    MiniGameUtil::addMenu(panel, {closeButton, play, unlockButton});
}

void MiniGamePurchasePopLayer::closeCallback(engine::Ref*) {
    close();
}

void MiniGamePurchasePopLayer::playCallback(engine::Ref*) {
    // The hub is pushed before close(), which may free this layer. Without a hub the pop-up still
    // closes.
    if (engine::Scene* hub = MiniGameMainPage::scene(kHubOpener, false))
        engine::Director::getInstance()->pushScene(hub);
    close();
}

void MiniGamePurchasePopLayer::unlockCallback(engine::Ref*) {
    gems -= price;
    engine::UserDefault* store = engine::UserDefault::getInstance();
    store->setIntegerForKey(kGemsKey, gems);
    // The new balance is stored and flushed before the delegate hears of it, so a delegate that
    // reads the store finds the gems already spent. The delegate may be null and gets no sender.
    store->flush();
    if (delegate)
        delegate->purchaseFinished(nullptr);
    close();
}

void MiniGamePurchasePopLayer::close() {
    MiniGameUtil::playButtonSound();
    // Removing the holder can destroy this layer with it, so no member may be used afterwards,
    // here or in the handlers that call close(). A layer without a parent stays as it is.
    if (engine::Node* holder = getParent())
        holder->removeFromParentAndCleanup(true);
}

std::string MiniGamePurchasePopLayer::getDescription() const {
    return "MiniGamePurchasePopLayer";
}
