/*
 * Assembles the frame that dialogs stand on and supplies the pictures, menus, buttons and closing
 * they share. A dialog picks a Backdrop, passes it to build() and hangs its content on the
 * returned panel; one that needs no panel takes createPopLayer() alone. The class keeps no state
 * between calls, so what it makes is held by the node tree. Backdrop geometry is worked out from
 * the window size at the time of the call.
 */
#include "dialogs/UI_DialogFrame.h"

#include "core/SalonApp.h"
#include "dialogs/UI_NotEnoughDialog.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "salon/GR_RoadParts.h"
#include "sceneframework/TQPopLayer.h"

namespace {

constexpr const char* kClickSound = "sub_button.mp3";
const engine::Vec2 kPanelPlaceOfDesign(0.5f, 0.45f);

engine::Director* director() {
    return engine::Director::getInstance();
}

// D.w × W.h / W.w: the window's height at the design width.
float windowHeightAtDesignWidth() {
    // With a design width of 640 and a window of 1000 × 1500 this gives 960.
    const engine::Size window = director()->getWinSize();
    return kSizeDevice.width * window.height / window.width;
}

// Lines up top edges: for a design of 640 × 900 and a height of 960 at that width, y is −60, so a
// backdrop 960 high ends at 900, the top of the design area.
engine::Vec2 backdropPosition() {
    return engine::Vec2(0.0f, kSizeDevice.height - windowHeightAtDesignWidth());
}

}  // namespace

UI_DialogFrame::Backdrop UI_DialogFrame::windowBackdrop(float fadeTime) {
    return {director()->getWinSize(), backdropPosition(), fadeTime};
}

UI_DialogFrame::Backdrop UI_DialogFrame::designWidthBackdrop() {
    return {engine::Size(kSizeDevice.width, windowHeightAtDesignWidth()), backdropPosition(),
            kBackdropFadeTime};
}

TQUI::TQPopLayer* UI_DialogFrame::createPopLayer(const Backdrop& backdrop, engine::LayerColor** shadeOut) {
    TQUI::TQPopLayer* popLayer = TQUI::TQPopLayer::create();
    popLayer->setIsSelfDismiss(false);
    // Starts fully transparent, so the fade below runs from 0 up to 150 of 255, about 59% black.
    engine::LayerColor* shade =
        engine::LayerColor::create(engine::Color4B(0, 0, 0, 0), backdrop.size.width, backdrop.size.height);
    shade->setPosition(backdrop.position);
    shade->runAction(engine::FadeTo::create(backdrop.fadeTime, kBackdropOpacity));
    popLayer->addChild(shade);
    if (shadeOut)
        *shadeOut = shade;
    return popLayer;
}

engine::Sprite* UI_DialogFrame::build(engine::Node* dialog, const char* panelPicture,
                                      const Backdrop& backdrop, TQUI::TQPopLayer** popLayer) {
    // Loaded before anything else is made, so a failure leaves the dialog without new children and
    // the caller's pop layer pointer unwritten.
    engine::Sprite* panel = GR_RoadParts::createSprite(panelPicture);
    if (!panel)
        return nullptr;
    panel->setPosition(kPanelPlaceOfDesign.x * kSizeDevice.width, kPanelPlaceOfDesign.y * kSizeDevice.height);
    // The start scale must be set before the action runs, as ScaleTo goes from the current scale
    // to 1. Content on the panel grows with it; the backdrop is a sibling and keeps its size.
    panel->setScale(kPanelStartScale);
    panel->runAction(engine::ScaleTo::create(kPanelPopInTime, 1.0f));
    *popLayer = createPopLayer(backdrop);
    (*popLayer)->addChild(panel);
    dialog->addChild(*popLayer);
    return panel;
}

engine::Sprite* UI_DialogFrame::addPicture(engine::Node* parent, const char* picture,
                                           const engine::Vec2& position) {
    engine::Sprite* sprite = GR_RoadParts::addSprite(parent, picture, 0);
    if (sprite)
        sprite->setPosition(position);
    return sprite;
}

engine::Menu* UI_DialogFrame::addMenu(engine::Node* parent) {
    engine::Menu* menu = engine::Menu::create();
    // With anchor and position at zero the menu shares its parent's origin, so buttons can be
    // placed in the parent's coordinates.
    menu->setAnchorPoint(engine::Vec2::ZERO);
    menu->setPosition(engine::Vec2::ZERO);
    parent->addChild(menu);
    return menu;
}

engine::MenuItemImage* UI_DialogFrame::addButton(engine::Menu* menu, const char* normal, const char* selected,
                                                 engine::Ref* target, engine::MenuHandler tap,
                                                 const engine::Vec2& position) {
    engine::MenuItemImage* button = GR_RoadParts::createButton(normal, selected, target, tap);
    if (!button)
        return nullptr;
    button->setPosition(position);
    menu->addChild(button);
    return button;
}

void UI_DialogFrame::close(engine::Node* dialog) {
    playClick();
    // Cleanup also stops the dialog's actions and timers, so a callback still scheduled does not
    // fire after it has left.
    dialog->removeFromParentAndCleanup(true);
}

void UI_DialogFrame::playClick() {
    GR_RoadParts::playSound(kClickSound);
}

void UI_DialogFrame::openNotEnoughDialog(int z) {
    // The running scene is the parent because the dialog that asks for this one may already have
    // left the tree, as the coin offers have.
    engine::Scene* running = director()->getRunningScene();
    UI_NotEnoughDialog* notEnough = UI_NotEnoughDialog::create(true);
    if (running && notEnough)
        running->addChild(notEnough, z);
}
