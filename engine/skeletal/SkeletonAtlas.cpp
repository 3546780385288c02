/*
 * Parses a text atlas into page textures and named regions, then works out where each region's
 * corners lie on its page. parse goes line by line, with inPage and region recording what the next
 * line may mean; a blank line ends both. finishRegion runs once a region's lines have all been
 * read, because its size, position and rotation may come in any order. The atlas holds one
 * reference per loaded page, and regions only point to those textures.
 */
#include "engine/skeletal/SkeletonAtlas.h"

#include <sstream>

#include "engine/core/Director.h"
#include "engine/render/Texture2D.h"
#include "engine/render/TextureCache.h"

namespace engine {

namespace {

std::string trimmed(const std::string& text) {
    // Including the carriage return lets files with Windows line endings parse the same way, and
    // their blank lines still count as empty.
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string::npos)
        return "";
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

// "a, b" into two integers.
bool readPair(const std::string& value, int& first, int& second) {
    std::istringstream in(value);
    char comma = 0;
    // "3, 4" is accepted, with or without trailing spaces. "3 4" fails because the 4 is taken as
    // the comma, and "3, 4, 5" fails because text is left over.
    return static_cast<bool>(in >> first >> comma >> second) && comma == ',' && (in >> std::ws).eof();
}

}  // namespace

Vec2 SkeletonAtlas::Region::texturePoint(float u, float v) const {
    // Three corners fix the mapping: u runs along the picture's top edge and v down its left edge,
    // so turned regions need no special case. With topLeft (30,0), topRight (30,50) and bottomLeft
    // (0,0), the point u=0.5, v=0 is (30,25).
    const float x = topLeft.x + u * (topRight.x - topLeft.x) + v * (bottomLeft.x - topLeft.x);
    const float y = topLeft.y + u * (topRight.y - topLeft.y) + v * (bottomLeft.y - topLeft.y);
    return Vec2(x, y);
}

std::unique_ptr<SkeletonAtlas> SkeletonAtlas::parse(const std::string& text, const std::string& folder,
                                                    std::string* error) {
    std::unique_ptr<SkeletonAtlas> atlas(new SkeletonAtlas());
    const float contentScale = Director::getInstance()->getContentScaleFactor();
    std::istringstream lines(text);
    std::string line;
    int number = 0;
    bool inPage = false;
    Region* region = nullptr;
    // Returning null also destroys the half-built atlas, whose destructor releases the pages
    // loaded so far. The error pointer may be null.
    auto refuse = [&](const std::string& why) {
        if (error)
            *error = "atlas line " + std::to_string(number) + ": " + why;
        return nullptr;
    };
    // region points at an element of regions_, so it is finished and dropped before another one is
    // appended.
    auto finishOpenRegion = [&] {
        if (region)
            atlas->finishRegion(*region, contentScale);
        region = nullptr;
    };
    while (std::getline(lines, line)) {
        ++number;
        const std::string content = trimmed(line);
        if (content.empty()) {
            finishOpenRegion();
            inPage = false;
            continue;
        }
        const auto colon = content.find(':');
        // A line without a colon is a name: the first after a blank line is the page's picture,
        // later ones are regions. So "hero.png", "size: 256,256", "arm", "xy: 2, 4" gives one page
        // with one region at (2,4).
        if (colon == std::string::npos) {
            finishOpenRegion();
            if (!inPage) {
                inPage = true;
                atlas->addPage(content, folder);
                continue;
            }
            atlas->regions_.push_back(Region());
            region = &atlas->regions_.back();
            region->name = content;
            // This is null when the page's picture could not be loaded; parsing carries on
            // regardless.
            region->texture = atlas->pages_.back();
            continue;
        }
        const std::string key = trimmed(content.substr(0, colon));
        const std::string value = trimmed(content.substr(colon + 1));
        if (!inPage)
            return refuse("\"" + key + "\" before any page picture");
        if (!region) {
            // The page size is checked for its form and then dropped; no other page property is
            // accepted.
            int width = 0, height = 0;
            if (key != "size" || !readPair(value, width, height))
                return refuse("unsupported page line \"" + content + "\"");
            continue;
        }
        // Staying false for an unknown key lets the one check below refuse both unknown keys and
        // malformed values.
        bool read = false;
        if (key == "rotate") {
            read = value == "true" || value == "false";
            region->rotated = value == "true";
        } else if (key == "xy") {
            read = readPair(value, region->x, region->y);
        } else if (key == "size") {
            read = readPair(value, region->width, region->height);
        } else if (key == "orig") {
            read = readPair(value, region->originalWidth, region->originalHeight);
        } else if (key == "offset") {
            read = readPair(value, region->offsetX, region->offsetY);
        }
        if (!read)
            return refuse("unsupported region line \"" + content + "\"");
    }
    // The text may end without a blank line, which would leave the last region without its
    // corners.
    finishOpenRegion();
    return atlas;
}

SkeletonAtlas::~SkeletonAtlas() {
    for (Texture2D* page : pages_) {
        if (page)
            page->release();
    }
}

void SkeletonAtlas::addPage(const std::string& picture, const std::string& folder) {
    // The two strings are simply joined, so folder has to bring its own trailing separator.
    Texture2D* texture = Director::getInstance()->getTextureCache()->addImage(folder + picture);
    if (texture)
        texture->retain();
    // A failed page is stored as null too, so that pages_.back() does not hand its regions the
    // previous page's texture.
    pages_.push_back(texture);
}

void SkeletonAtlas::finishRegion(Region& region, float contentScale) const {
    // Two zeros are taken to mean that no original size was given, so the packed size stands in
    // for it.
    if (region.originalWidth == 0 && region.originalHeight == 0) {
        region.originalWidth = region.width;
        region.originalHeight = region.height;
    }
    // Atlas numbers are divided by the content scale to match the texture's content space: 64 at a
    // scale of 2 becomes 32.
    const float left = region.x / contentScale;
    const float top = region.y / contentScale;
    // A turned picture covers height × width on the page.
    const float across = (region.rotated ? region.height : region.width) / contentScale;
    // For a 50 by 30 picture turned at (10,20) with scale 1, across is 30 and down is 50, which
    // puts topLeft at (40,20), topRight at (40,70) and bottomLeft at (10,20).
    const float down = (region.rotated ? region.width : region.height) / contentScale;
    if (!region.rotated) {
        region.topLeft = Vec2(left, top);
        region.topRight = Vec2(left + across, top);
        region.bottomRight = Vec2(left + across, top + down);
        region.bottomLeft = Vec2(left, top + down);
        return;
    }
    // Turned a quarter clockwise: the picture's top edge runs down the page rectangle's right.
    region.topLeft = Vec2(left + across, top);
    region.topRight = Vec2(left + across, top + down);
    region.bottomRight = Vec2(left, top + down);
    region.bottomLeft = Vec2(left, top);
}

const SkeletonAtlas::Region* SkeletonAtlas::findRegion(const std::string& name) const {
    // The first region wins when names repeat. The result points into the atlas and must not be
    // used after it is destroyed.
    for (const Region& region : regions_) {
        if (region.name == name)
            return &region;
    }
    return nullptr;
}

}  // namespace engine
