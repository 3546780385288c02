#pragma once

#include "engine/base/RefFactory.h"
#include "engine/base/Size.h"
#include "minigames/framework/MiniGameContract.h"
#include "minigames/framework/MiniGamePurchaseFinishedDelegate.h"

namespace engine {
class Array;
class Menu;
class Ref;
class Scene;
}  // namespace engine

class MiniGameCardItem;

// The pair types of the current deal, -1 when empty.
extern int cardMemoryPicTypeArry[8];

// Card memory (game 7): sixteen cards face down in a 4 x 4 grid, eight pairs. Two cards are
// turned per attempt; a mismatch costs a point and both turn back. The score lives in a class
// static that starts at 60 with every game; the game ends at 0 or with all cards face up.
//
//   engine::Director::getInstance()->replaceScene(MiniGameCardMemoryLayer::scene());
//
// Ownership: the layer retains its card records and its cards (both released with it); the
// card menu owns the cards as children.
class MiniGameCardMemoryLayer : public MiniGameContract, public MiniGamePurchaseFinishedDelegate {
public:
    static constexpr int kCards = 16;
    static constexpr int kPairs = 8;
    static constexpr int kPairTypes = 9;
    static constexpr int kStartScore = 60;

    static int score;

    // The game's entry of the game table.
    static MiniGameRow gameRow();
    static engine::Scene* scene();
    static MiniGameCardMemoryLayer* create();
    ~MiniGameCardMemoryLayer() override;
    bool init() override;
    void update(float dt) override;
    void ToResult() override;

    void resetCardTypeInfo();
    void initAllCardItem();
    void initCardInfo(MiniGameCardItem* card);
    bool bTypeSelected(int type) const;
    bool bPicSelected(int pic, int n) const;
    void selectCardItemMenuCallFunc(engine::Ref* card);
    void updaScore();
    void restMenu();
    void purchaseFinished(engine::Node* sender) override;

    MiniGameCardItem* cardAt(int index) const;
    engine::Menu* getCardMenu() const { return cardMenu; }
    MiniGameCardItem* getFirstCard() const { return firstCard; }
    MiniGameCardItem* getSecondCard() const { return secondCard; }
    std::string getDescription() const override;

protected:
    MiniGameCardMemoryLayer() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

    int coinsForScore() const override;

private:
    int faceUpCards() const;
    bool attemptSettled() const;

    float cardScale = 1.0f;
    engine::Array* cardTypes = nullptr;
    engine::Size gameSize;
    bool isNewPair = true;
    MiniGameCardItem* firstCard = nullptr;
    MiniGameCardItem* secondCard = nullptr;
    engine::Menu* cardMenu = nullptr;
    engine::Array* cardItems = nullptr;
};
