/*
 * Builds a row of letter sprites on a line or an arc, gives each a repeating pop, and optionally
 * adds a start button behind them. Both create overloads go through createInitialised, which
 * stores the parameters before initSprite reads them; only the one without arguments goes on to
 * initMenu. A letter whose picture is missing stays as a null slot in letterSprites, and the
 * layout and animation steps skip it while counting its width as zero.
 */
#include "promotion/TQzoltaSprite.h"

#include <cmath>
#include <string>

#include "engine/actions/DelayTime.h"
#include "engine/actions/RepeatForever.h"
#include "engine/actions/ScaleTo.h"
#include "engine/actions/Sequence.h"
#include "engine/base/Log.h"
#include "engine/platform/AudioEngine.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItemImage.h"
#include "platform/KMSpread.h"

namespace {

constexpr float kDefaultOffsetAlpha = 0.0f;
constexpr float kDefaultRadius = 72.0f;
constexpr float kDefaultAnimStartDelay = 1.4f;
// Neighbouring letters overlap by a fifth of their width.
constexpr double kLetterStep = 0.8;
constexpr float kLetterStagger = 0.1f;
constexpr float kPopSeconds = 0.1f;
constexpr float kPopScale = 2.0f;
// Must not be less than the last letter's stagger, 8 * 0.1 = 0.8 s, or that letter's rest in
// animateLetter would turn negative.
constexpr float kRestAfterLastLetter = 0.9f;
constexpr float kBannerDelay = 1.0f;
constexpr float kBannerGrowSeconds = 0.2f;
constexpr float kBannerRestScale = 0.8f;
constexpr int kMenuZOrder = -1;
constexpr const char* kStartNormal = "zolta/ui_start.png";
constexpr const char* kStartSelected = "zolta/ui_start1.png";
constexpr const char* kTapSound = "sub_button.mp3";
constexpr double kPi = 3.14159265358979323846;

// Pictures are numbered from 1: index 0 gives zolta/1.png and index 8 gives zolta/9.png.
std::string letterPicture(int index) {
    return "zolta/" + std::to_string(index + 1) + ".png";
}

double widthOf(const engine::Sprite* letter) {
    return letter ? letter->getContentSize().width : 0.0;
}

}  // namespace

TQzoltaSprite* TQzoltaSprite::create() {
    TQzoltaSprite* banner = createInitialised(kDefaultOffsetAlpha, kDefaultRadius, kDefaultAnimStartDelay);
    if (banner)
        banner->initMenu();
    return banner;
}

TQzoltaSprite* TQzoltaSprite::create(float offsetAlpha, float radius, float animStartDelay) {
    return createInitialised(offsetAlpha, radius, animStartDelay);
}

TQzoltaSprite* TQzoltaSprite::createInitialised(float offsetAlpha, float radius, float animStartDelay) {
    TQzoltaSprite* banner = engine::createAutoreleased<TQzoltaSprite>();
    if (!banner)
        return nullptr;
    // Radius and start delay must be set before initSprite, which picks the layout from the one
    // and times the letters from the other. Changing them afterwards moves or retimes nothing
    // already built.
    banner->setAnimStartDelay(animStartDelay);
    banner->setOffsetAlpha(offsetAlpha);
    banner->setRadius(radius);
    banner->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
    banner->initSprite();
    return banner;
}

bool TQzoltaSprite::init() {
    return true;
}

const engine::Size& TQzoltaSprite::getContentSize() const {
    // The method returns a reference, so the empty size needs static storage to outlive the call.
    static const engine::Size none;
    return startItem ? startItem->getContentSize() : none;
}

void TQzoltaSprite::initSprite() {
    for (int i = 0; i < kLetterCount; ++i) {
        const std::string picture = letterPicture(i);
        engine::Sprite* letter = engine::Sprite::create(picture);
        // Stored even when null, so that every slot keeps its index for the layout and for the
        // stagger.
        letterSprites[i] = letter;
        if (!letter) {
            engine::log("TQzoltaSprite: letter picture %s is missing; the banner goes without it",
                        picture.c_str());
            continue;
        }
        letter->setAnchorPoint(engine::Vec2(0.5f, 0.5f));
        addChild(letter);
        // Scale 0 keeps the letter invisible until its first pop.
        letter->setScale(0.0f);
    }
    // Radius 0 stands for a straight row; layOnArc divides by the radius and could not handle it.
    if (radius == 0.0f)
        layOnLine();
    else
        layOnArc();
    for (int i = 0; i < kLetterCount; ++i)
        animateLetter(i);
}

float TQzoltaSprite::rowWidth() const {
    double width = 0.0;
    for (const engine::Sprite* letter : letterSprites)
        width += kLetterStep * widthOf(letter);
    return static_cast<float>(width);
}

void TQzoltaSprite::layOnLine() {
    // With nine letters 20 wide the row is 9 * 16 = 144. The first centre falls at -72 + 0 + 10 =
    // -62, the second at -72 + 16 + 10 = -46, and so on in steps of 16.
    const double row = rowWidth();
    double advance = 0.0;
    for (engine::Sprite* letter : letterSprites) {
        const double width = widthOf(letter);
        if (letter)
            letter->setPosition(static_cast<float>(-row / 2 + advance + width / 2), 0.0f);
        advance += kLetterStep * width;
    }
}

// The arc spans row / r radians over the top of the circle, first letter on the left; each
// letter is turned so that its top points away from the centre.
void TQzoltaSprite::layOnArc() {
    const double r = radius;
    const double theta = rowWidth() / r;
    // Arc distance from the left end to the current letter's centre, in radians, starting at half
    // the first letter's width.
    double along = widthOf(letterSprites[0]) / (2 * r);
    for (int i = 0; i < kLetterCount; ++i) {
        // Centres are 0.8 of the two half widths apart, so letters of different widths overlap in
        // proportion. This runs before the null check below, because later letters build on the
        // sum.
        if (i > 0)
            along += kLetterStep * (widthOf(letterSprites[i - 1]) / 2 + widthOf(letterSprites[i]) / 2) / r;
        // Angles run anticlockwise from the right, so a growing distance lowers the angle. With
        // letters 20 wide and radius 72, theta is 2 and the first distance 0.139; the angle is
        // then about 2.43, which puts the letter near (-55, 47), turned by about -49 degrees.
        const float angle = static_cast<float>((kPi / 2 - theta / 2) + (theta - along));
        engine::Sprite* letter = letterSprites[i];
        if (!letter)
            continue;
        letter->setPosition(static_cast<float>(r * std::cos(angle)), static_cast<float>(r * std::sin(angle)));
        letter->setRotation(static_cast<float>((kPi / 2 - angle) * 180.0 / kPi));
    }
}

void TQzoltaSprite::animateLetter(int index) {
    engine::Sprite* letter = letterSprites[index];
    if (!letter)
        return;
    // Wait and rest always add up to animStartDelay + 0.9 s, so all letters share one period and
    // keep their stagger on every round. With a delay of 1.4 s, letter 0 waits 1.4 and rests 0.9,
    // letter 8 waits 2.2 and rests 0.1; with the two 0.1 s scalings both take 2.5 s.
    const float wait = animStartDelay + kLetterStagger * index;
    const float rest = animStartDelay + kRestAfterLastLetter - wait;
    letter->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::DelayTime::create(wait), engine::ScaleTo::create(kPopSeconds, kPopScale),
        engine::ScaleTo::create(kPopSeconds, 1.0f), engine::DelayTime::create(rest), nullptr)));
}

void TQzoltaSprite::initMenu() {
    startItem = engine::MenuItemImage::create(kStartNormal, kStartSelected, this,
                                              menu_handler(TQzoltaSprite::openzoltaClick));
    if (startItem) {
        startItem->setPosition(engine::Vec2::ZERO);
        engine::Menu* menu = engine::Menu::createWithItem(startItem);
        menu->setPosition(engine::Vec2::ZERO);
        addChild(menu, kMenuZOrder);
    } else {
        engine::log("TQzoltaSprite: start button picture %s is missing; the banner goes without it",
                    kStartNormal);
    }
    // The whole banner, letters included, starts at scale 0. It comes to rest after 1.0 + 0.2 +
    // 0.2 = 1.4 s, which equals the default letter delay, so the first letter pops just as the
    // banner settles. From then on the letters' scales are multiplied by 0.8.
    setScale(0.0f);
    runAction(engine::Sequence::create(
        engine::DelayTime::create(kBannerDelay), engine::ScaleTo::create(kBannerGrowSeconds, 1.0f),
        engine::ScaleTo::create(kBannerGrowSeconds, kBannerRestScale), nullptr));
}

void TQzoltaSprite::openzoltaClick(engine::Ref*) {
    engine::AudioEngine::getInstance()->playEffect(kTapSound);
    KMSpread::openzoltaUrl();
}

std::string TQzoltaSprite::getDescription() const {
    return "TQzoltaSprite";
}
