#pragma once

#include <string>

struct _TTF_Font;

namespace engine {

class Image;

// Writes a placeholder's picture name across its box, in the stand-in font (DejaVu Sans, found
// through FontLocator) shrunk to fit, dark on light fills and light on dark ones. Too small a box to read it
// in keeps no label.
//
//   Image box = ...;                                      // the placeholder's pixels
//   PlaceholderLabeler::getInstance().label(box, "ui/panel.png");
//
// The font is opened at the first label and kept; a missing font is reported once and every
// box then stays unlabelled. A process-wide singleton, never destroyed; game-loop thread only.
class PlaceholderLabeler {
public:
    static PlaceholderLabeler& getInstance();
    PlaceholderLabeler(const PlaceholderLabeler&) = delete;
    PlaceholderLabeler& operator=(const PlaceholderLabeler&) = delete;

    void label(Image& box, const std::string& name);
    // Another font file from the next label on; "" goes back to the installed stand-in font.
    void setFontPath(const std::string& path);

private:
    PlaceholderLabeler() = default;
    ~PlaceholderLabeler() = delete;
    bool openFont();
    void closeFont();
    // The largest pixel size at which `text` fits in width × height; 0 when it fits at none.
    int fittingSize(const std::string& text, int width, int height);
    void drawText(Image& box, const std::string& text, int pixelSize);

    // "" for the stand-in font found by FontLocator.
    std::string fontPath_;
    _TTF_Font* font_ = nullptr;
    bool triedFont_ = false;
};

}  // namespace engine
