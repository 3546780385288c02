/*
 * Offers two ways to make a picture: files painted on an SDL surface and encoded by SDL2_image,
 * and PNG bytes assembled in memory from chunks. The solid writer is the two-tone writer with
 * equal halves, and the text writer passes its characters to the byte writer. Each file writer
 * reports failure through its bool result, so callers have to check it. None of them creates
 * missing folders.
 */
#pragma once

// Picture files written at run time for the picture tests: solid PNGs and JPEGs through
// SDL2_image, and hand-built PNGs for the colour types SDL2_image never writes (grey, RGB).

#include <SDL.h>
#include <SDL_image.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Color.h"

namespace picturetests {

// A picture whose top half is `top` and bottom half `bottom`, saved by SDL2_image.
inline bool writeTwoTonePicture(const std::string& path, int width, int height, engine::Color4B top,
                                engine::Color4B bottom, bool asJpeg = false) {
    // This format stores the bytes in the order red, green, blue, alpha on any byte order.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface)
        return false;
    const SDL_Rect upper{0, 0, width, height / 2};
    // The lower part takes the odd row: a height of 5 gives 2 rows above and 3 below.
    const SDL_Rect lower{0, height / 2, width, height - height / 2};
    // Filling overwrites without blending, so a translucent colour reaches the file with its alpha
    // intact.
    SDL_FillRect(surface, &upper, SDL_MapRGBA(surface->format, top.r, top.g, top.b, top.a));
    SDL_FillRect(surface, &lower, SDL_MapRGBA(surface->format, bottom.r, bottom.g, bottom.b, bottom.a));
    const int result = asJpeg ? IMG_SaveJPG(surface, path.c_str(), 95) : IMG_SavePNG(surface, path.c_str());
    SDL_FreeSurface(surface);
    return result == 0;
}

inline bool writeSolidPng(const std::string& path, int width, int height, engine::Color4B color) {
    return writeTwoTonePicture(path, width, height, color, color);
}

inline bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes) {
    // Binary mode keeps line ends exactly as given, which matters for tables that mix \n and \r\n.
    // A path that cannot be opened puts the stream in a failed state, and the result is then
    // false.
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

inline bool writeText(const std::string& path, const std::string& text) {
    return writeFile(path, std::vector<uint8_t>(text.begin(), text.end()));
}

// A minimal PNG encoder (8-bit samples, no filtering, stored deflate blocks).
class PngBuilder {
public:
    // The values are the PNG colour type codes and go into the header as they are. The byte-sized
    // underlying type lets them sit in a list of bytes without narrowing.
    enum ColorType : uint8_t { Grey = 0, Rgb = 2, Palette = 3, GreyAlpha = 4, Rgba = 6 };

    // `samples` holds the rows top first, without filter bytes.
    static std::vector<uint8_t> build(int width, int height, ColorType type,
                                      const std::vector<uint8_t>& samples,
                                      const std::vector<uint8_t>& palette = {},
                                      const std::vector<uint8_t>& transparency = {}) {
        std::vector<uint8_t> png{0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
        std::vector<uint8_t> header;
        appendBigEndian(header, static_cast<uint32_t>(width));
        appendBigEndian(header, static_cast<uint32_t>(height));
        // Eight bits per sample and the colour type, then zeros for deflate compression, the
        // standard filter method and no interlacing.
        header.insert(header.end(), {8, type, 0, 0, 0});
        appendChunk(png, "IHDR", header);
        // PNG requires the palette before the transparency and both before the image data, so the
        // order of these calls matters.
        if (!palette.empty())
            appendChunk(png, "PLTE", palette);
        if (!transparency.empty())
            appendChunk(png, "tRNS", transparency);
        appendChunk(png, "IDAT", zlibStored(withFilterBytes(height, samples)));
        appendChunk(png, "IEND", {});
        return png;
    }

private:
    static std::vector<uint8_t> withFilterBytes(int height, const std::vector<uint8_t>& samples) {
        // The row length is derived, so `height` must not be zero and the samples must divide
        // evenly. Six RGB samples at height 1 make one row of 6 bytes.
        const std::size_t rowBytes = samples.size() / static_cast<std::size_t>(height);
        std::vector<uint8_t> filtered;
        for (int y = 0; y < height; ++y) {
            // PNG expects a filter type before each row; 0 means the bytes follow unfiltered.
            filtered.push_back(0);
            filtered.insert(filtered.end(), samples.begin() + y * rowBytes,
                            samples.begin() + (y + 1) * rowBytes);
        }
        return filtered;
    }

    static std::vector<uint8_t> zlibStored(const std::vector<uint8_t>& data) {
        std::vector<uint8_t> out{0x78, 0x01};
        std::size_t offset = 0;
        // The body runs at least once, so empty input still produces the final block that a
        // deflate stream needs.
        do {
            // A stored block has a 16-bit length. 70000 bytes become blocks of 65535 and 4465, and
            // just the second carries the final flag.
            const std::size_t length = std::min<std::size_t>(65535, data.size() - offset);
            const bool last = offset + length == data.size();
            out.push_back(last ? 1 : 0);
            out.push_back(length & 0xff);
            out.push_back(length >> 8);
            // The length is followed by its ones' complement, low byte first, which decoders use
            // as a check.
            out.push_back(~length & 0xff);
            out.push_back((~length >> 8) & 0xff);
            out.insert(out.end(), data.begin() + offset, data.begin() + offset + length);
            offset += length;
        } while (offset < data.size());
        // Adler-32 over the uncompressed data. A single zero byte gives a = 1 and b = 1, hence
        // 0x00010001.
        uint32_t a = 1, b = 0;
        for (uint8_t byte : data) {
            a = (a + byte) % 65521;
            b = (b + a) % 65521;
        }
        appendBigEndian(out, (b << 16) | a);
        return out;
    }

    // The length counts the data alone, while the checksum covers the type and the data. `type`
    // must have at least four characters.
    static void appendChunk(std::vector<uint8_t>& png, const char* type, const std::vector<uint8_t>& data) {
        appendBigEndian(png, static_cast<uint32_t>(data.size()));
        std::vector<uint8_t> typed(type, type + 4);
        typed.insert(typed.end(), data.begin(), data.end());
        png.insert(png.end(), typed.begin(), typed.end());
        appendBigEndian(png, crc32(typed));
    }

    static uint32_t crc32(const std::vector<uint8_t>& bytes) {
        uint32_t crc = 0xffffffffu;
        for (uint8_t byte : bytes) {
            crc ^= byte;
            for (int bit = 0; bit < 8; ++bit)
                crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
        }
        return ~crc;
    }

    static void appendBigEndian(std::vector<uint8_t>& out, uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8)
            out.push_back(static_cast<uint8_t>(value >> shift));
    }
};

}  // namespace picturetests
