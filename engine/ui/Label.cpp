#include "engine/ui/Label.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/base/RefFactory.h"
#include "engine/core/Director.h"
#include "engine/core/GLView.h"
#include "engine/jni/Utf16.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/BitmapFont.h"
#include "engine/render/FontCache.h"
#include "engine/render/Image.h"
#include "engine/render/Renderer.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

std::u32string codePoints(const std::string& utf8) {
    const std::u16string wide = Utf16::fromUtf8(utf8);
    std::u32string points;
    for (std::size_t i = 0; i < wide.size(); ++i) {
        const char16_t unit = wide[i];
        // Joins a surrogate pair into one code point: D83D DE00 gives 10000 + F400 + 200 = 1F600,
        // all in hex. The extra increment skips the second half.
        if (unit >= 0xD800 && unit < 0xDC00 && i + 1 < wide.size()) {
            points += static_cast<char32_t>(0x10000 + ((unit - 0xD800) << 10) + (wide[i + 1] - 0xDC00));
            ++i;
        } else {
            points += unit;
        }
    }
    return points;
}

std::string folderOf(const std::string& path) {
    // The slash is kept, so that a file name can be appended: "fonts/menu.fnt" gives "fonts/".
    const std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? "" : path.substr(0, slash + 1);
}

// Device pixels per point: text is rasterised at the resolution it is shown at.
float outputScale() {
    // Without a view, or with a scale that is not positive, the scale is 1, since layout
    // multiplies the font size by it.
    GLView* view = Director::getInstance()->getGLView();
    const float scale = view ? view->getScale() : 1.0f;
    return scale > 0 ? scale : 1.0f;
}

std::string resolvedAsset(const std::string& name) {
    FileUtils* files = FileUtils::getInstance();
    return files->isFileExist(name) ? files->fullPathForFilename(name) : "";
}

Texture2D* rasterise(TTF_Font* font, const std::string& text, float contentScale) {
    // Rendered in white so that the tint given at draw time decides the colour, and a colour
    // change needs no new texture.
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font, text.c_str(), SDL_Color{255, 255, 255, 255});
    SDL_Surface* rgba = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered)
        SDL_FreeSurface(rendered);
    if (!rgba)
        return nullptr;
    std::vector<uint8_t> pixels(static_cast<std::size_t>(rgba->w) * rgba->h * 4);
    // Copied row by row, because a surface's pitch can be larger than its width times 4 bytes.
    for (int y = 0; y < rgba->h; ++y) {
        const auto* row = static_cast<const uint8_t*>(rgba->pixels) + y * rgba->pitch;
        std::copy(row, row + rgba->w * 4, pixels.begin() + static_cast<std::ptrdiff_t>(y) * rgba->w * 4);
    }
    Image image(rgba->w, rgba->h, std::move(pixels));
    SDL_FreeSurface(rgba);
    return Texture2D::createWithImage(std::move(image), "label text", contentScale);
}

}  // namespace

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    return createAutoreleasedWith<Label>(
        [&](Label& label) { return label.initWithTTF(text, fontFile, fontSize); });
}

Label* Label::createWithSystemFont(const std::string& text, const std::string& fontName, float fontSize) {
    return createAutoreleasedWith<Label>(
        [&](Label& label) { return label.initWithSystemFont(text, fontName, fontSize); });
}

Label* Label::createWithBMFont(const std::string& fntFile, const std::string& text) {
    return createAutoreleasedWith<Label>([&](Label& label) { return label.initWithBMFont(fntFile, text); });
}

Label::~Label() {
    releaseTextures();
    releasePages();
}

bool Label::initWithTTF(const std::string& text, const std::string& fontFile, float fontSize) {
    fontName_ = fontFile;
    const FontFace face{resolvedAsset(fontFile), 0};
    // The file can exist and still not open as a font, so it is tried at the requested size before
    // it is chosen.
    if (face.found() && FontCache::getInstance().trueType(face, static_cast<int>(std::lround(fontSize))))
        useTrueType(face, fontSize);
    else
        useStandIn(fontFile, fontSize);
    return initLabel(text);
}

bool Label::initWithSystemFont(const std::string& text, const std::string& fontName, float fontSize) {
    fontName_ = fontName;
    const FontFace face = FontLocator::getInstance().systemFont();
    if (face.found())
        useTrueType(face, fontSize);
    else
        useStandIn(FontLocator::kSystemFamily, fontSize);
    return initLabel(text);
}

bool Label::initWithBMFont(const std::string& fntFile, const std::string& text) {
    fontName_ = fntFile;
    const std::string unloadable = loadBitmapFont(fntFile);
    if (!unloadable.empty())
        useStandIn(unloadable, kBitmapStandInSize);
    return initLabel(text);
}

bool Label::initLabel(const std::string& text) {
    if (!Node::init())
        return false;
    setAnchorPoint(Vec2(0.5f, 0.5f));
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    text_ = text;
    // Must come last, as it reads the text and the font chosen by the calling init method.
    layout();
    return true;
}

void Label::useTrueType(const FontFace& face, float fontSize) {
    face_ = face;
    fontSize_ = fontSize;
}

void Label::useStandIn(const std::string& missingFile, float fontSize) {
    standIn_ = true;
    // The message is keyed by the missing file, so many labels sharing it do not each log.
    if (FontCache::getInstance().isFirstReport("stand-in for " + missingFile))
        log("engine: font \"%s\" cannot be loaded; its labels draw in %s", missingFile.c_str(),
            FontLocator::kStandInFamily);
    useTrueType(FontLocator::getInstance().standIn(), fontSize);
}

std::string Label::loadBitmapFont(const std::string& fntFile) {
    const std::string path = resolvedAsset(fntFile);
    const BitmapFont* font = path.empty() ? nullptr : FontCache::getInstance().bitmapFont(path);
    if (!font)
        return fntFile;
    TextureCache* cache = Director::getInstance()->getTextureCache();
    for (const auto& page : font->getPages()) {
        // Page names are taken relative to the folder of the font file.
        const std::string pagePath = folderOf(path) + page.second;
        Texture2D* texture =
            FileUtils::getInstance()->isFileExist(pagePath) ? cache->addImage(pagePath) : nullptr;
        if (!texture) {
            // Pages load all or none: those already retained are released again, and bitmapFont_
            // stays unset, which sends layout down the TrueType path.
            releasePages();
            return pagePath;
        }
        texture->retain();
        pages_.emplace_back(page.first, texture);
    }
    bitmapFont_ = font;
    return "";
}

void Label::setString(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    layout();
}

void Label::layout() {
    // Old quads point at the texture released here, so they are cleared before anything can draw
    // them.
    releaseTextures();
    quads_.clear();
    if (bitmapFont_)
        layoutBitmap();
    else
        layoutTrueType();
}

void Label::layoutTrueType() {
    const int pointSize = static_cast<int>(std::lround(fontSize_));
    // Measuring uses the unscaled size and drawing the scaled one. With size 20 and output scale
    // 2, the box is measured at 20 while the glyphs are rasterised at 40, so the layout does not
    // depend on the screen's resolution.
    TTF_Font* measuring = FontCache::getInstance().trueType(face_, pointSize);
    int width = 0;
    int height = 0;
    if (!measuring || TTF_SizeUTF8(measuring, text_.c_str(), &width, &height) != 0) {
        setContentSize(Size::ZERO);
        return;
    }
    setContentSize(Size(static_cast<float>(width), static_cast<float>(height)));
    // An empty text keeps its measured content size but has nothing to rasterise.
    if (text_.empty())
        return;
    const float scale = outputScale();
    TTF_Font* drawing = FontCache::getInstance().trueType(
        face_, std::max(1, static_cast<int>(std::lround(fontSize_ * scale))));
    textTexture_ = drawing ? rasterise(drawing, text_, scale) : nullptr;
    if (!textTexture_)
        return;
    textTexture_->retain();
    const Size& drawn = textTexture_->getContentSize();
    // The source covers the whole texture, while the box is the measured size, so rounding
    // differences between the two font sizes are absorbed by scaling.
    quads_.push_back({textTexture_, Rect(0, 0, drawn.width, drawn.height), Rect(0, 0, width, height)});
}

void Label::layoutBitmap() {
    // The pen and glyph metrics are in the font's pixels; each is divided by the content scale
    // when it becomes a quad or the content size.
    const float scale = Director::getInstance()->getContentScaleFactor();
    const float lineHeight = bitmapFont_->getLineHeight();
    std::u32string missing;
    float pen = 0;
    char32_t previous = 0;
    for (const char32_t character : codePoints(text_)) {
        const BitmapGlyph* glyph = bitmapFont_->glyph(character);
        // A missing glyph neither moves the pen nor becomes the previous character, so its
        // neighbours close up and are kerned as a pair.
        if (!glyph) {
            missing += character;
            continue;
        }
        // Kerning applies before the glyph is placed: after an advance of 18, a kerning of -2 puts
        // the next one at 16.
        pen += previous ? bitmapFont_->kerning(previous, character) : 0.0f;
        const auto page = std::find_if(pages_.begin(), pages_.end(),
                                       [&](const auto& entry) { return entry.first == glyph->page; });
        if (page != pages_.end()) {
            // yOffset counts down from the top of the line, while the box counts up from the
            // bottom. With line height 40, offset 6, glyph height 24 and scale 2, the box starts
            // at (40 - 6 - 24) / 2 = 5.
            const Rect& r = glyph->rect;
            quads_.push_back(
                {page->second,
                 Rect(r.origin.x / scale, r.origin.y / scale, r.size.width / scale, r.size.height / scale),
                 Rect((pen + glyph->xOffset) / scale, (lineHeight - glyph->yOffset - r.size.height) / scale,
                      r.size.width / scale, r.size.height / scale)});
        }
        // Runs even when the glyph's page was not found, which leaves a gap of the right width.
        pen += glyph->xAdvance;
        previous = character;
    }
    setContentSize(Size(pen / scale, lineHeight / scale));
    if (!missing.empty() && FontCache::getInstance().isFirstReport("glyphs of " + fontName_)) {
        std::u16string wide;
        // Each character becomes a single UTF-16 unit here, so those above FFFF are logged as the
        // replacement character.
        for (const char32_t character : missing)
            wide += static_cast<char16_t>(character <= 0xFFFF ? character : Utf16::REPLACEMENT);
        log("engine: bitmap font \"%s\" has no glyph for \"%s\"; skipped", fontName_.c_str(),
            Utf16::toUtf8(wide).c_str());
    }
}

void Label::releaseTextures() {
    if (textTexture_)
        textTexture_->release();
    textTexture_ = nullptr;
}

void Label::releasePages() {
    for (auto& page : pages_)
        page.second->release();
    pages_.clear();
}

void Label::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    if (!renderer)
        return;
    // Read on each draw, so changes of colour or opacity show without a new layout.
    const Color4B tint(displayedColor_.r, displayedColor_.g, displayedColor_.b, displayedOpacity_);
    for (const Quad& quad : quads_) {
        const AffineTransform placed =
            worldTransform.concat(AffineTransform::translation(quad.box.origin.x, quad.box.origin.y));
        renderer->drawTexturedQuad(quad.texture, quad.textureRect, quad.box.size, placed, tint);
    }
}

std::string Label::getDescription() const {
    return "Label \"" + text_ + "\"";
}

}  // namespace engine
