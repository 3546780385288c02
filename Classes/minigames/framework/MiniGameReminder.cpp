/*
 * Lays out the screen shown before a mini game and switches to that game after start is tapped.
 * layOutInScene() takes the game id from the global, then initReminderLayer() adds the bar, the
 * instruction board and, outside practice, the customer with a speech bubble. The bar comes first
 * because a hanging board needs its height. From the tap, control runs through closeReminder() and
 * a short timer to closeScene(), which asks the registry for the game.
 */
#include "minigames/framework/MiniGameReminder.h"

#include <string>

#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameMainPage.h"
#include "minigames/framework/MiniGameRegistry.h"
#include "minigames/framework/MiniGameUtil.h"

namespace {

constexpr int kBarZOrder = 5;
constexpr float kPracticeBoardHeight = 0.45f;
constexpr float kInstructionScale = 0.9f;
constexpr float kHangingBoardScale = 0.6f;
constexpr float kPortraitStand = 0.45f;
const engine::Vec2 kBubbleCornerOnPortrait(234.0f, 408.0f);
const engine::Vec2 kTargetOnText(110.0f, 185.0f);
constexpr float kTextInset = 10.0f;
constexpr float kSlideTime = 0.3f;
// Equal to kSlideTime, so the bubble starts to grow just as the portrait reaches its place. Change
// the two together.
constexpr float kBubbleDelay = 0.3f;
constexpr float kBubbleGrowTime = 0.2f;
constexpr float kStartDelay = 0.5f;
constexpr const char* kButtonSound = "button.wav";

std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

std::string numbered(const char* prefix, int number) {
    return prefix + std::to_string(number) + ".png";
}

// The bubble's text says what the game opens.
const char* bubbleTextFor(UnlockStateOnPlayMiniGames purpose) {
    switch (purpose) {
        case kUnlockOnPlayTool:
            return "MiniGameTip/ui_dhnr4_2.png";
        case kUnlockOnPlayCloth:
            return "MiniGameTip/ui_dhnr4_1.png";
        // Covers the stage unlock and every other state without a text of its own.
        default:
            return "MiniGameTip/ui_dhnr4.png";
    }
}

}  // namespace

engine::Scene* MiniGameReminder::scene(int) {
    return sceneWith(common("tsbg.png"), create(), "MiniGameReminder: the pre-game screen could not be made");
}

void MiniGameReminder::layOutInScene() {
    // The id is copied once. The name, the instructions and the game that start opens all use this
    // copy, so a later change of the global cannot make them disagree.
    gameId = globle_GameId;
    initReminderLayer();
}

MiniGameReminder* MiniGameReminder::create() {
    return engine::createAutoreleased<MiniGameReminder>();
}

bool MiniGameReminder::init() {
    if (!initScreen())
        return false;
    scheduleUpdate();
    return true;
}

void MiniGameReminder::update(float) {}

void MiniGameReminder::initReminderLayer() {
    const float barHeight = addBar();
    addBoard(!isMiniGamePractice, barHeight);
    if (!isMiniGamePractice)
        addCustomer();
}

// The bar with the game's name at its left end and start at its right end; its height.
float MiniGameReminder::addBar() {
    engine::Sprite* bar =
        MiniGameUtil::addPicture(topBarLayer, common("bar1.png"), engine::Vec2::ZERO, kBarZOrder);
    // A height of 0 makes a hanging board hang from the top edge of the screen instead.
    if (!bar)
        return 0.0f;
    const engine::Size& size = bar->getContentSize();
    bar->setPosition(designSize.width / 2, designSize.height - size.height / 2);
    // Stretches the bar to the full width. Its children are still placed in its unstretched size
    // and are widened with it: a 512 wide bar on a 1024 wide design gets scale 2, and a start
    // button 100 wide at x 462 ends at 512 in the bar, which is 1024 on the screen.
    bar->setScaleX(designSize.width / size.width);
    if (engine::Sprite* nameBar =
            MiniGameUtil::addPicture(bar, common("gamenamebar.png"), engine::Vec2::ZERO)) {
        const engine::Size& nameSize = nameBar->getContentSize();
        nameBar->setPosition(nameSize.width / 2, size.height / 2);
        MiniGameUtil::addPicture(nameBar, common(numbered("name", gameId)),
                                 {nameSize.width / 2, nameSize.height / 2});
    }
    if (engine::MenuItemImage* start = MiniGameUtil::createButton(
            common("start.png"), common("start1.png"), this, menu_handler(MiniGameReminder::closeReminder))) {
        start->setPosition(size.width - start->getContentSize().width / 2, size.height / 2);
        engine::Menu* menu = engine::Menu::createWithItem(start);
        // The start button's position is given in the bar's coordinates, so the menu has to sit at
        // the bar's origin.
        menu->setPosition(engine::Vec2::ZERO);
        bar->addChild(menu);
    }
    return size.height;
}

// Practice: the instructions at 0.45 H. Salon: hanging from the bar, at 0.6.
void MiniGameReminder::addBoard(bool hanging, float barHeight) {
    // With a design height of 768 and a bar of 90, the hanging board's top edge is at 678, while
    // the practice board is placed at 345.6.
    const engine::Vec2 place =
        hanging ? engine::Vec2(designSize.width / 2, designSize.height - barHeight)
                : engine::Vec2(designSize.width / 2, kPracticeBoardHeight * designSize.height);
    engine::Sprite* board = MiniGameUtil::addPicture(topBarLayer, common("tsbar.png"), place);
    if (!board)
        return;
    // The anchor at the middle of the top edge turns the place into the point the board hangs
    // from. The later scaling shrinks towards it, so the board stays against the bar: at 0.6 a
    // board 400 high reaches 240 down.
    if (hanging)
        board->setAnchorPoint(engine::Vec2(0.5f, 1.0f));
    const engine::Size& size = board->getContentSize();
    if (engine::Sprite* instructions = MiniGameUtil::addPicture(board, common(numbered("remind", gameId)),
                                                                {size.width / 2, size.height / 2}))
        instructions->setScale(kInstructionScale);
    // Also shrinks the instructions inside, to 0.9 * 0.6 = 0.54 of their picture size.
    if (hanging)
        board->setScale(kHangingBoardScale);
}

void MiniGameReminder::addCustomer() {
    const int customer = GameSharedService::getGameInstance()->getPeopleIndex();
    engine::Sprite* portrait =
        MiniGameUtil::addPicture(topBarLayer, numbered("ui_smtr_", customer), engine::Vec2::ZERO);
    if (!portrait)
        return;
    portrait->setAnchorPoint(engine::Vec2(0.5f, 0.0f));
    // The anchor is at the middle of the lower edge, so 0.45 of the width leaves a twentieth of
    // the portrait beyond the left edge: 400 wide stands at x 180 and begins at -20.
    const engine::Vec2 home(kPortraitStand * portrait->getContentSize().width, 0.0f);
    portrait->setPosition(home);
    // The order matters: the bubble takes its place from the portrait's current one, so it must be
    // added before the portrait is moved a full design width to the left for the slide.
    addBubble(portrait);
    portrait->setPosition(home.x - designSize.width, home.y);
    portrait->runAction(engine::MoveTo::create(kSlideTime, home));
}

// Placed while the portrait stands at home, so its corner meets the portrait's mouth there.
void MiniGameReminder::addBubble(engine::Sprite* portrait) {
    // The bubble is a sibling of the portrait, not its child, so it does not slide along. Going
    // through world space turns the point on the portrait into the layer's coordinates; for a
    // portrait that begins at x -20, unscaled, 234 becomes 214.
    const engine::Vec2 corner =
        topBarLayer->convertToNodeSpace(portrait->convertToWorldSpace(kBubbleCornerOnPortrait));
    engine::Sprite* bubble = MiniGameUtil::addPicture(topBarLayer, "MiniGameTip/ui_dhk.png", corner);
    if (!bubble)
        return;
    // With the anchor at its lower left corner, the bubble grows out of the point by the portrait
    // instead of from its own middle.
    bubble->setAnchorPoint(engine::Vec2::ZERO);
    const char* textPicture =
        bubbleTextFor(GameSharedService::getGameInstance()->getUnlockStateOnPlayMiniGames());
    if (engine::Sprite* text = MiniGameUtil::addPicture(bubble, textPicture,
                                                        {kTextInset, bubble->getContentSize().height / 2})) {
        text->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
        MiniGameImageLabelSprite* digits = MiniGameImageLabelSprite::node();
        // Each digit gets its own picture before the text is set. Only 0 to 9 are mapped, which is
        // enough for a target score that is not negative.
        for (char digit = '0'; digit <= '9'; ++digit)
            digits->mapTextWithImageName(digit, std::string("MiniGameTip/ui_szt_") + digit + ".png");
        digits->setPosition(kTargetOnText);
        digits->setTextWithSpace(std::to_string(targetScore), 0, kMiniGameImageLabelSpriteFileTypeImage,
                                 kMiniGameImageLabelSpriteTextAlignmentCenter);
        text->addChild(digits);
    }
    bubble->setScale(0.0f);
    bubble->runAction(engine::Sequence::create(engine::DelayTime::create(kBubbleDelay),
                                               engine::ScaleTo::create(kBubbleGrowTime, 1.0f), nullptr));
}

void MiniGameReminder::closeReminder(engine::Ref*) {
    engine::AudioEngine::getInstance()->playEffect(kButtonSound);
    // A second tap keeps the switch already due.
    scheduleOnce(timer_selector(MiniGameReminder::closeScene), kStartDelay);
}

void MiniGameReminder::closeScene(float) {
    engine::Director* director = engine::Director::getInstance();
    // The game replaces this screen, so a later pop from the game does not come back here. A null
    // scene has already been logged by the registry.
    if (engine::Scene* game = MiniGameRegistry::createScene(gameId)) {
        director->replaceScene(game);
        return;
    }
    director->popScene();
}

std::string MiniGameReminder::getDescription() const {
    return "MiniGameReminder";
}
