/*
 * Runs a climbing game in which two buttons send a figure one or two clouds up a diagonal ladder.
 * The clouds stand in propArray in climbing order, and currentIndex names the one the figure is on
 * or jumping to. The first jump moves the figure itself; after that it jumps on the spot while
 * clouds and background slide down and to the left. A press locks the buttons, adds clouds and
 * starts the animations, and the callback at their end scores, drops clouds that have left the
 * screen and unlocks the buttons. Landing on a bomb starts a frame count in update() that ends the
 * game.
 */
#include "minigames/games/MiniGameJumpLadderScene.h"

#include <string>

#include "core/SalonApp.h"
#include "engine/actions/Animate.h"
#include "engine/actions/CallFuncWithNode.h"
#include "engine/actions/JumpBy.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/LadderProp.h"

namespace {

constexpr int kTimeLimit = 2700;
constexpr int kInitialClouds = 6;
// The last of the starting clouds, counted from 0. It has to stay below kInitialClouds or the
// opening row has no bomb.
constexpr int kBombCloud = 5;
// Three explosion pictures of 0.1 seconds take 0.3 seconds, which is 18 frames at 60 a second.
// Change these together, or the game ends before or after the explosion.
constexpr int kBombFramesToEnd = 18;
constexpr int kDecorationPictures = 6;
constexpr float kMoveTime = 0.2f;
// Four figure pictures of 0.05 seconds last 0.2 seconds, the same as kMoveTime. The landing
// callback follows the pictures, so it relies on this match to find the moves finished.
constexpr float kFigureFrameTime = 0.05f;
constexpr float kExplosionFrameTime = 0.1f;
// One ladder step, in design units.
constexpr float kStepX = 62;
constexpr float kStepY = 44;
const char* const kJumpSound = "touchWrong.mp3";
const char* const kBoomSound = "WhackBoo_boom.mp3";

std::string ladderPath(const std::string& file) {
    return MiniGameUtil::getGetJumpLadderPath(file);
}

int drawModulo(int n) {
    return engine::RandomSource::getInstance().randomInteger() % n;
}

// (factor x r) wrapped to 32 bits, then C++'s remainder.
int wrappedRemainder(int factor, int r, int n) {
    // Multiplying as unsigned makes the overflow well defined. The result can be negative: 5 x
    // 500000000 wraps to -1794967296, and its remainder by 10 is -6.
    const uint32_t product = static_cast<uint32_t>(factor) * static_cast<uint32_t>(r);
    return static_cast<int32_t>(product) % n;
}

// Takes the number of plain clouds since the last bomb and a draw from 0 to 99. No bomb comes
// before two plain clouds, so two bombs are never neighbours and a jump can always avoid one. The
// chance then grows: 20 in 100 after two, 30 after three to five, 50 from six on. A draw of 25
// gives a bomb after four clouds but not after two.
bool bombDrawn(int safeCount, int r) {
    if (safeCount <= 1)
        return false;
    if (safeCount == 2)
        return r <= 19;
    if (safeCount <= 5)
        return r <= 29;
    return r <= 49;
}

engine::Animation* animationOf(const std::vector<std::string>& files, float delay, bool restore) {
    engine::Animation* animation = engine::Animation::create();
    for (const std::string& file : files)
        animation->addSpriteFrameWithFile(ladderPath(file));
    animation->setDelayPerUnit(delay);
    animation->setRestoreOriginalFrame(restore);
    return animation;
}

}  // namespace

engine::Scene* MiniGameJumpLadderScene::scene() {
    static const MiniGameRow row{1,
                                 ladderPath("beijing.png"),
                                 -2,
                                 0,
                                 true,
                                 45,
                                 MiniGameRow::kNoSecondsAtOnce,
                                 MiniGameStartGate::kCountDown,
                                 "GAME_JUMPLADDER_HIGHSCORE"};
    MiniGameJumpLadderScene* game = create();
    engine::Scene* scene = assembleScene(row, game);
    if (!scene)
        return nullptr;
    // These two layers hang from the scene, not from the game layer, so they do not share its
    // position or scale. init() made them, and they are touched only once the scene exists.
    scene->addChild(game->buttonLayer, kTopBarZ);
    scene->addChild(game->sceneryLayer, -1);
    return scene;
}

MiniGameJumpLadderScene* MiniGameJumpLadderScene::create() {
    return engine::createAutoreleased<MiniGameJumpLadderScene>();
}

// Gives back the references that init() took with retain(). init() can return before it makes
// these objects, hence the null test.
MiniGameJumpLadderScene::~MiniGameJumpLadderScene() {
    for (engine::Ref* held :
         {static_cast<engine::Ref*>(buttonLayer), static_cast<engine::Ref*>(sceneryLayer),
          static_cast<engine::Ref*>(propArray), static_cast<engine::Ref*>(daojuBeijing)}) {
        if (held)
            held->release();
    }
}

bool MiniGameJumpLadderScene::init() {
    if (!MiniGameBaseLayer::init())
        return false;
    gameSize = kMiniGameSizeDevice;
    timeLimit = kTimeLimit;
    // The ladder layer is this layer's child; the two others wait here for the scene.
    ladderLayer = engine::Layer::create();
    buttonLayer = engine::Layer::create();
    // Nothing owns this layer until scene() adds it, so without retain() the autorelease pool
    // would free it. The same goes for the scenery layer and the two arrays.
    buttonLayer->retain();
    sceneryLayer = engine::Layer::create();
    sceneryLayer->retain();
    addChild(ladderLayer, 1);
    MiniGameUtil::scaleLayerToMiddleTop(ladderLayer, gameSize);
    propArray = engine::Array::create();
    propArray->retain();
    daojuBeijing = engine::Array::create();
    daojuBeijing->retain();
    // From here on the helpers fill ladderLayer and the two arrays and use gameSize, so they have
    // to follow the lines above.
    initDaojuBeijing();
    InitPropArray();
    addScenery();
    addButtons();
    scheduleUpdate();
    return true;
}

// The way from one cloud to another, up and to the right. With a designScale of 1, two steps are
// (124, 88); moving the world uses the negative of this.
engine::Vec2 MiniGameJumpLadderScene::step(int steps) const {
    return engine::Vec2(kStepX * steps * designScale, kStepY * steps * designScale);
}

// Falls back to an empty sprite because the callers use the result without a null test.
engine::Sprite* MiniGameJumpLadderScene::makeDecoration() {
    const std::string file =
        ladderPath("beidaoju" + std::to_string(drawModulo(kDecorationPictures) + 1) + ".png");
    if (engine::Sprite* decoration = engine::Sprite::create(file))
        return decoration;
    engine::log("MiniGameJumpLadderScene: no picture %s; an empty decoration stands in", file.c_str());
    return engine::Sprite::create();
}

void MiniGameJumpLadderScene::initDaojuBeijing() {
    // Listed from left to right: updateBeiJingDaoju() looks only at the first entry to see whether
    // a decoration has left the screen.
    const engine::Vec2 places[] = {engine::Vec2(123, 342), engine::Vec2(262, 396)};
    for (const engine::Vec2& place : places) {
        engine::Sprite* decoration = makeDecoration();
        decoration->setPosition(place * designScale);
        ladderLayer->addChild(decoration, 0);
        daojuBeijing->addObject(decoration);
    }
}

LadderProp* MiniGameJumpLadderScene::makeCloud(bool isBomb, int itemFlag) {
    if (LadderProp* cloud = LadderProp::create(isBomb, itemFlag))
        return cloud;
    const int type = isBomb ? LadderProp::kBomb : LadderProp::kPlainCloud;
    engine::log("MiniGameJumpLadderScene: a cloud could not be made; an empty one of type %d stands in",
                type);
    return LadderProp::createStandIn(type);
}

// Appending keeps propArray in climbing order, which land() needs to look up a cloud and
// addPropActor() to find the top one.
void MiniGameJumpLadderScene::addCloud(LadderProp* cloud, const engine::Vec2& position) {
    cloud->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    cloud->setPosition(position);
    ladderLayer->addChild(cloud, 1);
    propArray->addObject(cloud);
}

void MiniGameJumpLadderScene::InitPropArray() {
    for (int i = 0; i < kInitialClouds; ++i)
        SortInitOneActor(i);
    engine::log("prop NUM = %zd", static_cast<ssize_t>(propArray->count()));
}

void MiniGameJumpLadderScene::SortInitOneActor(int i) {
    LadderProp* cloud = nullptr;
    if (i == 0) {
        cloud = makeCloud(false, 0);
    } else if (i == kBombCloud) {
        // Starts the count after this bomb, so the first two clouds that addPropActor() adds are
        // plain.
        safeCount = 0;
        cloud = makeCloud(true, 0);
    } else {
        cloud = makeCloud(false, -1);
    }
    const float cloudWidth = cloud->getCloudSprite() ? cloud->getCloudSprite()->getContentSize().width : 0.0f;
    // For a cloud 100 wide, a height of 1000 and a scale of 1, cloud 2 is at x = 60 + 124 = 184
    // and y = 300 + 88 = 388.
    const engine::Vec2 position(0.6f * cloudWidth + kStepX * i * designScale,
                                0.3f * gameSize.height + kStepY * i * designScale);
    addCloud(cloud, position);
    if (i != 0)
        return;
    currentIndex = 0;
    playerSprite = engine::Sprite::create(ladderPath("ren1.png"));
    if (!playerSprite) {
        engine::log("MiniGameJumpLadderScene: no picture %s; an empty figure stands in",
                    ladderPath("ren1.png").c_str());
        playerSprite = engine::Sprite::create();
    }
    // The anchor is on the lower edge, so the figure stands with its feet at the cloud's centre.
    playerSprite->setAnchorPoint(engine::Vec2(0.6f, 0));
    playerSprite->setPosition(position);
    ladderLayer->addChild(playerSprite, 2);
}

void MiniGameJumpLadderScene::addScenery() {
    zhongjingSprite = MiniGameUtil::addPicture(sceneryLayer, ladderPath("zhongjing.png"), engine::Vec2(0, 0));
    if (zhongjingSprite)
        zhongjingSprite->setAnchorPoint(engine::Vec2(0, 0));
}

void MiniGameJumpLadderScene::addButtons() {
    oneGridItem = MiniGameUtil::createButton(ladderPath("anniu3.png"), ladderPath("anniu4.png"), this,
                                             menu_handler(MiniGameJumpLadderScene::oneGridItemClick));
    twoGridItem = MiniGameUtil::createButton(ladderPath("anniu1.png"), ladderPath("anniu2.png"), this,
                                             menu_handler(MiniGameJumpLadderScene::twoGridItemClick));
    std::vector<engine::MenuItem*> items;
    // A button whose picture failed is left out of the menu, and setButtonsEnabled() tests for it
    // as well.
    for (engine::MenuItem* item :
         {static_cast<engine::MenuItem*>(oneGridItem), static_cast<engine::MenuItem*>(twoGridItem)}) {
        if (item)
            items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    menu->setPosition(engine::Vec2(gameSize.width / 2, 0.15f * gameSize.height));
    menu->alignItemsHorizontallyWithPadding(10 * designScale);
    buttonLayer->addChild(menu);
}

void MiniGameJumpLadderScene::setButtonsEnabled(bool enabled) {
    if (oneGridItem)
        oneGridItem->setEnabled(enabled);
    if (twoGridItem)
        twoGridItem->setEnabled(enabled);
}

void MiniGameJumpLadderScene::oneGridItemClick(engine::Ref*) {
    jump(1);
}

void MiniGameJumpLadderScene::twoGridItemClick(engine::Ref*) {
    jump(2);
}

void MiniGameJumpLadderScene::jump(int steps) {
    // A press held across the end of the game must not climb on.
    if (isBombHit || gameState != 0)
        return;
    // Locked until land(). A second press in mid-jump would move currentIndex on before the first
    // landing has been judged.
    setButtonsEnabled(false);
    engine::AudioEngine::getInstance()->playEffect(kJumpSound);
    // Always points at an existing cloud. The first jump leaves four or three of the six clouds
    // ahead, and later jumps add as many clouds as they climb, so that lead stays the same.
    currentIndex += steps;
    const float stepHeight = kStepY * designScale;
    if (isFirstJump) {
        isFirstJump = false;
        const float height = stepHeight * (steps == 1 ? 1.5f : 2.5f);
        playerSprite->runAction(engine::JumpBy::create(kMoveTime, step(steps), height, 1));
    } else {
        const float height = stepHeight * (steps == 1 ? 2 : 3);
        // A jump by (0, 0) comes down where it began; moveBg() slides the world back by the same
        // step in the same time, so the next cloud arrives under the feet.
        playerSprite->runAction(engine::JumpBy::create(kMoveTime, engine::Vec2(0, 0), height, 1));
        moveBg(steps);
    }
    const engine::NodeCallSelector landing =
        steps == 1 ? node_call_selector(MiniGameJumpLadderScene::jumpOneGridEndCallBack)
                   : node_call_selector(MiniGameJumpLadderScene::jumpTwoGridEndCallBack);
    // Runs beside the JumpBy started above. The callback comes last in the sequence, so land() is
    // called once the pictures are through.
    playerSprite->runAction(engine::Sequence::create(
        engine::Animate::create(
            animationOf({"ren1.png", "ren2.png", "ren3.png", "ren4.png"}, kFigureFrameTime, true)),
        engine::CallFuncWithNode::create(this, landing)));
}

void MiniGameJumpLadderScene::moveBg(int steps) {
    const engine::Vec2 back = step(steps) * -1.0f;
    if (zhongjingSprite) {
        const float x = zhongjingSprite->getPositionX();
        zhongjingSprite->runAction(engine::MoveBy::create(kMoveTime, back));
        // The anchor is the lower left corner, so the picture is wholly off the left side at this
        // point. It does not come back, and the pointer is cleared so that later jumps skip it.
        if (x < -zhongjingSprite->getContentSize().width) {
            zhongjingSprite->removeFromParentAndCleanup(true);
            zhongjingSprite = nullptr;
        }
    }
    updateBeiJingDaoju(steps);
    ChangePropArray(steps);
}

// Without wrapping this is 0 for an even draw and 5 for an odd one; a wrapped product can give
// other values from -9 to 9.
int MiniGameJumpLadderScene::decorationOffsetX(int r) {
    return wrappedRemainder(5, r, 10);
}

// Ten times a draw is even and wrapping keeps it so, which leaves 0, 2 or -2. A draw of 3 gives 30
// % 4 = 2.
int MiniGameJumpLadderScene::decorationOffsetY(int r) {
    return wrappedRemainder(10, r, 4);
}

void MiniGameJumpLadderScene::updateBeiJingDaoju(int steps) {
    auto* first = static_cast<engine::Sprite*>(daojuBeijing->getObjectAtIndex(0));
    if (first && first->getPositionX() < -first->getContentSize().width) {
        // The array still holds a reference here, so the sprite outlives its removal from the
        // layer until removeObject().
        first->removeFromParentAndCleanup(true);
        daojuBeijing->removeObject(first);
        engine::Sprite* decoration = makeDecoration();
        const engine::Size size = decoration->getContentSize();
        engine::RandomSource& random = engine::RandomSource::getInstance();
        // Half the width is added because the position is the sprite's centre: the new decoration
        // starts just beyond the right edge, give or take the small offset.
        const float x = gameSize.width + size.width / 2 + decorationOffsetX(random.randomInteger());
        const float y = gameSize.height + size.height + decorationOffsetY(random.randomInteger());
        decoration->setPosition(engine::Vec2(x, y));
        daojuBeijing->addObject(decoration);
        ladderLayer->addChild(decoration, 0);
    }
    for (engine::Ref* item : *daojuBeijing)
        static_cast<engine::Node*>(item)->runAction(engine::MoveBy::create(kMoveTime, step(steps) * -1.0f));
    engine::log("updateBeiJingDaoju daojuBeijing NUM = %zd", static_cast<ssize_t>(daojuBeijing->count()));
}

// New clouds go in before the loop so that they slide with the others. With one step, a top cloud
// at (372, 520) gets a successor at (434, 564), which then slides to (372, 520). Added after the
// loop, it would stay a step too far out.
void MiniGameJumpLadderScene::ChangePropArray(int steps) {
    addPropActor();
    if (steps > 1)
        addPropActor();
    for (engine::Ref* item : *propArray)
        static_cast<engine::Node*>(item)->runAction(engine::MoveBy::create(kMoveTime, step(steps) * -1.0f));
}

void MiniGameJumpLadderScene::addPropActor() {
    const int r = drawModulo(100);
    const bool bomb = bombDrawn(safeCount, r);
    safeCount = bomb ? 0 : safeCount + 1;
    LadderProp* cloud = bomb ? makeCloud(true, 0) : makeCloud(false, -1);
    // The top cloud has to be fetched before addCloud() makes the new one the last. The array is
    // not empty here, since clouds ahead of the figure are never dropped.
    const auto* last = static_cast<engine::Node*>(propArray->getLastObject());
    addCloud(cloud, last->getPosition() + step(1));
    engine::log("addPropActor prop NUM = %zd", static_cast<ssize_t>(propArray->count()));
}

void MiniGameJumpLadderScene::jumpOneGridEndCallBack(engine::Node*) {
    land(1, "jumpOneGridEndCallBack");
}

void MiniGameJumpLadderScene::jumpTwoGridEndCallBack(engine::Node*) {
    land(2, "jumpTwoGridEndCallBack");
}

// Judges the cloud reached. A bomb is hidden and gives no points; a plain cloud scores one point
// per step climbed and fades out.
void MiniGameJumpLadderScene::land(int steps, const char* callBackName) {
    auto* cloud = static_cast<LadderProp*>(propArray->getObjectAtIndex(currentIndex));
    if (cloud->getPropType() == LadderProp::kBomb) {
        cloud->stopAllActions();
        cloud->setVisible(false);
        propBombRunAction();
    } else {
        score += steps;
        cloud->propFadeOut();
        // Drops at most as many clouds from the front as were climbed. currentIndex goes down with
        // each removal so that it keeps naming the same cloud: index 4 becomes 3 when one goes.
        for (int i = 0; i < steps; ++i) {
            auto* first = static_cast<engine::Node*>(propArray->getObjectAtIndex(0));
            if (first->getPositionX() >= 0)
                continue;
            first->removeFromParentAndCleanup(true);
            propArray->removeObjectAtIndex(0);
            --currentIndex;
        }
        engine::log("%s prop NUM = %zd", callBackName, static_cast<ssize_t>(propArray->count()));
    }
    // Happens after a bomb too; jump() then refuses the press because isBombHit is set.
    setButtonsEnabled(true);
}

void MiniGameJumpLadderScene::propBombRunAction() {
    engine::Sprite* explosion = engine::Sprite::create(ladderPath("baozha_1.png"));
    if (explosion) {
        explosion->setPosition(playerSprite->getPosition());
        ladderLayer->addChild(explosion, 3);
        explosion->runAction(engine::Animate::create(
            animationOf({"baozha_1.png", "baozha_2.png", "baozha_3.png"}, kExplosionFrameTime, false)));
    } else {
        engine::log("MiniGameJumpLadderScene: no picture %s; no explosion shown",
                    ladderPath("baozha_1.png").c_str());
    }
    engine::AudioEngine::getInstance()->playEffect(kBoomSound);
    // Set whether or not the explosion picture loaded, so a missing picture cannot keep the game
    // from ending.
    isBombHit = true;
    bombFrames = 0;
}

void MiniGameJumpLadderScene::update(float) {
    if (gameState != 0)
        return;
    GameTimeUpdate();
    // The clock may just have ended the game, and a bomb's count must not then end it a second
    // time.
    if (gameState == 0)
        hitBombProcess();
}

void MiniGameJumpLadderScene::GameTimeUpdate() {
    advanceClock();
}

void MiniGameJumpLadderScene::hitBombProcess() {
    if (!isBombHit)
        return;
    // Testing for equality calls endGame() on the 18th frame after the hit and not again on later
    // ones.
    if (++bombFrames == kBombFramesToEnd)
        endGame();
}
