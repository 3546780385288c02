/*
 * Runs the swipe game as a small state machine driven by update. onTouchMoved judges a swipe and
 * sets stepState to 1; ChangeSortArray then starts the animation, counts frames in state 2 and,
 * after a right swipe, drops the front actor and scores. sortArray holds the stack's order, index
 * 0 being the front, while sortLayer shows the same actors. Stack ids are drawn only from the ids
 * of open boxes, so there is a box for every picture. isBusy keeps new swipes out during a step.
 */
#include "minigames/games/MiniGameSortingScene.h"

#include <cmath>

#include "core/SalonApp.h"
#include "engine/actions/Blink.h"
#include "engine/actions/MoveTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Spawn.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/SortActor.h"

namespace {

constexpr int kTimeLimit = 2700;
// Must not be smaller than kBoxCount, or drawBoxId would search for an unused id for ever.
constexpr int kPictureIdCount = 16;
// Matches kStepFrames: 15 updates at 60 a second last 0.25 seconds. If this were longer,
// finishRightStep would remove the front picture before it reached its box.
constexpr float kStepSeconds = 0.25f;
constexpr int kBlinks = 5;
constexpr int kLongestRun = 3;
constexpr float kFlownScale = 0.1f;
constexpr float kBoxScale = 0.8f;
constexpr float kBoxPictureScale = 0.6f;
// Stack pitch for a picture that could not be loaded.
constexpr float kMissingPictureHeight = 120.0f;
// Box places as shares of the game size: lower left, lower right, upper right, upper left.
constexpr float kBoxShares[MiniGameSortingScene::kBoxCount][2] = {
    {0.2f, 0.1f}, {0.8f, 0.1f}, {0.8f, 0.3f}, {0.2f, 0.3f}};

std::string pictureOf(int nameId) {
    return MiniGameUtil::getSortingPath("d" + std::to_string(nameId) + ".png");
}

void playEffect(const std::string& file) {
    engine::AudioEngine::getInstance()->playEffect(file, false, 1.0f, 0.0f, 1.0f);
}

}  // namespace

// The row is built on the first call, so the path lookup does not run during static
// initialisation.
const MiniGameRow& MiniGameSortingScene::row() {
    static const MiniGameRow sortingRow{8,
                                        MiniGameUtil::getUICommonPath("gamebg.png"),
                                        -2,
                                        0,
                                        true,
                                        45,
                                        MiniGameRow::kNoSecondsAtOnce,
                                        MiniGameStartGate::kCountDown,
                                        "GAME_THREE_HIGHSCORE"};
    return sortingRow;
}

engine::Scene* MiniGameSortingScene::scene() {
    return assembleScene(row(), create());
}

MiniGameSortingScene* MiniGameSortingScene::create() {
    return engine::createAutoreleased<MiniGameSortingScene>();
}

// Balances the two retains in init; the checks cover an init that failed before either object was
// made.
MiniGameSortingScene::~MiniGameSortingScene() {
    if (sortArray)
        sortArray->release();
    if (sortLayer)
        sortLayer->release();
}

bool MiniGameSortingScene::init() {
    if (!MiniGameContract::init())
        return false;
    timeLimit = kTimeLimit;
    gameSize = kMiniGameSizeDevice;
    sortLayer = engine::Layer::create();
    sortLayer->retain();
    addChild(sortLayer, 1);
    MiniGameUtil::scaleLayerToMiddleTop(sortLayer, gameSize);
    sortArray = engine::Array::create();
    sortArray->retain();
    // The boxes and the first stack need the box ids.
    ConfirmActorId();
    InitSortArray();
    addFrameAndBoxes();
    scheduleUpdate();
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

void MiniGameSortingScene::addFrameAndBoxes() {
    MiniGameUtil::addPicture(sortLayer, MiniGameUtil::getSortingPath("kuang.png"),
                             engine::Vec2(0.5f * gameSize.width, 0.2f * gameSize.height));
    // The position is stored before the picture is checked, so a box whose picture failed to load
    // still gives judge a fly target. The box's inner picture is its child and inherits its scale:
    // 0.8 times 0.6 shows it at 0.48 of its own size.
    for (int i = 0; i < kBoxCount; ++i) {
        boxPositions[i] = engine::Vec2(kBoxShares[i][0] * gameSize.width, kBoxShares[i][1] * gameSize.height);
        engine::Sprite* box =
            MiniGameUtil::addPicture(sortLayer, MiniGameUtil::getSortingPath("xiangzi.png"), boxPositions[i]);
        if (!box)
            continue;
        box->setTag(kFirstBoxTag + i);
        box->setScale(kBoxScale);
        const engine::Size& size = box->getContentSize();
        if (engine::Sprite* picture = MiniGameUtil::addPicture(
                box, pictureOf(boxNameIds[i]), engine::Vec2(0.5f * size.width, 0.4f * size.height)))
            picture->setScale(kBoxPictureScale);
        box->setVisible(i < 2);
    }
}

// Draws again until the id differs from the first boxesDrawn entries. Distinct ids matter: judge
// could not tell two boxes with the same id apart.
int MiniGameSortingScene::drawBoxId(int boxesDrawn) {
    for (;;) {
        const int id = createRandomInt(1, kPictureIdCount);
        bool repeated = false;
        for (int i = 0; i < boxesDrawn; ++i)
            repeated = repeated || boxNameIds[i] == id;
        if (!repeated)
            return id;
    }
}

void MiniGameSortingScene::ConfirmActorId() {
    for (int i = 0; i < kBoxCount; ++i)
        boxNameIds[i] = drawBoxId(i);
}

// Picks among the open boxes only, with low draws going to the newest one: r = 20 gives box 1, 2
// or 3 when two, three or four are open, and r = 65 gives box 0, 1 or 1.
int MiniGameSortingScene::confirmNameId() {
    const int r = createRandomInt(0, 99);
    if (nameCount <= 2)
        return boxNameIds[r > 50 ? 0 : 1];
    if (nameCount == 3)
        return boxNameIds[r > 70 ? 0 : r > 40 ? 1 : 2];
    return boxNameIds[r > 80 ? 0 : r > 60 ? 1 : r > 30 ? 2 : 3];
}

void MiniGameSortingScene::InitSortArray() {
    for (int place = 0; place < kStackSize; ++place)
        SortInitOneActor(place);
}

// The pitch is the picture's own height: at height 100, places 0 to 3 lie 0, 100, 200 and 300
// above the frame. Pictures of unequal height would therefore be unevenly spaced.
engine::Vec2 MiniGameSortingScene::placePosition(int place, float pictureHeight) const {
    return engine::Vec2(0.5f * gameSize.width, 0.2f * gameSize.height + place * pictureHeight);
}

void MiniGameSortingScene::SortInitOneActor(int place) {
    int id = confirmNameId();
    // Allows at most three equal ids in a row: after 5, 5, 5 another 5 is drawn again. The loop
    // can end because at least two boxes with distinct ids are open. lastNameId starts at 0, which
    // no box uses, so the first picture always begins a new run.
    while (id == lastNameId && sameNameRun == kLongestRun)
        id = confirmNameId();
    if (id == lastNameId) {
        ++sameNameRun;
    } else {
        lastNameId = id;
        sameNameRun = 1;
    }
    SortActor* actor = SortActor::create();
    actor->setNameId(id);
    engine::Sprite* picture = engine::Sprite::create(pictureOf(id));
    float height = kMissingPictureHeight;
    if (picture) {
        height = picture->getContentSize().height;
    } else {
        // An empty picture keeps the stack's moves working with nothing shown.
        engine::log("MiniGameSortingScene: picture %s could not be loaded; its place stays empty",
                    pictureOf(id).c_str());
        picture = engine::Sprite::create();
    }
    picture->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    picture->setPosition(placePosition(place, height));
    actor->setPictureSprite(picture);
    sortLayer->addChild(actor, 1);
    sortArray->addObject(actor);
}

SortActor* MiniGameSortingScene::actorAt(int index) const {
    return static_cast<SortActor*>(sortArray->getObjectAtIndex(index));
}

// The clock goes first: when time runs out it clears isBusy, and ChangeSortArray then returns in
// the same update without finishing the step.
void MiniGameSortingScene::update(float) {
    GameTimeUpdate();
    ChangeSortArray();
}

void MiniGameSortingScene::GameTimeUpdate() {
    if (gameState != 0)
        return;
    // The end stops a running step where it is; its point is not counted.
    if (advanceClock())
        isBusy = false;
}

// stepState goes from 1 (requested) to 2 (running) to 0 (idle). The update that starts the step
// sets stepFrames to 0, so the step finishes on the 15th update after it.
void MiniGameSortingScene::ChangeSortArray() {
    if (!isBusy)
        return;
    if (stepState == 1) {
        startStep();
        stepState = 2;
        stepFrames = 0;
        return;
    }
    if (stepState != 2 || ++stepFrames != kStepFrames)
        return;
    if (isRightSort)
        finishRightStep();
    isBusy = false;
    stepState = 0;
    isRightSort = false;
}

void MiniGameSortingScene::startStep() {
    if (!isRightSort) {
        actorAt(0)->getPictureSprite()->runAction(engine::Blink::create(kStepSeconds, kBlinks));
        return;
    }
    // The new actor enters at place 4, above the stack, before the loop, so it moves along with
    // the others. flyTarget is handed down the line: the front flies to the box, the second takes
    // place 0, and the new one ends at place 3.
    SortInitOneActor(kStackSize);
    // Each picture moves to where the one before it stood when its own move starts.
    for (int i = 0; i < sortArray->count(); ++i) {
        engine::Sprite* picture = actorAt(i)->getPictureSprite();
        const engine::Vec2 position = picture->getPosition();
        if (i == 0)
            picture->runAction(engine::Spawn::create(engine::MoveTo::create(kStepSeconds, flyTarget),
                                                     engine::ScaleTo::create(kStepSeconds, kFlownScale),
                                                     nullptr));
        else
            picture->runAction(engine::MoveTo::create(kStepSeconds, flyTarget));
        flyTarget = position;
    }
}

// The actor leaves the layer while the array still holds it, since index 0 means the next actor
// once it is removed. The count rises before openBoxes, which compares it with exact values.
void MiniGameSortingScene::finishRightStep() {
    actorAt(0)->removeFromParentAndCleanup(true);
    sortArray->removeObjectAtIndex(0);
    ++sortedCount;
    openBoxes();
    score = sortedCount;
}

// The count grows by one a step, so each equality holds once: 6 shows box 2 and sets nameCount to
// 3, 12 shows box 3 and sets it to 4. Pictures already stacked keep their ids; the new id can
// first appear with the next step's draw.
void MiniGameSortingScene::openBoxes() {
    const int opened = sortedCount == 6 ? 2 : sortedCount == 12 ? 3 : -1;
    if (opened < 0)
        return;
    if (engine::Node* box = sortLayer->getChildByTag(kFirstBoxTag + opened))
        box->setVisible(true);
    nameCount = opened + 1;
}

bool MiniGameSortingScene::onTouchBegan(engine::Touch* touch) {
    touchStart = touch->getLocation();
    return true;
}

void MiniGameSortingScene::onTouchMoved(engine::Touch* touch) {
    // A finger held over the end is not judged: the game is over.
    if (gameState != 0 || isBusy || isTouchLocked)
        return;
    // The swipe counts once it has moved more than a tenth of the width, 100 on a width of 1000,
    // and only if it began in the lowest 40 percent of the height.
    const float dx = touch->getLocation().x - touchStart.x;
    if (std::fabs(dx) <= 0.1f * gameSize.width || touchStart.y >= 0.4f * gameSize.height)
        return;
    isRightSort = judge(dx > 0);
    if (isRightSort)
        playEffect("slRight" + std::to_string(createRandomInt(1, 3)) + ".mp3");
    else
        playEffect("slWrong.mp3");
    stepState = 1;
    isBusy = true;
    // Stays set after the step ends, so one touch is judged once, however far it goes on moving.
    isTouchLocked = true;
}

// Sets flyTarget only on a match. With three ids open, box 3 is compared although still hidden,
// but this cannot match: confirmNameId does not draw its id until nameCount is 4.
bool MiniGameSortingScene::judge(bool toTheRight) {
    const int front = actorAt(0)->getNameId();
    // Boxes 1 and 2 stand on the right, 0 and 3 on the left; 2 and 3 count from three ids on.
    const int lowerBox = toTheRight ? 1 : 0;
    const int upperBox = toTheRight ? 2 : 3;
    int box = -1;
    if (front == boxNameIds[lowerBox])
        box = lowerBox;
    else if (nameCount > 2 && front == boxNameIds[upperBox])
        box = upperBox;
    if (box < 0)
        return false;
    flyTarget = boxPositions[box];
    return true;
}

void MiniGameSortingScene::onTouchEnded(engine::Touch*) {
    isTouchLocked = false;
}

// A cancelled touch must also clear the lock, or later swipes would be ignored until some touch
// ended normally.
void MiniGameSortingScene::onTouchCancelled(engine::Touch* touch) {
    onTouchEnded(touch);
}

std::string MiniGameSortingScene::getDescription() const {
    return "MiniGameSortingScene";
}
