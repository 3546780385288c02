/*
 * Shows a pulsing button that asks TQAddShortcut for the dialog and shrinks away once the player
 * accepts. The acceptance arrives as a notification posted by the dialog's done button, so sprite
 * and dialog need no pointer to each other. init subscribes and the destructor unsubscribes, which
 * keeps the centre from calling a destroyed sprite. shortcutItem stays null when the picture is
 * missing, so code that runs later has to test it.
 */
#include "promotion/TQAddShortcutSprite.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/AudioEngine.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "platform/KMAD.h"
#include "promotion/TQAddShortcut.h"

namespace {

constexpr const char* kButtonPicture = "shortcut/add_2_screen.png";
// Must equal the name TQAddShortcutLayer.cpp posts, or the button stays after the player accepts.
constexpr const char* kHideNotification = "NOTIFICATION_HIDE_ADD_SHORTCURT_MENU";
constexpr const char* kTapSound = "sub_button.mp3";
constexpr float kEntranceDelay = 0.5f;
constexpr float kEntranceStepSeconds = 0.2f;
constexpr float kEntranceOvershoot = 1.1f;
// Keep this above the entrance time of 0.5 + 0.2 + 0.2 = 0.9 seconds; with a shorter pause both
// sequences would set the scale at once.
constexpr float kPulsePause = 2.0f;
constexpr float kPulseStepSeconds = 0.1f;
constexpr float kPulseHigh = 1.2f;
constexpr float kPulseLow = 0.8f;
constexpr float kHideSeconds = 0.3f;

engine::FiniteTimeAction* scaleTo(float seconds, float scale) {
    return engine::ScaleTo::create(seconds, scale);
}

}  // namespace

TQAddShortcutSprite* TQAddShortcutSprite::create() {
    return engine::createAutoreleased<TQAddShortcutSprite>();
}

TQAddShortcutSprite::~TQAddShortcutSprite() {
    engine::NotificationCenter::getInstance()->removeObserver(this, kHideNotification);
}

bool TQAddShortcutSprite::init() {
    if (!Node::init())
        return false;
    addButton();
    engine::NotificationCenter::getInstance()->addObserver(
        this, observer_selector(TQAddShortcutSprite::hideAddShortcutMenu), kHideNotification, nullptr);
    return true;
}

void TQAddShortcutSprite::addButton() {
    shortcutItem = engine::MenuItemImage::create(kButtonPicture, kButtonPicture, this,
                                                 menu_handler(TQAddShortcutSprite::openAddShortcutDiglog));
    if (!shortcutItem) {
        engine::log(
            "TQAddShortcutSprite: button picture %s is missing; the sprite "
            "stays empty",
            kButtonPicture);
        return;
    }
    engine::Menu* menu = engine::Menu::createWithItem(shortcutItem);
    menu->setPosition(engine::Vec2::ZERO);
    menu->setAnchorPoint(engine::Vec2::ZERO);
    addChild(menu);
    animateButton();
    // Hidden rather than left out, so getContentSize still reports the button's size to whoever
    // lays out the sprite.
    if (TQAddShortcut::getInstance()->hasShortcut())
        shortcutItem->setVisible(false);
}

// The entrance and the endless pulse run side by side; the pulse's first pause
// outlasts the entrance.
void TQAddShortcutSprite::animateButton() {
    // Starts at nothing so the button does not show during the entrance delay.
    shortcutItem->setScale(0.0f);
    shortcutItem->runAction(engine::Sequence::create(engine::DelayTime::create(kEntranceDelay),
                                                     scaleTo(kEntranceStepSeconds, kEntranceOvershoot),
                                                     scaleTo(kEntranceStepSeconds, 1.0f), nullptr));
    // One round lasts 2.0 + 4 × 0.1 = 2.4 seconds and ends at scale 1.0, where the next one
    // begins, so the loop has no jump.
    shortcutItem->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(kPulsePause), scaleTo(kPulseStepSeconds, kPulseHigh),
        scaleTo(kPulseStepSeconds, 1.0f), scaleTo(kPulseStepSeconds, kPulseLow),
        scaleTo(kPulseStepSeconds, 1.0f), nullptr)));
}

// Returns a reference, so the empty size has to be static to outlive the call.
const engine::Size& TQAddShortcutSprite::getContentSize() const {
    static const engine::Size none;
    return shortcutItem ? shortcutItem->getContentSize() : none;
}

// Passing true skips the every-fifth rule, yet the tap still adds to the count. The sound and the
// event come even if showDialog then refuses.
void TQAddShortcutSprite::openAddShortcutDiglog(engine::Ref*) {
    engine::AudioEngine::getInstance()->playEffect(kTapSound);
    KMAD::logFlurryEvent("DisplayzoltaInterstitial");
    TQAddShortcut::getInstance()->showDialog(true);
}

void TQAddShortcutSprite::hideAddShortcutMenu(engine::Ref*) {
    // The observer is registered even when the button could not be made.
    if (!shortcutItem)
        return;
    // The endless pulse would otherwise keep setting the scale and bring the button back. The item
    // stays in the tree at scale 0.
    shortcutItem->stopAllActions();
    shortcutItem->runAction(engine::ScaleTo::create(kHideSeconds, 0.0f));
}

std::string TQAddShortcutSprite::getDescription() const {
    return "TQAddShortcutSprite";
}
