#pragma once

#include "engine/base/Vec2.h"
#include "engine/ui/Layer.h"
#include "spritekit/KVImageLabelSprite.h"

class KVImageLabelSpriteFormated;

namespace TQUI {
class TQPopLayer;
}

// The coin offers that share one panel (energy refill, potion, tablet): title, picture, coin
// icon with the price in coin digits, a buy button and a close button on the dialog frame.
// The buy button judges the stored balance at the tap: short opens the not-enough dialog
// (z 110) and closes this one; enough is the subclass's purchase.
//
// A subclass's init calls initOffer; create() returns it autoreleased, or null without its
// panel. The dialog lives while its parent holds it and removes itself on either button.
class UI_CoinOfferDialog : public engine::Layer {
public:
    static constexpr int kNotEnoughZ = 110;

    // The price digits: digit d drawn by "qvo_ui_szl_<d + 1>.png".
    static KVImageLabelSpriteFormated* fontCoinsNumber(KVImageLabelSpriteFileType fileType,
                                                       KVImageLabelSpriteTextAlignment alignment,
                                                       unsigned maxLength, unsigned remainder);

    virtual void clickGetCoins(engine::Ref* sender);
    virtual void clickClose(engine::Ref* sender);
    void loadCB(float) {}

protected:
    // What tells the offers apart, in panel coordinates before the layout scale.
    struct Offer {
        const char* title;
        const char* picture;
        float pictureY;
        float pictureScale;
        float coinY;
    };

    bool initOffer(const Offer& offer, int offerPrice);
    // The coins are there: take them (or not) and close.
    virtual void purchase(int balance) = 0;
    // Closes, then opens the not-enough dialog.
    virtual void showShortOfCoins();
    // "My_Coins" := balance − price (flushed, posted).
    void takeCoins(int balance) const;

    float layoutScale = 1.0f;
    TQUI::TQPopLayer* popLayer = nullptr;
    int currentCoins = 0;
    int price = 0;

private:
    void addContent(engine::Node* panel, const Offer& offer);
    void addPrice(engine::Node* panel, const engine::Vec2& coinPlace);
    engine::Vec2 scaled(float x, float y) const { return engine::Vec2(x * layoutScale, y * layoutScale); }
};
