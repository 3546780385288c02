/*
 * Gives the mini-games their shared layout arithmetic, interface building blocks, resource paths
 * and random numbers. The scaleLayerTo functions go through placeScaled(), which fits a design
 * into the window by calculateFitScaleTimes() and shares out the room left over. The helpers that
 * add pictures, labels, menus and backdrops hand the node to its parent and return a plain pointer
 * for further use. A picture or button that cannot be made is logged and comes back as null, so
 * callers check before using it.
 */
#include "minigames/framework/MiniGameUtil.h"

#include <algorithm>
#include <cstdint>

#include "core/SalonApp.h"
#include "engine/actions/FadeTo.h"
#include "engine/actions/ScaleTo.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/AudioEngine.h"
#include "engine/platform/RandomSource.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LayerColor.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "minigames/framework/MiniGamePopLayer.h"
#include "sceneframework/TQUtilities.h"

namespace {

constexpr float kNarrowPhoneHeight = 960.0f;

engine::Size window() {
    return engine::Director::getInstance()->getWinSize();
}

}  // namespace

float MiniGameUtil::calculateFillScaleTimes(const engine::Size& size) {
    return TQUtilities::calculateFillScaleTimes(size);
}

float MiniGameUtil::calculateFitScaleTimes(const engine::Size& size) {
    // Written as a negated test so that a NaN side is turned away along with zero and negative
    // ones, before the divisions.
    if (!(size.width > 0.0f && size.height > 0.0f)) {
        engine::log("MiniGameUtil: cannot fit a %g x %g design into the window; scale 1",
                    static_cast<double>(size.width), static_cast<double>(size.height));
        return 1.0f;
    }
    const engine::Size win = window();
    const float byWidth = win.width / size.width;
    const float byHeight = win.height / size.height;
    // The smaller ratio keeps the whole design visible: 640 x 960 in a 750 x 1334 window gives
    // about 1.17 by width and 1.39 by height, so 1.17 is used and room remains above or below.
    return byWidth < byHeight ? byWidth : byHeight;
}

// Anchor first: a layer scales about its anchor. The shares say where the scaled design
// stands in the window's free room (0 left or bottom, 0.5 centred, 1 right or top).
void MiniGameUtil::placeScaled(engine::Node* layer, const engine::Size& design, float xShare, float yShare) {
    if (!layer) {
        engine::log("MiniGameUtil: no layer to place");
        return;
    }
    // For that 640 x 960 design in 750 x 1334, k is 1.171875 and the scaled size 750 x 1125. The
    // free room is 0 across and 209 up, so a yShare of 1 puts the layer at y = 209 and 0.5 would
    // put it at 104.5.
    const float k = calculateFitScaleTimes(design);
    const engine::Size win = window();
    layer->setAnchorPoint(engine::Vec2::ZERO);
    layer->setScale(k);
    layer->setPosition(xShare * (win.width - design.width * k), yShare * (win.height - design.height * k));
}

// This and the five functions after it differ only in the shares they pass; a null layer is caught
// in placeScaled().
void MiniGameUtil::scaleLayerToMiddleBottom(engine::Node* layer, const engine::Size& design) {
    placeScaled(layer, design, 0.5f, 0.0f);
}

void MiniGameUtil::scaleLayerToMiddleTop(engine::Node* layer, const engine::Size& design) {
    placeScaled(layer, design, 0.5f, 1.0f);
}

void MiniGameUtil::scaleLayerToLeftTop(engine::Node* layer, const engine::Size& design) {
    placeScaled(layer, design, 0.0f, 1.0f);
}

void MiniGameUtil::scaleLayerToRightTop(engine::Node* layer, const engine::Size& design) {
    placeScaled(layer, design, 1.0f, 1.0f);
}

void MiniGameUtil::scaleLayerToLeftbottom(engine::Node* layer, const engine::Size& design) {
    placeScaled(layer, design, 0.0f, 0.0f);
}

void MiniGameUtil::scaleLayerToRightbottom(engine::Node* layer, const engine::Size& design) {
    placeScaled(layer, design, 1.0f, 0.0f);
}

engine::Vec2 MiniGameUtil::getLocationByTouchesInNode(const std::vector<engine::Touch*>& touches,
                                                      engine::Node* node) {
    // Only the first touch is ever used. The zero point returned for an empty list is also a valid
    // location, so a caller that must tell them apart has to test the list itself.
    if (touches.empty()) {
        engine::log("MiniGameUtil: no touch to locate");
        return engine::Vec2::ZERO;
    }
    return TQUtilities::getPointInParentNode(touches.front(), node);
}

std::string MiniGameUtil::convertIntToString(int value) {
    return std::to_string(value);
}

bool MiniGameUtil::shouldShowHighRetinaImages() {
    return TQUtilities::shouldShowHighRetinaImages();
}

bool MiniGameUtil::isIpad() {
    return TQUtilities::isIpadShow();
}

bool MiniGameUtil::isPhoneRetina() {
    // The comparison is strict: a window exactly 960 high does not count.
    return TQUtilities::targetPlatform() == engine::Platform::IPhone && window().height > kNarrowPhoneHeight;
}

engine::Sprite* MiniGameUtil::addPicture(engine::Node* parent, const std::string& file,
                                         const engine::Vec2& position, int z) {
    engine::Sprite* sprite = engine::Sprite::create(file);
    // The parent is touched only once the sprite exists, and it is not checked for null.
    if (!sprite) {
        engine::log("MiniGameUtil: the picture \"%s\" cannot be made; left out", file.c_str());
        return nullptr;
    }
    sprite->setPosition(position);
    parent->addChild(sprite, z);
    return sprite;
}

engine::MenuItemImage* MiniGameUtil::createButton(const std::string& normal, const std::string& selected,
                                                  engine::Ref* target, engine::MenuHandler handler) {
    engine::MenuItemImage* item = engine::MenuItemImage::create(normal, selected, target, handler);
    // The null can go straight into addMenu(), which skips it, but a caller that positions the
    // button must test it first.
    if (!item)
        engine::log("MiniGameUtil: the button \"%s\" cannot be made; left out", normal.c_str());
    return item;
}

MiniGameImageLabelSprite* MiniGameUtil::addNumberLabel(engine::Node* parent, const std::string& digitPrefix,
                                                       const engine::Vec2& position, int value,
                                                       MiniGameImageLabelSpriteTextAlignment alignment) {
    MiniGameImageLabelSprite* label = MiniGameImageLabelSprite::node();
    // Only the ten digits get a picture, so values must not be negative;
    // MiniGameResultPopUp::shownScore() clamps for this. A prefix "num" maps '7' to
    // "MiniGames/UICommon/num7.png". The mapping precedes showNumber() so that the pictures are
    // known when the text is set.
    for (char digit = '0'; digit <= '9'; ++digit)
        label->mapTextWithImageName(digit, getUICommonPath(digitPrefix + digit + ".png"));
    label->setPosition(position);
    showNumber(label, value, alignment);
    parent->addChild(label);
    return label;
}

void MiniGameUtil::showNumber(MiniGameImageLabelSprite* label, int value,
                              MiniGameImageLabelSpriteTextAlignment alignment) {
    // Replaces the text of an existing label, whose digits must already be mapped; the alignment
    // is passed anew on each call.
    label->setTextWithSpace(std::to_string(value), 0, kMiniGameImageLabelSpriteFileTypeImage, alignment);
}

engine::Menu* MiniGameUtil::addMenu(engine::Node* parent,
                                    const std::vector<engine::MenuItemImage*>& buttons) {
    engine::Menu* menu = engine::Menu::create();
    for (engine::MenuItemImage* button : buttons) {
        if (button)
            menu->addChild(button);
    }
    // At the origin, the menu's coordinates match the parent's, so buttons can be positioned as if
    // they were its direct children.
    menu->setPosition(engine::Vec2::ZERO);
    parent->addChild(menu);
    return menu;
}

void MiniGameUtil::popIn(engine::Node* panel, float from) {
    constexpr float kPopTime = 0.3f;
    // The starting scale must be set before the action, which grows or shrinks from the current
    // scale. It ends at 1, so a panel meant to rest at another scale would lose it.
    panel->setScale(from);
    panel->runAction(engine::ScaleTo::create(kPopTime, 1.0f));
}

void MiniGameUtil::dim(engine::LayerColor* backdrop, uint8_t from, float time) {
    constexpr uint8_t kDimmed = 150;
    backdrop->setColor(engine::Color3B::BLACK);
    // The fade starts from the opacity set here and ends at 150 of 255, whether `from` lies below
    // or above that.
    backdrop->setOpacity(from);
    backdrop->runAction(engine::FadeTo::create(time, kDimmed));
}

MINIGAMEUI::MiniGamePopLayer* MiniGameUtil::addBackdrop(engine::Node* layer) {
    MINIGAMEUI::MiniGamePopLayer* backdrop = MINIGAMEUI::MiniGamePopLayer::create();
    // Callers keep the returned pointer, and the tap gate reads it on every update, so the
    // backdrop must not dismiss itself while its layer is in use.
    backdrop->setIsSelfDismiss(false);
    scaleLayerToLeftbottom(backdrop, kMiniGameSizeDevice);
    layer->addChild(backdrop);
    return backdrop;
}

void MiniGameUtil::playButtonSound() {
    engine::AudioEngine::getInstance()->playEffect("button.wav");
}

std::string MiniGameUtil::getUICommonPath(const std::string& file) {
    // The folder ends in a slash, so `file` is given without a leading one; the same holds for the
    // other path functions. The strings are only joined, and nothing looks for the file.
    return "MiniGames/UICommon/" + file;
}

std::string MiniGameUtil::getFindDiffPath(const std::string& file) {
    return "MiniGames/FindDifferences/" + file;
}

std::string MiniGameUtil::getSortingPath(const std::string& file) {
    return "MiniGames/Sorting/" + file;
}

std::string MiniGameUtil::getJumpPath(const std::string& file) {
    return "MiniGames/Jump/" + file;
}

std::string MiniGameUtil::getBirdFlyPath(const std::string& file) {
    return "MiniGames/BirdFly/" + file;
}

std::string MiniGameUtil::getBreakOutPath(const std::string& file) {
    return "MiniGames/BreakOut/" + file;
}

std::string MiniGameUtil::getFishingPath(const std::string& file) {
    return "MiniGames/Fishing/" + file;
}

std::string MiniGameUtil::getGetThingPath(const std::string& file) {
    return "MiniGames/GetThing/" + file;
}

std::string MiniGameUtil::getCardMemoryPath(const std::string& file) {
    return "MiniGames/CardMemory/" + file;
}

std::string MiniGameUtil::getWhackBooPath(const std::string& file) {
    return "MiniGames/WhackBoo/" + file;
}

std::string MiniGameUtil::getGetJumpLadderPath(const std::string& file) {
    return "MiniGames/JumpLadder/" + file;
}

int createRandomInt(int min, int max) {
    // Draws below are never negative, so a negative min acts as 0: (-3, 5) yields 0 to 5. An empty
    // range returns this bound, 5 for (5, 3), and 0 for (-5, -2), which lies outside the range
    // asked for.
    const int lowest = std::max(min, 0);
    if (max < lowest) {
        engine::androidLog(engine::LogPriority::Error, "MiniGameUtil", "%s: %s: %d: empty range [%d, %d]",
                           __FILE__, __func__, __LINE__, min, max);
        return lowest;
    }
    // max + 1 in unsigned arithmetic, so INT_MAX does not overflow.
    const uint32_t span = static_cast<uint32_t>(max) + 1u;
    engine::RandomSource& random = engine::RandomSource::getInstance();
    // Draws from 0 to max and repeats until the value reaches min. For (3, 5) the span is 6 and 0,
    // 1 and 2 are redrawn, about two draws per result; a narrow range far from 0 takes more, about
    // 100 for (99, 99). The empty-range check above is what guarantees that the loop can end.
    for (;;) {
        const int r = static_cast<int>(random.random32() % span);
        if (r >= min && r <= max)
            return r;
    }
}

float dynamicValue(float x) {
    return x + x;
}
