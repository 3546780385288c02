/*
 * Turns a memory card over and back with actions run on the card itself, and lets the second card
 * of an attempt judge the pair. Both directions go through runTurn and differ in the picture put
 * on halfway, the pause and the closing callback. The state stays kTurning until that callback,
 * and MiniGameCardMemoryLayer accepts a tap only on a card that is kFaceDown. A mismatch lowers
 * the layer's static score, which its update picks up.
 */
#include "minigames/games/MiniGameCardItem.h"

#include "engine/actions/CallFunc.h"
#include "engine/actions/DelayTime.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/MiniGameCardMemoryLayer.h"

namespace {
const char* const kBackPicture = "p19.png";
constexpr float kHalfTurnSeconds = 0.3f;
constexpr float kFaceShownSeconds = 0.5f;
}  // namespace

MiniGameCardItem* MiniGameCardItem::createCardItem(const std::string& normal, const std::string& selected,
                                                   const std::string& disabled, engine::Ref* target,
                                                   engine::MenuHandler selector) {
    return engine::createAutoreleasedWith<MiniGameCardItem>([&](MiniGameCardItem& card) {
        if (!card.initWithFiles(normal, selected, disabled))
            return false;
        card.setTarget(target, selector);
        return card.initSprite();
    });
}

bool MiniGameCardItem::initSprite() {
    cardState = kFaceDown;
    preItem = nullptr;
    return true;
}

std::string MiniGameCardItem::facePicture() const {
    // The index counts from 0 and the files from 1, so index 4 gives "p5.png".
    return MiniGameUtil::getCardMemoryPath("p" + std::to_string(cardPicType + 1) + ".png");
}

// Showing the face takes 0.3 + 0.3 + 0.5 = 1.1 s until `done` runs; turning back has no pause and
// takes 0.6 s.
void MiniGameCardItem::runTurn(void (MiniGameCardItem::*showSide)(), float pause,
                               void (MiniGameCardItem::*done)()) {
    cardState = kTurning;
    std::vector<engine::FiniteTimeAction*> steps = {
        engine::ScaleTo::create(kHalfTurnSeconds, 0.2f, 1.0f),
        engine::CallFunc::create([this, showSide] { (this->*showSide)(); }),
        engine::ScaleTo::create(kHalfTurnSeconds, 1.0f, 1.0f)};
    if (pause > 0)
        steps.push_back(engine::DelayTime::create(pause));
    steps.push_back(engine::CallFunc::create([this, done] { (this->*done)(); }));
    runAction(engine::Sequence::create(steps));
}

void MiniGameCardItem::turnFrontWithPreItem(MiniGameCardItem* pre) {
    // Null is stored as well: it clears the partner left from an earlier attempt, so a first card
    // judges nothing.
    preItem = pre;
    runTurn(&MiniGameCardItem::turnFrontCallBack, kFaceShownSeconds, &MiniGameCardItem::turnFrontCallBackEnd);
}

void MiniGameCardItem::turnBack() {
    runTurn(&MiniGameCardItem::turnBackCallBack, 0, &MiniGameCardItem::turnBackCallBackEnd);
}

void MiniGameCardItem::showPicture(const std::string& file) {
    engine::Sprite* normal = engine::Sprite::create(file);
    engine::Sprite* selected = engine::Sprite::create(file);
    // Both sprites must exist before either is set, otherwise the normal and selected pictures
    // could differ.
    if (!normal || !selected) {
        engine::log("MiniGameCardItem: the picture \"%s\" cannot be made; the card keeps its picture",
                    file.c_str());
        return;
    }
    setNormalImage(normal);
    setSelectedImage(selected);
}

void MiniGameCardItem::turnFrontCallBack() {
    showPicture(facePicture());
}

void MiniGameCardItem::turnFrontCallBackEnd() {
    cardState = kFaceUp;
    // Only the second card has a partner here, so a mismatch costs one point, not two. The partner
    // started its equally long turn earlier.
    if (preItem && !isPair(preItem)) {
        MiniGameCardMemoryLayer::score -= 1;
        preItem->turnBack();
        turnBack();
    }
}

void MiniGameCardItem::turnBackCallBack() {
    showPicture(MiniGameUtil::getCardMemoryPath(kBackPicture));
}

void MiniGameCardItem::turnBackCallBackEnd() {
    cardState = kFaceDown;
}

bool MiniGameCardItem::isPair(const MiniGameCardItem* other) const {
    return other && other->cardPicType == cardPicType;
}

std::string MiniGameCardItem::getDescription() const {
    return "MiniGameCardItem";
}
