#pragma once

#include <string>
#include <unordered_map>

namespace engine {

class SpriteFrame;

// Sprite frames by name.
//
//   SpriteFrameCache::getInstance()->addSpriteFrame(SpriteFrame::create("digit_0.png"), "digit_0");
//   Sprite* zero = Sprite::createWithSpriteFrameName("digit_0");
//
// Ownership: the cache retains each frame it holds until the frame is removed or replaced; it
// lives for the whole process. Game-loop thread only.
class SpriteFrameCache {
public:
    static SpriteFrameCache* getInstance();

    // A null frame is refused with a log line; a frame under a taken name replaces the old one.
    void addSpriteFrame(SpriteFrame* frame, const std::string& name);
    // Null (and a log line) when no frame has that name.
    SpriteFrame* getSpriteFrameByName(const std::string& name) const;
    void removeSpriteFrameByName(const std::string& name);
    void removeSpriteFrames();

    SpriteFrameCache(const SpriteFrameCache&) = delete;
    SpriteFrameCache& operator=(const SpriteFrameCache&) = delete;

private:
    SpriteFrameCache() = default;

    std::unordered_map<std::string, SpriteFrame*> frames_;
};

}  // namespace engine
