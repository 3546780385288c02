/*
 * Holds pictures as tightly packed RGBA bytes, top row first, and moves them in and out of SDL.
 * Both loaders clear the image and hand a stream to initWithSource(), which decodes, converts and
 * copies the rows. Saving goes the other way: encodePNG() compresses into memory and saveToPNG()
 * writes the result through the file utilities.
 */
#include "engine/render/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// Lets SurfacePtr free a surface on every return path, early failures included.
struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

constexpr int kBytesPerPixel = 4;

// SDL_PIXELFORMAT_RGBA32 is R, G, B, A in memory on any byte order, which is our layout.
SurfacePtr toRGBA32(SDL_Surface* decoded) {
    return SurfacePtr(SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0));
}

// Zlib, filter bytes and chunk framing on top of the raw pixels, with room to spare.
std::size_t pngSizeBound(int width, int height) {
    // Widening the width first makes the whole product a size_t, so it is not computed in int.
    const std::size_t raw = static_cast<std::size_t>(width) * height * kBytesPerPixel;
    // For 100 x 100 pixels: 40000 + 2500 + 100 + 4096 = 46696 bytes.
    return raw + raw / 16 + static_cast<std::size_t>(height) + 4096;
}

}  // namespace

Image::Image(int width, int height)
    : width_(width), height_(height), pixels_(static_cast<std::size_t>(width) * height * kBytesPerPixel, 0) {}

Image::Image(int width, int height, std::vector<uint8_t> rgba)
    : width_(width), height_(height), pixels_(std::move(rgba)) {
    // Makes the buffer fit the size whatever was passed in: missing bytes become 0 and surplus
    // ones are dropped.
    pixels_.resize(static_cast<std::size_t>(width) * height * kBytesPerPixel, 0);
}

bool Image::initWithImageData(const uint8_t* data, std::size_t size) {
    *this = Image();
    if (!data || size == 0)
        return false;
    // The stream reads the caller's bytes in place, which is enough because decoding ends before
    // this returns.
    return initWithSource(SDL_RWFromConstMem(data, static_cast<int>(size)));
}

bool Image::initWithImageFile(const std::string& fullPath) {
    *this = Image();
    return initWithSource(SDL_RWFromFile(fullPath.c_str(), "rb"));
}

bool Image::initWithSource(SDL_RWops* source) {
    if (!source)
        return false;
    // The 1 makes SDL_image close the source, whether or not decoding works.
    SurfacePtr decoded(IMG_Load_RW(source, 1));
    if (!decoded)
        return false;
    SurfacePtr rgba = toRGBA32(decoded.get());
    if (!rgba)
        return false;

    // The members change only after decoding and conversion have both worked, so a failed load
    // leaves the image empty as the callers set it.
    width_ = rgba->w;
    height_ = rgba->h;
    const std::size_t rowBytes = static_cast<std::size_t>(width_) * kBytesPerPixel;
    pixels_.resize(rowBytes * height_);
    const auto* rows = static_cast<const uint8_t*>(rgba->pixels);
    for (int y = 0; y < height_; ++y) {
        // Rows are copied one by one because SDL may pad them: pitch is the distance between rows
        // in the surface, rowBytes the unpadded length kept here.
        std::memcpy(pixels_.data() + rowBytes * y, rows + static_cast<std::size_t>(rgba->pitch) * y,
                    rowBytes);
    }
    return true;
}

std::vector<uint8_t> Image::encodePNG() const {
    if (isEmpty())
        return {};
    // SDL only reads the pixels; the cast drops const for its API.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(pixels_.data()), width_,
                                                          height_, 32, width_ * kBytesPerPixel,
                                                          SDL_PIXELFORMAT_RGBA32));
    if (!surface)
        return {};
    // A memory stream cannot grow, so the buffer must have its full size before encoding starts.
    std::vector<uint8_t> encoded(pngSizeBound(width_, height_));
    SDL_RWops* sink = SDL_RWFromMem(encoded.data(), static_cast<int>(encoded.size()));
    if (!sink)
        return {};
    // The 0 keeps the sink open, since its position, read next, is the length of the PNG; closing
    // comes after that.
    const bool ok = IMG_SavePNG_RW(surface.get(), sink, 0) == 0;
    const Sint64 written = SDL_RWtell(sink);
    SDL_RWclose(sink);
    if (!ok || written <= 0)
        return {};
    // Cuts off the unused tail of the estimate.
    encoded.resize(static_cast<std::size_t>(written));
    return encoded;
}

bool Image::saveToPNG(const std::string& fullPath) const {
    const std::vector<uint8_t> encoded = encodePNG();
    // An empty result is how encodePNG() signals failure, and an image without pixels ends here
    // too.
    if (encoded.empty()) {
        log("engine: could not encode picture \"%s\": %s", fullPath.c_str(), SDL_GetError());
        return false;
    }
    // FileUtils names the path of a failed write.
    return FileUtils::getInstance()->writeDataToFile(encoded, fullPath);
}

// Outside the picture this reads as transparent black, and setPixel() does nothing, so callers
// need not clip.
Color4B Image::getPixel(int x, int y) const {
    if (!contains(x, y))
        return Color4B(0, 0, 0, 0);
    // Four bytes per pixel, row after row: (3, 2) in a picture 10 wide starts at (2 * 10 + 3) * 4
    // = 92.
    const uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * kBytesPerPixel];
    return Color4B(p[0], p[1], p[2], p[3]);
}

void Image::setPixel(int x, int y, const Color4B& color) {
    if (!contains(x, y))
        return;
    uint8_t* p = &pixels_[(static_cast<std::size_t>(y) * width_ + x) * kBytesPerPixel];
    p[0] = color.r;
    p[1] = color.g;
    p[2] = color.b;
    p[3] = color.a;
}

}  // namespace engine
