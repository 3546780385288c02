/*
 * Lays out a pause page with close, restart and quit buttons, and turns each into a different
 * change of the director's scene stack. The page counts on being the top scene with the paused
 * game directly beneath it. Close pops the page alone, Restart also swaps the game for a new one,
 * and Quit takes both away.
 */
#include "minigames/framework/MiniGamePause.h"

#include <string>

#include "core/SalonApp.h"
#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/framework/MiniGameUtil.h"
#include "platform/KMAD.h"

namespace {

constexpr int kBarZOrder = 5;
constexpr int kPanelZOrder = 5;
constexpr float kCloseDelay = 0.5f;
// MiniGameMainPage::scene ignores this argument, so its value has no effect on the hub.
constexpr int kFreshHubOpener = 6;

std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

}  // namespace

engine::Scene* MiniGamePause::scene() {
    return sceneWith(common("gamebg.png"), create(),
                     "MiniGamePause: the pause page could not be made; no pause");
}

MiniGamePause* MiniGamePause::create() {
    return engine::createAutoreleased<MiniGamePause>();
}

// Copied when the page is made, so Restart starts the game that was current then, even if
// globle_GameId changes later.
MiniGamePause::MiniGamePause() : gameId(globle_GameId) {}

bool MiniGamePause::init() {
    if (!initScreen())
        return false;
    layOutTopBar();
    layOutPanel();
    scheduleUpdate();
    return true;
}

void MiniGamePause::layOutTopBar() {
    engine::Sprite* bar =
        MiniGameUtil::addPicture(topBarLayer, common("gamebar1.png"), engine::Vec2::ZERO, kBarZOrder);
    if (!bar)
        return;
    const engine::Size& size = bar->getContentSize();
    bar->setPosition(designSize.width / 2, designSize.height - size.height / 2);
    bar->setScaleX(designSize.width / size.width);
    if (engine::Sprite* plate = MiniGameUtil::addPicture(bar, common("dbar.png"), engine::Vec2::ZERO)) {
        const engine::Size& plateSize = plate->getContentSize();
        // Set after loading, since the height depends on the plate's own size: a plate 100 high
        // has its position at 90 in the bar.
        plate->setPosition(size.width / 2, 0.9f * plateSize.height);
        MiniGameUtil::addPicture(plate, common("pause.png"), {plateSize.width / 2, plateSize.height / 2});
    }
    engine::MenuItemImage* close = MiniGameUtil::createButton(common("x1.png"), common("x2.png"), this,
                                                              menu_handler(MiniGamePause::closePause));
    if (close) {
        const engine::Size& closeSize = close->getContentSize();
        close->setPosition(size.width - closeSize.width / 2, 0.85f * closeSize.height);
    }
    MiniGameUtil::addMenu(bar, {close});
}

void MiniGamePause::layOutPanel() {
    engine::Sprite* panel = MiniGameUtil::addPicture(
        this, common("pbar.png"), {designSize.width / 2, designSize.height / 2}, kPanelZOrder);
    if (!panel)
        return;
    const engine::Size& size = panel->getContentSize();
    engine::MenuItemImage* restart = MiniGameUtil::createButton(common("re1.png"), common("re2.png"), this,
                                                                menu_handler(MiniGamePause::Restart));
    // The two buttons stand equally far from the panel's middle: in a panel 400 high, restart is
    // at 260 and quit at 140.
    if (restart)
        restart->setPosition(size.width / 2, 0.65f * size.height);
    engine::MenuItemImage* quit = MiniGameUtil::createButton(common("quit1.png"), common("quit2.png"), this,
                                                             menu_handler(MiniGamePause::Quit));
    if (quit)
        quit->setPosition(size.width / 2, 0.35f * size.height);
    MiniGameUtil::addMenu(panel, {restart, quit});
}

void MiniGamePause::update(float) {}

void MiniGamePause::closePause(engine::Ref*) {
    MiniGameUtil::playButtonSound();
    // A second tap keeps the close already due.
    scheduleOnce(timer_selector(MiniGamePause::closePage), kCloseDelay);
}

void MiniGamePause::closePage(float) {
    // Closing is the one way off this page that calls showAD(true) here; Restart and Quit leave
    // the ad state alone.
    KMAD::showAD(true);
    engine::Director::getInstance()->popScene();
}

void MiniGamePause::Restart(engine::Ref*) {
    MiniGameUtil::playButtonSound();
    // Created before the stack is touched: if the registry returns null, the pause page simply
    // stays and the old game is still beneath it.
    engine::Scene* game = MiniGameRegistry::createScene(gameId);
    if (!game)
        return;
    engine::Director* director = engine::Director::getInstance();
    // The pop has to come first, because replaceScene acts on the top scene. From opener, game,
    // pause it leaves opener, game, and the replacement then gives opener, new game.
    director->popScene();
    director->replaceScene(game);
}

void MiniGamePause::Quit(engine::Ref*) {
    MiniGameUtil::playButtonSound();
    engine::Director* director = engine::Director::getInstance();
    // The first pop removes this page and the second the game, which uncovers the scene that was
    // below them.
    director->popScene();
    director->popScene();
    // In practice the uncovered scene is replaced by a new hub, with the prize record cleared by
    // the false argument. In a salon unlock it is shown again as it was. The flag is read before
    // the hub is made, because the hub's constructor sets it to true.
    if (isMiniGamePractice) {
        if (engine::Scene* hub = MiniGameMainPage::scene(kFreshHubOpener, false))
            director->replaceScene(hub);
    }
}

std::string MiniGamePause::getDescription() const {
    return "MiniGamePause";
}
