/*
 * Tries out a skeleton whose animations follow a state table read from a plist. A condition is
 * looked up in the current state's entry, the state it names becomes the next one and its
 * animation is started, and the skeleton's start listener then makes that state current. Touches
 * are tested against the bounding box of one slot's picture, and a hit is only logged. A missing
 * table or sprite picture is logged and tolerated, while a missing skeleton makes init fail.
 */
#include "devscenes/HelloWorld2.h"

#include <algorithm>
#include <limits>
#include <vector>

#include "devscenes/TrialSceneParts.h"
#include "devscenes/TrialSkeleton.h"
#include "engine/base/Bool.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Log.h"
#include "engine/base/Rect.h"
#include "engine/base/RefFactory.h"
#include "engine/base/String.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerTouchOneByOne.h"
#include "engine/platform/PlistReader.h"
#include "engine/skeletal/SkeletonAttachment.h"
#include "engine/skeletal/SkeletonNode.h"
#include "engine/skeletal/SkeletonSlot.h"
#include "sceneframework/TQUtilities.h"

namespace {

constexpr const char* kStateTableFile = "StateChange.plist";
constexpr const char* kSkeletonFile = "ipad/armature/tolvanne_1.json";
constexpr const char* kAtlasFile = "ipad/armature/tolvanne_1.atlas";
// The name must match a slot in the skeleton file; if it does not, the touch test finds nothing
// and logs nothing.
constexpr const char* kBodySlot = "one_balloon_body";
constexpr const char* kSpritePicture = "CloseNormal.png";
constexpr const char* kStartState = "none";
constexpr float kSkeletonY = 200.0f;
constexpr int kSpriteZ = 100;
constexpr float kSpriteX = 0.1f;
constexpr float kSpriteY = 50.0f;
constexpr float kSpriteScale = 2.0f;

}  // namespace

HelloWorld2* HelloWorld2::create() {
    return engine::createAutoreleasedNoThrow<HelloWorld2>();
}

engine::Scene* HelloWorld2::createScene() {
    return TrialSceneParts::sceneWith(create());
}

HelloWorld2::~HelloWorld2() {
    // Gives back the reference taken in readStateTable; the pointer is null when the file could
    // not be read.
    if (stateTable)
        stateTable->release();
}

bool HelloWorld2::init() {
    if (!Layer::init())
        return false;
    TrialSceneParts::addCloseButton(this, this, menu_handler(HelloWorld2::menuCloseCallback));
    TrialSceneParts::addTitle(this);
    readStateTable();
    skeleton = TrialSkeleton::load(kSkeletonFile, kAtlasFile);
    // The touch test and the state changes rely on a skeleton being there, so init stops before
    // any touch listener is registered.
    if (!skeleton)
        return false;
    // A state becomes current when its animation starts, not when it is requested, so currentState
    // names what the skeleton is really playing.
    skeleton->setStartListener([this](int) { currentState = nextState; });
    // Set directly because no animation has been requested through the table yet. The table needs
    // an entry under this name, or no condition can ever leave the start state.
    currentState = kStartState;
    skeleton->setDebugSlots(true);
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    skeleton->setPosition(window.width / 2, kSkeletonY);
    addChild(skeleton);
    scheduleUpdate();
    setTouchMode(TouchMode::OneByOne);
    engine::Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(
        engine::EventListenerTouchOneByOne::createBoundTo(this, false), this);
    addDraggableSprite();
    return true;
}

void HelloWorld2::readStateTable() {
    stateTable = engine::PlistReader::readFile(kStateTableFile);
    if (!stateTable) {
        engine::log("HelloWorld2: no state table \"%s\": the states never change", kStateTableFile);
        return;
    }
    // Keeps the table for the lifetime of the layer, as every state change reads it.
    stateTable->retain();
    for (const auto& entry : *stateTable)
        engine::log("%s: %s", entry.key.c_str(), stateTable->valueForKey(entry.key).c_str());
}

void HelloWorld2::addDraggableSprite() {
    KVTouchableSprite* sprite = KVTouchableSprite::create(kSpritePicture);
    if (!sprite) {
        engine::log("HelloWorld2: no draggable sprite without \"%s\"", kSpritePicture);
        return;
    }
    const engine::Size window = engine::Director::getInstance()->getWinSize();
    sprite->setDelegate(this);
    // The x value is a fraction of the window width and the y value is absolute: a 640 wide window
    // puts the sprite at (64, 50).
    sprite->setPosition(kSpriteX * window.width, kSpriteY);
    sprite->setTouchEnabled(true);
    sprite->setScale(kSpriteScale);
    // The skeleton was added without an explicit order, so this high one draws the sprite above
    // it.
    addChild(sprite, kSpriteZ);
}

void HelloWorld2::menuCloseCallback(engine::Ref*) {
    engine::Director::getInstance()->end();
}

void HelloWorld2::changeStateWithCondition(const std::string& condition) {
    // With no table, or no dictionary under the current state, the condition is ignored.
    // Otherwise, if the entry of "none" maps a condition "open" to "smile", that condition selects
    // the "smile" entry and plays its animation.
    auto* entry = stateTable ? stateTable->objectForKeyAs<engine::Dictionary>(currentState) : nullptr;
    if (!entry)
        return;
    // Only a state name moves the machine: "animation_name" and "loop" sit beside the
    // conditions, and "loop" is no name at all.
    auto* target = entry->objectForKeyAs<engine::String>(condition);
    if (!target)
        return;
    // This has to be set before setAnimation, because the start listener copies nextState into
    // currentState. If the target has no entry or no animation name, nothing starts, currentState
    // stays as it was, and the next matching condition overwrites this value.
    nextState = target->getCString();
    auto* next = stateTable->objectForKeyAs<engine::Dictionary>(nextState);
    auto* animation = next ? next->objectForKeyAs<engine::String>("animation_name") : nullptr;
    if (!animation)
        return;
    auto* loop = next->objectForKeyAs<engine::Bool>("loop");
    // An absent "loop", or one that is not a boolean, means the animation plays once. Track 0 is
    // used for every state, so a new animation replaces the running one.
    skeleton->setAnimation(0, animation->getCString(), loop && loop->getValue());
}

engine::Vec2 HelloWorld2::getLocationByTouchesInNode(engine::Touch* touch, engine::Node* node) {
    return TQUtilities::getPointInParentNode(touch, node);
}

bool HelloWorld2::onTouchBegan(engine::Touch* touch) {
    const engine::SkeletonSlot* slot = skeleton->findSlot(kBodySlot);
    const engine::SkeletonAttachment* shown = slot ? slot->getAttachment() : nullptr;
    // An empty slot has no outline to test. Every path returns true, so the layer claims the touch
    // whether or not it hits the picture.
    if (!shown)
        return true;
    // The length counts floats, not points: x and y alternate, so a four-cornered picture needs 8.
    std::vector<float> vertices(static_cast<std::size_t>(shown->getWorldVerticesLength()));
    slot->computeWorldVertices(vertices.data());
    // The bounds start inside out, so the first vertex replaces all four. The upper ones use
    // lowest() because min() is the smallest positive float and would be wrong for a picture lying
    // entirely at negative coordinates.
    float minX = std::numeric_limits<float>::max();
    float minY = std::numeric_limits<float>::max();
    float maxX = std::numeric_limits<float>::lowest();
    float maxY = std::numeric_limits<float>::lowest();
    // Steps one x, y pair at a time; the i + 1 test keeps the read of y inside the vector and
    // skips the loop when it is empty.
    for (std::size_t i = 0; i + 1 < vertices.size(); i += 2) {
        minX = std::min(minX, vertices[i]);
        minY = std::min(minY, vertices[i + 1]);
        maxX = std::max(maxX, vertices[i]);
        maxY = std::max(maxY, vertices[i + 1]);
    }
    // Only the origin goes from the skeleton's space to the layer's; the size stays as it is.
    const engine::Vec2 origin = convertToNodeSpace(skeleton->convertToWorldSpace(engine::Vec2(minX, minY)));
    // Corners (10, 20) and (50, 80) give a box 40 wide and 60 high.
    const engine::Rect box(origin.x, origin.y, maxX - minX, maxY - minY);
    // The touch is converted to the layer's space as well, so both sides of the test use the same
    // coordinates.
    if (box.containsPoint(getLocationByTouchesInNode(touch, this)))
        engine::log("------  Touche Attachment %s", shown->getName().c_str());
    return true;
}

void HelloWorld2::onTouchMoved(engine::Touch*) {}

void HelloWorld2::onTouchEnded(engine::Touch*) {}

void HelloWorld2::onTouchCancelled(engine::Touch*) {}

// Still called every frame, since init schedules it; the state machine moves only through
// changeStateWithCondition.
void HelloWorld2::update(float) {}

// The sprite has this layer as its delegate, but the scene keeps no record of a drag, so these
// three callbacks have nothing to do.
void HelloWorld2::didStartMovingSprite(KVTouchableSprite*) {}

void HelloWorld2::didMoveSprite(KVTouchableSprite*) {}

void HelloWorld2::didEndMovingSprite(KVTouchableSprite*) {}
