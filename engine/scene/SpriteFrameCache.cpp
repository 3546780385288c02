/*
 * Maps names to frames and owns one reference per entry, taken on adding and given back on
 * removal, replacement or clearing. Lookups return the stored pointer without a retain for the
 * caller.
 */
#include "engine/scene/SpriteFrameCache.h"

#include "engine/base/Log.h"
#include "engine/scene/SpriteFrame.h"

namespace engine {

SpriteFrameCache* SpriteFrameCache::getInstance() {
    // Never destroyed: frames may be released only on the game loop, which is gone at exit.
    static auto* instance = new SpriteFrameCache();
    return instance;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
    if (!frame) {
        log("engine: refused to add a null sprite frame as \"%s\"", name.c_str());
        return;
    }
    // The same frame may already be stored under this name, so it is retained before the removal,
    // which could otherwise destroy it.
    frame->retain();
    removeSpriteFrameByName(name);
    frames_[name] = frame;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) const {
    const auto found = frames_.find(name);
    if (found != frames_.end())
        return found->second;
    log("engine: no sprite frame named \"%s\"", name.c_str());
    return nullptr;
}

void SpriteFrameCache::removeSpriteFrameByName(const std::string& name) {
    const auto found = frames_.find(name);
    if (found == frames_.end())
        return;
    // Erasing invalidates the iterator, so the pointer is copied out first.
    SpriteFrame* frame = found->second;
    frames_.erase(found);
    frame->release();
}

void SpriteFrameCache::removeSpriteFrames() {
    // The member is emptied before any release, so the frames being released are no longer
    // reachable through the cache.
    auto frames = std::move(frames_);
    frames_.clear();
    for (auto& entry : frames)
        entry.second->release();
}

}  // namespace engine
