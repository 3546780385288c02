/*
 * Writes a name in the middle of a placeholder box, blending the glyphs into its pixels. Labelling
 * opens the font if needed, looks for a size at which the full name fits, then tries the bare file
 * name, and draws the first that does. One font object is shared by measuring and drawing, and its
 * current size is changed by both, so each sets the size it needs before using it.
 */
#include "engine/render/PlaceholderLabeler.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/render/FontLocator.h"
#include "engine/render/Image.h"

namespace engine {

namespace {

// Text is measured at this size and scaled to fit.
constexpr int kMeasuringSize = 32;
// Below this a name is a smear; above it a big box gets a shouting label.
constexpr int kSmallestReadableSize = 7;
constexpr int kLargestSize = 18;
// The box's border and a little air, on each side.
constexpr int kMargin = 4;

std::string baseName(const std::string& name) {
    const std::size_t slash = name.find_last_of('/');
    return slash == std::string::npos ? name : name.substr(slash + 1);
}

// Weighs green most and blue least, as the eye does. A fill of (200, 180, 100) comes to about 177,
// above 140, so it gets dark ink.
Color4B inkFor(const Color4B& fill) {
    const float luminance = 0.299f * fill.r + 0.587f * fill.g + 0.114f * fill.b;
    return luminance > 140.0f ? Color4B(25, 25, 25, 255) : Color4B(245, 245, 245, 255);
}

// Straight-alpha "over".
Color4B over(const Color4B& under, const Color4B& top) {
    // Colours are weighted by their alpha and divided by the combined alpha, which must not be
    // zero; drawText() ensures that by skipping clear glyph pixels. White at alpha 51 over an
    // opaque 100 gives 255 × 0.2 + 100 × 0.8 = 131.
    const float topAlpha = top.a / 255.0f;
    const float underAlpha = under.a / 255.0f * (1.0f - topAlpha);
    const float alpha = topAlpha + underAlpha;
    auto mix = [&](uint8_t t, uint8_t u) {
        return static_cast<uint8_t>(std::lround((t * topAlpha + u * underAlpha) / alpha));
    };
    return Color4B(mix(top.r, under.r), mix(top.g, under.g), mix(top.b, under.b),
                   static_cast<uint8_t>(std::lround(alpha * 255.0f)));
}

}  // namespace

PlaceholderLabeler& PlaceholderLabeler::getInstance() {
    // Never destroyed: closing the font during exit could follow the rasteriser's shutdown.
    static auto* labeler = new PlaceholderLabeler();
    return *labeler;
}

void PlaceholderLabeler::setFontPath(const std::string& path) {
    closeFont();
    fontPath_ = path;
    // Lets the next label try again, even after an earlier font failed to open.
    triedFont_ = false;
}

void PlaceholderLabeler::label(Image& box, const std::string& name) {
    if (box.isEmpty() || !openFont())
        return;
    const int width = box.getWidth() - 2 * kMargin;
    const int height = box.getHeight() - 2 * kMargin;
    // A long path may not fit where its file name does.
    for (const std::string& text : {name, baseName(name)}) {
        const int size = fittingSize(text, width, height);
        if (size > 0) {
            drawText(box, text, size);
            return;
        }
    }
}

bool PlaceholderLabeler::openFont() {
    if (triedFont_)
        return font_ != nullptr;
    // Recorded before any step that can fail, so a failure is remembered and later labels return
    // at once without logging again.
    triedFont_ = true;
    if (!TTF_WasInit() && TTF_Init() != 0) {
        log("engine: no font rasteriser (%s); placeholders carry no names", TTF_GetError());
        return false;
    }
    const FontFace face = fontPath_.empty() ? FontLocator::getInstance().standIn() : FontFace{fontPath_, 0};
    // A missing stand-in family has been reported by the locator.
    if (!face.found())
        return false;
    font_ = TTF_OpenFontIndex(face.path.c_str(), kMeasuringSize, face.index);
    if (!font_)
        log("engine: no font at \"%s\"; placeholders carry no names", face.path.c_str());
    return font_ != nullptr;
}

void PlaceholderLabeler::closeFont() {
    if (font_)
        TTF_CloseFont(font_);
    font_ = nullptr;
}

int PlaceholderLabeler::fittingSize(const std::string& text, int width, int height) {
    if (width <= 0 || height <= 0 || text.empty())
        return 0;
    int textWidth = 0;
    int textHeight = 0;
    // An earlier label may have left the font at another size, and the scale below is relative to
    // the measuring size.
    TTF_SetFontSize(font_, kMeasuringSize);
    if (TTF_SizeUTF8(font_, text.c_str(), &textWidth, &textHeight) != 0 || textWidth <= 0 || textHeight <= 0)
        return 0;
    // The tighter axis decides. A 100 × 40 box leaves 92 × 32; text measuring 184 × 38 gives
    // min(0.5, 0.84) = 0.5, so the search starts at 16 and steps down as far as 7.
    const float scale =
        std::min(static_cast<float>(width) / textWidth, static_cast<float>(height) / textHeight);
    // Glyphs are hinted per size, so widths do not scale exactly: step down until it fits.
    for (int size = std::min(kLargestSize, static_cast<int>(kMeasuringSize * scale));
         size >= kSmallestReadableSize; --size) {
        TTF_SetFontSize(font_, size);
        if (TTF_SizeUTF8(font_, text.c_str(), &textWidth, &textHeight) == 0 && textWidth <= width &&
            textHeight <= height)
            return size;
    }
    return 0;
}

void PlaceholderLabeler::drawText(Image& box, const std::string& text, int pixelSize) {
    TTF_SetFontSize(font_, pixelSize);
    // The ink is chosen from the centre pixel, which must be read before any glyph covers it.
    const Color4B ink = inkFor(box.getPixel(box.getWidth() / 2, box.getHeight() / 2));
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(font_, text.c_str(), SDL_Color{ink.r, ink.g, ink.b, 255});
    // RGBA32 puts the bytes in r, g, b, a order on every platform, which the p[0] to p[3] reads
    // below rely on.
    SDL_Surface* glyphs = rendered ? SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0) : nullptr;
    if (rendered)
        SDL_FreeSurface(rendered);
    if (!glyphs)
        return;
    const int left = (box.getWidth() - glyphs->w) / 2;
    const int top = (box.getHeight() - glyphs->h) / 2;
    for (int y = 0; y < glyphs->h; ++y) {
        // Rows are stepped by pitch, since a surface row may be padded beyond its width × 4 bytes.
        const auto* row = static_cast<const uint8_t*>(glyphs->pixels) + y * glyphs->pitch;
        for (int x = 0; x < glyphs->w; ++x) {
            const uint8_t* p = row + x * 4;
            if (p[3] != 0)
                box.setPixel(left + x, top + y,
                             over(box.getPixel(left + x, top + y), Color4B(p[0], p[1], p[2], p[3])));
        }
    }
    SDL_FreeSurface(glyphs);
}

}  // namespace engine
