#pragma once

#include <functional>
#include <string>

#include "engine/base/Size.h"
#include "engine/base/Vec2.h"
#include "engine/core/Application.h"
#include "spritekit/KVImageLabelSprite.h"

namespace engine {
class Array;
class Node;
class String;
class Touch;
}  // namespace engine

class KVImageLabelSpriteFormated;

// Static helpers every scene leans on: cover scaling, touch points, device-resolution tests,
// number text, screen capture, and the platform queries.
class TQUtilities {
public:
    using CaptureDone = std::function<void(const std::string& fullPath)>;

    TQUtilities() = delete;

    // The scale at which `size` covers the whole window (the larger of the two ratios).
    static float calculateFillScaleTimes(const engine::Size& size);
    // The touch's view location, through the director's view-to-GL conversion, in `node`'s own
    // space.
    static engine::Vec2 getPointInParentNode(engine::Touch* touch, engine::Node* node);

    // Whether launch takes the high-resolution art: not on Android, nor on an iPhone whose
    // view frame is at most 320 wide.
    static bool isShowHighRetinaImages();
    // The application's platform; Android when there is no application object.
    static engine::Platform targetPlatform();
    static bool isIpadShow();
    // Whether dialogs show their high-resolution variants: on an iPad, or on an iPhone whose
    // window is wider than 320.
    static bool shouldShowHighRetinaImages();

    // The decimal text of `value`, autoreleased.
    static engine::String* convertIntToString(int value);
    // There is no energy gate: never short.
    static bool doWithTiLiNotEnough();

    // Number labels drawn with digit pictures, autoreleased; null when the label cannot be made.
    // The level digits are "ui_sz_0.png" to "ui_sz_9.png"; the coin digits "ui_gold_1.png" to
    // "ui_gold_10.png", character d showing picture d + 1.
    static KVImageLabelSpriteFormated* font_gk_number(KVImageLabelSpriteFileType fileType,
                                                      KVImageLabelSpriteTextAlignment alignment,
                                                      unsigned maxLength, unsigned remainder);
    static KVImageLabelSpriteFormated* font_coins_number(KVImageLabelSpriteFileType fileType,
                                                         KVImageLabelSpriteTextAlignment alignment,
                                                         unsigned maxLength, unsigned remainder);
    // The shape of every digit-picture label: digit d drawn by `prefix` (d + firstNumber) ".png".
    static KVImageLabelSpriteFormated* digitLabel(KVImageLabelSpriteFileType fileType,
                                                  KVImageLabelSpriteTextAlignment alignment,
                                                  unsigned maxLength, unsigned remainder,
                                                  const std::string& prefix, int firstNumber);

    // Draws `nodes` (may be null) as they are on screen into a window-sized picture, saves it as
    // an RGBA PNG named `fileName` in the writable folder at the end of the frame, then calls
    // `done` with the full path. A failed write is logged and `done` is not called.
    static void saveScreenToFile(const char* fileName, engine::Array* nodes, CaptureDone done);

    // Non-power-of-two and PVRTC textures both supported.
    static bool isGlVersionCorrect();
    // Asks the platform, and keeps every language on the first table.
    static int getCurrentLanguage();
};
