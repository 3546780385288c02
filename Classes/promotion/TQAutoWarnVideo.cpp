/*
 * Puts a bar on the notification root node and takes it down again in steps spread over frames.
 * showWarnVideo and removeWarn only check state and schedule; _showWarnVideo builds the bar at the
 * next frame, _removeWarnSchedule starts the slide-out, and _removeWarn detaches everything once
 * the slide has ended. A non-null warnHolder means a bar is up, slidingOut that it is leaving, and
 * removeAfterBuild that a removal waits for a build still queued.
 */
#include "promotion/TQAutoWarnVideo.h"

#include <limits>

#include "core/GameSharedService.h"
#include "engine/actions/CallFunc.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "platform/KMAD.h"

namespace {

constexpr const char* kBarPicture = "awv/bar.png";
constexpr const char* kBlinkPicture = "awv/bar1.png";
constexpr const char* kPlayNormal = "awv/f1.png";
constexpr const char* kPlaySelected = "awv/f2.png";
constexpr const char* kCloseNormal = "awv/x1.png";
constexpr const char* kCloseSelected = "awv/x2.png";
constexpr float kSlideSeconds = 0.4f;
constexpr float kBlinkHalfSeconds = 0.2f;
constexpr float kPlayOffsetFromCentre = 24.0f;
constexpr int kHolderZOrder = 1;
const engine::Vec2 kClosePosition(142.0f, 127.0f);

engine::Scheduler* scheduler() {
    return engine::Director::getInstance()->getScheduler();
}

// A menu with one button, or an empty one (and a line saying so) when its picture is missing.
engine::Menu* menuWithButton(const char* normal, const char* selected, engine::Ref* target,
                             engine::MenuHandler handler) {
    // Both outcomes return a menu, so callers position and add the result without testing for a
    // missing picture.
    engine::MenuItemImage* item = engine::MenuItemImage::create(normal, selected, target, handler);
    if (!item) {
        engine::log("TQAutoWarnVideo: button picture %s is missing; the bar goes without it", normal);
        return engine::Menu::create();
    }
    return engine::Menu::createWithItem(item);
}

}  // namespace

TQAutoWarnVideo* TQAutoWarnVideo::getInstance() {
    static TQAutoWarnVideo* instance = new TQAutoWarnVideo();
    return instance;
}

void TQAutoWarnVideo::showWarnVideo() {
    if (warnHolder)
        return;
    // The latest request wins over a remove that waits for the build.
    removeAfterBuild = false;
    scheduleForNextFrame(&TQAutoWarnVideo::_showWarnVideo);
}

// With no holder there are two cases: a queued build, where the removal is remembered, and nothing
// at all, where the call has no effect. Once the slide-out has begun a further call is dropped, as
// it would add a second move and a second teardown.
void TQAutoWarnVideo::removeWarn() {
    if (!warnHolder) {
        // Dropping it would leave the bar up for good once the pending build runs.
        if (isBuildPending())
            removeAfterBuild = true;
        return;
    }
    if (slidingOut)
        return;
    scheduleForNextFrame(&TQAutoWarnVideo::_removeWarnSchedule);
}

bool TQAutoWarnVideo::isBuildPending() const {
    // The scheduler's own record of the one-shot serves as the pending flag, so there is no extra
    // member to keep in step with it.
    return scheduler()->isScheduled(timer_selector(TQAutoWarnVideo::_showWarnVideo), this);
}

void TQAutoWarnVideo::scheduleForNextFrame(void (TQAutoWarnVideo::*step)(float)) {
    // Interval 0 with repeat count 0 and no delay fires the step once, on the next scheduler
    // update.
    scheduler()->schedule(static_cast<engine::TimerSelector>(step), this, 0.0f, 0, 0.0f, false);
}

void TQAutoWarnVideo::_showWarnVideo(float) {
    // Copied and cleared before the early returns, so a build that gives up leaves no stale
    // removal behind for a later bar.
    const bool removeNow = removeAfterBuild;
    removeAfterBuild = false;
    if (getManuallyCloseWarn())
        return;
    // Root and picture are both checked before a member is set. A failed build therefore leaves
    // warnHolder null, and the next showWarnVideo can try again.
    engine::Node* root = GameSharedService::getGameInstance()->getNotificationRootNode();
    engine::Sprite* bar = engine::Sprite::create(kBarPicture);
    if (!root || !bar) {
        engine::log("TQAutoWarnVideo: %s; the offer bar is not shown",
                    root ? "the bar picture is missing" : "there is no notification root node");
        return;
    }
    // Logged only past the checks, so the event counts bars that are really built.
    KMAD::logFlurryEvent("DisplayAutoVideoButton");
    warnHolder = engine::Node::create();
    warnBar = bar;
    slideBarIn();
    warnHolder->addChild(warnBar);
    addPlayMenu();
    addBlinkingOverlay();
    addCloseMenu();
    // Runs after the last child is added, since it reaches only the nodes present at that moment;
    // a child added later would keep its own z order.
    visitNode(warnHolder);
    // The root never runs, so adding the holder would not enter it.
    warnHolder->onEnter();
    root->addChild(warnHolder, kHolderZOrder);
    if (removeNow)
        scheduleForNextFrame(&TQAutoWarnVideo::_removeWarnSchedule);
}

// From just beyond the right edge until its right edge meets the screen's, centred vertically.
void TQAutoWarnVideo::slideBarIn() {
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    const float barWidth = warnBar->getContentSize().width;
    warnBar->setAnchorPoint(engine::Vec2(1.0f, 0.5f));
    // The anchor is the middle of the bar's right edge. In a window 960 wide, a bar of 300 starts
    // at x = 1260 with its left edge at 960, just out of sight, and moves by -300 to end at x =
    // 960.
    warnBar->setPosition(window.width + barWidth, window.height / 2);
    warnBar->runAction(engine::MoveBy::create(kSlideSeconds, engine::Vec2(-barWidth, 0.0f)));
}

void TQAutoWarnVideo::addPlayMenu() {
    const engine::Size& bar = warnBar->getContentSize();
    engine::Menu* menu = menuWithButton(kPlayNormal, kPlaySelected, this,
                                        menu_handler(TQAutoWarnVideo::menuPlayVideoCallback));
    menu->setPosition(bar.width / 2 + kPlayOffsetFromCentre, bar.height / 2);
    warnBar->addChild(menu);
}

void TQAutoWarnVideo::addBlinkingOverlay() {
    engine::Sprite* overlay = engine::Sprite::create(kBlinkPicture);
    if (!overlay) {
        engine::log("TQAutoWarnVideo: overlay picture %s is missing; the bar does not blink", kBlinkPicture);
        return;
    }
    // With a zero anchor at the bar's origin, the overlay's lower left corner lies on the bar's.
    overlay->setAnchorPoint(engine::Vec2::ZERO);
    overlay->setPosition(engine::Vec2::ZERO);
    // One blink takes 0.4 s: 0.2 s fading in, 0.2 s fading out, repeated for as long as the
    // overlay runs.
    overlay->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(kBlinkHalfSeconds), engine::FadeOut::create(kBlinkHalfSeconds), nullptr)));
    warnBar->addChild(overlay);
}

void TQAutoWarnVideo::addCloseMenu() {
    engine::Menu* menu =
        menuWithButton(kCloseNormal, kCloseSelected, this, menu_handler(TQAutoWarnVideo::menuCloseCallback));
    menu->setPosition(kClosePosition);
    warnBar->addChild(menu);
    menu->setVisible(false);
}

void TQAutoWarnVideo::_removeWarnSchedule(float) {
    if (!warnBar)
        return;
    // Set before the action starts, so removeWarn ignores requests for the whole slide;
    // _removeWarn resets it for the next bar.
    slidingOut = true;
    const float barWidth = warnBar->getContentSize().width;
    // The teardown is the last step of the sequence, so the nodes stay in place until the bar has
    // moved its full width to the right.
    warnBar->runAction(engine::Sequence::create(
        engine::MoveBy::create(kSlideSeconds, engine::Vec2(barWidth, 0.0f)),
        engine::CallFunc::create(this, call_selector(TQAutoWarnVideo::_removeWarn)), nullptr));
}

void TQAutoWarnVideo::_removeWarn() {
    if (!warnHolder)
        return;
    warnHolder->removeAllChildren();
    warnHolder->onExit();
    // The root is not running, so this does not exit the holder a second time.
    warnHolder->removeFromParent();
    // Clearing the holder is what lets showWarnVideo build again. The bar pointer goes with it,
    // because the bar was a child of that holder.
    warnBar = nullptr;
    warnHolder = nullptr;
    slidingOut = false;
}

void TQAutoWarnVideo::menuPlayVideoCallback(engine::Ref*) {
    // Starting the video leaves the bar where it is; taking it down remains a matter for
    // removeWarn.
    KMAD::logFlurryEvent("ClickAutoVideoButton");
    KMAD::showRewardedVideo();
}

void TQAutoWarnVideo::menuCloseCallback(engine::Ref*) {
    KMAD::logFlurryEvent("ClickAutoVideoCloseButton");
    removeWarn();
}

void TQAutoWarnVideo::visitNode(engine::Node* node) {
    // The value is set on each node separately, hence the walk through the whole subtree.
    node->setGlobalZOrder(std::numeric_limits<float>::max());
    for (engine::Node* child : node->getChildren())
        visitNode(child);
}
