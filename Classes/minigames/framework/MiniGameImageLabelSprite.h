#pragma once

#include "engine/base/RefFactory.h"
#include "engine/scene/Node.h"

namespace engine {
class Array;
class Dictionary;
}  // namespace engine

// Where the glyph pictures come from: image files, or (any other value) loaded sprite frames.
enum MiniGameImageLabelSpriteFileType : int {
    kMiniGameImageLabelSpriteFileTypeImage = 0,
    kMiniGameImageLabelSpriteFileTypeFrame = 1
};
// Where the row stands: starting at x 0, centred on it, or (any other value) ending at it.
enum MiniGameImageLabelSpriteTextAlignment : int {
    kMiniGameImageLabelSpriteTextAlignmentLeft = 0,
    kMiniGameImageLabelSpriteTextAlignmentCenter = 1,
    kMiniGameImageLabelSpriteTextAlignmentRight = 2
};

// A number drawn as a row of digit pictures, the label and every glyph anchored at (0, 0).
//
//   MiniGameImageLabelSprite* score = MiniGameImageLabelSprite::node();
//   for (char d = '0'; d <= '9'; ++d)
//       score->mapTextWithImageName(d, MiniGameUtil::getUICommonPath(std::string("score_") + d + ".png"));
//   score->setTextWithSpace("120", 0, kMiniGameImageLabelSpriteFileTypeImage,
//                           kMiniGameImageLabelSpriteTextAlignmentCenter);
//
// Each text replaces every glyph; nothing of it is kept. An unmapped character or a picture
// that cannot be loaded is left out with one log line.
// Ownership: the glyphs are the label's children; it holds its array and map.
class MiniGameImageLabelSprite : public engine::Node {
public:
    // Autoreleased, with no mappings.
    static MiniGameImageLabelSprite* node();
    ~MiniGameImageLabelSprite() override;
    bool init() override;

    // A later mapping of the character replaces an earlier one.
    void mapTextWithImageName(char character, const std::string& imageName);
    void setTextWithSpace(const std::string& text, float spacing, MiniGameImageLabelSpriteFileType fileType,
                          MiniGameImageLabelSpriteTextAlignment alignment);

    std::string getDescription() const override;

protected:
    MiniGameImageLabelSprite() = default;
    template <typename T, typename Initialise>
    friend T* engine::createAutoreleasedWith(Initialise&&);

private:
    engine::Array* sprites = nullptr;
    engine::Dictionary* imageNames = nullptr;
};
