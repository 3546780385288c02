/*
 * Shows a grid of equal pictures with one odd cell and replaces the grid after each tap that hits
 * a picture. A tap is matched to a cell by pictureAt, judged by markTap, and then fadeOutGrid sets
 * rebuildPending; update counts frames until ChangMatrixStyle builds the next grid. The number of
 * finds drives the difficulty: it selects the grid size, the range the odd cell is drawn from and
 * the common picture. These three choices sit in separate methods and their thresholds must agree.
 */
#include "minigames/games/MiniGameFindDiffScene.h"

#include <cmath>

#include "core/SalonApp.h"
#include "engine/actions/FadeIn.h"
#include "engine/actions/FadeOut.h"
#include "engine/base/Array.h"
#include "engine/base/Log.h"
#include "engine/events/Touch.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "minigames/framework/MiniGameUtil.h"
#include "minigames/games/Picture.h"

namespace {

constexpr int kTimeLimit = 2700;
// At 60 frames a second this is about 0.67 s, longer than the fade of 0.5 s, so the old grid has
// vanished before it is replaced.
constexpr int kRebuildAfterFrames = 40;
constexpr float kFadeTime = 0.5f;
constexpr int kPointsPerFind = 2;
constexpr int kPairCount = 8;
// The lower share of the height the grid is centred in.
constexpr float kGridHeightShare = 0.9f;
const char* const kFoundSound = "touchWrong.mp3";
const char* const kMissedSound = "touchCorrect.mp3";

std::string picturePath(int number) {
    return MiniGameUtil::getFindDiffPath("a" + std::to_string(number) + ".png");
}

// Even choices over 3 and 4 cells from one draw each.
int third(int v) {
    // Thirty values per result: 61 to 90 give 0, 31 to 60 give 1, 1 to 30 give 2.
    if (v > 60)
        return 0;
    return v >= 31 ? 1 : 2;
}

int quarter(int v) {
    // Twenty-five values per result: 76 to 100 give 0, 51 to 75 give 1, 26 to 50 give 2, 1 to 25
    // give 3.
    if (v > 75)
        return 0;
    if (v >= 51)
        return 1;
    return v >= 26 ? 2 : 3;
}

int halfDraw() {
    return createRandomInt(1, 10) <= 5 ? 1 : 0;
}

int thirdDraw() {
    return third(createRandomInt(1, 90));
}

int quarterDraw() {
    return quarter(createRandomInt(1, 100));
}

}  // namespace

engine::Scene* MiniGameFindDiffScene::scene() {
    static const MiniGameRow row{6,
                                 MiniGameUtil::getUICommonPath("gamebg.png"),
                                 -2,
                                 0,
                                 true,
                                 45,
                                 MiniGameRow::kNoSecondsAtOnce,
                                 MiniGameStartGate::kCountDown,
                                 "GAME_ONE_HIGHSCORE"};
    return assembleScene(row, create());
}

MiniGameFindDiffScene* MiniGameFindDiffScene::create() {
    return engine::createAutoreleased<MiniGameFindDiffScene>();
}

MiniGameFindDiffScene::MiniGameFindDiffScene() {
    timeLimit = kTimeLimit;
    // The sprite serves only to read the size of picture 1, which layout and hit test then use for
    // all cells; the pictures are expected to share that size.
    if (engine::Sprite* measure = engine::Sprite::create(picturePath(1)))
        cellSize = measure->getContentSize();
    else
        engine::log("MiniGameFindDiffScene: no picture %s; the cells have no size", picturePath(1).c_str());
}

MiniGameFindDiffScene::~MiniGameFindDiffScene() {
    if (pictures)
        pictures->release();
}

bool MiniGameFindDiffScene::init() {
    if (!MiniGameBaseLayer::init())
        return false;
    sceneSize = kMiniGameSizeDevice;
    pictures = engine::Array::create();
    pictures->retain();
    markSprite =
        MiniGameUtil::addPicture(this, MiniGameUtil::getFindDiffPath("select1.png"), engine::Vec2(0, 0), 2);
    if (markSprite)
        markSprite->setVisible(false);
    InitPicMatrix(gridRows, gridColumns);
    scheduleUpdate();
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);
    return true;
}

int MiniGameFindDiffScene::getPairId() {
    // Draws until the pair differs from the previous one, so two grids in a row do not use the
    // same pictures.
    int p = createRandomInt(0, kPairCount - 1);
    while (p == lastPairId)
        p = createRandomInt(0, kPairCount - 1);
    lastPairId = p;
    return p;
}

// The ranges follow the grid sizes set by growGrid: 2 x 3 from 3 finds, 3 x 3 from 6, 3 x 4 from 9
// and 4 x 4 from 12. A draw outside the grid would leave it without an odd cell and oddIndex at
// its old value.
void MiniGameFindDiffScene::confirmRuleDifId() {
    if (foundCount <= 2) {
        oddRow = halfDraw();
        oddColumn = halfDraw();
    } else if (foundCount <= 5) {
        oddRow = halfDraw();
        oddColumn = thirdDraw();
    } else if (foundCount <= 8) {
        oddRow = thirdDraw();
        oddColumn = thirdDraw();
    } else if (foundCount <= 11) {
        oddRow = thirdDraw();
        oddColumn = quarterDraw();
    } else {
        oddRow = quarterDraw();
        oddColumn = quarterDraw();
    }
}

void MiniGameFindDiffScene::InitPicMatrix(int rows, int columns) {
    const float gap = dynamicValue(10);
    const float cw = cellSize.width;
    const float ch = cellSize.height;
    const int p = getPairId();
    // Lower left corner of the centred grid. Three columns 100 wide with gaps of 10 in a width of
    // 640 start at (640 - 300 - 20) / 2 = 160, which puts the centres at 210, 320 and 430.
    const float ox = (sceneSize.width - columns * cw - (columns - 1) * gap) / 2;
    const float oy = (kGridHeightShare * sceneSize.height - rows * ch - (rows - 1) * gap) / 2;
    // A pair owns three pictures, the third being the odd one. For p = 2 the odd picture is a9;
    // the others are a8 below 6 finds, a7 from 6 to 11, and either of them from 12 on.
    int common = 3 * p + 2;
    if (foundCount >= 12)
        common = createRandomInt(1, 100) > 50 ? 3 * p + 2 : 3 * p + 1;
    else if (foundCount >= 6)
        common = 3 * p + 1;
    confirmRuleDifId();
    for (int c = 0; c < columns; ++c) {
        for (int r = 0; r < rows; ++r) {
            const bool odd = c == oddColumn && r == oddRow;
            // The index follows the loop order, column by column from the bottom. With 2 rows,
            // column 2 and row 1 give 2 * 2 + 1 = 5. Swapping the loops would break the comparison
            // in markTap.
            if (odd)
                oddIndex = oddColumn * rows + oddRow;
            Picture* cell = Picture::create(picturePath(odd ? 3 * p + 3 : common));
            if (engine::Sprite* image = cell->getImage()) {
                image->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
                image->setPosition(engine::Vec2(ox + c * (cw + gap) + cw / 2, oy + r * (ch + gap) + ch / 2));
                image->setOpacity(0);
                image->runAction(engine::FadeIn::create(kFadeTime));
            }
            addChild(cell, 2);
            pictures->addObject(cell);
        }
    }
}

// Answers the index of the cell under the point, edges included, or -1 for a gap. The point is
// compared with the image positions without conversion, so it relies on the layer and the cells
// having no offset or scale. Cells without an image are skipped, which lets markTap use the image
// unchecked.
int MiniGameFindDiffScene::pictureAt(const engine::Vec2& point) const {
    for (ssize_t i = 0; i < pictures->count(); ++i) {
        const engine::Sprite* image = static_cast<Picture*>(pictures->getObjectAtIndex(i))->getImage();
        if (!image)
            continue;
        const engine::Vec2& centre = image->getPosition();
        if (std::fabs(point.x - centre.x) <= cellSize.width / 2 &&
            std::fabs(point.y - centre.y) <= cellSize.height / 2)
            return static_cast<int>(i);
    }
    return -1;
}

bool MiniGameFindDiffScene::onTouchBegan(engine::Touch* touch) {
    // Taps are ignored from the first hit until the new grid stands, so one grid is judged only
    // once.
    if (rebuildPending)
        return true;
    const int index = pictureAt(touch->getLocation());
    if (index < 0)
        return true;
    markTap(index);
    fadeOutGrid();
    return true;
}

// A miss takes no points here, but it uses up the grid just as a find does.
void MiniGameFindDiffScene::markTap(int index) {
    const bool found = index == oddIndex;
    engine::AudioEngine::getInstance()->playEffect(found ? kFoundSound : kMissedSound);
    if (found) {
        score += kPointsPerFind;
        ++foundCount;
        growGrid();
    }
    if (!markSprite)
        return;
    const auto* cell = static_cast<Picture*>(pictures->getObjectAtIndex(index));
    markSprite->setPosition(cell->getImage()->getPosition());
    markSprite->setVisible(true);
    markSprite->setTexture(MiniGameUtil::getFindDiffPath(found ? "select2.png" : "select1.png"));
    markSprite->runAction(engine::FadeOut::create(kFadeTime));
}

// Acts on exact counts, which works because foundCount rises by one at a time. The new size takes
// effect at the next rebuild; the grid on screen keeps its old one.
void MiniGameFindDiffScene::growGrid() {
    switch (foundCount) {
        case 3:
            gridRows = 2;
            gridColumns = 3;
            break;
        case 6:
            gridRows = 3;
            gridColumns = 3;
            break;
        case 9:
            gridRows = 3;
            gridColumns = 4;
            break;
        case 12:
            gridRows = 4;
            gridColumns = 4;
            break;
        default:
            break;
    }
}

void MiniGameFindDiffScene::fadeOutGrid() {
    rebuildPending = true;
    rebuildFrames = 0;
    for (engine::Ref* item : *pictures) {
        if (engine::Sprite* image = static_cast<Picture*>(item)->getImage())
            image->runAction(engine::FadeOut::create(kFadeTime));
    }
}

void MiniGameFindDiffScene::onTouchMoved(engine::Touch*) {}

void MiniGameFindDiffScene::onTouchEnded(engine::Touch*) {}

void MiniGameFindDiffScene::onTouchCancelled(engine::Touch* touch) {
    onTouchEnded(touch);
}

void MiniGameFindDiffScene::update(float) {
    if (gameState != 0)
        return;
    GameTimeUpdate();
    // Checked again because the clock step can end the game, and then no new grid is wanted.
    if (gameState != 0)
        return;
    rebuildWhenDue();
}

void MiniGameFindDiffScene::GameTimeUpdate() {
    // The grid of a tap in the last frames is never rebuilt.
    if (advanceClock())
        rebuildPending = false;
}

void MiniGameFindDiffScene::rebuildWhenDue() {
    if (!rebuildPending)
        return;
    // Returns on the first 39 updates after a tap and rebuilds on the 40th.
    if (++rebuildFrames < kRebuildAfterFrames)
        return;
    rebuildPending = false;
    if (markSprite) {
        markSprite->setVisible(false);
        // The fade left the mark at opacity 0; without this the next mark would stay invisible.
        markSprite->setOpacity(255);
    }
    ChangMatrixStyle();
}

void MiniGameFindDiffScene::ChangMatrixStyle() {
    // The loop runs over a snapshot because it removes cells from `pictures` itself. The array
    // must be empty before InitPicMatrix appends to it, or the indices would no longer match
    // oddIndex.
    for (engine::Ref* item : *pictures->snapshot()) {
        auto* cell = static_cast<Picture*>(item);
        cell->setVisible(false);
        cell->removeFromParent();
        pictures->removeObject(cell);
    }
    InitPicMatrix(gridRows, gridColumns);
}
