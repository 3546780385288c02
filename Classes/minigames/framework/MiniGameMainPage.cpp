/*
 * Runs the page where a mini game is picked and where the coins of the last one are counted up.
 * init builds the top bar, the first update asks MiniGameScrollView for the grid, and the grid
 * calls back here for its cells. If getCoin is not 0, the cell of the last game starts a chain:
 * moveCoinToAim sends a coin to the bar, addCoinUpdate counts, and endCoinFlyIn sets isReady.
 * Until then cells and close ignore taps. The globals defined here carry the choice to the next
 * screens and must be set before those are created.
 */
#include "minigames/framework/MiniGameMainPage.h"

#include <algorithm>
#include <string>

#include "core/GameDataService.h"
#include "core/SalonApp.h"
#include "engine/actions/MoveTo.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"
#include "minigames/framework/MiniGameReminder.h"
#include "minigames/framework/MiniGameScrollView.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/framework/MiniGameUtil.h"

int globle_GameId = -1;
bool isMiniGamePractice = true;
int targetScore = 0;
int miniGameUnlockState = kMiniGameUnlockIdle;
int getCoin = 0;
const int target[kMiniGameCount] = {80, 1300, 10000, 80, 70, 40, 50, 80, 5500};
const int needLevel[kMiniGameCount] = {1, 3, 5, 6, 7, 8, 9, 10, 0};

namespace {

constexpr int kBarZOrder = 5;
constexpr int kFlyingCoinZOrder = 30;
constexpr int kSparkleZOrder = 200;
constexpr int kCellsPerRow = 2;
constexpr float kCellSide = 152.0f;
constexpr float kGoBackDelay = 0.6f;
constexpr float kCoinAimInterval = 0.3f;
constexpr float kCoinFlightTime = 0.5f;
constexpr float kCountUpFirstInterval = 0.6f;
constexpr float kCountUpInterval = 0.05f;
constexpr const char* kButtonSound = "button.wav";
constexpr const char* kCoinPicture = "jinbi1.png";

std::string common(const std::string& file) {
    return MiniGameUtil::getUICommonPath(file);
}

}  // namespace

engine::Scene* MiniGameMainPage::scene(int, bool keepPropInfo) {
    if (!keepPropInfo)
        MiniGameSharedService::getGameInstance()->setPropInfoNode(nullptr);
    return sceneWith(common("bg.png"), create(), "MiniGameMainPage: the hub page could not be made; no hub");
}

// cellCount starts at 0 and is set nowhere else, so this hook has to run before the first update
// asks for the grid; otherwise the grid would be told there are no cells.
void MiniGameMainPage::layOutInScene() {
    cellCount = kMiniGameCount;
}

MiniGameMainPage* MiniGameMainPage::create() {
    return engine::createAutoreleased<MiniGameMainPage>();
}

// The total already includes the last game's coins, so the count starts below it: with 500 coins
// of which 40 are new, shownCoins starts at 460 and the page is not ready until it reaches 500.
// With nothing to count the page is ready at once.
MiniGameMainPage::MiniGameMainPage()
    : shownCoins(GameDataService::getGameInstance()->getCurrentCoins() - getCoin), isReady(getCoin == 0) {
    isMiniGamePractice = true;
}

bool MiniGameMainPage::init() {
    if (!initScreen())
        return false;
    layOutTopBar();
    setSwallowsTouches(false);
    setTouchEnabled(true);
    scheduleUpdate();
    return true;
}

void MiniGameMainPage::layOutTopBar() {
    engine::Sprite* bar =
        MiniGameUtil::addPicture(topBarLayer, common("bar1.png"), engine::Vec2::ZERO, kBarZOrder);
    if (!bar)
        return;
    const engine::Size& size = bar->getContentSize();
    // The bar was added at the origin because its place depends on its own height, known once the
    // picture is loaded. Half a height below the top edge puts it flush with that edge.
    bar->setPosition(designSize.width / 2, designSize.height - size.height / 2);
    // Stretches the bar to the full design width; its children are stretched sideways with it.
    bar->setScaleX(designSize.width / size.width);
    if (engine::Sprite* flower = MiniGameUtil::addPicture(bar, common("hua2.png"), {0.0f, size.height / 2}))
        flower->setAnchorPoint(engine::Vec2(0.0f, 0.5f));
    addCoinCounter(bar);
    addCloseButton(bar);
}

// Built and hidden: nothing shows the counter, but the coin fly-in aims at it.
void MiniGameMainPage::addCoinCounter(engine::Sprite* bar) {
    const engine::Size& barSize = bar->getContentSize();
    engine::Sprite* counter =
        MiniGameUtil::addPicture(bar, common("goldbar 2.png"), {barSize.width / 2, barSize.height / 2});
    if (!counter)
        return;
    const engine::Size& size = counter->getContentSize();
    coinLabel = MiniGameImageLabelSprite::node();
    for (char digit = '0'; digit <= '9'; ++digit)
        coinLabel->mapTextWithImageName(digit, common(std::string("score_") + digit + ".png"));
    coinLabel->setPosition(0.3f * size.width, 0.2f * size.height);
    coinLabel->setScale(0.6f);
    coinLabel->setTextWithSpace(std::to_string(shownCoins), 0, kMiniGameImageLabelSpriteFileTypeImage,
                                kMiniGameImageLabelSpriteTextAlignmentLeft);
    counter->addChild(coinLabel);
    // Taken in world space because the flying coin is not a child of the bar. The bar must already
    // have its final position and scale, so layOutTopBar sets both before calling this method. A
    // counter 200 wide gives a point 64 left of the bar's middle, in the bar's own units.
    coinAim =
        bar->convertToWorldSpace(engine::Vec2(barSize.width / 2 - 0.32f * size.width, barSize.height / 2));
    counter->setVisible(false);
}

void MiniGameMainPage::addCloseButton(engine::Sprite* bar) {
    engine::MenuItemImage* close = MiniGameUtil::createButton(
        common("guanbi1.png"), common("guanbi2.png"), this, menu_handler(MiniGameMainPage::closeMainPage));
    if (!close)
        return;
    const engine::Size& barSize = bar->getContentSize();
    close->setPosition(barSize.width - close->getContentSize().width / 2, barSize.height / 2);
    engine::Menu* menu = engine::Menu::createWithItem(close);
    menu->setPosition(engine::Vec2::ZERO);
    bar->addChild(menu);
}

void MiniGameMainPage::update(float) {
    if (gridShown)
        return;
    // Set before the call, so later frames cannot add a second grid.
    gridShown = true;
    MiniGameScrollView::showPopupScrollViewWithDelegate(this);
}

int MiniGameMainPage::numberOfCellInScrollView(MiniGameScrollView*) {
    return cellCount;
}

int MiniGameMainPage::numberOfCellInARow(MiniGameScrollView*) {
    return kCellsPerRow;
}

engine::Size MiniGameMainPage::sizeOfCellInScrollView(MiniGameScrollView*) {
    return engine::Size(kCellSide, kCellSide);
}

engine::MenuItem* MiniGameMainPage::itemInScrollViewAtIndex(MiniGameScrollView*, int index) {
    // The grid counts from 0 and games from 1: index 0 becomes game 1 with game1.png. The id
    // travels in the tag, where the tap callback reads it.
    const int id = index + 1;
    engine::MenuItemImage* cell =
        MiniGameUtil::createButton(common("gbar1.png"), common("gbar2.png"), this,
                                   menu_handler(MiniGameMainPage::selectCellInScrollItemMenuCallFunc));
    if (!cell)
        return nullptr;
    cell->setTag(id);
    const engine::Size& size = cell->getContentSize();
    const engine::Vec2 centre(size.width / 2, size.height / 2);
    MiniGameUtil::addPicture(cell, common("game" + std::to_string(id) + ".png"), centre);
    if (getCoin != 0 && id == globle_GameId) {
        cellCoin = MiniGameUtil::addPicture(cell, common(kCoinPicture), centre);
        // moveCoinToAim uses cellCoin without a check, so its timer starts only when the picture
        // was made.
        if (cellCoin)
            schedule(timer_selector(MiniGameMainPage::moveCoinToAim), kCoinAimInterval);
    }
    return cell;
}

void MiniGameMainPage::selectCellInScrollItemMenuCallFunc(engine::Ref* sender) {
    // A tap during the count would change globle_GameId and clear getCoin in the middle of the
    // fly-in.
    if (!isReady)
        return;
    engine::AudioEngine::getInstance()->playEffect(kButtonSound);
    const int id = static_cast<engine::Node*>(sender)->getTag();
    globle_GameId = id;
    // The id comes from the cell's tag, 1 to 9, so id - 1 stays inside the table: game 2 gets
    // target[1], 1300.
    targetScore = target[id - 1];
    engine::Director::getInstance()->pushScene(MiniGameReminder::scene(id));
    getCoin = 0;
}

void MiniGameMainPage::closeMainPage(engine::Ref* sender) {
    if (!isReady)
        return;
    // Disabled at the first tap, so a second one cannot repeat the sound or ask again for the
    // delayed goBack.
    static_cast<engine::MenuItem*>(sender)->setEnabled(false);
    engine::AudioEngine::getInstance()->playEffect(kButtonSound);
    scheduleOnce(timer_selector(MiniGameMainPage::goBack), kGoBackDelay);
}

void MiniGameMainPage::goBack(float) {
    if (isReady)
        engine::Director::getInstance()->popScene();
}

void MiniGameMainPage::moveCoinToAim(float) {
    // schedule repeats, so the timer is stopped here to make the flight happen once.
    unschedule(timer_selector(MiniGameMainPage::moveCoinToAim));
    // The coin in the cell and the flying one have different parents; world space is the common
    // ground between them.
    const engine::Vec2 from = cellCoin->getParent()->convertToWorldSpace(cellCoin->getPosition());
    // Made just to measure its height and never added to the scene. The flying coin starts half
    // that height below the cell's coin: 40 high means 20 lower. A picture that cannot be loaded
    // counts as 0.
    engine::Sprite* measure = engine::Sprite::create(common("gbar3.png"));
    const float cellHeight = measure ? measure->getContentSize().height : 0.0f;
    flyingCoin = MiniGameUtil::addPicture(topBarLayer, common(kCoinPicture),
                                          {from.x, from.y - cellHeight / 2}, kFlyingCoinZOrder);
    cellCoin->setVisible(false);
    coinStep = coinStepFor(getCoin);
    // Started before the check on flyingCoin, so the count still runs and the hub still becomes
    // ready when the coin picture is missing. The first tick at 0.6 s falls after the 0.5 s flight
    // has ended.
    schedule(timer_selector(MiniGameMainPage::addCoinUpdate), kCountUpFirstInterval);
    if (!flyingCoin)
        return;
    coinSparkle = engine::ParticleSystem::create("gold.plist");
    if (coinSparkle) {
        const engine::Size& size = flyingCoin->getContentSize();
        coinSparkle->setPosition(size.width / 2, size.height / 2);
        flyingCoin->addChild(coinSparkle, kSparkleZOrder);
    }
    flyingCoin->runAction(engine::MoveTo::create(kCoinFlightTime, coinAim));
}

// 1 coin per tick up to 30 coins, one more per 20 coins above that, at most 10.
int MiniGameMainPage::coinStepFor(int coins) {
    if (coins <= 30)
        return 1;
    // Integer division makes the steps: 31 to 50 coins give 2, 51 gives 3, and from 191 on the
    // result is 10.
    return std::min(10, 2 + (coins - 31) / 20);
}

void MiniGameMainPage::addCoinUpdate(float) {
    const int coins = GameDataService::getGameInstance()->getCurrentCoins();
    if (shownCoins >= coins) {
        // Nothing left to count: end here rather than leave the hub unready for ever.
        endCoinFlyIn();
        return;
    }
    // The cap keeps the last step from overshooting: 33 new coins at 2 per tick take 17 ticks, the
    // last adding 1.
    shownCoins = std::min(shownCoins + coinStep, coins);
    if (coinLabel)
        coinLabel->setTextWithSpace(std::to_string(shownCoins), 0, kMiniGameImageLabelSpriteFileTypeImage,
                                    kMiniGameImageLabelSpriteTextAlignmentLeft);
    // Changes the wait from the first 0.6 s to 0.05 s per tick. It must come before endCoinFlyIn,
    // which unschedules this timer; the other way round the finished count would start ticking
    // again.
    schedule(timer_selector(MiniGameMainPage::addCoinUpdate), kCountUpInterval);
    if (shownCoins == coins)
        endCoinFlyIn();
}

void MiniGameMainPage::endCoinFlyIn() {
    if (flyingCoin)
        flyingCoin->setVisible(false);
    unschedule(timer_selector(MiniGameMainPage::addCoinUpdate));
    isReady = true;
    // Cleared so that a hub created later does not fly the same coins in again.
    getCoin = 0;
}

bool MiniGameMainPage::onTouchBegan(engine::Touch*) {
    return true;
}

void MiniGameMainPage::onTouchMoved(engine::Touch*) {}

void MiniGameMainPage::onTouchEnded(engine::Touch*) {}

void MiniGameMainPage::onTouchCancelled(engine::Touch*) {}

std::string MiniGameMainPage::getDescription() const {
    return "MiniGameMainPage";
}
