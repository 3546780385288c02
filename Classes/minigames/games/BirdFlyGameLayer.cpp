/*
 * Builds the bird-fly play field and runs it each frame. The level is loaded after init has set
 * the size it is measured by; then update spawns pick-up groups ahead of the bird and turns a held
 * touch into climbing speed. Touch callbacks only record the finger's state, which the bird also
 * clears at the ceiling and a stun switches off for good within this code. Spawn and difficulty
 * thresholds are x positions in the same space as the bird.
 */
#include "minigames/games/BirdFlyGameLayer.h"

#include "core/SalonApp.h"
#include "engine/actions/Animate.h"
#include "engine/actions/FadeOut.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/Bird.h"
#include "minigames/games/BirdFlyElement.h"
#include "minigames/games/BirdFollow.h"
#include "minigames/games/GameSpriteFactory.h"
#include "minigames/games/MiniGameBirdFlyScene.h"
#include "minigames/games/MiniGameEffects.h"

BirdFlyGameLayer* BirdFlyGameLayer::createLevel() {
    BirdFlyGameLayer* layer = engine::createAutoreleased<BirdFlyGameLayer>();
    if (layer)
        layer->loadLevel();
    return layer;
}

bool BirdFlyGameLayer::init() {
    if (!engine::Layer::init())
        return false;
    levelSize = kMiniGameSizeDevice;
    MiniGameUtil::scaleLayerToMiddleBottom(this, levelSize);
    auto* listener = engine::EventListenerTouchOneByOne::createBoundTo(this, false);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    scheduleUpdate();
    return true;
}

void BirdFlyGameLayer::loadLevel() {
    addGround();
    addBird();
    // The camera follows the bird, so the bird must exist first.
    addCamera();
}

void BirdFlyGameLayer::addGround() {
    const std::string file = MiniGameUtil::getBirdFlyPath("qianjing.png");
    // This sprite only supplies the texture and its rectangle; the visible ground is a second,
    // plain sprite made from them.
    engine::Sprite* strip = GameSpriteFactory::create<engine::Sprite>(file);
    if (!strip)
        return;
    engine::Texture2D* texture = strip->getTexture();
    const engine::Rect rect = strip->getTextureRect();
    foregroundSprite = engine::Sprite::createWithTexture(texture, rect);
    foregroundSprite->setAnchorPoint({0, 0});
    foregroundSprite->setPosition(0, 0);
    addChild(foregroundSprite, -1);
    engine::Texture2D::TexParams params;
    params.minFilter = engine::Texture2D::Filter::Linear;
    params.magFilter = engine::Texture2D::Filter::Linear;
    // Repeating sideways lets the widened rectangle below tile the picture along the whole world,
    // while clamping vertically keeps its top and bottom rows from bleeding into each other.
    params.wrapS = engine::Texture2D::Wrap::Repeat;
    params.wrapT = engine::Texture2D::Wrap::ClampToEdge;
    texture->setTexParameters(params);
    foregroundSprite->setTextureRect(
        engine::Rect(rect.origin.x, rect.origin.y, kWorldScreens * levelSize.width, rect.size.height));
}

void BirdFlyGameLayer::addBird() {
    bird = Bird::create();
    bird->addPicture();
    bird->setPosition(0.4f * levelSize.width, 0.5f * levelSize.height);
    addChild(bird, 2);
    // 4 units a frame while gliding; startFlying later raises it to 7.
    bird->setXSpeed(dynamicValue(2));
    bird->scheduleUpdate();
    // Without a picture birdSize keeps its earlier value, and contact, ceiling and ground tests
    // use that.
    if (bird->getBirdSprite())
        birdSize = bird->getBirdSprite()->getContentSize();
}

void BirdFlyGameLayer::addCamera() {
    BirdFollow* camera =
        BirdFollow::create(bird, engine::Rect(0, 0, kWorldScreens * levelSize.width, levelSize.height));
    runAction(camera);
    // In place at once: the scenery layer is not reachable yet, so the base step.
    camera->engine::Follow::step(0);
}

MiniGameBirdFlyScene* BirdFlyGameLayer::getGame() const {
    return dynamic_cast<MiniGameBirdFlyScene*>(getParent());
}

void BirdFlyGameLayer::update(float) {
    MiniGameBirdFlyScene* game = getGame();
    if (!game || !game->isFlying())
        return;
    CreatWhiteBalloon_BlackBalloon();
    const float climb = dynamicValue(3);
    // Holding lifts the speed to at least 6 but never lowers it, so a balloon's throw of 18 is not
    // cut short.
    if (isTouching && bird->getYSpeed() < climb)
        bird->setYSpeed(climb);
}

BirdFlyElementType BirdFlyGameLayer::drawGroupKind(float birdX) const {
    // Tested from the farthest band back, which relies on the storm band lying beyond the penalty
    // band and that one beyond the bonus band. Of the 99 values drawn here, 39 give a storm cloud
    // and 20 each of the other kinds.
    if (birdX > stormBandX) {
        const int r = createRandomInt(1, 99);
        return r > 60 ? StormCloud : r > 40 ? PenaltyBalloon : r > 20 ? BonusBalloon : Heart;
    }
    if (birdX > penaltyBandX) {
        // 49 of the 99 values give a penalty balloon, 25 a bonus balloon and 25 a heart.
        const int r = createRandomInt(1, 99);
        return r > 50 ? PenaltyBalloon : r > 25 ? BonusBalloon : Heart;
    }
    if (birdX > bonusBandX)
        return createRandomInt(1, 99) > 40 ? BonusBalloon : Heart;
    return Heart;
}

int BirdFlyGameLayer::drawGroupSize(BirdFlyElementType kind) {
    switch (kind) {
        case Heart:
            return createRandomInt(1, 2);
        case PenaltyBalloon:
            return createRandomInt(2, 3);
        // Bonus balloons and storm clouds share this range.
        default:
            return createRandomInt(2, 5);
    }
}

const char* BirdFlyGameLayer::pictureOf(BirdFlyElementType kind) {
    switch (kind) {
        case Heart:
            return "xin.png";
        case BonusBalloon:
            return "qiqiu1.png";
        case PenaltyBalloon:
            return "qiqiu2.png";
        default:
            return "wuyun.png";
    }
}

int BirdFlyGameLayer::drawHeight(BirdFlyElementType kind, float pictureHeight) const {
    // Leaves 200 units plus one picture height free below the level's top.
    const float top = levelSize.height - 200 - pictureHeight;
    switch (kind) {
        case Heart:
            return createRandomInt(static_cast<int>(0.35f * levelSize.height), static_cast<int>(top));
        case StormCloud:
            return createRandomInt(static_cast<int>(0.5f * levelSize.height), static_cast<int>(top));
        default:
            // Balloons start low because they rise later. createRandomInt treats the negative
            // minimum as 0, so the result lies between 0 and a fifth of the level height.
            return createRandomInt(static_cast<int>(-0.1f * levelSize.height),
                                   static_cast<int>(0.2f * levelSize.height));
    }
}

void BirdFlyGameLayer::CreatWhiteBalloon_BlackBalloon() {
    const float birdX = bird->getPositionX();
    // One group per threshold: nothing more is spawned until the bird passes the x set at the end
    // of this method.
    if (birdX <= nextSpawnX)
        return;
    const BirdFlyElementType kind = drawGroupKind(birdX);
    const int count = drawGroupSize(kind);
    const bool balloon = kind == BonusBalloon || kind == PenaltyBalloon;
    const float baseX = birdX + 0.8f * levelSize.width;
    float previousWidth = 0;
    float x = baseX;
    for (int i = 0; i < count; ++i) {
        BirdFlyElement* piece = BirdFlyElement::create(kind, pictureOf(kind));
        const engine::Size size = piece ? piece->pictureSize() : engine::Size(0, 0);
        const float riseSpeed = balloon ? 2.0f * createRandomInt(1, 3) : 0.0f;
        const int gap = createRandomInt(30, 50);
        // Measured from the group's start, not from the previous piece. With a gap of 40 and a
        // width of 100 the second piece stands at baseX + 280 and, for the same gap, the third at
        // baseX + 560.
        x = baseX + i * 2 * (gap + (i == 0 ? 0 : previousWidth));
        const int y = drawHeight(kind, size.height);
        previousWidth = size.width;
        // Skipped only after x is worked out, so a piece that could not be made still keeps its
        // slot and the next threshold counts from it.
        if (!piece)
            continue;
        piece->setRiseSpeed(riseSpeed);
        piece->setPosition(x, static_cast<float>(y));
        addChild(piece, 1);
        piece->scheduleUpdate();
    }
    // The bird has to fly 300 to 600 units past the last slot before another group comes.
    nextSpawnX = x + 2 * createRandomInt(150, 300);
}

void BirdFlyGameLayer::shiftBands(float scroll) {
    // All thresholds are compared with the bird's x, so they must move by the same amount to keep
    // their distances: a scroll of -1000 turns 5000 into 4000.
    for (float* band : {&nextSpawnX, &heartBandX, &bonusBandX, &penaltyBandX, &stormBandX})
        *band += scroll;
}

void BirdFlyGameLayer::takeControlAway() {
    touchEnabled = false;
    // Must be cleared here, because onTouchEnded ignores the finger once touch is disabled and a
    // held touch would keep lifting the bird.
    isTouching = false;
}

void BirdFlyGameLayer::stunBird() {
    // Control goes first, so a finger still down cannot hold the stunned bird in the air.
    takeControlAway();
    bird->stun();
    engine::Sprite* spark =
        MiniGameUtil::addPicture(this, MiniGameUtil::getBirdFlyPath("dian1.png"), bird->getPosition(), 2);
    if (!spark)
        return;
    std::vector<std::string> frames;
    for (const char* picture : {"dian1.png", "dian2.png", "dian1.png", "dian2.png"})
        frames.push_back(MiniGameUtil::getBirdFlyPath(picture));
    spark->runAction(
        engine::Sequence::create(MiniGameEffects::animate(frames, 0.1f), engine::FadeOut::create(0.2f)));
}

bool BirdFlyGameLayer::onTouchBegan(engine::Touch*) {
    if (touchEnabled)
        isTouching = true;
    // Claims the touch even when control is off; the flag alone decides whether it has an effect.
    return true;
}

void BirdFlyGameLayer::onTouchMoved(engine::Touch*) {}

void BirdFlyGameLayer::onTouchEnded(engine::Touch*) {
    if (touchEnabled)
        isTouching = false;
}

void BirdFlyGameLayer::onTouchCancelled(engine::Touch* touch) {
    // A touch the system cancels must stop the climb just like a lifted finger.
    onTouchEnded(touch);
}

std::string BirdFlyGameLayer::getDescription() const {
    return "BirdFlyGameLayer";
}
