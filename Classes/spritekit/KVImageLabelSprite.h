#pragma once

#include <string>

#include "engine/base/RefFactory.h"
#include "engine/base/Vec2.h"
#include "engine/scene/Node.h"

namespace engine {
class Array;
class Dictionary;
class Sprite;
}  // namespace engine

// Where the glyph pictures come from: image files, or (any other value) frames of the
// sprite frame cache.
enum KVImageLabelSpriteFileType : int {
    kKVImageLabelSpriteFileTypeImage = 0,
    kKVImageLabelSpriteFileTypeFrame = 1
};
// Where the row stands: starting at x 0, centred on it, or (any other value) ending at it.
enum KVImageLabelSpriteTextAlignment : int {
    kKVImageLabelSpriteTextAlignmentLeft = 0,
    kKVImageLabelSpriteTextAlignmentCenter = 1,
    kKVImageLabelSpriteTextAlignmentRight = 2
};

// A text drawn as a row of pictures, one per character, all taken to be of one width.
//
//   KVImageLabelSprite* label = KVImageLabelSprite::node();
//   for (char d = '0'; d <= '9'; ++d)
//       label->mapTextWithImageName(std::string(1, d).c_str(), ("digit_" + std::string(1, d) +
//       ".png").c_str());
//   label->setTextWithSpace("250", 2, kKVImageLabelSpriteFileTypeImage,
//   kKVImageLabelSpriteTextAlignmentCenter);
//
// Glyph j stands at j × (its own width + spacing), shifted by alignment. Every text replaces
// all of the label's children. A character without a picture is left out, with a log line.
// Ownership: the label holds its glyphs as children and keeps its array and map retained.
class KVImageLabelSprite : public engine::Node {
public:
    // Autoreleased, empty; the caller sets file type and alignment before the first text.
    static KVImageLabelSprite* node();
    ~KVImageLabelSprite() override;
    bool init() override;

    virtual const std::string& getText() const { return text; }
    virtual void setText(const char* newText);
    virtual float getSpace() const { return space; }
    virtual void setSpace(float newSpace) { space = newSpace; }
    virtual KVImageLabelSpriteFileType getFileType() const { return fileType; }
    virtual void setFileType(KVImageLabelSpriteFileType newFileType) { fileType = newFileType; }
    virtual KVImageLabelSpriteTextAlignment getAlignment() const { return alignment; }
    virtual void setAlignment(KVImageLabelSpriteTextAlignment newAlignment) { alignment = newAlignment; }

    // Colours the glyphs shown now; later texts start with the default colour.
    void setColor(const engine::Color3B& color) override;

    // Lays `newText` out (a text shorter than two characters keeps spacing 0 for later texts).
    void setTextWithSpace(const char* newText, float newSpace, KVImageLabelSpriteFileType type,
                          KVImageLabelSpriteTextAlignment textAlignment);
    // The anchor the glyphs get at the next layout; the label's own anchor stays. It hides the
    // node's setter on purpose: the by-value point does not override it.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Woverloaded-virtual"
    void setAnchorPoint(engine::Vec2 anchor) {
        glyphAnchor = anchor;
    }
#pragma GCC diagnostic pop
    int getImageLabelCount() const;
    // `character` is a one-character string; a later mapping replaces an earlier one.
    void mapTextWithImageName(const char* character, const char* imageName);

protected:
    template <typename Created, typename Initialise>
    friend Created* engine::createAutoreleasedWith(Initialise&& initialise);
    KVImageLabelSprite() = default;

private:
    engine::Array* glyphs = nullptr;
    engine::Dictionary* imageNames = nullptr;
    engine::Vec2 glyphAnchor;
    float space = 0.0f;
    KVImageLabelSpriteFileType fileType = kKVImageLabelSpriteFileTypeImage;
    KVImageLabelSpriteTextAlignment alignment = kKVImageLabelSpriteTextAlignmentLeft;
    std::string text;
};
