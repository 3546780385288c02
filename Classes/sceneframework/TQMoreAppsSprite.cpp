/*
 * Puts one image button in a menu at the node's origin and keeps it pulsing. A tap reaches toMore,
 * which plays a sound and hands over to the platform side; setMoreAppsMenu shows or hides the
 * button by what the platform reports.
 */
#include "sceneframework/TQMoreAppsSprite.h"

#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "platform/KMAD.h"
#include "platform/KMSpread.h"

namespace {

constexpr const char* kButtonNormal = "common/ui_btnn_1.png";
constexpr const char* kButtonPressed = "common/ui_btnn_2.png";
constexpr const char* kButtonSound = "sub_button.mp3";
constexpr float kPulseStep = 0.1f;
constexpr float kPulseRest = 2.0f;

// One round takes 4 x 0.1 + 2.0 = 2.4 seconds. It ends at scale 1.0, where the next round begins,
// so the loop does not jump. The nullptr ends the argument list of Sequence::create.
engine::Action* pulseForever() {
    return engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kPulseStep, 1.2f), engine::ScaleTo::create(kPulseStep, 1.0f),
        engine::ScaleTo::create(kPulseStep, 0.8f), engine::ScaleTo::create(kPulseStep, 1.0f),
        engine::DelayTime::create(kPulseRest), nullptr));
}

}  // namespace

TQMoreAppsSprite* TQMoreAppsSprite::create() {
    return engine::createAutoreleased<TQMoreAppsSprite>();
}

bool TQMoreAppsSprite::init() {
    if (!engine::Node::init())
        return false;
    moreAppsButton = engine::MenuItemImage::create(kButtonNormal, kButtonPressed, this,
                                                   menu_handler(TQMoreAppsSprite::toMore));
    if (!moreAppsButton) {
        engine::log("TQMoreAppsSprite: the button pictures \"%s\" are missing", kButtonNormal);
        return false;
    }
    moreAppsButton->setPosition(engine::Vec2::ZERO);
    engine::Menu* menu = engine::Menu::createWithItem(moreAppsButton);
    menu->setPosition(engine::Vec2::ZERO);
    menu->setAnchorPoint(engine::Vec2::ZERO);
    addChild(menu);
    moreAppsButton->runAction(pulseForever());
    return true;
}

// Before init has made the button, or when its pictures are missing, the node's own size is
// returned.
const engine::Size& TQMoreAppsSprite::getContentSize() const {
    return moreAppsButton ? moreAppsButton->getContentSize() : engine::Node::getContentSize();
}

void TQMoreAppsSprite::toMore(engine::Ref*) {
    engine::AudioEngine::getInstance()->playEffect(kButtonSound);
    KMSpread::showMoreApp();
}

// Needs a successful init, which sets the button; the elapsed time is not used.
void TQMoreAppsSprite::setMoreAppsMenu(float) {
    moreAppsButton->setVisible(KMAD::hasMoreApps());
}
