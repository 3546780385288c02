/*
 * Advances a track of animation entries, writes the result into a pose and hands the pose's slots
 * to the renderer as tinted triangles. Drawing works from the pose as the last update or direct
 * pose change left it. Listeners run in the middle of an advance, so track changes they request
 * are parked in a list and carried out once it has finished. The data, pose and track are made in
 * initWithFile and used unchecked elsewhere, so it must succeed before other calls.
 */
#include "engine/skeletal/SkeletonNode.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/base/RefFactory.h"
#include "engine/render/DrawNode.h"
#include "engine/render/Renderer.h"
#include "engine/skeletal/SkeletonAttachment.h"
#include "engine/skeletal/SkeletonData.h"
#include "engine/skeletal/SkeletonLoader.h"
#include "engine/skeletal/SkeletonPose.h"
#include "engine/skeletal/SkeletonTrack.h"
#include "engine/skeletal/SkeletonTrackEntry.h"

namespace engine {

namespace {

const Color4F kBoneColour(1.0f, 0.2f, 0.2f, 1.0f);
const Color4F kBoneOriginColour(0.2f, 0.4f, 1.0f, 1.0f);
const Color4F kOutlineColour(0.2f, 1.0f, 0.2f, 1.0f);
const Color4F kNoFill(0, 0, 0, 0);
constexpr float kBoneWidth = 2.0f;
constexpr float kBoneOriginRadius = 3.0f;
constexpr float kOutlineWidth = 1.0f;

// Adding 0.5 before the truncating cast rounds to nearest: 255 at 0.5 gives 128. The clamp comes
// before the cast because converting an out-of-range float to a byte is undefined.
uint8_t times(uint8_t byte, float factor) {
    return static_cast<uint8_t>(std::clamp(byte * factor + 0.5f, 0.0f, 255.0f));
}

// The slot must have an attachment; both callers check first. The vertex length counts floats, not
// points, so 8 values become 4 points.
std::vector<Vec2> worldPoints(const SkeletonSlot& slot) {
    std::vector<float> values(static_cast<std::size_t>(slot.getAttachment()->getWorldVerticesLength()));
    slot.computeWorldVertices(values.data());
    std::vector<Vec2> points;
    for (std::size_t i = 0; i + 1 < values.size(); i += 2)
        points.emplace_back(values[i], values[i + 1]);
    return points;
}

}  // namespace

SkeletonNode* SkeletonNode::createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                           float scale) {
    return createAutoreleasedWith<SkeletonNode>(
        [&](SkeletonNode& node) { return node.initWithFile(skeletonFile, atlasFile, scale); });
}

SkeletonNode::SkeletonNode() = default;

SkeletonNode::~SkeletonNode() {
    // Entries still parked here hold the reference taken in changeTrack.
    for (auto& change : deferred_)
        change.first->release();
    // Null when initialisation stopped before the debug node was made.
    if (debugDraw_)
        debugDraw_->release();
}

bool SkeletonNode::initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale) {
    if (!Node::init())
        return false;
    data_ = SkeletonLoader::load(skeletonFile, atlasFile, scale);
    if (!data_)
        return false;
    pose_ = std::make_unique<SkeletonPose>(data_);
    SkeletonTrack::Callbacks callbacks;
    // The callbacks look the listener up at each call, so one set or replaced after initialisation
    // is still used. The test is needed because calling an empty std::function throws.
    callbacks.start = [this](int track) {
        if (startListener_)
            startListener_(track);
    };
    callbacks.end = [this](int track) {
        if (endListener_)
            endListener_(track);
    };
    callbacks.complete = [this](int track, int loopCount) {
        if (completeListener_)
            completeListener_(track, loopCount);
    };
    callbacks.event = [this](int track, const SkeletonEvent& event) {
        if (eventListener_)
            eventListener_(track, event);
    };
    callbacks.mixDuration = [this](const SkeletalAnimation& from, const SkeletalAnimation& to) {
        return mixDuration(from, to);
    };
    callbacks.eventName = [this](int event) {
        // The pointer refers to a string inside the shared data, which the node keeps alive.
        return data_->events[static_cast<std::size_t>(event)].name.c_str();
    };
    track_ = std::make_unique<SkeletonTrack>(0, std::move(callbacks));
    debugDraw_ = DrawNode::create();
    // The debug node is not a child, so this reference is what keeps it alive until the
    // destructor.
    debugDraw_->retain();
    scheduleUpdate();
    return true;
}

bool SkeletonNode::validTrack(int track) const {
    if (track == 0)
        return true;
    log("engine: a skeleton has only track 0, not %d", track);
    return false;
}

SkeletonTrackEntry* SkeletonNode::getCurrent(int track) const {
    // Other tracks answer null quietly, whereas the calls that start animations log them through
    // validTrack.
    return track == 0 ? track_->getCurrent() : nullptr;
}

const char* SkeletonNode::getCurrentAnimationName(int track) const {
    const SkeletonTrackEntry* current = getCurrent(track);
    return current ? current->getAnimationName() : nullptr;
}

// Replaces what is playing. The creation reference is given up only after changeTrack has handed
// the entry on, so a caller who keeps the result past the autorelease pool must retain it. Called
// from a listener, it returns an entry that is not yet the current one.
SkeletonTrackEntry* SkeletonNode::setAnimation(int track, const std::string& name, bool loop) {
    const SkeletalAnimation* animation = data_->findAnimation(name);
    if (!validTrack(track) || !animation)
        return nullptr;
    auto* entry = new SkeletonTrackEntry(animation, loop, 0.0f);
    changeTrack(entry, true);
    entry->autorelease();
    return entry;
}

SkeletonTrackEntry* SkeletonNode::addAnimation(int track, const std::string& name, bool loop, float delay) {
    const SkeletalAnimation* animation = data_->findAnimation(name);
    if (!validTrack(track) || !animation)
        return nullptr;
    auto* entry = new SkeletonTrackEntry(animation, loop, delay);
    changeTrack(entry, false);
    entry->autorelease();
    return entry;
}

void SkeletonNode::changeTrack(SkeletonTrackEntry* entry, bool replace) {
    if (advancing_) {
        // Without this reference the entry could be freed by the autorelease pool before the
        // advance ends.
        entry->retain();
        deferred_.emplace_back(entry, replace);
        return;
    }
    if (replace)
        track_->setEntry(entry);
    else
        track_->queueEntry(entry);
}

bool SkeletonNode::setMix(const std::string& from, const std::string& to, float seconds) {
    if (!data_->findAnimation(from) || !data_->findAnimation(to))
        return false;
    // The key is ordered: a mix from walk to run says nothing about run to walk. Setting the same
    // pair again overwrites the time.
    mixes_[std::make_pair(from, to)] = seconds;
    return true;
}

float SkeletonNode::mixDuration(const SkeletalAnimation& from, const SkeletalAnimation& to) const {
    const auto found = mixes_.find(std::make_pair(from.getName(), to.getName()));
    // A pair with no mix set gets 0 seconds.
    return found == mixes_.end() ? 0.0f : found->second;
}

double SkeletonNode::getTrackTime(int track) const {
    return track == 0 ? track_->getTime() : 0.0;
}

bool SkeletonNode::setSkin(const std::string& name) {
    return pose_->setSkin(name);
}

bool SkeletonNode::setAttachment(const std::string& slot, const std::string& attachment) {
    return pose_->setAttachment(slot, attachment);
}

void SkeletonNode::setToSetupPose() {
    pose_->setToSetupPose();
}

const SkeletonBone* SkeletonNode::findBone(const std::string& name) const {
    return pose_->findBone(name);
}

const SkeletonSlot* SkeletonNode::findSlot(const std::string& name) const {
    return pose_->findSlot(name);
}

void SkeletonNode::setAutoAdvance(bool on) {
    if (on == autoAdvance_)
        return;
    autoAdvance_ = on;
    // Every update() is an advance, so leaving the frame means leaving the update list.
    if (on)
        scheduleUpdate();
    else
        unscheduleUpdate();
}

void SkeletonNode::update(float dt) {
    // A listener calling update() would re-enter the track in mid-advance; the nested call is
    // dropped along with its dt.
    if (advancing_)
        return;
    // A listener may remove the node from its parent.
    retain();
    advancing_ = true;
    // With a time scale of 2, a dt of 0.25 moves the track 0.5 seconds. World transforms come last
    // because they are computed from the pose that applyTo has just written.
    track_->advance(static_cast<double>(dt) * timeScale_);
    track_->applyTo(*pose_);
    pose_->updateWorldTransform();
    advancing_ = false;
    std::vector<std::pair<SkeletonTrackEntry*, bool>> changes;
    // The flag is already down, so changeTrack now reaches the track directly, in the order
    // requested. The swap gives the loop a list nothing else can alter. This pose is already
    // computed, so the changes show from the next update.
    changes.swap(deferred_);
    for (auto& change : changes) {
        changeTrack(change.first, change.second);
        change.first->release();
    }
    // May destroy the node, so no member can be touched after it.
    release();
}

void SkeletonNode::draw(Renderer* renderer, const AffineTransform& worldTransform) {
    drawSlots(renderer, worldTransform);
    if (debugSlots_ || debugBones_)
        drawDebug(renderer, worldTransform);
}

void SkeletonNode::drawSlots(Renderer* renderer, const AffineTransform& worldTransform) const {
    const Color3B& tint = getDisplayedColor();
    const float opacity = getDisplayedOpacity() / 255.0f;
    for (const SkeletonSlot& slot : pose_->getSlots()) {
        const SkeletonAttachment* shown = slot.getAttachment();
        // Bounding boxes have no picture, and a region whose page failed to load has no texture.
        if (!shown || shown->getType() == SkeletonAttachment::Type::BoundingBox || !shown->getRegion() ||
            !shown->getRegion()->texture)
            continue;
        const Color4F& colour = slot.getColor();
        // Node opacity affects alpha alone: slot alpha 0.5 at opacity 128 gives 64.
        const Color4B slotTint(times(tint.r, colour.r), times(tint.g, colour.g), times(tint.b, colour.b),
                               times(255, colour.a * opacity));
        renderer->drawTexturedTriangles(shown->getRegion()->texture, worldPoints(slot),
                                        shown->getTextureCoordinates(), shown->getTriangles(), worldTransform,
                                        slotTint);
    }
}

void SkeletonNode::drawDebug(Renderer* renderer, const AffineTransform& worldTransform) {
    // Shapes accumulate in the debug node, so the previous frame's must go first.
    debugDraw_->clear();
    if (debugSlots_) {
        for (const SkeletonSlot& slot : pose_->getSlots()) {
            // Unlike drawSlots, this outlines bounding boxes and attachments without a texture
            // too.
            if (slot.getAttachment())
                debugDraw_->drawPolygon(worldPoints(slot), kNoFill, kOutlineWidth, kOutlineColour);
        }
    }
    if (debugBones_) {
        for (const SkeletonBone& bone : pose_->getBones()) {
            const Vec2 origin(bone.getWorldX(), bone.getWorldY());
            // A bone runs along its own x axis, so its tip is the local point (length, 0); with
            // length 0 only the dot marks it.
            debugDraw_->drawLine(origin, bone.localToWorld(bone.getLength(), 0), kBoneWidth, kBoneColour);
            debugDraw_->drawDot(origin, kBoneOriginRadius, kBoneOriginColour);
        }
    }
    debugDraw_->draw(renderer, worldTransform);
}

std::string SkeletonNode::getDescription() const {
    return "SkeletonNode";
}

}  // namespace engine
