/*
 * Runs a nine-hole tapping game in which timed waves send items out and taps on them change the
 * score and the clock. updateTime counts the seconds played; createWhack uses that count to pick
 * the phase, refresh its quotas and let one of the init...Info rules order a mix of kinds. The mix
 * goes into selectStates, initWhackType deals it to random free holes, and the items then animate
 * themselves. A tap comes back through selectCardItemMenuCallFunc, which starts the item's hit.
 * Hits add to the static score, which syncScore copies to the contract.
 */
#include "minigames/games/MiniGameWhackBooLayer.h"

#include <vector>

#include "core/SalonApp.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/MiniGameWhackItem.h"
#include "minigames/games/whackSelectState.h"
#include "platform/KMAD.h"

int MiniGameWhackBooLayer::score = 0;
int spriteTypeArry[8] = {-1, -1, -1, -1, -1, -1, -1, -1};

namespace {

constexpr float kWaveSeconds = 1.2f;
constexpr float kSecondSeconds = 1.0f;
constexpr float kHoleSpacingX = 200.0f;
constexpr float kHoleSpacingY = 185.0f;
// With boardScale 1, the item's own sink of -140 undoes this rise exactly. The two must match, as
// an item that sinks is not set back to its rest position.
constexpr float kPopOutHeight = 140.0f;

void playEffect(const char* file) {
    engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

int drawA() {
    return MiniGameWhackBooLayer::random() % 1000;
}

int drawB() {
    return MiniGameWhackBooLayer::random() % 100;
}

}  // namespace

const MiniGameRow& MiniGameWhackBooLayer::row() {
    static const MiniGameRow whackBooRow{9,
                                         MiniGameUtil::getUICommonPath("gamebg.png"),
                                         0,
                                         4,
                                         true,
                                         60,
                                         45,
                                         MiniGameStartGate::kCountDown,
                                         "GAME_FOUR_HIGHSCORE"};
    return whackBooRow;
}

engine::Scene* MiniGameWhackBooLayer::scene() {
    return assembleScene(row(), create());
}

MiniGameWhackBooLayer* MiniGameWhackBooLayer::create() {
    return engine::createAutoreleased<MiniGameWhackBooLayer>();
}

std::string MiniGameWhackBooLayer::picturePath(const std::string& file) {
    return MiniGameUtil::getWhackBooPath(file);
}

// Remainders of this number pick table lines and free holes, so it must not be negative: in C++ -7
// % 100 is -7.
int MiniGameWhackBooLayer::random() {
    return engine::RandomSource::getInstance().randomInteger();
}

MiniGameWhackBooLayer::~MiniGameWhackBooLayer() {
    if (selectStates)
        selectStates->release();
    if (itemArray)
        itemArray->release();
}

bool MiniGameWhackBooLayer::init() {
    if (!MiniGameContract::init())
        return false;
    KMAD::showAD(true);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    gameSize = kMiniGameSizeDevice;
    // The score is static and outlives the layer, so a new game has to clear what the last one
    // left.
    score = 0;
    timeLimit = kTimeLimit;
    elapsedFrames = 0;
    gameState = 0;
    playSeconds = 0;
    itemArray = engine::Array::create();
    itemArray->retain();
    // Equal steps tell updateCurrentStep that phase 1 has yet to draw its quotas.
    currentStep = nextStep = 1;
    resetStepNum();
    MiniGameUtil::scaleLayerToMiddleBottom(this, gameSize);
    boardScale = 1.0f;
    selectStates = engine::Array::create();
    selectStates->retain();
    // These entries are the slots of a wave's order, not the holes: the kind in entry 0 may end up
    // in the last hole.
    for (int i = 0; i < kItemCount; ++i)
        selectStates->addObject(whackSelectState::create());
    resetCardTypeInfo();
    initAllCardItem();
    scheduleUpdate();
    // The wave is scheduled first, so in a frame where both fire it sees the old second.
    schedule(timer_selector(MiniGameWhackBooLayer::createWhack), kWaveSeconds);
    schedule(timer_selector(MiniGameWhackBooLayer::updateTime), kSecondSeconds);
    return true;
}

void MiniGameWhackBooLayer::initAllCardItem() {
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column)
            addHole(row, column);
    }
}

// Builds one hole from back to front: dong2.png, the item's menu at z 1, then dong1.png at z 2, so
// a resting item lies behind the front picture. With boardScale 1, row 2, column 1 lands at 0.5 *
// width and 0.4 * height - 185.
void MiniGameWhackBooLayer::addHole(int row, int column) {
    const float dx = kHoleSpacingX * boardScale;
    const float dy = kHoleSpacingY * boardScale;
    const engine::Vec2 first(0.5f * gameSize.width - dx, 0.4f * gameSize.height + dy);
    engine::Sprite* hole = MiniGameUtil::addPicture(this, picturePath("dong2.png"),
                                                    engine::Vec2(first.x + column * dx, first.y - row * dy));
    if (!hole)
        return;
    const std::string coin = picturePath(picName[kWhackTypeShieldCoin]);
    MiniGameWhackItem* item = MiniGameWhackItem::createCardItem(
        coin, coin, coin, this, menu_handler(MiniGameWhackBooLayer::selectCardItemMenuCallFunc));
    const engine::Size& holeSize = hole->getContentSize();
    // Without an item the hole is still drawn and itemArray gets shorter, which is why the loops
    // go by its count and not by kItemCount.
    if (item) {
        item->setTag(3 * row + column + 1);
        item->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        const engine::Vec2 rest(0.5f * holeSize.width, 0.25f * holeSize.height);
        item->setPosition(rest);
        item->setInitPosition(rest);
        item->setVisible(false);
        itemArray->addObject(item);
        engine::Menu* menu = engine::Menu::createWithItem(item);
        menu->setPosition(engine::Vec2::ZERO);
        hole->addChild(menu, 1);
    } else {
        engine::log("MiniGameWhackBooLayer: item picture %s could not be loaded; hole %d stays empty",
                    coin.c_str(), 3 * row + column + 1);
    }
    MiniGameUtil::addPicture(hole, picturePath("dong1.png"),
                             engine::Vec2(0.5f * holeSize.width, 0.5f * holeSize.height), 2);
}

MiniGameWhackItem* MiniGameWhackBooLayer::itemAt(int index) const {
    return static_cast<MiniGameWhackItem*>(itemArray->getObjectAtIndex(index));
}

whackSelectState* MiniGameWhackBooLayer::entryAt(int index) const {
    return static_cast<whackSelectState*>(selectStates->getObjectAtIndex(index));
}

void MiniGameWhackBooLayer::syncScore() {
    // The static score hides the inherited member of the same name, hence the qualified name on
    // the left.
    MiniGameContract::score = score;
}

void MiniGameWhackBooLayer::update(float) {
    if (gameState != 0)
        return;
    syncScore();
    advanceClock();
}

bool MiniGameWhackBooLayer::clockEnded(int seconds) const {
    return seconds <= 0;
}

// Bombs and clocks don't touch this count: they shift elapsedFrames, while the phases follow
// playSeconds.
void MiniGameWhackBooLayer::updateTime(float) {
    if (gameState == 0)
        ++playSeconds;
}

void MiniGameWhackBooLayer::ToResult() {
    syncScore();
    MiniGameContract::ToResult();
}

bool MiniGameWhackBooLayer::onTouchBegan(engine::Touch*) {
    return true;
}

void MiniGameWhackBooLayer::onTouchMoved(engine::Touch*) {}

void MiniGameWhackBooLayer::onTouchEnded(engine::Touch*) {}

void MiniGameWhackBooLayer::onTouchCancelled(engine::Touch* touch) {
    onTouchEnded(touch);
}

void MiniGameWhackBooLayer::selectCardItemMenuCallFunc(engine::Ref* sender) {
    // A press that began before the end may be released after it: the game is over by then.
    if (gameState != 0)
        return;
    auto* item = static_cast<MiniGameWhackItem*>(sender);
    // State 0 means fully out. Rising, sinking and hit items are in state 2, so a second tap on an
    // item already hit can't score again.
    if (item->getWhackState() != 0)
        return;
    const int kind = item->getCardPicType();
    // The first tap on a shielded coin takes the shield and nothing else: no points, and the stay
    // runs on. The kind is kept, so a second tap in time scores the shield coin's 100 points
    // although the plain coin's picture now shows.
    if (kind == kWhackTypeShieldCoin && item->getIsShieldOn()) {
        item->setIsShieldOn(false);
        item->showPicture(picName[kWhackTypeCoin]);
        playEffect("WhackBoo_baohu.mp3");
        return;
    }
    // The time used rises by 300 frames for a bomb and falls by 300 for a clock. The item's pop-up
    // shows 5 s, which agrees at 60 frames a second, so change both together.
    if (kind == kWhackTypeBomb)
        elapsedFrames += kFramesPerTimeKind;
    else if (kind == kWhackTypeClock)
        elapsedFrames -= kFramesPerTimeKind;
    playHitSound(kind);
    item->bSelectedAndFadeOut();
    item->displayScore();
}

void MiniGameWhackBooLayer::playHitSound(int kind) {
    switch (kind) {
        case kWhackTypeBomb:
            playEffect("WhackBoo_boom.mp3");
            break;
        case kWhackTypeClock:
            playEffect("WhackBoo_time.mp3");
            break;
        case kWhackTypeDoubleCoin:
            playEffect("WhackBoo_coin.mp3");
            break;
        default:
            playEffect("WhackBoo_normal.mp3");
            break;
    }
}

// ---- waves ---------------------------------------------------------------------------------

void MiniGameWhackBooLayer::createWhack(float) {
    if (gameState != 0)
        return;
    // The rules write just the entries they need, so a kind left over from the last wave would be
    // sent out again.
    for (int i = 0; i < selectStates->count(); ++i) {
        entryAt(i)->selectType = kWhackTypeNone;
        entryAt(i)->isSelected = false;
    }
    const int s = playSeconds;
    // Must come before the rules below, which read stepNum and the quotas refreshed here.
    updateCurrentStep(s);
    // These borders repeat kBandEnds; if they drifted apart, a rule would work with another
    // phase's quotas. Seconds above 45 go to init60To70Info, also after the last band ends at 55.
    if (s >= 1 && s <= 5)
        init10To20Info();
    else if (s >= 6 && s <= 15)
        init20To30Info();
    else if (s >= 16 && s <= 25)
        init30To40Info();
    else if (s >= 26 && s <= 35)
        init40To50Info();
    else if (s >= 36 && s <= 45)
        init50To60Info();
    else
        init60To70Info();
    for (int i = 0; i < selectStates->count(); ++i) {
        whackSelectState* entry = entryAt(i);
        if (entry->selectType != kWhackTypeNone && !entry->isSelected) {
            entry->isSelected = true;
            initWhackType(entry->selectType);
        }
    }
    // A kind together with state 1 marks an item filled in this wave. Items still out from an
    // earlier wave are in state 0 or 2 and are left alone.
    for (int i = 0; i < itemArray->count(); ++i) {
        MiniGameWhackItem* item = itemAt(i);
        if (item->getCardPicType() == kWhackTypeNone || item->getWhackState() != 1)
            continue;
        item->setIsInUse(true);
        item->showPicture(picName[item->getCardPicType()]);
        item->goOut(engine::Vec2(0, kPopOutHeight * boardScale), playSeconds);
    }
}

// Opens a phase once, on its first wave, through a handshake of two counters. At second 1 both are
// 1: nextStep becomes 2 and the quotas are drawn. The next wave, at second 2, sets currentStep to
// 2 as well, which arms phase 2 for its first wave. A phase therefore needs at least two waves for
// the following one to open.
void MiniGameWhackBooLayer::updateCurrentStep(int seconds) {
    static const int kBandEnds[] = {5, 15, 25, 35, 45, 55};
    // Past 55 s nothing is refreshed, so the last quotas stay in force until the game ends. The
    // upper bound also keeps the loop below inside kBandEnds.
    if (seconds < 1 || seconds > kBandEnds[5])
        return;
    int band = 1;
    while (seconds > kBandEnds[band - 1])
        ++band;
    if (currentStep == band && nextStep == band) {
        nextStep = band + 1;
        resetStepNum();
        drawBandQuotas(band);
    } else if (nextStep == band + 1) {
        currentStep = band + 1;
    }
    // Counted after a possible reset, so the first wave of a phase reads 1, not 0.
    ++stepNum;
}

// Draws how many items of the special kinds a phase may send. A kind not set here keeps the -1
// from resetStepNum and counts as used up: phase 4, for example, sets just the bombs, 1 to 3 of
// them.
void MiniGameWhackBooLayer::drawBandQuotas(int band) {
    switch (band) {
        case 1:
            stepQuota[kQuotaDouble] = 3 + random() % 3;
            break;
        case 2:
            stepQuota[kQuotaDouble] = 3 + random() % 3;
            stepQuota[kQuotaShield] = 1 + random() % 3;
            break;
        case 3:
            stepQuota[kQuotaDouble] = 3 + random() % 3;
            stepQuota[kQuotaShield] = 1 + random() % 3;
            stepQuota[kQuotaClock] = 1;
            break;
        case 4:
            stepQuota[kQuotaBomb] = 1 + random() % 3;
            break;
        case 5:
            stepQuota[kQuotaBomb] = 2 + random() % 3;
            stepQuota[kQuotaShield] = random() % 4;
            stepQuota[kQuotaClock] = 1;
            break;
        default:
            stepQuota[kQuotaBomb] = 3 + random() % 2;
            break;
    }
}

void MiniGameWhackBooLayer::resetStepNum() {
    stepNum = 0;
    // With -1 here and 0 spawned, left() gives -1, so a kind without a quota fails the > 0 tests.
    stepQuota.fill(-1);
    stepSpawned.fill(0);
}

void MiniGameWhackBooLayer::resetCardTypeInfo() {
    for (int& type : spriteTypeArry)
        type = -1;
    for (int i = 0; i < selectStates->count(); ++i) {
        entryAt(i)->selectType = kWhackTypeNone;
        entryAt(i)->isSelected = false;
    }
}

// Books an order and writes it into the entries from the front: {2, 1, 0, 0, 1} gives entries 0
// and 1 a coin, entry 2 a double and entry 3 a bomb. Plain coins, c0, have no quota and are not
// booked.
void MiniGameWhackBooLayer::resetCardTypeInfo(int c0, int c1, int c2, int c3, int c4) {
    // Quotas are charged when an item is ordered, so one that then finds no free hole still
    // counts.
    stepSpawned[kQuotaDouble] += c1;
    stepSpawned[kQuotaShield] += c2;
    stepSpawned[kQuotaClock] += c3;
    stepSpawned[kQuotaBomb] += c4;
    const int counts[kWhackKindCount] = {c0, c1, c2, c3, c4};
    int entry = 0;
    for (int kind = 0; kind < kWhackKindCount; ++kind) {
        // A negative count stops the writing: the later kinds are not ordered.
        if (counts[kind] < 0)
            return;
        for (int n = 0; n < counts[kind] && entry < selectStates->count(); ++n)
            entryAt(entry++)->selectType = kind;
    }
}

void MiniGameWhackBooLayer::order(const std::array<int, 5>& mix) {
    resetCardTypeInfo(mix[0], mix[1], mix[2], mix[3], mix[4]);
}

// Takes the first line whose maxB is not below b, so the lines must stand in rising order. With
// bounds 32, 65 and 99, b = 33 takes the second. If no line fits, nothing is ordered.
void MiniGameWhackBooLayer::orderFirstFitting(int b, std::initializer_list<Choice> choices) {
    for (const Choice& choice : choices) {
        if (b <= choice.maxB) {
            order(choice.mix);
            return;
        }
    }
}

void MiniGameWhackBooLayer::initWhackType(int kind) {
    std::vector<MiniGameWhackItem*> free;
    for (int i = 0; i < itemArray->count(); ++i) {
        if (!itemAt(i)->getIsInUse())
            free.push_back(itemAt(i));
    }
    // With no hole free the kind is dropped; it is not kept for a later wave.
    if (free.empty())
        return;
    MiniGameWhackItem* item = free[static_cast<std::size_t>(random()) % free.size()];
    // Marked at once, so the next entry of the same wave can't draw this hole again. goInCallBack
    // or putBack clears the flag.
    item->setIsInUse(true);
    item->initCardPicType(kind);
}

// Orders three or four items around the shares of doubles and shields that the callers derive from
// the quotas. The upper limits on the shares keep the number of plain coins from going negative,
// and a share of 0 or less skips its line. With total 3, one double, one shield and b = 60, the
// order is {2, 0, 1, 0, 0}.
void MiniGameWhackBooLayer::manyItemsRule(int total, int doubles, int shields) {
    const int q1 = left(kQuotaDouble);
    const int q2 = left(kQuotaShield);
    if (q1 <= 0 && q2 <= 0) {
        order({total, 0, 0, 0, 0});
        return;
    }
    if (doubles + shields >= 4) {
        const int b = drawB();
        if (b <= 39)
            order({1, 1, 1, 0, 0});
        else if (b <= 59 && doubles >= 1 && doubles <= 3)
            order({total - doubles, doubles, 0, 0, 0});
        else if (b <= 79 && shields >= 1 && shields <= 3)
            order({total - shields, 0, shields, 0, 0});
        else if (shields >= 1)
            order({total - 1, 0, 1, 0, 0});
        else
            order({total - 1, 1, 0, 0, 0});
        return;
    }
    // Nothing is ordered here, so the wave stays empty. Five doubles and three shields left on the
    // first wave of phase 2 give shares of 2 and 1 and end here.
    if (doubles + shields == 3)
        return;
    const int b = drawB();
    if (b <= 39 && doubles >= 1 && doubles <= 2)
        order({total - doubles, doubles, 0, 0, 0});
    else if (b <= 79 && shields >= 1 && shields <= 2)
        order({total - shields, 0, shields, 0, 0});
    else if (q1 > 0 && q2 > 0)
        order({total - 2, 1, 1, 0, 0});
    else
        order({total, 0, 0, 0, 0});
}

// Sends a plain coin plus one item of a kind with quota left, at even odds if both have some;
// otherwise two plain coins.
void MiniGameWhackBooLayer::twoItemsRule() {
    const bool doublesLeft = left(kQuotaDouble) > 0;
    const bool shieldsLeft = left(kQuotaShield) > 0;
    if (doublesLeft && shieldsLeft)
        order(drawB() <= 49 ? std::array<int, 5>{1, 1, 0, 0, 0} : std::array<int, 5>{1, 0, 1, 0, 0});
    else if (doublesLeft)
        order({1, 1, 0, 0, 0});
    else if (shieldsLeft)
        order({1, 0, 1, 0, 0});
    else
        order({2, 0, 0, 0, 0});
}

// The caller may have tested b already: while a clock is left, init30To40Info passes 50 to 99, so
// the line for a double, up to 32, is out of reach.
void MiniGameWhackBooLayer::oneItemRule(int b) {
    const bool doublesLeft = left(kQuotaDouble) > 0;
    const bool shieldsLeft = left(kQuotaShield) > 0;
    // If just one kind has quota left and none of it has gone out in this phase, it is sent
    // whatever b is. With no double sent yet b = 80 gives a double, later it gives a coin.
    if (doublesLeft && shieldsLeft)
        orderFirstFitting(b, {{32, {0, 1, 0, 0, 0}}, {65, {0, 0, 1, 0, 0}}, {99, {1, 0, 0, 0, 0}}});
    else if (doublesLeft)
        order(b <= 49 || stepSpawned[kQuotaDouble] == 0 ? std::array<int, 5>{0, 1, 0, 0, 0}
                                                        : std::array<int, 5>{1, 0, 0, 0, 0});
    else if (shieldsLeft)
        order(b <= 49 || stepSpawned[kQuotaShield] == 0 ? std::array<int, 5>{0, 0, 1, 0, 0}
                                                        : std::array<int, 5>{1, 0, 0, 0, 0});
    else
        order({1, 0, 0, 0, 0});
}

void MiniGameWhackBooLayer::init10To20Info() {
    const int a = drawA();
    const int q1 = left(kQuotaDouble);
    if (a <= 649) {
        // The second number is drawn just while a double is left, so swapping the tests would
        // change how many draws a wave uses.
        if (q1 > 0 && drawB() <= 49)
            order({0, 1, 0, 0, 0});
        else
            order({1, 0, 0, 0, 0});
        return;
    }
    if (q1 <= 0) {
        order({2, 0, 0, 0, 0});
        return;
    }
    // The next test draws afresh. With at least two doubles left, two-item waves are coin and
    // double in 50%, two doubles in 0.5 * 0.3 = 15% and two coins in 35%.
    if (drawB() <= 49)
        order({1, 1, 0, 0, 0});
    else if (q1 > 1 && drawB() <= 29)
        order({0, 2, 0, 0, 0});
    else
        order({2, 0, 0, 0, 0});
}

void MiniGameWhackBooLayer::init20To30Info() {
    const int a = drawA();
    // The share of what is left shrinks with the waves: 50% on the first, 40% on the second, 0 on
    // the sixth and negative later, which manyItemsRule treats as none. Four doubles left on the
    // third wave give 30 * 4 / 100 = 1.
    const int share = 10 * (6 - stepNum);
    if (a <= 350)
        manyItemsRule(3, share * left(kQuotaDouble) / 100, share * left(kQuotaShield) / 100);
    else if (a <= 683)
        twoItemsRule();
    else
        oneItemRule(drawB());
}

void MiniGameWhackBooLayer::init30To40Info() {
    const int a = drawA();
    const int doubles = left(kQuotaDouble) / 2;
    const int shields = left(kQuotaShield) / 2;
    const bool clockLeft = left(kQuotaClock) > 0;
    if (a >= 631) {
        const int b = drawB();
        if (clockLeft && b <= 49)
            order({0, 0, 0, 1, 0});
        else
            oneItemRule(b);
        return;
    }
    // Below 631 the wave takes the clock with half a chance, else falls to a shared rule.
    const int coinsWithClock = a <= 52 ? 3 : a <= 262 ? 2 : 1;
    if (clockLeft && drawB() <= 49) {
        order({coinsWithClock, 0, 0, 1, 0});
        return;
    }
    // One more than coinsWithClock, so the wave keeps its size without the clock: a = 100 means
    // two coins and a clock, or else a total of 3 here.
    if (a <= 262)
        manyItemsRule(coinsWithClock + 1, doubles, shields);
    else
        twoItemsRule();
}

// In phase 4, a sets the size of the wave, from four items down to one, and b its mix. Bombs
// depend on their quota, while doubles and shields come from the tables without a look at theirs.
void MiniGameWhackBooLayer::init40To50Info() {
    const int a = drawA();
    const int b = drawB();
    const bool bombLeft = left(kQuotaBomb) > 0;
    if (a <= 52) {
        if (bombLeft)
            orderFirstFitting(
                b,
                {{29, {3, 0, 0, 0, 1}}, {59, {2, 1, 0, 0, 1}}, {79, {1, 1, 1, 0, 1}}, {99, {0, 3, 1, 0, 0}}});
        else
            orderFirstFitting(
                b,
                {{39, {2, 1, 1, 0, 0}}, {59, {3, 0, 1, 0, 0}}, {79, {3, 1, 0, 0, 0}}, {99, {0, 3, 1, 0, 0}}});
        return;
    }
    if (a <= 157) {
        // With a bomb left, c first gives even odds for two coins and a bomb. If c is above 49 and
        // b above 79, control falls through to the table without bombs, where b then picks the
        // last line, {0, 2, 1, 0, 0}.
        if (bombLeft) {
            const int c = drawB();
            if (c <= 49) {
                order({2, 0, 0, 0, 1});
                return;
            }
            if (b <= 79) {
                orderFirstFitting(b, {{59, {1, 1, 0, 0, 1}}, {79, {0, 1, 1, 0, 1}}});
                return;
            }
        }
        orderFirstFitting(
            b, {{29, {1, 1, 1, 0, 0}}, {49, {2, 0, 1, 0, 0}}, {69, {2, 1, 0, 0, 0}}, {99, {0, 2, 1, 0, 0}}});
        return;
    }
    if (a <= 631) {
        if (bombLeft) {
            const int c = drawB();
            if (c <= 49) {
                order({1, 0, 0, 0, 1});
                return;
            }
            if (b <= 79) {
                orderFirstFitting(b, {{59, {0, 1, 0, 0, 1}}, {79, {0, 0, 1, 0, 1}}});
                return;
            }
        }
        orderFirstFitting(b, {{32, {0, 1, 1, 0, 0}}, {65, {1, 0, 1, 0, 0}}, {99, {1, 1, 0, 0, 0}}});
        return;
    }
    // While a bomb is left, the table sees b from 50 upward, so a single plain coin can't come up.
    if (bombLeft && b <= 49)
        order({0, 0, 0, 0, 1});
    else
        orderFirstFitting(b, {{32, {1, 0, 0, 0, 0}}, {65, {0, 0, 1, 0, 0}}, {99, {0, 1, 0, 0, 0}}});
}

// In phase 5, rowOfA stands for the size of the wave: 0 for four items, 3 for one. When b is at
// most 49, a bomb or clock with quota left goes first; otherwise the row and the shields left pick
// the table.
void MiniGameWhackBooLayer::init50To60Info() {
    const int a = drawA();
    const int b = drawB();
    const int rowOfA = a <= 435 ? 0 : a <= 819 ? 1 : a <= 973 ? 2 : 3;
    const bool bombLeft = left(kQuotaBomb) > 0;
    const bool clockLeft = left(kQuotaClock) > 0;
    if (b <= 49 && (bombLeft || clockLeft)) {
        // Columns: bomb and clock left, bomb only, clock only.
        static const std::array<int, 5> kTimeKindMixes[4][3] = {
            {{2, 0, 0, 1, 1}, {3, 0, 0, 0, 1}, {3, 0, 0, 1, 0}},
            {{1, 0, 0, 1, 1}, {2, 0, 0, 0, 1}, {2, 0, 0, 1, 0}},
            {{0, 0, 0, 1, 1}, {1, 0, 0, 0, 1}, {1, 0, 0, 1, 0}},
            {{0, 0, 0, 0, 1}, {0, 0, 0, 0, 1}, {0, 0, 0, 1, 0}}};
        order(kTimeKindMixes[rowOfA][bombLeft && clockLeft ? 0 : bombLeft ? 1 : 2]);
        return;
    }
    const int q2 = left(kQuotaShield);
    // The middle value means 1 to 3 shields left. Cases 1 and 4 use q2 as a count, and this range
    // keeps 4 - q2 and 3 - q2 from going negative, which would stop the order from being written.
    const int shieldRow = q2 <= 0 ? 0 : q2 <= 3 ? 1 : 2;
    // For example, a = 500 gives row 1 and two shields left give shieldRow 1, so case 4; b = 70
    // then orders {1, 0, 2, 0, 0}.
    switch (rowOfA * 3 + shieldRow) {
        case 0:
            orderFirstFitting(
                b,
                {{39, {3, 1, 0, 0, 0}}, {79, {2, 2, 0, 0, 0}}, {89, {1, 3, 0, 0, 0}}, {99, {4, 0, 0, 0, 0}}});
            break;
        case 1:
            orderFirstFitting(b, {{39, {2, 1, 1, 0, 0}}, {79, {4 - q2, 0, q2, 0, 0}}, {99, {3, 0, 1, 0, 0}}});
            break;
        case 2:
            orderFirstFitting(
                b,
                {{49, {2, 2, 0, 0, 0}}, {79, {3, 1, 0, 0, 0}}, {89, {1, 3, 0, 0, 0}}, {99, {4, 0, 0, 0, 0}}});
            break;
        case 3:
            orderFirstFitting(b, {{39, {2, 1, 0, 0, 0}}, {89, {1, 2, 0, 0, 0}}, {99, {3, 0, 0, 0, 0}}});
            break;
        case 4:
            orderFirstFitting(b, {{59, {1, 1, 1, 0, 0}}, {79, {3 - q2, 0, q2, 0, 0}}, {99, {2, 0, 1, 0, 0}}});
            break;
        case 5:
            orderFirstFitting(
                b,
                {{49, {1, 2, 0, 0, 0}}, {79, {2, 1, 0, 0, 0}}, {89, {0, 3, 0, 0, 0}}, {99, {3, 0, 0, 0, 0}}});
            break;
        case 6:
            orderFirstFitting(b, {{39, {1, 1, 0, 0, 0}}, {99, {0, 2, 0, 0, 0}}});
            break;
        case 7:
            orderFirstFitting(b, {{59, {1, 0, 1, 0, 0}}, {99, {0, 1, 1, 0, 0}}});
            break;
        case 8:
            orderFirstFitting(b, {{69, {2, 0, 0, 0, 0}}, {89, {1, 1, 0, 0, 0}}, {99, {0, 2, 0, 0, 0}}});
            break;
        case 9:
            orderFirstFitting(b, {{59, {0, 1, 0, 0, 0}}, {79, {1, 0, 0, 0, 0}}, {99, {0, 1, 0, 0, 0}}});
            break;
        case 10:
            orderFirstFitting(b, {{69, {0, 0, 1, 0, 0}}, {99, {1, 0, 0, 0, 0}}});
            break;
        default:
            orderFirstFitting(b, {{69, {1, 0, 0, 0, 0}}, {99, {0, 1, 0, 0, 0}}});
            break;
    }
}

// Serves phase 6 and the time after it, so the bombs drawn for that phase have to last until the
// end.
void MiniGameWhackBooLayer::init60To70Info() {
    const int a = drawA();
    const int b = drawB();
    const int rowOfA = a <= 567 ? 0 : a <= 794 ? 1 : a <= 930 ? 2 : 3;
    if (left(kQuotaBomb) > 0) {
        static const Choice kBombLines[4][2] = {{{49, {3, 0, 0, 0, 1}}, {79, {2, 1, 0, 0, 1}}},
                                                {{49, {2, 0, 0, 0, 1}}, {79, {1, 1, 0, 0, 1}}},
                                                {{49, {1, 0, 0, 0, 1}}, {69, {0, 1, 0, 0, 1}}},
                                                {{49, {0, 0, 0, 0, 1}}, {69, {-1, 1, 0, 0, 1}}}};
        const Choice* lines = kBombLines[rowOfA];
        // The second line has the larger bound, so one test tells whether either fits. With a =
        // 100, b = 60 gives {2, 1, 0, 0, 1}, while b = 85 goes on to the switch and orders {1, 1,
        // 2, 0, 0}.
        if (b <= lines[1].maxB) {
            order(b <= lines[0].maxB ? lines[0].mix : lines[1].mix);
            return;
        }
    }
    switch (rowOfA) {
        case 0:
            orderFirstFitting(
                b,
                {{49, {1, 2, 1, 0, 0}}, {79, {2, 1, 1, 0, 0}}, {89, {1, 1, 2, 0, 0}}, {99, {4, 0, 0, 0, 0}}});
            break;
        case 1:
            orderFirstFitting(
                b,
                {{39, {0, 2, 1, 0, 0}}, {69, {1, 1, 1, 0, 0}}, {89, {0, 1, 2, 0, 0}}, {99, {3, 0, 0, 0, 0}}});
            break;
        case 2:
            orderFirstFitting(b, {{42, {1, 0, 1, 0, 0}}, {65, {0, 1, 1, 0, 0}}, {99, {1, 1, 0, 0, 0}}});
            break;
        default:
            orderFirstFitting(b, {{42, {1, 0, 0, 0, 0}}, {65, {0, 1, 0, 0, 0}}, {99, {0, 0, 1, 0, 0}}});
            break;
    }
}

// ---- members the game never calls ----------------------------------------------------------

void MiniGameWhackBooLayer::initCardInfo(MiniGameWhackItem* item) {
    // Picks among the free entries only, so a full set of entries cannot hold it up.
    std::vector<whackSelectState*> free;
    for (int i = 0; i < selectStates->count(); ++i) {
        if (!entryAt(i)->isSelected)
            free.push_back(entryAt(i));
    }
    if (free.empty() || !item)
        return;
    whackSelectState* entry = free[static_cast<std::size_t>(random()) % free.size()];
    entry->isSelected = true;
    item->initCardPicType(entry->selectType);
}

bool MiniGameWhackBooLayer::bPicSelected(int kind, int count) const {
    for (int i = 0; i < count && i < selectStates->count(); i += 2) {
        if (entryAt(i)->selectType == kind)
            return true;
    }
    return false;
}

bool MiniGameWhackBooLayer::bTypeSelected(int value) const {
    for (int type : spriteTypeArry) {
        if (type == value)
            return true;
    }
    return false;
}

void MiniGameWhackBooLayer::restMenu() {
    resetCardTypeInfo();
    initAllCardItem();
}

std::string MiniGameWhackBooLayer::getDescription() const {
    return "MiniGameWhackBooLayer";
}
