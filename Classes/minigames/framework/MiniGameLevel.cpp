/*
 * Shows the required level as picture digits on a panel that grows while its backdrop darkens.
 * init builds the whole pop-up in one pass, and showLevel reads globle_GameId at that moment, so
 * the game has to be chosen before create or scene is called. OK then detaches the layer through
 * close.
 */
#include "minigames/framework/MiniGameLevel.h"

#include <string>

#include "core/SalonApp.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "platform/KMAD.h"

namespace {

constexpr uint8_t kBackdropOpacity = 150;
constexpr float kPopTime = 0.3f;
constexpr float kPanelStartScale = 0.2f;
constexpr float kInterstitialDelay = 0.5f;

std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

}  // namespace

engine::Scene* MiniGameLevel::scene() {
    engine::Scene* scene = engine::Scene::create();
    MiniGameLevel* level = create();
    if (!level) {
        engine::log("MiniGameLevel: the level pop-up could not be made");
        // The scene node is autoreleased, so dropping it here needs no release.
        return nullptr;
    }
    scene->addChild(level, 1);
    return scene;
}

MiniGameLevel* MiniGameLevel::create() {
    return engine::createAutoreleased<MiniGameLevel>();
}

bool MiniGameLevel::init() {
    KMAD::showAD(true);
    if (!MiniGameBaseLayer::init())
        return false;
    const engine::Size& design = kMiniGameSizeDevice;
    backdrop = MINIGAMEUI::MiniGamePopLayer::create();
    backdrop->setIsSelfDismiss(false);
    MiniGameUtil::scaleLayerToLeftbottom(backdrop, design);
    addChild(backdrop);
    backdrop->setColor(engine::Color3B::BLACK);
    // Starts fully transparent and reaches 150 of 255, about 59 percent, in the same 0.3 s the
    // panel takes to grow, so both finish together.
    backdrop->setOpacity(0);
    backdrop->runAction(engine::FadeTo::create(kPopTime, kBackdropOpacity));

    engine::Sprite* panel =
        MiniGameUtil::addPicture(backdrop, common("tanchukuang1.png"), {design.width / 2, design.height / 2});
    if (panel) {
        panel->setScale(kPanelStartScale);
        panel->runAction(engine::ScaleTo::create(kPopTime, 1.0f));
        const engine::Size& size = panel->getContentSize();
        MiniGameUtil::addPicture(panel, common("lzi.png"), {size.width / 2, 0.7f * size.height});
        // This point is the left end of the number, as showLevel aligns the digits left.
        showLevel({0.64f * size.width, 0.39f * size.height}, panel);
        if (engine::MenuItemImage* ok =
                MiniGameUtil::createButton(common("mok1.png"), common("mok2.png"), this,
                                           menu_handler(MiniGameLevel::actionEndCallback))) {
            ok->setPosition(size.width / 2, 0.2f * size.height);
            engine::Menu* menu = engine::Menu::createWithItem(ok);
            // With the menu at the panel's origin, the button's position counts from the panel's
            // lower left corner.
            menu->setPosition(engine::Vec2::ZERO);
            panel->addChild(menu);
        }
    }
    scheduleOnce(timer_selector(MiniGameLevel::loadADInterstitial), kInterstitialDelay);
    return true;
}

void MiniGameLevel::showLevel(const engine::Vec2& place, engine::Node* panel) {
    levelLabel = MiniGameImageLabelSprite::node();
    // The ten digits are mapped before any text is set; '7' gives shuzi2-7.png.
    for (char digit = '0'; digit <= '9'; ++digit)
        levelLabel->mapTextWithImageName(digit, common(std::string("shuzi2-") + digit + ".png"));
    levelLabel->setPosition(place);
    panel->addChild(levelLabel);
    // Game ids start at 1 and the table at 0: game 3 reads needLevel[2] and shows 5. The check
    // keeps the index inside the table; the starting id -1 would otherwise read needLevel[-2]. An
    // unknown game leaves the label in the panel without digits.
    if (globle_GameId < 1 || globle_GameId > kMiniGameCount) {
        engine::log("MiniGameLevel: no level known for game %d; none shown", globle_GameId);
        return;
    }
    levelLabel->setTextWithSpace(std::to_string(needLevel[globle_GameId - 1]), 0,
                                 kMiniGameImageLabelSpriteFileTypeImage,
                                 kMiniGameImageLabelSpriteTextAlignmentLeft);
}

void MiniGameLevel::actionEndCallback(engine::Ref*) {
    close();
}

void MiniGameLevel::close() {
    removeFromParentAndCleanup(true);
}

void MiniGameLevel::loadADInterstitial(float) {}

std::string MiniGameLevel::getDescription() const {
    return "MiniGameLevel";
}
