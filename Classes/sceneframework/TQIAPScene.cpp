/*
 * Builds the corner buttons for the salon scenes and carries out their taps. Each builder refuses
 * a null parent, makes an item, wraps it in a menu at the parent's origin and hands the item back,
 * so the caller's position is in the parent's coordinates. Taps go to this scene whichever node is
 * the parent, and reach a subclass's override because the handlers are virtual or call a virtual
 * method. A subclass's init has to run this one first, which turns on the back key.
 */
#include "sceneframework/TQIAPScene.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "platform/KMSpread.h"
#include "sceneframework/TQUtilities.h"

namespace {

constexpr const char* kGiftPicture = "common/ui_gift.png";
constexpr const char* kBatteryPicture = "ui_battery_icon.png";
constexpr const char* kPrivacyPicture = "common/privacy.png";
constexpr int kHubFromSalonScene = 4;
constexpr float kPulseStep = 0.1f;
constexpr float kPulseRest = 2.0f;

// The picture for both states; a picture that cannot be loaded gives an empty item, so callers
// can still place it.
engine::MenuItemImage* createCornerItem(const char* picture, engine::Ref* target, engine::MenuHandler tap) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(picture, picture, target, tap);
    if (item)
        return item;
    engine::log("TQIAPScene: corner button picture %s is missing; the button stays empty", picture);
    // Made without pictures, so the handler has to be attached separately; this way the builders
    // can use the item unchecked.
    item = engine::MenuItemImage::create();
    item->setTarget(target, tap);
    return item;
}

// A one-item menu placed at its parent's origin.
engine::Menu* menuAtOrigin(engine::MenuItemImage* item) {
    engine::Menu* menu = engine::Menu::createWithItem(item);
    menu->setAnchorPoint(engine::Vec2::ZERO);
    menu->setPosition(engine::Vec2::ZERO);
    return menu;
}

// Grows from 0.1 on the first pass, then beats every 2.4 s.
void pulse(engine::Node* item) {
    item->setScale(0.1f);
    // Each pass ends at scale 1.0, so only the first starts from 0.1. The beat sets absolute
    // scales, so a scale the caller gives the item is overwritten.
    item->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseStep, 1.2f), engine::ScaleTo::create(kPulseStep, 1.0f),
        engine::ScaleTo::create(kPulseStep, 0.8f), engine::ScaleTo::create(kPulseStep, 1.0f),
        engine::DelayTime::create(kPulseRest), nullptr)));
}

// Logs under the builder's name, which callers pass as __func__; their null result means that
// nothing was added.
bool hasParent(engine::Node* parent, const char* builder) {
    if (parent)
        return true;
    engine::androidLog(engine::LogPriority::Error, "TQIAPScene", "%s: %s: %d: no parent", __FILE__, builder,
                       __LINE__);
    return false;
}

}  // namespace

TQIAPScene* TQIAPScene::create() {
    return engine::createAutoreleased<TQIAPScene>();
}

bool TQIAPScene::init() {
    return TQKeyPadScence::init();
}

void TQIAPScene::onEnter() {
    TQKeyPadScence::onEnter();
}

void TQIAPScene::showPrivacyPolicy() {
    KMSpread::showPrivacyPolicy();
}

engine::MenuItemImage* TQIAPScene::addPrivacyPolicyButton(engine::Node* parent) {
    if (!hasParent(parent, __func__))
        return nullptr;
    engine::MenuItemImage* item =
        createCornerItem(kPrivacyPicture, this, menu_handler(TQIAPScene::onPrivacyPolicyTapped));
    parent->addChild(menuAtOrigin(item), 0);
    return item;
}

engine::MenuItemImage* TQIAPScene::addMiniGameButton(engine::Node* parent) {
    if (!hasParent(parent, __func__))
        return nullptr;
    engine::MenuItemImage* item =
        createCornerItem(kGiftPicture, this, menu_handler(TQIAPScene::showMiniGames));
    parent->addChild(menuAtOrigin(item), 0);
    pulse(item);
    engine::AudioEngine::getInstance()->stopAllEffects();
    return item;
}

void TQIAPScene::showMiniGames(engine::Ref*) {
    // Comes first: when this returns true, the effects are not stopped here and the hub is not
    // opened.
    if (TQUtilities::doWithTiLiNotEnough())
        return;
    engine::AudioEngine::getInstance()->stopAllEffects();
    engine::Director::getInstance()->pushScene(MiniGameMainPage::scene(kHubFromSalonScene, false));
}

engine::MenuItemImage* TQIAPScene::addBatteryButton(engine::Node* parent) {
    if (!hasParent(parent, __func__))
        return nullptr;
    engine::MenuItemImage* item =
        createCornerItem(kBatteryPicture, this, menu_handler(TQIAPScene::showBatteryAlert));
    parent->addChild(menuAtOrigin(item));
    pulse(item);
    return item;
}

void TQIAPScene::showBatteryAlert(engine::Ref*) {
    KMSpread::showChargingBoostAlert();
}

// Adapter for the menu, whose handlers take a sender while showPrivacyPolicy takes none; calling
// the virtual method keeps overrides working.
void TQIAPScene::onPrivacyPolicyTapped(engine::Ref*) {
    showPrivacyPolicy();
}
