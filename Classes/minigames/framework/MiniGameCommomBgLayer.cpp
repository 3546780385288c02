/*
 * Builds the bar shown over a running game and keeps its numbers current. creatUILayer stores the
 * clock settings before init, which lays out the banner, the bar, the clock and the score, and
 * then the target outside practice. After that the game only deposits numbers through
 * getScoreAndTimer, and update turns the latest ones into label pictures and tick sounds. Pause
 * works apart from this flow: it pushes a page over the game and raises isPaused.
 */
#include "minigames/framework/MiniGameCommomBgLayer.h"

#include <string>

#include "core/SalonApp.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGamePause.h"
#include "minigames/framework/MiniGameUtil.h"
#include "platform/KMAD.h"

namespace {

constexpr const char* kDigits = "time_";
constexpr const char* kTickSound = "counter.mp3";
constexpr uint8_t kTargetBarOpacity = 200;

std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

}  // namespace

MiniGameCommomBgLayer* MiniGameCommomBgLayer::creatUILayer(bool hasTimer, int seconds) {
    // The settings must be in place before init runs, because initTimer reads hasTimer to decide
    // on a clock and builds the label from shownSeconds.
    return engine::createAutoreleasedWith<MiniGameCommomBgLayer>([&](MiniGameCommomBgLayer& bar) {
        bar.hasTimer = hasTimer;
        bar.shownSeconds = seconds;
        bar.init();
        return true;
    });
}

engine::Scene* MiniGameCommomBgLayer::scene() {
    return engine::Scene::create();
}

bool MiniGameCommomBgLayer::init() {
    KMAD::showAD(true);
    if (!engine::Layer::init())
        return false;
    designSize = kMiniGameSizeDevice;
    topBarLayer = engine::Layer::create();
    MiniGameUtil::scaleLayerToMiddleTop(topBarLayer, designSize);
    addChild(topBarLayer, 5);
    // Must come before addTarget, which works out its position from the barHeight recorded here.
    addBar();
    initTimer();
    addScore();
    // In practice no target is built, so targetLabel stays null and getTargetLabel answers null.
    if (!isMiniGamePractice)
        addTarget();
    scheduleUpdate();
    return true;
}

void MiniGameCommomBgLayer::addBar() {
    const float width = designSize.width;
    const float height = designSize.height;
    if (engine::Sprite* banner =
            MiniGameUtil::addPicture(topBarLayer, common("ui_ad.png"), engine::Vec2::ZERO)) {
        banner->setPosition(width / 2, height - banner->getContentSize().height / 2);
        // Stretched sideways only, to span the design width: a 640 wide picture on a 768 wide
        // design gets a scale of 1.2 and keeps its height.
        banner->setScaleX(width / banner->getContentSize().width);
    }
    engine::Sprite* bar = MiniGameUtil::addPicture(topBarLayer, common("gamebar1.png"), engine::Vec2::ZERO);
    if (!bar)
        return;
    const engine::Size& size = bar->getContentSize();
    barHeight = size.height;
    bar->setScaleX(width / size.width);
    bar->setPosition(width / 2, height - size.height / 2 - dynamicValue(50));
    pauseButton = MiniGameUtil::createButton(common("pause1.png"), common("pause2.png"), this,
                                             menu_handler(MiniGameCommomBgLayer::Pause));
    if (pauseButton) {
        // The menu hangs on the bar, so this position is in the bar's own unstretched units:
        // size.width is its right end, not the design width.
        pauseButton->setPosition(size.width - pauseButton->getContentSize().width / 2, 0.6f * size.height);
        MiniGameUtil::addMenu(bar, {pauseButton});
    }
}

void MiniGameCommomBgLayer::initTimer() {
    if (!hasTimer)
        return;
    const float y = designSize.height - dynamicValue(73.5f);
    float clockWidth = 0.0f;
    if (engine::Sprite* clock = MiniGameUtil::addPicture(topBarLayer, common("clock.png"), {0.0f, y})) {
        clockWidth = clock->getContentSize().width;
        // The width is known only once the picture is loaded, so the clock is made at x 0 and then
        // moved by half its width to bring its left edge to the screen's edge. Without the picture
        // clockWidth stays 0 and the number starts at x 0.
        clock->setPositionX(clockWidth / 2);
    }
    timerLabel =
        MiniGameUtil::addNumberLabel(topBarLayer, kDigits, {1.05f * clockWidth, y - dynamicValue(10)},
                                     shownSeconds, kMiniGameImageLabelSpriteTextAlignmentLeft);
}

void MiniGameCommomBgLayer::addScore() {
    const float y = designSize.height - dynamicValue(73.5f);
    MiniGameUtil::addPicture(topBarLayer, common("sc.png"), {0.45f * designSize.width, y});
    scoreLabel =
        MiniGameUtil::addNumberLabel(topBarLayer, kDigits, {0.55f * designSize.width, y - dynamicValue(10)},
                                     shownScore, kMiniGameImageLabelSpriteTextAlignmentLeft);
}

void MiniGameCommomBgLayer::addTarget() {
    engine::Sprite* targetBar =
        MiniGameUtil::addPicture(topBarLayer, common("targetbar.png"), engine::Vec2::ZERO);
    if (!targetBar)
        return;
    const float targetHeight = targetBar->getContentSize().height;
    // The bar's centre is at height - barHeight / 2 - dynamicValue(50). This puts the target's
    // upper edge at height - barHeight / 2 - dynamicValue(58), slightly under that line, whatever
    // the target's own height.
    const float y = designSize.height - dynamicValue(58) - (barHeight + targetHeight) / 2;
    targetBar->setPosition(designSize.width / 2, y);
    targetBar->setOpacity(kTargetBarOpacity);
    targetLabel =
        MiniGameUtil::addNumberLabel(topBarLayer, kDigits, {designSize.width / 2, y - 0.3f * targetHeight},
                                     targetScore, kMiniGameImageLabelSpriteTextAlignmentCenter);
}

void MiniGameCommomBgLayer::getScoreAndTimer(int seconds, int score) {
    shownSeconds = seconds;
    shownScore = score;
}

void MiniGameCommomBgLayer::update(float) {
    // A negative number of seconds leaves the last drawn time standing and makes no tick; a
    // negative score is skipped the same way below.
    if (hasTimer && shownSeconds >= 0) {
        // Ticks only below the lowest second already ticked, so added time ticks again later.
        if (shownSeconds < tickThreshold) {
            engine::AudioEngine::getInstance()->playEffect(kTickSound);
            // Starting from 11, the first second heard is 10, and storing 10 keeps the other
            // frames of that second silent. After a tick at 7, a clock raised to 15 stays quiet
            // until it shows 6.
            tickThreshold = shownSeconds;
        }
        MiniGameUtil::showNumber(timerLabel, shownSeconds, kMiniGameImageLabelSpriteTextAlignmentLeft);
    }
    if (shownScore >= 0)
        MiniGameUtil::showNumber(scoreLabel, shownScore, kMiniGameImageLabelSpriteTextAlignmentLeft);
}

void MiniGameCommomBgLayer::Pause(engine::Ref*) {
    // Effects are stopped before the button sound starts; in the other order the click would be
    // cut off as well.
    engine::AudioEngine::getInstance()->stopAllEffects();
    MiniGameUtil::playButtonSound();
    if (engine::Scene* page = MiniGamePause::scene())
        engine::Director::getInstance()->pushScene(page);
    // The bar never lowers this flag itself; that takes a call of setIsPaused(false).
    isPaused = true;
}

std::string MiniGameCommomBgLayer::getDescription() const {
    return "MiniGameCommomBgLayer";
}
