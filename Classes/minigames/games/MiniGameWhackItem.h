#pragma once

#include <string>

#include "engine/base/RefFactory.h"
#include "engine/base/Vec2.h"
#include "engine/ui/MenuItemImage.h"

// The kinds of a whack-a-boo item; kWhackTypeNone marks an item (or a wave entry) without one.
enum whackType : int {
    kWhackTypeCoin = 0,
    kWhackTypeDoubleCoin = 1,
    kWhackTypeShieldCoin = 2,
    kWhackTypeClock = 3,
    kWhackTypeBomb = 4,
    kWhackTypeNone = 255
};

constexpr int kWhackKindCount = 5;
// The picture of each kind, in the game's folder.
extern const char* const picName[kWhackKindCount];

// One hole's item: hidden in the hole (state 1), moving (2: popping out, sinking or being hit)
// or out and tappable (0). A hit fades it and floats its points up; it is put back in its hole
// when the later of the two animations ends.
//
//   MiniGameWhackItem* item = MiniGameWhackItem::createCardItem(coins, coins, coins, layer,
//       menu_handler(MiniGameWhackBooLayer::selectCardItemMenuCallFunc));
//   item->initCardPicType(kWhackTypeClock);
//   item->goOut(engine::Vec2(0, 140), playSeconds);
//
// Ownership: autoreleased; its menu holds it. The pop-up node is its child while it floats.
// The callback target is not retained and must outlive the item (it is the item's ancestor).
class MiniGameWhackItem : public engine::MenuItemImage {
public:
    static constexpr int kFramesToPopOrSink = 18;

    // Null when a picture cannot be loaded.
    static MiniGameWhackItem* createCardItem(const std::string& normal, const std::string& selected,
                                             const std::string& disabled, engine::Ref* target,
                                             engine::MenuHandler selector);

    virtual void initSprite();
    void initCardPicType(int kind);
    void setInitPosition(const engine::Vec2& position) { initPosition = position; }
    // New normal and selected pictures of `file`; the old ones stay (with a log line) when it
    // cannot be loaded.
    void showPicture(const std::string& file);

    void goOut(const engine::Vec2& offset, int seconds);
    void goOutCallBack();
    void goOutCallBackEnd();
    void goIn(const engine::Vec2& offset);
    void goInCallBack();

    void bSelectedAndFadeOut();
    void displayBoomAction();
    void bSelectedAndFadeOutCallBack();
    void displayScore();
    void displayScoreEndCallBack(engine::Node* popUp);

    bool isPair(const MiniGameWhackItem* other) const { return other && other->cardPicType == cardPicType; }
    float dynamicValue(float value) const { return value; }

    // Points of a hit on an item of `kind`.
    static int pointsOf(int kind);

    const engine::Vec2& getInitPosition() const { return initPosition; }
    int getWhackState() const { return whackState; }
    int getCardPicType() const { return cardPicType; }
    bool getIsInUse() const { return isInUse; }
    void setIsInUse(bool inUse) { isInUse = inUse; }
    bool getIsShieldOn() const { return isShieldOn; }
    void setIsShieldOn(bool on) { isShieldOn = on; }
    bool getIsScoreDone() const { return isScoreDone; }
    bool getIsFadeDone() const { return isFadeDone; }

    std::string getDescription() const override;

protected:
    MiniGameWhackItem() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void runHit(float peakScale);
    void putBack();
    void addCoinPoints(engine::Node* popUp, int points) const;
    void addClockSeconds(engine::Node* popUp) const;

    engine::Vec2 initPosition;
    int whackState = 1;
    int cardPicType = kWhackTypeNone;
    bool isInUse = false;
    bool isShieldOn = true;
    bool isScoreDone = true;
    bool isFadeDone = true;
};
