#pragma once

#include <string>

#include "engine/base/RefFactory.h"
#include "engine/ui/MenuItemImage.h"

// One card of the card-memory grid: a menu item showing the back ("p19.png") or its face.
// Turning squeezes it to a fifth of its width, swaps the normal and selected pictures and
// widens it again; the disabled picture stays the back. The second card of an attempt checks
// the pair when its face has shown for a while and turns both back on a mismatch, lowering
// the game's score.
//
// Ownership: autoreleased by createCardItem; the card menu and the game's card array retain
// it. `preItem` is a plain pointer to a sibling card.
class MiniGameCardItem : public engine::MenuItemImage {
public:
    static constexpr int kFaceUp = 0;
    static constexpr int kFaceDown = 1;
    static constexpr int kTurning = 2;

    static MiniGameCardItem* createCardItem(const std::string& normal, const std::string& selected,
                                            const std::string& disabled, engine::Ref* target,
                                            engine::MenuHandler selector);
    virtual bool initSprite();

    void initCardPicType(int picType) { cardPicType = picType; }
    void turnFrontWithPreItem(MiniGameCardItem* pre);
    void turnBack();
    bool isPair(const MiniGameCardItem* other) const;

    int getCardState() const { return cardState; }
    int getCardPicType() const { return cardPicType; }
    MiniGameCardItem* getPreItem() const { return preItem; }
    // The face picture of the card's picture index.
    std::string facePicture() const;
    std::string getDescription() const override;

protected:
    MiniGameCardItem() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    void turnFrontCallBack();
    void turnFrontCallBackEnd();
    void turnBackCallBack();
    void turnBackCallBackEnd();
    void runTurn(void (MiniGameCardItem::*showSide)(), float pause, void (MiniGameCardItem::*done)());
    void showPicture(const std::string& file);

    MiniGameCardItem* preItem = nullptr;
    int cardState = kFaceDown;
    int cardPicType = 0;
};
