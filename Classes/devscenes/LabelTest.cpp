/*
 * Builds a layer whose centred bitmap-font label is given new text and a new colour on each
 * update, and logs accelerometer readings as they arrive. init makes the label first and only then
 * asks for updates and readings. timeLabel carries the label from init to update; it stays null
 * when the font is missing, and update then returns at once while the rest of the scene still
 * runs.
 */
#include "devscenes/LabelTest.h"

#include <cinttypes>
#include <cstdio>
#include <string>

#include "devscenes/TrialSceneParts.h"
#include "engine/base/Log.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/platform/RandomSource.h"
#include "engine/platform/WallClock.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Label.h"

namespace {

constexpr const char* kFont = "bmfonts/fnt.fnt";
constexpr const char* kFirstText = "0123456789m";
constexpr const char* kCornerPicture = "ui_yw.png";
constexpr float kLabelScale = 2.0f;

}  // namespace

LabelTest* LabelTest::create() {
    return engine::createAutoreleasedNoThrow<LabelTest>();
}

engine::Scene* LabelTest::createScene() {
    return TrialSceneParts::sceneWith(create());
}

bool LabelTest::init() {
    if (!Layer::init())
        return false;
    auto* director = engine::Director::getInstance();
    const engine::Size visible = director->getVisibleSize();
    // The first text stands only until update puts the seconds in its place.
    timeLabel = engine::Label::createWithBMFont(kFont, kFirstText);
    if (timeLabel) {
        timeLabel->setPosition(visible.width / 2, visible.height / 2);
        timeLabel->setScale(kLabelScale);
        addChild(timeLabel);
    } else {
        engine::log("LabelTest: no clock label without \"%s\"", kFont);
    }
    addCornerPicture();
    scheduleUpdate();
    setAccelerometerEnabled(true);
    // Asks for readings at the director's frame interval, so roughly one log line per frame.
    setAccelerometerInterval(director->getAnimationInterval());
    return true;
}

void LabelTest::addCornerPicture() {
    engine::Sprite* corner = engine::Sprite::create(kCornerPicture);
    if (!corner) {
        engine::log("LabelTest: no corner picture without \"%s\"", kCornerPicture);
        return;
    }
    const engine::Size size = corner->getContentSize();
    // Half the size on each axis sets the picture's lower left corner on the layer's origin: one
    // of 100 by 60 is centred at (50, 30).
    corner->setPosition(size.width / 2, size.height / 2);
    addChild(corner);
}

void LabelTest::menuCloseCallback(engine::Ref*) {
    engine::Director::getInstance()->end();
}

void LabelTest::update(float) {
    if (!timeLabel)
        return;
    // The clock's full 64-bit seconds: the same text as "%d" until 2038, and right after.
    char seconds[32];
    // A signed 64-bit value takes at most 20 characters, so with the "m" and the terminator 22 of
    // the 32 bytes are used at worst.
    std::snprintf(seconds, sizeof seconds, "%" PRId64 "m", engine::WallClock::now());
    timeLabel->setString(seconds);
    auto& random = engine::RandomSource::getInstance();
    // Three separate statements fix which draw goes to which channel; the order in which call
    // arguments are evaluated is unspecified. The bounds keep the casts to uint8_t below from
    // losing anything.
    const int red = random.random(0, 255);
    const int green = random.random(0, 255);
    const int blue = random.random(0, 255);
    timeLabel->setColor(
        engine::Color3B(static_cast<uint8_t>(red), static_cast<uint8_t>(green), static_cast<uint8_t>(blue)));
}

void LabelTest::onAcceleration(const engine::Acceleration& acceleration) {
    engine::log("acc: x = %lf, y = %lf, z = %lf", acceleration.x, acceleration.y, acceleration.z);
}
