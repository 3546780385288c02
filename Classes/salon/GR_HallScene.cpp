/*
 * Builds the stage map for the current person and leads from it to a stage's intro or back to the
 * title. init reads the person, then lays the stage buttons over the map picture as its children,
 * so they scale with it. The pass flags in the shared service decide which buttons are enabled and
 * which one gets the blinking arrow. A tap turns the button's tag into a stage number and replaces
 * the scene. The welcome talk takes the map's touches and back button, and closeLevelTipAlert must
 * run to return them.
 */
#include "salon/GR_HallScene.h"

#include <cstdint>

#include "core/GameSharedService.h"
#include "core/SalonApp.h"
#include "engine/actions/Animate.h"
#include "engine/actions/RepeatForever.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/RandomSource.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Animation.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Layer.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "platform/KMAD.h"
#include "salon/GR_RoadParts.h"
#include "salon/GR_SelectLevelTipLayer.h"
#include "salon/GR_StartScene.h"
#include "salon/GR_WelcomePeopleTalk.h"

namespace {

constexpr const char* kBackgroundPicture = "xuanGuan_bj.jpg";
constexpr const char* kAdPicture = "common/ui_ad.png";
// Filled with the person, then the stage: person 2 at stage 3 uses "body2_xuanguan3.png", and
// "body2_xuanguan3_1.png" while locked.
constexpr const char* kStageNormalFormat = "body%d_xuanguan%d.png";
constexpr const char* kStageDisabledFormat = "body%d_xuanguan%d_1.png";
constexpr const char* kArrowPictures[] = {"ui_mapjt_1.png", "ui_mapjt_2.png"};
constexpr float kArrowFrameDelay = 0.3f;
constexpr uint8_t kArrowOpacity = 127;
constexpr const char* kBackNormal = "anniu1.png";
constexpr const char* kBackSelected = "anniu1_1.png";
constexpr const char* kBackSound = "sub_button.wav";
constexpr const char* kStoredPeopleIndexKey = "CURRENT_PERSON_INDEX";
constexpr int kDefaultStoredPeopleIndex = 1;
constexpr int kMenuZ = 2;
constexpr int kArrowZ = 10;
constexpr int kButtonLayerZ = 10;
constexpr int kAdLayerZ = 11;
constexpr int kTalkLayerZ = 10;
constexpr int kTalkZ = 20;

// Stage button centres in the map picture's own pixels, measured down from its top edge.
constexpr engine::Vec2 kStageCentresFromTop[GR_HallScene::kStageCount] = {
    {207.5f, 292.0f}, {581.0f, 276.5f}, {205.0f, 857.5f}, {583.0f, 842.5f}};

// Read afresh at each call, so bMaxStagePlayed compares with the current stored value and not with
// the copy taken in init.
int storedPeopleIndexNow() {
    return engine::UserDefault::getInstance()->getIntegerForKey(kStoredPeopleIndexKey,
                                                                kDefaultStoredPeopleIndex);
}

}  // namespace

// init has already filled the three layers; here they only get their parent. On null the callers
// in this program keep the scene they have.
engine::Scene* GR_HallScene::scene() {
    GR_HallScene* map = create();
    if (!map) {
        engine::log("GR_HallScene: the stage map could not be built");
        return nullptr;
    }
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(map);
    GR_RoadParts::addRetainedLayer(scene, map->buttonLayer, kButtonLayerZ);
    GR_RoadParts::addRetainedLayer(scene, map->adLayer, kAdLayerZ);
    GR_RoadParts::addRetainedLayer(scene, map->talkLayer, kTalkLayerZ);
    return scene;
}

GR_HallScene* GR_HallScene::create() {
    return engine::createAutoreleased<GR_HallScene>();
}

bool GR_HallScene::init() {
    if (!TQIAPScene::init())
        return false;
    KMAD::showAD(false);
    KMAD::logFlurryEvent("GR_HallScene");
    designSize = kSizeDevice;
    buttonLayer = GR_RoadParts::createRetainedLayer();
    adLayer = GR_RoadParts::createRetainedLayer();
    talkLayer = GR_RoadParts::createRetainedLayer();
    storedPeopleIndex = storedPeopleIndexNow();
    // The person, the stage count and the background must be set before initMenu, which names,
    // counts and places the buttons by them.
    peopleIndex = GameSharedService::getGameInstance()->getPeopleIndex();
    stageCount = kStageCount;
    addBackground();
    addAdPlaceholder();
    initMenu();
    enableTouchesWithoutSwallowing();
    return true;
}

void GR_HallScene::addBackground() {
    backgroundSprite = GR_RoadParts::addSprite(this, kBackgroundPicture, 0);
    if (!backgroundSprite)
        return;
    const engine::Size& size = backgroundSprite->getContentSize();
    // Each axis is scaled on its own, so the picture fills the design size exactly and may be
    // stretched.
    backgroundSprite->setScale(designSize.width / size.width, designSize.height / size.height);
    backgroundSprite->setPosition(designSize.width / 2, designSize.height / 2);
}

void GR_HallScene::addAdPlaceholder() {
    adSprite = GR_RoadParts::addSprite(adLayer, kAdPicture, 1);
    if (!adSprite)
        return;
    // Anchored at its top-left corner, so stretching it to the full width keeps it flush with the
    // top and left edges.
    adSprite->setAnchorPoint(engine::Vec2(0.0f, 1.0f));
    adSprite->setPosition(0.0f, designSize.height);
    adSprite->setScaleX(designSize.width / adSprite->getContentSize().width);
    adSprite->setVisible(false);
}

// The arrow comes after the stage buttons because it is placed on one of them through stageItems.
void GR_HallScene::initMenu() {
    addStageButtons();
    addArrow();
    addBackButton();
}

void GR_HallScene::addStageButtons() {
    if (!backgroundSprite) {
        engine::log("GR_HallScene: no map picture; the stage buttons are left out");
        return;
    }
    const float mapHeight = backgroundSprite->getContentSize().height;
    std::vector<engine::MenuItem*> items;
    for (int i = 0; i < stageCount; ++i) {
        const int stage = i + 1;
        // The same picture for normal and pressed: a stage button does not light up.
        const std::string picture = GR_RoadParts::pictureName(kStageNormalFormat, peopleIndex, stage);
        engine::MenuItemImage* item =
            GR_RoadParts::createButton(picture, picture, this, menu_handler(GR_HallScene::selectedLevel),
                                       GR_RoadParts::pictureName(kStageDisabledFormat, peopleIndex, stage));
        // Stored even when null, so that index i keeps meaning stage i + 1 for addArrow.
        stageItems[i] = item;
        if (!item)
            continue;
        item->setTag(kStageTagBase + i);
        maxPassedStage = getMaxLevelPassed();
        // Enables the passed stages and the one after them: with 1 passed, indexes 0 and 1 stay
        // enabled while 2 and 3 are locked. With none passed, only stage 1 is open.
        if (maxPassedStage < i)
            item->setEnabled(false);
        // Turns the distance from the top into the engine's upward y: on a picture 1000 high, 292
        // from the top becomes y 708.
        item->setPosition(kStageCentresFromTop[i].x, mapHeight - kStageCentresFromTop[i].y);
        items.push_back(item);
    }
    engine::Menu* menu = engine::Menu::createWithArray(items);
    // With anchor and position at zero the menu adds no offset, so item positions are the map
    // picture's own pixels.
    menu->setAnchorPoint(engine::Vec2::ZERO);
    menu->setPosition(engine::Vec2::ZERO);
    backgroundSprite->addChild(menu, kMenuZ);
}

// Marks the next stage to play. At most one stage matches, so the loop ends there, also when that
// button or the arrow picture could not be loaded.
void GR_HallScene::addArrow() {
    for (int j = 0; j < stageCount; ++j) {
        if (!bMaxStagePlayed(storedPeopleIndex, j + 1))
            continue;
        engine::MenuItemImage* button = stageItems[j];
        if (!button)
            return;
        arrowSprite = GR_RoadParts::addSprite(backgroundSprite, kArrowPictures[0], kArrowZ);
        if (!arrowSprite)
            return;
        arrowSprite->setAnchorPoint(engine::Vec2::ZERO);
        arrowSprite->setRotation(0.0f);
        arrowSprite->setOpacity(kArrowOpacity);
        // Its lower-left corner, not its centre, sits on the button's centre.
        const engine::Size& size = button->getContentSize();
        // The button lives in the menu and the arrow in the map picture, so the point goes through
        // world space to get from one parent's coordinates to the other's.
        arrowSprite->setPosition(backgroundSprite->convertToNodeSpace(
            button->convertToWorldSpace(engine::Vec2(size.width / 2, size.height / 2))));
        engine::Animation* animation = engine::Animation::create();
        for (const char* frame : kArrowPictures)
            animation->addSpriteFrameWithFile(frame);
        animation->setDelayPerUnit(kArrowFrameDelay);
        // Two frames of 0.3 s each, so the arrow repeats every 0.6 s for as long as it exists.
        arrowSprite->runAction(engine::RepeatForever::create(engine::Animate::create(animation)));
        return;
    }
}

void GR_HallScene::addBackButton() {
    backItem =
        GR_RoadParts::createButton(kBackNormal, kBackSelected, [this](engine::Ref*) { leftMenuCallBack(); });
    if (!backItem)
        return;
    // Mirrors the picture left to right; the content size used below is not changed by scaling.
    backItem->setScaleX(-1.0f);
    engine::Menu* menu = GR_RoadParts::addMenu(buttonLayer, backItem, 0);
    const engine::Size& size = backItem->getContentSize();
    // Placed by the button's own size from the top-left corner: a button 100 by 80 lands at x 60,
    // 40 below the top.
    menu->setPosition(0.6f * size.width, designSize.height - 0.5f * size.height);
}

void GR_HallScene::enableTouchesWithoutSwallowing() {
    setTouchMode(TouchMode::OneByOne);
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

// Accepts the touch, yet since swallowing is off, other listeners still get it.
bool GR_HallScene::onTouchBegan(engine::Touch*) {
    return true;
}

void GR_HallScene::onTouchMoved(engine::Touch*) {}

void GR_HallScene::onTouchEnded(engine::Touch*) {}

void GR_HallScene::onTouchCancelled(engine::Touch*) {}

// Checks from the seventh flag down and returns the first one set, so gaps below do not matter:
// with only the third set the result is 3. It is 0 when none is set, and can exceed the number of
// stages on the map.
int GR_HallScene::getMaxLevelPassed() {
    GameSharedService* shared = GameSharedService::getGameInstance();
    bool (GameSharedService::*const passFlags[])(int)
        const = {&GameSharedService::getIsPassLevelSeventh, &GameSharedService::getIsPassLevelSixth,
                 &GameSharedService::getIsPassLevelFifth,   &GameSharedService::getIsPassLevelFourth,
                 &GameSharedService::getIsPassLevelThird,   &GameSharedService::getIsPassLevelSecond,
                 &GameSharedService::getIsPassLevelFirst};
    int stage = 7;
    for (auto isPassed : passFlags) {
        if ((shared->*isPassed)(peopleIndex))
            return stage;
        --stage;
    }
    return 0;
}

// True just for the stage after the highest passed: with 2 passed, stage 3. It is false for all
// stages once the map's last one is passed, or when the current person lies beyond the stored
// index. The first argument is ignored.
bool GR_HallScene::bMaxStagePlayed(int, int stage) {
    const int stored = storedPeopleIndexNow();
    const int people = GameSharedService::getGameInstance()->getPeopleIndex();
    const int maxPassed = getMaxLevelPassed();
    return people <= stored && maxPassed < stageCount && stage == maxPassed + 1;
}

void GR_HallScene::selectedLevel(engine::Ref* sender) {
    // Zero-based, as the tags were given out; goToLevelScene adds the 1 back, so the third button
    // asks for stage 3.
    selectedStage = static_cast<engine::Node*>(sender)->getTag() - kStageTagBase;
    goToLevelScene();
}

void GR_HallScene::goToLevelScene() {
    // If the intro cannot be built, the map stays and can be tapped again.
    if (engine::Scene* intro = GR_SelectLevelTipLayer::scene(selectedStage + 1))
        engine::Director::getInstance()->replaceScene(intro);
}

void GR_HallScene::leftMenuCallBack() {
    GR_RoadParts::playSound(kBackSound);
    if (engine::Scene* title = GR_StartScene::scene())
        engine::Director::getInstance()->replaceScene(title);
}

void GR_HallScene::onEnter() {
    TQIAPScene::onEnter();
    // init runs once, when the map is built; this repeats the call each time the map enters.
    KMAD::showAD(false);
}

// Opens the talk only while the person's stored value is 0 and no talk is up. Touches and the back
// button are turned off only once the talk exists, so a failed creation leaves the map usable.
void GR_HallScene::initWelcomePeopleSp() {
    GameSharedService* shared = GameSharedService::getGameInstance();
    if (shared->getlevelIndexCarIn(peopleIndex) != 0 || talkShowing)
        return;
    GR_WelcomePeopleTalk* talk = GR_WelcomePeopleTalk::create(peopleIndex, true, false);
    if (!talk)
        return;
    setTouchEnabled(false);
    setBackEnabled(false);
    talkShowing = true;
    talkLayer->addChild(talk, kTalkZ);
    talk->setWelcomePlepleTalkDelegate(this);
}

// Gives back what the talk took: the map's touches and its back button.
void GR_HallScene::closeLevelTipAlert() {
    talkShowing = false;
    GameSharedService* shared = GameSharedService::getGameInstance();
    // Moves the value from 0 to 1, which keeps the talk from opening again for this person; a
    // value already set is left alone.
    if (shared->getlevelIndexCarIn(peopleIndex) == 0)
        shared->setLevelIndexCarIn(1, peopleIndex);
    enableTouchesWithoutSwallowing();
    setBackEnabled(true);
}

void GR_HallScene::setBackEnabled(bool enabled) {
    if (backItem)
        backItem->setEnabled(enabled);
}

// Both ends are included, and a reversed range gives min. For 3 to 5 the span is 3, so a draw of 7
// gives 3 + 7 % 3 = 4.
int GR_HallScene::createRandomInt(int min, int max) {
    if (min > max)
        return min;
    // Computed in 64 bits because the span of the full int range, 2^32, does not fit in an int.
    const int64_t span = static_cast<int64_t>(max) - min + 1;
    const int64_t draw = engine::RandomSource::getInstance().random32();
    return static_cast<int>(min + draw % span);
}
