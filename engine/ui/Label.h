#pragma once

#include <string>
#include <vector>

#include "engine/base/Rect.h"
#include "engine/render/FontLocator.h"
#include "engine/scene/Node.h"

namespace engine {

class BitmapFont;
class Texture2D;

// One centred line of text, in a TrueType font, the system font or a bitmap font.
//
//   auto* title = Label::createWithTTF("Hello World", "fonts/Marker Felt.ttf", 24);
//   auto* name = Label::createWithSystemFont("蝶泳", "Arial", 32);     // any name: the CJK font
//   auto* price = Label::createWithBMFont("bmfonts/price.fnt", "300");
//   price->setString("250");                  // the same text again does nothing
//   price->setColor(Color3B(255, 0, 0));      // tints; nothing is redrawn
//
// The content size is the text's extent in points (TrueType: the same at any frame size and
// content scale; bitmap fonts: the file's pixels over the content scale), anchored at its
// centre; colour and opacity cascade to what it draws. TrueType text is rasterised at the
// output resolution, only when the text changes.
//
// A font file, bitmap font or page picture that cannot be loaded does not fail the label: it
// draws in the stand-in font (DejaVu Sans, 32 points for a bitmap font), with one "engine: "
// line per file naming it; it is a stand-in, not a failed load. With no stand-in installed it
// stays empty (size 0). A character a bitmap font lacks is skipped, one line per font.
//
// Ownership: factories return autoreleased labels. A label retains the textures it draws and
// releases them when it changes text or dies; fonts belong to the process-wide FontCache.
class Label : public Node {
public:
    // What the label draws: a rectangle of a texture (points, y down from its top) as a box of
    // the label's own space.
    struct Quad {
        Texture2D* texture;
        Rect textureRect;
        Rect box;
    };

    // Empty until an initialiser runs; the factories are the way to make one.
    Label() = default;
    static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    static Label* createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize);
    static Label* createWithBMFont(const std::string& fntFile, const std::string& text);
    ~Label() override;

    bool initWithTTF(const std::string& text, const std::string& fontFile, float fontSize);
    bool initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize);
    bool initWithBMFont(const std::string& fntFile, const std::string& text);

    void setString(const std::string& text);
    const std::string& getString() const { return text_; }
    // Drawn in the stand-in font because its own could not be loaded.
    bool isStandIn() const { return standIn_; }
    // One per glyph for a bitmap font; one for the whole text otherwise.
    const std::vector<Quad>& getQuads() const { return quads_; }

    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
    std::string getDescription() const override;

private:
    static constexpr float kBitmapStandInSize = 32.0f;

    bool initLabel(const std::string& text);
    void useTrueType(const FontFace& face, float fontSize);
    void useStandIn(const std::string& missingFile, float fontSize);
    // "" when the font and its pages load; else the file that does not.
    std::string loadBitmapFont(const std::string& fntFile);
    void layout();
    void layoutTrueType();
    void layoutBitmap();
    void releaseTextures();
    void releasePages();

    std::string text_;
    std::string fontName_;
    FontFace face_;
    float fontSize_ = 0;
    const BitmapFont* bitmapFont_ = nullptr;
    // Page id → its texture, retained.
    std::vector<std::pair<int, Texture2D*>> pages_;
    std::vector<Quad> quads_;
    // The rasterised TrueType text, retained.
    Texture2D* textTexture_ = nullptr;
    bool standIn_ = false;
};

}  // namespace engine
