/*
 * Puts a dimmed backdrop, a growing panel and an OK button over a finished game. init builds it
 * all and starts a one-shot timer for the interstitial; from then on the overlay waits for OK,
 * which calls the delegate and then detaches the layer. scene sets the delegate after init has
 * run, so the building steps cannot use it.
 */
#include "minigames/framework/MiniGameGameOver.h"

#include <string>

#include "core/SalonApp.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameGameOverDelegate.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "platform/KMAD.h"

namespace {

constexpr float kPanelStartScale = 0.01f;
constexpr float kPanelDelay = 0.01f;
constexpr float kPopTime = 0.3f;
constexpr float kInterstitialDelay = 0.7f;

std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

}  // namespace

MiniGameGameOver* MiniGameGameOver::create() {
    return engine::createAutoreleased<MiniGameGameOver>();
}

engine::Scene* MiniGameGameOver::scene(MiniGameGameOverDelegate* d) {
    MiniGameGameOver* layer = create();
    if (!layer) {
        engine::log("MiniGameGameOver: the game-over overlay could not be made");
        return nullptr;
    }
    layer->setDelegate(d);
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(layer, 1);
    return scene;
}

bool MiniGameGameOver::init() {
    KMAD::showAD(false);
    if (!engine::Layer::init())
        return false;
    backdrop = MiniGameUtil::addBackdrop(this);
    addPanel();
    MiniGameUtil::dim(backdrop);
    scheduleOnce(timer_selector(MiniGameGameOver::loadADInterstitial), kInterstitialDelay);
    return true;
}

void MiniGameGameOver::addPanel() {
    panel = MiniGameUtil::addPicture(backdrop, common("newpannel.png"),
                                     {kMiniGameSizeDevice.width / 2, kMiniGameSizeDevice.height / 2});
    if (!panel)
        return;
    panel->setScale(kPanelStartScale);
    const engine::Size& size = panel->getContentSize();
    MiniGameUtil::addPicture(panel, common("gameOver.png"), {0.5f * size.width, 0.8f * size.height});
    MiniGameUtil::addPicture(panel, common("newzi.png"), {0.5f * size.width, 0.6f * size.height});
    engine::MenuItemImage* ok = MiniGameUtil::createButton(common("ok1.png"), common("ok2.png"), this,
                                                           menu_handler(MiniGameGameOver::actionEndCallback));
    if (ok)
        ok->setPosition(0.5f * size.width, 0.3f * size.height);
    MiniGameUtil::addMenu(panel, {ok});
    // The panel reaches full size 0.31 s after the action starts (0.01 s wait plus 0.3 s growth),
    // well before the interstitial is due at 0.7 s. The closing nullptr ends the argument list.
    panel->runAction(engine::Sequence::create(engine::DelayTime::create(kPanelDelay),
                                              engine::ScaleTo::create(kPopTime, 1.0f), nullptr));
}

void MiniGameGameOver::loadADInterstitial(float) {
    KMAD::showInterstritial();
}

void MiniGameGameOver::actionEndCallback(engine::Ref*) {
    MiniGameUtil::playButtonSound();
    // An overlay from create() alone has no delegate; OK then just closes it. ToResult comes
    // before close, since removal may free this object and its members must not be read
    // afterwards.
    if (delegate)
        delegate->ToResult();
    close();
}

void MiniGameGameOver::close() {
    // Cleanup stops the layer's timers as well, which is how an early OK cancels the interstitial.
    removeFromParentAndCleanup(true);
}

std::string MiniGameGameOver::getDescription() const {
    return "MiniGameGameOver";
}
