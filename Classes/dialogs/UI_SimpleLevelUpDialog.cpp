/*
 * Runs a level-up banner from start to finish without input. init builds a pop layer with a shade
 * and a content layer, hangs the light and the banner on the content, and starts one timed
 * sequence on each of the two layers. The content's sequence ends in removeAlert, which takes the
 * dialog down and reports to the delegate. The delegate is read only at that point, so it can be
 * set after create.
 */
#include "dialogs/UI_SimpleLevelUpDialog.h"

#include <string>

#include "core/GameDataService.h"
#include "core/SalonApp.h"
#include "dialogs/KVSimpleLevelUpDialogDelegate.h"
#include "dialogs/UI_DialogFrame.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "sceneframework/TQPopLayer.h"
#include "sceneframework/TQUtilities.h"
#include "spritekit/KVImageLabelSpriteFormated.h"

namespace {

// Both sequences use this time and kStayTime, so the shade and the banner stay in step; changing a
// duration in just one sequence would part them.
constexpr float kMoveTime = 0.4f;
constexpr float kStayTime = 1.5f;
constexpr float kLightTurnTime = 2.0f;
constexpr float kOffScreenOfHeight = 1.5f;
constexpr int kContentZ = 10;
constexpr int kLightZ = 9;
constexpr int kBannerZ = 10;
constexpr float kLevelRightOfMiddle = 12;
const engine::Vec2 kGlyphAnchor(0.0f, 0.5f);

}  // namespace

UI_SimpleLevelUpDialog* UI_SimpleLevelUpDialog::create() {
    return engine::createAutoreleased<UI_SimpleLevelUpDialog>();
}

bool UI_SimpleLevelUpDialog::init() {
    if (!Layer::init())
        return false;
    layoutScale = 1.0f;
    engine::LayerColor* shade = nullptr;
    popLayer = UI_DialogFrame::createPopLayer(UI_DialogFrame::windowBackdrop(), &shade);
    engine::Layer* content = engine::Layer::create();
    content->setAnchorPoint(engine::Vec2::ZERO);
    content->setPosition(engine::Vec2::ZERO);
    popLayer->addChild(content, kContentZ);
    addBanner(content);

    const float windowHeight = engine::Director::getInstance()->getWinSize().height;
    // Starts one and a half design heights below its resting place: a height of 800 would give
    // -1200. The exit uses the window's height instead.
    content->setPosition(0.0f, -kOffScreenOfHeight * kSizeDevice.height);
    content->runAction(engine::Sequence::create(
        engine::MoveTo::create(kMoveTime, engine::Vec2::ZERO), engine::DelayTime::create(kStayTime),
        engine::MoveTo::create(kMoveTime, engine::Vec2(0.0f, kOffScreenOfHeight * windowHeight)),
        engine::CallFunc::create(this, call_selector(UI_SimpleLevelUpDialog::removeAlert)), nullptr));
    shade->runAction(engine::Sequence::create(
        engine::FadeTo::create(kMoveTime, UI_DialogFrame::kBackdropOpacity),
        engine::DelayTime::create(kStayTime), engine::FadeOut::create(kMoveTime), nullptr));
    addChild(popLayer);
    return true;
}

void UI_SimpleLevelUpDialog::addBanner(engine::Node* content) {
    const engine::Vec2 middle(kSizeDevice.width / 2,
                              engine::Director::getInstance()->getWinSize().height / 2);
    // Light and banner share one centre, and z 9 against 10 keeps the light behind. Each is
    // optional: a missing picture leaves out only itself, and for the banner also the level number
    // on it.
    if (engine::Sprite* light = UI_DialogFrame::addPicture(content, "ui_xzg.png", middle)) {
        light->setLocalZOrder(kLightZ);
        light->runAction(engine::RepeatForever::create(engine::RotateBy::create(kLightTurnTime, 360.0f)));
    }
    if (engine::Sprite* banner = UI_DialogFrame::addPicture(content, "ui_update_1.png", middle)) {
        banner->setLocalZOrder(kBannerZ);
        addLevel(banner);
    }
}

void UI_SimpleLevelUpDialog::addLevel(engine::Node* banner) {
    KVImageLabelSpriteFormated* level = TQUtilities::font_gk_number(
        kKVImageLabelSpriteFileTypeImage, kKVImageLabelSpriteTextAlignmentCenter, 0, 0);
    if (!level)
        return;
    // The number is anchored at the middle of its left edge and placed 12 units right of the
    // banner's centre; on a banner 400 wide that is x 212.
    level->setAnchorPoint(kGlyphAnchor);
    level->setText(std::to_string(GameDataService::getGameInstance()->getCurrentLevel()).c_str());
    const engine::Size& size = banner->getContentSize();
    level->setPosition(size.width / 2 + kLevelRightOfMiddle, size.height / 2);
    banner->addChild(level);
}

void UI_SimpleLevelUpDialog::removeAlert() {
    // Removal can drop the last reference to this dialog, so the delegate is copied to a local
    // first and no member is read afterwards.
    KVSimpleLevelUpDialogDelegate* told = delegate;
    removeFromParentAndCleanup(true);
    if (told)
        told->simpleLevelUpDialogClosed();
}
