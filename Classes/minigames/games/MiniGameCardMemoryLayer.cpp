/*
 * Deals eight pairs onto sixteen menu cards and runs the attempts. The deal has two stages:
 * resetCardTypeInfo writes a picture into the records two by two, then initCardInfo hands every
 * new card a random record that is still free. Taps arrive in selectCardItemMenuCallFunc, which
 * tracks the first and second card, while the cards themselves compare their pictures and lower
 * the static score. The update only watches the outcome: it copies the score to the base class and
 * ends the game when the points run out or no card is left to turn.
 */
#include "minigames/games/MiniGameCardMemoryLayer.h"

#include "core/SalonApp.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Menu.h"
#include "minigames/framework/MiniGamePurchasePopLayer.h"
#include "minigames/framework/MiniGameSharedService.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/CarTpye.h"
#include "minigames/games/MiniGameCardItem.h"
#include "platform/KMAD.h"

int cardMemoryPicTypeArry[8] = {-1, -1, -1, -1, -1, -1, -1, -1};
int MiniGameCardMemoryLayer::score = MiniGameCardMemoryLayer::kStartScore;

namespace {

// Each pair type owns two pictures; a deal shows one of them.
const int kFirstPictures[MiniGameCardMemoryLayer::kPairTypes] = {0, 2, 4, 6, 8, 10, 12, 14, 16};
const int kSecondPictures[MiniGameCardMemoryLayer::kPairTypes] = {1, 3, 5, 7, 9, 11, 13, 15, 17};

// The coins grade the last points below the full score only.
constexpr float kGradedPoints = 16;

// `n` must not be zero, as the remainder would be undefined.
int randomModulo(int n) {
    return engine::RandomSource::getInstance().randomInteger() % n;
}

// The cast is unchecked, so the array may hold nothing but CarTpye records.
CarTpye* recordAt(const engine::Array* records, int index) {
    return static_cast<CarTpye*>(records->getObjectAtIndex(index));
}

}  // namespace

MiniGameRow MiniGameCardMemoryLayer::gameRow() {
    return {7,
            MiniGameUtil::getUICommonPath("gamebg.png"),
            0,
            1,
            false,
            0,
            MiniGameRow::kNoSecondsAtOnce,
            MiniGameStartGate::kCountDown,
            "GAME_TWO_HIGHSCORE"};
}

engine::Scene* MiniGameCardMemoryLayer::scene() {
    return assembleScene(gameRow(), create());
}

MiniGameCardMemoryLayer* MiniGameCardMemoryLayer::create() {
    return engine::createAutoreleased<MiniGameCardMemoryLayer>();
}

MiniGameCardMemoryLayer::~MiniGameCardMemoryLayer() {
    // Both arrays are still null if init stopped at the base class.
    if (cardTypes)
        cardTypes->release();
    if (cardItems)
        cardItems->release();
}

bool MiniGameCardMemoryLayer::init() {
    if (!MiniGameBaseLayer::init())
        return false;
    KMAD::showAD(true);
    gameSize = kMiniGameSizeDevice;
    isNewPair = true;
    firstCard = nullptr;
    secondCard = nullptr;
    // The score is static and outlives the layer, so a new game has to reset it.
    score = kStartScore;
    gameState = 0;
    cardItems = engine::Array::create();
    cardItems->retain();
    MiniGameUtil::scaleLayerToMiddleBottom(this, gameSize);
    cardScale = 1.0f;
    cardMenu = engine::Menu::create();
    cardMenu->setAnchorPoint({0, 0});
    cardMenu->setPosition(0, 0);
    addChild(cardMenu, 3);
    cardTypes = engine::Array::create();
    cardTypes->retain();
    // The order matters: the records must exist before resetCardTypeInfo fills them, and be filled
    // before initAllCardItem, because the cards draw from them while being made.
    for (int i = 0; i < kCards; ++i)
        cardTypes->addObject(CarTpye::create());
    resetCardTypeInfo();
    initAllCardItem();
    scheduleUpdate();
    return true;
}

bool MiniGameCardMemoryLayer::bTypeSelected(int type) const {
    for (int dealt : cardMemoryPicTypeArry) {
        if (dealt == type)
            return true;
    }
    return false;
}

bool MiniGameCardMemoryLayer::bPicSelected(int pic, int n) const {
    // Records 2i and 2i + 1 carry the same picture, so looking at the even ones is enough.
    for (int i = 0; i < n && i < kCards; i += 2) {
        if (recordAt(cardTypes, i)->cardPicType == pic)
            return true;
    }
    return false;
}

// Draws again until the type is new to this deal. The loop can end because nine types serve eight
// pairs: even the last pair has two types to choose from. The table must be cleared first, or
// types of the previous deal would count as taken.
void MiniGameCardMemoryLayer::resetCardTypeInfo() {
    for (int& type : cardMemoryPicTypeArry)
        type = -1;
    for (engine::Ref* record : *cardTypes)
        static_cast<CarTpye*>(record)->reset();
    for (int i = 0; i < kPairs; ++i) {
        int type = randomModulo(kPairTypes);
        while (bTypeSelected(type))
            type = randomModulo(kPairTypes);
        cardMemoryPicTypeArry[i] = type;
        const int picture = randomModulo(100) > 50 ? kFirstPictures[type] : kSecondPictures[type];
        // Both records get the very same picture index, since isPair compares that index and not
        // the type.
        recordAt(cardTypes, 2 * i)->cardPicType = picture;
        recordAt(cardTypes, 2 * i + 1)->cardPicType = picture;
    }
}

void MiniGameCardMemoryLayer::initAllCardItem() {
    const float cw = 125 * cardScale;
    const float ch = 165 * cardScale;
    // Centres of the top left card. With a scale of 1 the columns lie 187.5 and 62.5 to the left
    // and right of the middle; rows go down from y0 in steps of 165.
    const float x0 = gameSize.width / 2 - 2 * cw + cw / 2;
    const float y0 = 0.4f * gameSize.height + 2 * ch - ch / 2;
    const std::string back = MiniGameUtil::getCardMemoryPath("p19.png");
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            MiniGameCardItem* card = MiniGameCardItem::createCardItem(
                back, back, back, this, menu_handler(MiniGameCardMemoryLayer::selectCardItemMenuCallFunc));
            if (!card) {
                engine::log("MiniGameCardMemoryLayer: the card back \"%s\" cannot be made; card %d left out",
                            back.c_str(), 4 * i + j + 1);
                continue;
            }
            // Tags run from 1 to 16 by rows: row 1, column 2 has tag 7. A card left out leaves a
            // gap in the tags, whereas indices in cardItems close up.
            card->setTag(4 * i + j + 1);
            initCardInfo(card);
            card->setAnchorPoint({0.5f, 0.5f});
            card->setPosition(x0 + j * cw, y0 - i * ch);
            cardMenu->addChild(card);
            cardItems->addObject(card);
        }
    }
}

// Picks among the records not yet dealt and marks the choice, so no record reaches two cards. With
// none left the card keeps its picture index.
void MiniGameCardMemoryLayer::initCardInfo(MiniGameCardItem* card) {
    std::vector<CarTpye*> waiting;
    for (engine::Ref* record : *cardTypes) {
        auto* cardType = static_cast<CarTpye*>(record);
        if (!cardType->isDealt)
            waiting.push_back(cardType);
    }
    if (waiting.empty())
        return;
    CarTpye* chosen = waiting[randomModulo(static_cast<int>(waiting.size()))];
    chosen->isDealt = true;
    card->initCardPicType(chosen->cardPicType);
}

MiniGameCardItem* MiniGameCardMemoryLayer::cardAt(int index) const {
    return index >= 0 && index < cardItems->count()
               ? static_cast<MiniGameCardItem*>(cardItems->getObjectAtIndex(index))
               : nullptr;
}

// Needs both cards set. An attempt is over when a mismatch has turned fully back or a matching
// pair shows its faces; while either card is still turning it is open.
bool MiniGameCardMemoryLayer::attemptSettled() const {
    const int first = firstCard->getCardState();
    const int second = secondCard->getCardState();
    if (first == MiniGameCardItem::kFaceDown && second == MiniGameCardItem::kFaceDown)
        return true;
    return first == MiniGameCardItem::kFaceUp && second == MiniGameCardItem::kFaceUp &&
           firstCard->isPair(secondCard);
}

void MiniGameCardMemoryLayer::selectCardItemMenuCallFunc(engine::Ref* sender) {
    auto* card = static_cast<MiniGameCardItem*>(sender);
    // A press held across the end is released over the game over: it turns nothing.
    if (gameState != 0 || card->getCardState() != MiniGameCardItem::kFaceDown)
        return;
    // A finished attempt is cleared here, on the next accepted tap, not when its animation ends.
    // That tap then goes on to open the new attempt.
    if (firstCard && secondCard && attemptSettled()) {
        firstCard = nullptr;
        secondCard = nullptr;
        isNewPair = true;
    }
    if (isNewPair) {
        isNewPair = false;
        firstCard = card;
        card->turnFrontWithPreItem(nullptr);
        return;
    }
    // Two cards are still being turned or judged, so a third one is ignored.
    if (secondCard)
        return;
    secondCard = card;
    card->turnFrontWithPreItem(firstCard);
}

int MiniGameCardMemoryLayer::faceUpCards() const {
    int faceUp = 0;
    for (engine::Ref* item : *cardItems) {
        if (static_cast<MiniGameCardItem*>(item)->getCardState() == MiniGameCardItem::kFaceUp)
            ++faceUp;
    }
    return faceUp;
}

void MiniGameCardMemoryLayer::update(float) {
    if (gameState != 0)
        return;
    const int faceUp = faceUpCards();
    // The static score hides the base member of the same name; the cards change the static, so it
    // must be copied before reporting.
    MiniGameContract::score = score;
    report(0);
    // Every card that could be made is face up (all sixteen unless a back picture is missing).
    if (score <= 0 || faceUp == cardItems->count())
        endGame();
}

void MiniGameCardMemoryLayer::ToResult() {
    // Copied again so that the result uses the current points even if they changed after the last
    // update.
    MiniGameContract::score = score;
    MiniGameContract::ToResult();
}

// Coins grow linearly over the top 16 points and are cut to whole numbers. With a full score of 60
// and at most 100 coins, 52 points give 100 * (52 - 44) / 16 = 50, and 44 or fewer give none.
int MiniGameCardMemoryLayer::coinsForScore() const {
    const float fullScore = miniGameFullScores[6];
    const float maxCoins = static_cast<float>(MiniGameSharedService::getGameInstance()->getMaxCoins());
    const float points = static_cast<float>(score);
    if (points > fullScore)
        return static_cast<int>(maxCoins);
    if (points < fullScore - kGradedPoints)
        return 0;
    return static_cast<int>(maxCoins * (points - (fullScore - kGradedPoints)) / kGradedPoints);
}

void MiniGameCardMemoryLayer::updaScore() {}

void MiniGameCardMemoryLayer::restMenu() {
    // Added to the parent, so the scaling of this layer does not apply to it. The layer must
    // already have a parent; a null scene is skipped.
    if (engine::Scene* purchase = MiniGamePurchasePopLayer::scene(300, this))
        getParent()->addChild(purchase, 50);
}

void MiniGameCardMemoryLayer::purchaseFinished(engine::Node*) {}

std::string MiniGameCardMemoryLayer::getDescription() const {
    return "MiniGameCardMemoryLayer";
}
