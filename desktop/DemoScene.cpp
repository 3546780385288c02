/*
 * Builds the demo scene and reacts to its button, keys and tilt. create() runs init(), which adds
 * the pictures one after another and gives up at the first that cannot be made. The listeners come
 * last because their callbacks use turning_ and bird_ without a null check. The press count is
 * kept in UserDefault and also decides where each new hopper lands.
 */
#include "DemoScene.h"

#include <algorithm>

#include "engine/actions/JumpBy.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/RotateBy.h"
#include "engine/core/Director.h"
#include "engine/events/EventDispatcher.h"
#include "engine/events/EventListenerAcceleration.h"
#include "engine/events/EventListenerKeyboard.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"

namespace {

constexpr float kTurnSeconds = 4.0f;
constexpr float kBirdPointsPerG = 40.0f;
constexpr float kMargin = 60.0f;

}  // namespace

// Returns an autoreleased scene, so the caller must run or retain it. A scene whose init() failed
// has not been autoreleased yet and is deleted here directly.
DemoScene* DemoScene::create() {
    auto* scene = new DemoScene();
    if (scene->init()) {
        scene->autorelease();
        return scene;
    }
    delete scene;
    return nullptr;
}

bool DemoScene::init() {
    // Without its pictures (an asset folder that lacks them) there is nothing to try.
    if (!Scene::init() || !addTurningPicture() || !addCloseButton() || !addBird())
        return false;
    listenToKeysAndTilt();
    return true;
}

bool DemoScene::addTurningPicture() {
    engine::Size window = getContentSize();
    turning_ = engine::Sprite::create("HelloWorld.png");
    if (!turning_)
        return false;
    turning_->setPosition(window.width / 2, window.height / 2);
    // A full turn every 4 seconds, 90 degrees a second. Each repeat ends at the angle where it
    // began, so no jump shows.
    turning_->runAction(engine::RepeatForever::create(engine::RotateBy::create(kTurnSeconds, 360.0f)));
    addChild(turning_, 0, TAG_TURNING);
    return true;
}

bool DemoScene::addCloseButton() {
    engine::Size window = getContentSize();
    auto* close = engine::MenuItemImage::create("CloseNormal.png", "CloseSelected.png", this,
                                                menu_selector(DemoScene::onClosePressed));
    if (!close)
        return false;
    // The nullptr ends the variable list of items.
    engine::Menu* menu = engine::Menu::create(close, nullptr);
    menu->setPosition(window.width - kMargin, kMargin);
    addChild(menu, 1, TAG_MENU);
    return true;
}

bool DemoScene::addBird() {
    engine::Size window = getContentSize();
    bird_ = engine::Sprite::create("MiniGames/BirdFly/n1.png");
    if (!bird_)
        return false;
    bird_->setPosition(window.width / 2, window.height * 0.75f);
    addChild(bird_, 0, TAG_BIRD);
    return true;
}

void DemoScene::listenToKeysAndTilt() {
    auto* dispatcher = engine::Director::getInstance()->getEventDispatcher();
    auto* keys = engine::EventListenerKeyboard::create();
    // Both callbacks hold a bare this, so they must not run once the scene is gone. Both listeners
    // are registered with the scene as their node.
    keys->onKeyPressed = [this](int key) {
        if (key == engine::EventListenerKeyboard::KEY_BACK)
            turning_->setVisible(!turning_->isVisible());
    };
    dispatcher->addEventListenerWithSceneGraphPriority(keys, this);
    auto* tilt = engine::EventListenerAcceleration::create(
        [this](const engine::Acceleration& acceleration) { onAcceleration(acceleration); });
    dispatcher->addEventListenerWithSceneGraphPriority(tilt, this);
    dispatcher->setAccelerometerEnabled(true);
}

void DemoScene::onClosePressed(engine::Ref*) {
    auto* store = engine::UserDefault::getInstance();
    // Stored before the sprite is made, so a press counts even if the picture cannot be loaded.
    int presses = store->getIntegerForKey(PRESSES_KEY) + 1;
    store->setIntegerForKey(PRESSES_KEY, presses);

    engine::Size window = getContentSize();
    auto* hopper = engine::Sprite::create("CloseSelected.png");
    if (!hopper)
        return;
    // Eight places, 60 points apart: press 1 lands at x = 120, press 7 at 480, press 8 back at 60.
    // The ninth press shares its place with the first.
    hopper->setPosition(kMargin + (presses % 8) * kMargin, window.height * 0.25f);
    // A jump with no displacement, 80 points high, comes down where it started, so the hopper
    // stays in place however often it repeats.
    hopper->runAction(
        engine::RepeatForever::create(engine::JumpBy::create(1.0f, engine::Vec2::ZERO, 80.0f, 1)));
    addChild(hopper, 0, TAG_HOPPER);
}

void DemoScene::onAcceleration(const engine::Acceleration& acceleration) {
    float width = getContentSize().width;
    // The push is added per sample, not per second: a reading of 0.5 moves the bird 20 points each
    // time.
    float x = bird_->getPositionX() + static_cast<float>(acceleration.x) * kBirdPointsPerG;
    // With a width of 640 the bird stays between 60 and 580. std::clamp needs its lower bound to
    // be no greater than the upper, so the scene must be at least 120 points wide.
    bird_->setPositionX(std::clamp(x, kMargin, width - kMargin));
}
