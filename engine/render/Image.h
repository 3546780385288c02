#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"

struct SDL_RWops;

namespace engine {

// A decoded picture: straight-alpha RGBA8, rows from the top of the picture down.
//
//   Image image;
//   if (image.initWithImageFile("/abs/path/bg.jpg")) { Color4B c = image.getPixel(0, 0); }
//   image.saveToPNG(FileUtils::getInstance()->getWritablePath() + "shot.png");
//
// A plain value: it owns its pixels and copies them when copied.
class Image {
public:
    Image() = default;
    // Transparent black.
    Image(int width, int height);
    // `rgba` holds width × height × 4 bytes, top row first.
    Image(int width, int height, std::vector<uint8_t> rgba);

    // PNG (RGBA, RGB, grey, palette) or JPEG, detected from the bytes. False leaves the image empty.
    bool initWithImageData(const uint8_t* data, std::size_t size);
    // A full path; relative names are the caller's to resolve.
    bool initWithImageFile(const std::string& fullPath);

    // Encoded RGBA PNG; empty when the picture is empty or encoding fails.
    std::vector<uint8_t> encodePNG() const;
    // Writes atomically through FileUtils; false (and one log line) on failure.
    bool saveToPNG(const std::string& fullPath) const;

    bool isEmpty() const { return width_ == 0 || height_ == 0; }
    int getWidth() const { return width_; }
    int getHeight() const { return height_; }
    const std::vector<uint8_t>& getData() const { return pixels_; }

    // (0, 0) is the top-left pixel. Out-of-range reads give transparent black; writes are ignored.
    Color4B getPixel(int x, int y) const;
    void setPixel(int x, int y, const Color4B& color);

private:
    // Takes `source` (closes it); false when it does not decode.
    bool initWithSource(SDL_RWops* source);
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    int width_ = 0;
    int height_ = 0;
    std::vector<uint8_t> pixels_;
};

}  // namespace engine
