#include "minigames/games/LadderProp.h"

#include <string>

#include "engine/actions/FadeOut.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/platform/RandomSource.h"
#include "minigames/framework/MiniGameUtil.h"

namespace {

constexpr float kStepTime = 0.1f;
constexpr float kDipTime = 0.05f;
constexpr float kDipDepth = 8.0f;
constexpr int kCloudPictures = 4;
constexpr int kItemPictures = 10;

std::string ladderPath(const std::string& file) {
    return MiniGameUtil::getGetJumpLadderPath(file);
}

std::string numbered(const char* stem, int number) {
    return ladderPath(stem + std::to_string(number) + ".png");
}

int drawModulo(int n) {
    return engine::RandomSource::getInstance().randomInteger() % n + 1;
}

engine::Vec2 middleOf(const engine::Size& size) {
    return engine::Vec2(size.width / 2, size.height / 2);
}

}  // namespace

LadderProp* LadderProp::create(bool isBomb, int itemFlag) {
    return engine::createAutoreleased<LadderProp>(isBomb, itemFlag);
}

LadderProp* LadderProp::createStandIn(int type) {
    return engine::createAutoreleasedWith<LadderProp>([type](LadderProp& prop) {
        prop.propType = type;
        return prop.engine::Sprite::init();
    });
}

bool LadderProp::init(bool isBomb, int itemFlag) {
    const std::string picture = isBomb ? ladderPath("yun5.png") : numbered("yun", drawModulo(kCloudPictures));
    if (!initWithFile(picture)) {
        engine::log("LadderProp: no picture %s; no cloud", picture.c_str());
        return false;
    }
    setOpacity(0);
    if (isBomb)
        addBomb();
    else
        addSafeCloud(itemFlag);
    wobbleCloud();
    placeItem();
    return true;
}

void LadderProp::addBomb() {
    cloudSprite = MiniGameUtil::addPicture(this, ladderPath("yun5.png"), engine::Vec2(0, 0));
    itemSprite = engine::Sprite::create(ladderPath("zd.png"));
    if (itemSprite)
        itemSprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::ScaleTo::create(kStepTime, 1.2f), engine::ScaleTo::create(kStepTime, 1.0f))));
    else
        engine::log("LadderProp: no picture %s; the bomb cloud shows none", ladderPath("zd.png").c_str());
    propType = kBomb;
}

void LadderProp::addSafeCloud(int itemFlag) {
    cloudSprite =
        MiniGameUtil::addPicture(this, numbered("yun", drawModulo(kCloudPictures)), engine::Vec2(0, 0));
    if (itemFlag >= 0)
        return;
    propType = drawModulo(kItemPictures);
    const std::string item = numbered("daoju", propType);
    itemSprite = engine::Sprite::create(item);
    if (!itemSprite)
        engine::log("LadderProp: no picture %s; the cloud shows no item", item.c_str());
}

void LadderProp::wobbleCloud() {
    if (!cloudSprite)
        return;
    cloudSprite->setPosition(middleOf(getContentSize()));
    cloudSprite->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::ScaleTo::create(kStepTime, 0.9f, 1.0f), engine::ScaleTo::create(kStepTime, 1.0f, 1.0f),
        engine::ScaleTo::create(kStepTime, 1.0f, 0.9f), engine::ScaleTo::create(kStepTime, 1.0f, 1.0f))));
}

void LadderProp::placeItem() {
    if (!itemSprite)
        return;
    itemSprite->setAnchorPoint(engine::Vec2(0.5f, 0.2f));
    itemSprite->setPosition(cloudSprite ? middleOf(cloudSprite->getContentSize())
                                        : middleOf(getContentSize()));
    addChild(itemSprite, 1);
}

void LadderProp::propFadeOut() {
    if (itemSprite)
        itemSprite->runAction(engine::FadeOut::create(kStepTime));
    if (cloudSprite)
        cloudSprite->runAction(
            engine::Sequence::create(engine::MoveBy::create(kDipTime, engine::Vec2(0, -kDipDepth)),
                                     engine::MoveBy::create(kDipTime, engine::Vec2(0, kDipDepth))));
}
