#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"

#include "engine/ui/MenuItem.h"
#include "minigames/framework/MiniGameImageLabelSprite.h"

namespace engine {
class LayerColor;
class Menu;
class MenuItemImage;
class Node;
class Sprite;
class Touch;
}  // namespace engine

namespace MINIGAMEUI {
class MiniGamePopLayer;
}

// Static helpers of the mini-game screens and games. Every operation reads the window size
// (the director's, in design units) when it is called.
//
//   MiniGameUtil::scaleLayerToMiddleTop(topBar, kMiniGameSizeDevice);
//   auto* bar = engine::Sprite::create(MiniGameUtil::getUICommonPath("bar1.png"));
class MiniGameUtil {
public:
    MiniGameUtil() = delete;

    // The larger ratio of window to `size` (covers the window) and the smaller one (fits in it).
    static float calculateFillScaleTimes(const engine::Size& size);
    static float calculateFitScaleTimes(const engine::Size& size);

    // A layer designed for `design`, anchored at (0, 0), fit-scaled and pushed against an edge.
    static void scaleLayerToMiddleBottom(engine::Node* layer, const engine::Size& design);
    static void scaleLayerToMiddleTop(engine::Node* layer, const engine::Size& design);
    static void scaleLayerToLeftTop(engine::Node* layer, const engine::Size& design);
    static void scaleLayerToRightTop(engine::Node* layer, const engine::Size& design);
    static void scaleLayerToLeftbottom(engine::Node* layer, const engine::Size& design);
    static void scaleLayerToRightbottom(engine::Node* layer, const engine::Size& design);

    // Any one touch of the set (the first), in `node`'s space; (0, 0) for an empty set.
    static engine::Vec2 getLocationByTouchesInNode(const std::vector<engine::Touch*>& touches,
                                                   engine::Node* node);
    static std::string convertIntToString(int value);

    static bool shouldShowHighRetinaImages();
    static bool isIpad();
    // An iPhone whose window is taller than 960.
    static bool isPhoneRetina();

    // A sprite of `file` at `position` on `parent`; null, with one log line naming the picture,
    // when it cannot be made (nothing is added then).
    static engine::Sprite* addPicture(engine::Node* parent, const std::string& file,
                                      const engine::Vec2& position, int z = 0);
    // A button of two pictures calling `handler` on `target`; null with one log line.
    static engine::MenuItemImage* createButton(const std::string& normal, const std::string& selected,
                                               engine::Ref* target, engine::MenuHandler handler);

    // A label of the shared folder's digit pictures `digitPrefix` + digit + ".png" at `position`
    // on `parent`, showing `value`.
    static MiniGameImageLabelSprite* addNumberLabel(engine::Node* parent, const std::string& digitPrefix,
                                                    const engine::Vec2& position, int value,
                                                    MiniGameImageLabelSpriteTextAlignment alignment);
    static void showNumber(MiniGameImageLabelSprite* label, int value,
                           MiniGameImageLabelSpriteTextAlignment alignment);
    // A menu at (0, 0) on `parent` holding the buttons that could be made.
    static engine::Menu* addMenu(engine::Node* parent, const std::vector<engine::MenuItemImage*>& buttons);
    // The panels' opening: from scale `from` to full size in 0.3 s.
    static void popIn(engine::Node* panel, float from = 0.3f);
    // A black backdrop fading from `from` to opacity 150 in `time`.
    static void dim(engine::LayerColor* backdrop, uint8_t from = 0, float time = 0.3f);
    // The overlays' modal backdrop: not self-dismissing, placed at the left bottom, added to
    // `layer`; transparent until told otherwise.
    static MINIGAMEUI::MiniGamePopLayer* addBackdrop(engine::Node* layer);
    // "button.wav", as every mini-game button plays it.
    static void playButtonSound();

    // The file's path in the shared folder and in each game's folder.
    static std::string getUICommonPath(const std::string& file);
    static std::string getFindDiffPath(const std::string& file);
    static std::string getSortingPath(const std::string& file);
    static std::string getJumpPath(const std::string& file);
    static std::string getBirdFlyPath(const std::string& file);
    static std::string getBreakOutPath(const std::string& file);
    static std::string getFishingPath(const std::string& file);
    static std::string getGetThingPath(const std::string& file);
    static std::string getCardMemoryPath(const std::string& file);
    static std::string getWhackBooPath(const std::string& file);
    static std::string getGetJumpLadderPath(const std::string& file);

private:
    static void placeScaled(engine::Node* layer, const engine::Size& design, float xShare, float yShare);
};

// A random integer in [min, max], both included: draws of the game's 32-bit random source taken
// modulo max + 1 until one lies in the range, so a negative min behaves as 0. An empty range
// logs an error and returns max(min, 0) without drawing.
int createRandomInt(int min, int max);
// The games write distances in half-size units: x + x.
float dynamicValue(float x);
