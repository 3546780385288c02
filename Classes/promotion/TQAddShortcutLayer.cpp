/*
 * Builds the shortcut dialog in init and turns its two buttons into a request to the delegate. The
 * window size is read first because backdrop and panel are laid out from it; then backdrop, pop
 * layer and panel are added from bottom to top, with both menus inside the panel so that they grow
 * with it. Close goes straight to the delegate, while done first records the answer and then takes
 * the same way out. The delegate has to be set after create, since init clears it.
 */
#include "promotion/TQAddShortcutLayer.h"

#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "platform/KMAD.h"
#include "platform/KMSpread.h"
#include "promotion/TQAddShortcutLayerDelegate.h"
#include "sceneframework/TQPopLayer.h"

namespace {

constexpr const char* kPanelPicture = "shortcut/ui_tkt.png";
constexpr const char* kClosePicture = "shortcut/ui_gb.png";
constexpr const char* kDoneNormal = "shortcut/ui_btn_1.png";
constexpr const char* kDoneSelected = "shortcut/ui_btn_2.png";
// TQAddShortcutSprite.cpp listens under its own copy of this name, and TQAddShortcut.cpp reads the
// key below through another; a change here must be made there too.
constexpr const char* kHideNotification = "NOTIFICATION_HIDE_ADD_SHORTCURT_MENU";
constexpr const char* kHasShortcutKey = "UDK_HAS_ZOLTA_SHORTCUT";
constexpr float kEntranceSeconds = 0.2f;
constexpr uint8_t kBackdropOpacity = 150;
const engine::Vec2 kCloseOffset(236.0f, 268.0f);
const engine::Vec2 kDoneOffset(0.0f, -165.0f);

}  // namespace

TQAddShortcutLayer* TQAddShortcutLayer::create() {
    return engine::createAutoreleased<TQAddShortcutLayer>();
}

// The dialog in this scene has no delegate yet, so its buttons cannot take it down until one is
// set. If the layer cannot be made, the scene comes back empty.
engine::Scene* TQAddShortcutLayer::scene() {
    engine::Scene* scene = engine::Scene::create();
    if (TQAddShortcutLayer* layer = create())
        scene->addChild(layer);
    return scene;
}

bool TQAddShortcutLayer::init() {
    if (!Layer::init())
        return false;
    delegate = nullptr;
    winSize = engine::Director::getInstance()->getWinSize();
    addBackdrop();
    addPopLayer();
    engine::Sprite* panel = addPanel();
    closeMenu = addButton(panel, kClosePicture, kClosePicture,
                          menu_handler(TQAddShortcutLayer::menuCloseCallback), kCloseOffset);
    doneMenu = addButton(panel, kDoneNormal, kDoneSelected,
                         menu_handler(TQAddShortcutLayer::menuDoneCallback), kDoneOffset);
    return true;
}

void TQAddShortcutLayer::onEnter() {
    Layer::onEnter();
}

void TQAddShortcutLayer::addBackdrop() {
    engine::LayerColor* backdrop =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), winSize.width, winSize.height);
    backdrop->setPosition(engine::Vec2::ZERO);
    addChild(backdrop);
    // Fades from fully transparent to 150 of 255 in the same 0.2 seconds the panel takes to grow,
    // so both finish together.
    backdrop->runAction(engine::FadeTo::create(kEntranceSeconds, kBackdropOpacity));
}

// Must come before addPanel: this layer swallows the touches below it, so the buttons have to be
// added above it.
void TQAddShortcutLayer::addPopLayer() {
    popLayer = TQUI::TQPopLayer::create();
    popLayer->setIsSelfDismiss(false);
    addChild(popLayer);
}

// Without its picture the panel is an empty sprite, so the buttons still sit around the centre
// and the dialog can be closed.
engine::Sprite* TQAddShortcutLayer::addPanel() {
    engine::Sprite* panel = engine::Sprite::create(kPanelPicture);
    if (!panel) {
        engine::log("TQAddShortcutLayer: panel picture %s is missing; the buttons stand alone",
                    kPanelPicture);
        panel = engine::Sprite::create();
    }
    panel->setPosition(winSize.width / 2, winSize.height / 2);
    addChild(panel);
    panel->setScale(0.0f);
    panel->runAction(engine::ScaleTo::create(kEntranceSeconds, 1.0f));
    return panel;
}

// Gives back a menu even when the picture is missing, only an empty one. The offset counts from
// the panel's centre: on a 600 by 700 panel the close button sits at (300 + 236, 350 + 268) =
// (536, 618), and on an empty panel of size zero at (236, 268).
engine::Menu* TQAddShortcutLayer::addButton(engine::Sprite* panel, const char* normal, const char* selected,
                                            engine::MenuHandler handler,
                                            const engine::Vec2& offsetFromCentre) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(normal, selected, this, handler);
    if (!item)
        engine::log("TQAddShortcutLayer: button picture %s is missing; the dialog goes without it", normal);
    engine::Menu* menu = item ? engine::Menu::createWithItem(item) : engine::Menu::create();
    const engine::Size& size = panel->getContentSize();
    menu->setPosition(size.width / 2 + offsetFromCentre.x, size.height / 2 + offsetFromCentre.y);
    panel->addChild(menu);
    return menu;
}

// The sender is not used. Without a delegate the tap does nothing and the dialog stays up.
void TQAddShortcutLayer::menuCloseCallback(engine::Ref*) {
    if (delegate)
        delegate->onRemoveDialog();
}

// addToScreen returns nothing, so the stored flag records the tap, not a shortcut known to exist.
// The flag is flushed before closing, and TQAddShortcut::hasShortcut reads it from then on.
// Closing comes last because the delegate may release this layer, so no member may be touched
// after it.
void TQAddShortcutLayer::menuDoneCallback(engine::Ref* sender) {
    KMAD::logFlurryEvent("ClickzoltaOK");
    KMSpread::addToScreen();
    engine::NotificationCenter::getInstance()->postNotification(kHideNotification);
    auto* store = engine::UserDefault::getInstance();
    store->setBoolForKey(kHasShortcutKey, true);
    store->flush();
    menuCloseCallback(sender);
}

std::string TQAddShortcutLayer::getDescription() const {
    return "TQAddShortcutLayer";
}
