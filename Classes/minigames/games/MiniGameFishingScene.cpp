/*
 * Runs the fishing round as a small state machine that update() steps once a frame. The hook
 * swings until a tap casts it, the line then grows until the hook leaves the picture or a catch
 * calls hook(), and reeling shortens it back to rest. The line is the master: swingAngle and
 * lineLength decide where the hook sprite goes, and the hook's position is never changed on its
 * own. Frame counters in update() also bring shells and bubbles, while goStart() puts in the first
 * fish. The reel sound is kept going by a scheduled timer and has to be stopped along with the
 * catch, the pause or the game.
 */
#include "minigames/games/MiniGameFishingScene.h"

#include <algorithm>
#include <cmath>

#include "core/SalonApp.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/MoveBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/Sequence.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchAllAtOnce.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameCommomBgLayer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/BubbleTag.h"
#include "minigames/games/FishTag.h"
#include "minigames/games/GameSpriteFactory.h"
#include "minigames/games/MiniGameEffects.h"
#include "minigames/games/ShellTag.h"

namespace {

constexpr int kFish = 5;
// Degrees to either side. Below 90 the cosine stays positive, so the hook hangs below the pivot at
// any swing angle.
constexpr float kSwingLimit = 60;
constexpr float kDegreesToRadians = 0.0174533f;
constexpr float kReelSoundSeconds = 2.0f;
const char* const kReelSound = "lagan.mp3";

std::string path(const std::string& file) {
    return MiniGameUtil::getFishingPath(file);
}

}  // namespace

MiniGameRow MiniGameFishingScene::gameRow() {
    return {5,
            "",
            0,
            0,
            true,
            45,
            MiniGameRow::kNoSecondsAtOnce,
            MiniGameStartGate::kCountDown,
            "GAME_FISHING_HIGHSCORE"};
}

engine::Scene* MiniGameFishingScene::scene() {
    return assembleScene(gameRow(), create());
}

MiniGameFishingScene* MiniGameFishingScene::create() {
    return engine::createAutoreleased<MiniGameFishingScene>();
}

MiniGameFishingScene::MiniGameFishingScene() {
    // timeLimit is counted in frames, as are the three intervals. They are drawn here so that the
    // first frame already has valid limits, and drawn again whenever their object is due.
    timeLimit = 45 * kFramesPerSecond;
    bonusFishInterval = createRandomInt(5, 15) * kFramesPerSecond;
    shellInterval = createRandomInt(3, 8) * kFramesPerSecond;
    bubbleInterval = createRandomInt(3, 6) * kFramesPerSecond;
}

bool MiniGameFishingScene::init() {
    if (!MiniGameBaseLayer::init())
        return false;
    const engine::Size& size = kMiniGameSizeDevice;
    MiniGameUtil::scaleLayerToMiddleBottom(this, size);
    highRetina = MiniGameUtil::shouldShowHighRetinaImages();
    // The pictures are drawn for this design size whatever the screen.
    pixelScale = 1;
    // The order matters: this call sets seaTop and linePivot, and addLineAndHook() hangs the line
    // from linePivot.
    layOutSeaAndBoat(size);
    addLineAndHook(size);
    scheduleUpdate();
    auto* listener = engine::EventListenerTouchAllAtOnce::createBoundTo(this);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener,
                                                                                                  this);
    return true;
}

void MiniGameFishingScene::layOutSeaAndBoat(const engine::Size& size) {
    engine::Sprite* sea = MiniGameUtil::addPicture(this, path("sea.png"), {size.width / 2, 0}, 0);
    const engine::Size seaSize = GameSpriteFactory::sizeOf(sea);
    // At least 300 units stay free above the water. With a height of 1000 and a sea picture 800
    // high this gives min(800, 700) = 700.
    seaTop = std::min(seaSize.height, std::floor(size.height - 300));
    // A width of zero would make the division useless, so the pictures then keep their own width.
    const float scaleX = seaSize.width > 0 ? size.width / seaSize.width : 1.0f;
    if (sea) {
        sea->setScaleX(scaleX);
        sea->setAnchorPoint({0.5f, 0});
    }
    if (engine::Sprite* sky = MiniGameUtil::addPicture(this, path("bg.png"), {size.width / 2, seaTop}, 0)) {
        sky->setScaleX(scaleX);
        sky->setAnchorPoint({0.5f, 0});
    }
    engine::Sprite* boat = GameSpriteFactory::create<engine::Sprite>(path("chuan.png"));
    const engine::Size boatSize = GameSpriteFactory::sizeOf(boat);
    // The boat's anchor is its lower left corner, so its left edge is at the middle of the screen
    // and a fifth of its height is under water.
    const engine::Vec2 boatPosition(size.width / 2, seaTop - 0.2f * boatSize.height);
    if (boat) {
        boat->setAnchorPoint({0, 0});
        boat->setPosition(boatPosition);
        addChild(boat, 0);
    }
    // The 0.2 cancels the 0.2 taken off in boatPosition, so the deck point lies exactly at seaTop.
    boatDeck = boatPosition + engine::Vec2(0.4f * boatSize.width, 0.2f * boatSize.height);
    linePivot = {size.width / 2 + 2 * pixelScale, seaTop + 0.63f * boatSize.height};
    flightWaypoint = linePivot + engine::Vec2(-0.1f * size.width, 0.1f * size.height);
}

// The line picture is stretched rather than repeated: lineLength is its vertical scale. With the
// top edge as anchor, both scaling and rotation leave the pivot end in place. A picture 10 high at
// scale 25 reaches 250 below the pivot.
void MiniGameFishingScene::addLineAndHook(const engine::Size&) {
    lineSprite = MiniGameUtil::addPicture(this, path("xian.png"), linePivot, 1);
    lineSize = GameSpriteFactory::sizeOf(lineSprite);
    if (lineSprite) {
        lineSprite->setAnchorPoint({0.5f, 1});
        lineSprite->setScaleY(lineLength);
        lineSprite->setRotation(0);
    }
    hookRestY = linePivot.y - lineSize.height * lineLength;
    hookSprite = MiniGameUtil::addPicture(this, path("gou.png"), {linePivot.x, hookRestY}, 1);
    hookSize = GameSpriteFactory::sizeOf(hookSprite);
    if (hookSprite)
        hookSprite->setAnchorPoint({0.5f, 1});
    reelSpeed = static_cast<float>(pixelScale);
}

void MiniGameFishingScene::goStart() {
    MiniGameContract::goStart();
    for (int i = 0; i < kFish; ++i)
        addOneFishToScene();
}

// A tap counts only while the hook swings. This also keeps savedSwingState to one of the two swing
// states, which reeling restores so that the pendulum goes on in the direction it had.
void MiniGameFishingScene::onTouchesBegan(const std::vector<engine::Touch*>&) {
    if (hookState != kSwingUp && hookState != kSwingDown)
        return;
    savedSwingState = hookState;
    hookState = kCasting;
}

void MiniGameFishingScene::onTouchesMoved(const std::vector<engine::Touch*>&) {}

void MiniGameFishingScene::onTouchesEnded(const std::vector<engine::Touch*>&) {}

void MiniGameFishingScene::onTouchesCancelled(const std::vector<engine::Touch*>& touches) {
    onTouchesEnded(touches);
}

void MiniGameFishingScene::update(float) {
    // A round that is not running must not leave the repeating reel sound behind. Stopping sets
    // the id to -1, so this happens once.
    if (gameState != 0) {
        if (reelSoundId >= 0)
            stopSoundLagan();
        return;
    }
    resumeReelSoundAfterPause();
    if (!hasCatch && reelSoundId >= 0)
        stopSoundLagan();
    ++bonusFishCounter;
    GameTimeUpdate();
    fishHookUpdate();
    addShelleToScene();
    addBubbleToScene();
}

// The pause button stops every effect; a reel under way gets its sound back on the second
// frame after the pause page.
void MiniGameFishingScene::resumeReelSoundAfterPause() {
    if (!uiLayer || !uiLayer->getIsPaused())
        return;
    // The first call just notes the pause and the second acts on it. Clearing the layer's flag at
    // the end makes this run once for each pause, and a sound restarts only if an id was still
    // held.
    if (!resumePending) {
        resumePending = true;
        return;
    }
    if (reelSoundId >= 0)
        playSoundLagan();
    uiLayer->setIsPaused(false);
    resumePending = false;
}

void MiniGameFishingScene::GameTimeUpdate() {
    advanceClock();
}

void MiniGameFishingScene::setLineLength(float length) {
    lineLength = length;
    if (lineSprite)
        lineSprite->setScaleY(lineLength);
}

bool MiniGameFishingScene::hookOutside() const {
    // With no hook picture the answer is true, so a cast turns into reeling at once and the line
    // does not grow without end.
    if (!hookSprite)
        return true;
    const engine::Vec2& at = hookSprite->getPosition();
    // The upper edge needs no test because the hook hangs below the pivot.
    return at.x < 0 || at.x > kMiniGameSizeDevice.width || at.y < 0;
}

// Changes either the angle or the length, then lets placeHook() work out the hook from both. The
// tests on the hook therefore see where the previous frame left it. At one degree a frame, a swing
// from one side to the other takes 120 frames.
void MiniGameFishingScene::fishHookUpdate() {
    switch (hookState) {
        case kSwingUp:
            swingAngle += 1;
            if (swingAngle >= kSwingLimit)
                hookState = kSwingDown;
            if (lineSprite)
                lineSprite->setRotation(swingAngle);
            break;
        case kSwingDown:
            swingAngle -= 1;
            if (swingAngle <= -kSwingLimit)
                hookState = kSwingUp;
            if (lineSprite)
                lineSprite->setRotation(swingAngle);
            break;
        case kCasting:
            setLineLength(lineLength + reelSpeed);
            if (hookOutside())
                hookState = kReeling;
            break;
        case kReeling:
            setLineLength(lineLength - reelSpeed);
            if (!hookSprite || hookSprite->getPositionY() > hookRestY) {
                // hook() may have changed the speed, so the next cast needs the normal one back.
                // Clearing hasCatch lets hookFree() accept a catch in that cast.
                hookState = savedSwingState;
                reelSpeed = static_cast<float>(pixelScale);
                hasCatch = false;
                stopSoundLagan();
            }
            break;
    }
    placeHook();
}

void MiniGameFishingScene::placeHook() {
    if (!hookSprite)
        return;
    const float length = lineSize.height * lineLength;
    const float angle = swingAngle * kDegreesToRadians;
    // Polar to screen coordinates, with angle 0 straight down and positive angles to the left. For
    // a length of 100 at 60 degrees the hook is about 87 left of the pivot and 50 below it.
    hookSprite->setPosition(linePivot - engine::Vec2(std::sin(angle) * length, std::cos(angle) * length));
    hookSprite->setRotation(swingAngle);
}

// Compares upright bounding boxes in the parent's coordinates, so the node has to be a child of
// this layer just as the hook is. It must not be null.
bool MiniGameFishingScene::touchesHook(const engine::Node* catchNode) const {
    return hookSprite && catchNode->getBoundingBox().intersectsRect(hookSprite->getBoundingBox());
}

// Called by a catch that has met the hook. It cuts a cast short, and hasCatch then makes
// hookFree() false, so no second catch is taken on the way up. A factor of 0.5 takes 0.5 off the
// line's scale per frame instead of 1.
void MiniGameFishingScene::hook(float reelFactor) {
    hasCatch = true;
    hookState = kReeling;
    playSoundLagan();
    reelSpeed = reelFactor * static_cast<float>(pixelScale);
}

void MiniGameFishingScene::addPoints(int points) {
    score += points;
}

void MiniGameFishingScene::addOneFishToScene() {
    const engine::Size& size = kMiniGameSizeDevice;
    const int type = createRandomInt(1, 16);
    FishTag* fish = GameSpriteFactory::create<FishTag>(path("y" + std::to_string(type) + ".png"));
    const engine::Size fishSize = GameSpriteFactory::sizeOf(fish);
    const int direction = createRandomInt(0, 9) > 4 ? 1 : -1;
    const float speed = static_cast<float>((createRandomInt(0, 10) / 10.0 + 1) * pixelScale * direction);
    const int y =
        createRandomInt(static_cast<int>(0.1f * size.height), static_cast<int>(seaTop - 2 * fishSize.height));
    const int gap = createRandomInt(0, 5);
    // The start is 1 to 1.5 picture widths beyond the edge, so the fish swims into view. A width
    // of 100 and a gap of 3 give 130, which means x = -130 for a fish going right.
    const float offset = fishSize.width * (1 + gap / 10.0f);
    // The counter runs in update() but is looked at only here, so a bonus that falls due waits for
    // the next fish to be made. The reset comes before the null test: a missing picture uses up
    // the bonus.
    const bool bonus = bonusFishCounter > bonusFishInterval;
    const int bonusKind = bonus ? createRandomInt(11, 12) : 0;
    if (bonus) {
        bonusFishCounter = 0;
        bonusFishInterval = createRandomInt(5, 15) * kFramesPerSecond;
    }
    if (!fish)
        return;
    fish->setUp(type, speed, fishSize);
    if (direction > 0)
        fish->setScaleX(-1);
    fish->setAnchorPoint({0.3f, 0.5f});
    fish->setPosition(direction > 0 ? -offset : offset + size.width, static_cast<float>(y));
    fish->scheduleUpdate();
    addChild(fish, 2);
    if (bonus)
        fish->becomeBonus(bonusKind);
}

void MiniGameFishingScene::addShelleToScene() {
    ++shellCounter;
    // No more than two shells at a time. The counter goes on while two are out, so after
    // shellGone() an overdue shell comes without a new wait.
    if (shellCounter <= shellInterval || shellCount > 1)
        return;
    shellCounter = 0;
    shellInterval = createRandomInt(3, 8) * kFramesPerSecond;
    const engine::Size& size = kMiniGameSizeDevice;
    ShellTag* shell = GameSpriteFactory::create<ShellTag>(path("beike1.png"));
    const int life = createRandomInt(4, 6) * kFramesPerSecond;
    const float x = static_cast<float>(size.width * createRandomInt(2, 8) / 10.0);
    // Keeps shells near the sea bed: for a height of 1000 and a draw of 0.5, y is 50 + 25 = 75.
    const float y = static_cast<float>(size.height * engine::RandomSource::getInstance().uniform() / 10.0 +
                                       25 * pixelScale);
    if (!shell)
        return;
    shell->setUp(life);
    shell->setPosition(x, y);
    shell->scheduleUpdate();
    shell->setOpacity(0);
    addChild(shell, 2);
    shell->runAction(engine::FadeIn::create(1.5f));
    // Raised only for a shell really added, because shellGone() takes one off again. Counting a
    // failed one would block a place for good.
    ++shellCount;
}

void MiniGameFishingScene::addBubbleToScene() {
    ++bubbleCounter;
    if (bubbleCounter < bubbleInterval)
        return;
    bubbleCounter = 0;
    bubbleInterval = createRandomInt(3, 6) * kFramesPerSecond;
    const engine::Size& size = kMiniGameSizeDevice;
    const int count = createRandomInt(1, 4);
    for (int i = 0; i < count; ++i) {
        BubbleTag* bubble = GameSpriteFactory::create<BubbleTag>(path("pao.png"));
        const float height = GameSpriteFactory::sizeOf(bubble).height;
        const float x = static_cast<float>(size.width * createRandomInt(2, 8) / 10.0);
        const float scale = static_cast<float>(createRandomInt(0, 10) / 10.0);
        // The highest point stays 30 to 100 units plus the bubble's height below the surface: 700
        // - 50 - 40 = 610, for example.
        const float top = seaTop - createRandomInt(30, 100) * pixelScale - height;
        const float rise = static_cast<float>((createRandomInt(0, 10) / 10.0 + 1) * 30 * pixelScale);
        if (!bubble)
            continue;
        bubble->setPosition(x, -height);
        bubble->setScale(scale);
        bubble->setTopY(top);
        addChild(bubble, 10);
        // The climb repeats without an end of its own, at 30 to 60 units per half second.
        bubble->runAction(engine::RepeatForever::create(engine::Sequence::create(
            engine::MoveBy::create(0.5f, {0, rise}), engine::MoveBy::create(0.5f, {0, rise}))));
        bubble->scheduleUpdate();
    }
}

// Both the first play and the timer come through here, so reelSoundId holds the latest effect. The
// argument is there for the timer's signature and is not used.
void MiniGameFishingScene::_playSoundLagan(float) {
    reelSoundId = static_cast<int>(MiniGameEffects::playSound(kReelSound));
}

void MiniGameFishingScene::stopReelEffect() {
    if (reelSoundId < 0)
        return;
    engine::AudioEngine::getInstance()->stopEffect(static_cast<unsigned int>(reelSoundId));
    reelSoundId = -1;
}

// Stops an effect still held before its id is overwritten, then plays at once, since the timer
// first fires after a full interval.
void MiniGameFishingScene::playSoundLagan() {
    stopReelEffect();
    _playSoundLagan(kReelSoundSeconds);
    schedule(timer_selector(MiniGameFishingScene::_playSoundLagan), kReelSoundSeconds);
}

// Both halves are needed: without unschedule() the timer would start the sound again within two
// seconds.
void MiniGameFishingScene::stopSoundLagan() {
    stopReelEffect();
    unschedule(timer_selector(MiniGameFishingScene::_playSoundLagan));
}

std::string MiniGameFishingScene::getDescription() const {
    return "MiniGameFishingScene";
}
