#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/RefFactory.h"
#include "engine/scene/Node.h"
#include "engine/skeletal/SkeletonEvent.h"

namespace engine {

class DrawNode;
class SkeletalAnimation;
class SkeletonBone;
class SkeletonData;
class SkeletonPose;
class SkeletonSlot;
class SkeletonTrack;
class SkeletonTrackEntry;

// A node that poses, animates and draws a skeleton read from a skeleton file and its atlas.
//
//   auto* hero = SkeletonNode::createWithFile("hero.json", "hero.atlas", 1.0f);   // null on failure
//   hero->setStartListener([](int track) { ... });
//   hero->setMix("walk", "run", 0.2f);
//   hero->setAnimation(0, "walk", true);
//   hero->addAnimation(0, "run", true, 3.0f);            // 3 s after walk starts
//   hero->setPosition(Vec2(320, 200));
//   layer->addChild(hero);                               // advances itself every frame
//   const SkeletonBone* hand = hero->findBone("hand");   // world values in the node's space
//
// Space: bone world values and attachment world vertices are in the node's own space, y up,
// rotation counter-clockwise, data scale applied and node scale not. Children are drawn above
// the skeleton, positioned in the same space.
//
// Frames: the node schedules its per-frame update when it is made, so it advances before any
// update scheduled later; update(dt) moves track 0 dt × the time scale on, reports what
// happened (see SkeletonTrack.h for the timing rules), poses and recomputes the world
// transforms. setAutoAdvance(false) takes it out of the frame; calling update() by hand still
// advances it. Calls that change the track from inside a listener take effect after the
// advance. Only track 0 exists; unknown names (bones, slots, skins, attachments, animations)
// answer null or false and change nothing.
//
// The file subset (docs/skeletal.md has the whole of it):
// - JSON: "bones" (name, parent, length, x, y, rotation, scaleX, scaleY; parents first),
//   "slots" (name, bone, attachment, color "RRGGBBAA"), "skins" (skin → slot → attachment →
//   {type: region | boundingbox | mesh | skinnedmesh, path, x, y, rotation, scaleX, scaleY,
//   width, height, vertices, uvs, triangles}), "events" (name → int, float, string) and
//   "animations" (name → "bones" → bone → rotate | translate | scale keys, "slots" → slot →
//   attachment | color keys, "events" keys; each key has a time and an optional curve,
//   "linear" or "stepped").
// - Atlas: a page picture line, an optional "size: w, h", then regions: a name line and
//   "rotate", "xy", "size", "orig", "offset" lines in page pixels; a blank line ends a page.
// Anything else is refused with one "engine: " line; a missing or unreadable file gives null
// and is listed in FailedLoads as a "skeleton".
//
// Ownership: autoreleased from the factory. The node owns its pose and track and shares the
// data; bones and slots it returns live as long as the node; the track retains its entries.
class SkeletonNode : public Node {
public:
    using TrackListener = std::function<void(int track)>;
    using CompleteListener = std::function<void(int track, int loopCount)>;
    using EventListener = std::function<void(int track, const SkeletonEvent& event)>;

    static SkeletonNode* createWithFile(const std::string& skeletonFile, const std::string& atlasFile,
                                        float scale);
    ~SkeletonNode() override;
    bool initWithFile(const std::string& skeletonFile, const std::string& atlasFile, float scale);

    void setStartListener(TrackListener listener) { startListener_ = std::move(listener); }
    void setEndListener(TrackListener listener) { endListener_ = std::move(listener); }
    void setCompleteListener(CompleteListener listener) { completeListener_ = std::move(listener); }
    void setEventListener(EventListener listener) { eventListener_ = std::move(listener); }

    SkeletonTrackEntry* getCurrent(int track) const;
    // The current entry's animation name, or null without one.
    const char* getCurrentAnimationName(int track) const;
    SkeletonTrackEntry* setAnimation(int track, const std::string& name, bool loop);
    SkeletonTrackEntry* addAnimation(int track, const std::string& name, bool loop, float delay);
    // False when either animation is unknown.
    bool setMix(const std::string& from, const std::string& to, float seconds);
    // Seconds the track has advanced, time scale applied.
    double getTrackTime(int track) const;

    bool setSkin(const std::string& name);
    bool setAttachment(const std::string& slot, const std::string& attachment);
    void setToSetupPose();
    const SkeletonBone* findBone(const std::string& name) const;
    const SkeletonSlot* findSlot(const std::string& name) const;
    const SkeletonPose& getPose() const { return *pose_; }

    void setDebugBones(bool on) { debugBones_ = on; }
    bool getDebugBones() const { return debugBones_; }
    void setDebugSlots(bool on) { debugSlots_ = on; }
    bool getDebugSlots() const { return debugSlots_; }
    void setTimeScale(float scale) { timeScale_ = scale; }
    float getTimeScale() const { return timeScale_; }
    void setAutoAdvance(bool on);
    bool isAutoAdvance() const { return autoAdvance_; }

    void update(float dt) override;
    void draw(Renderer* renderer, const AffineTransform& worldTransform) override;
    std::string getDescription() const override;

protected:
    template <typename Created, typename Initialise>
    friend Created* createAutoreleasedWith(Initialise&& initialise);
    SkeletonNode();

private:
    bool validTrack(int track) const;
    // Now, or after the advance in progress.
    void changeTrack(SkeletonTrackEntry* entry, bool replace);
    void drawSlots(Renderer* renderer, const AffineTransform& worldTransform) const;
    void drawDebug(Renderer* renderer, const AffineTransform& worldTransform);
    float mixDuration(const SkeletalAnimation& from, const SkeletalAnimation& to) const;

    std::shared_ptr<const SkeletonData> data_;
    std::unique_ptr<SkeletonPose> pose_;
    std::unique_ptr<SkeletonTrack> track_;
    TrackListener startListener_;
    TrackListener endListener_;
    CompleteListener completeListener_;
    EventListener eventListener_;
    std::map<std::pair<std::string, std::string>, float> mixes_;
    float timeScale_ = 1.0f;
    bool debugBones_ = false;
    bool debugSlots_ = false;
    bool autoAdvance_ = true;
    bool advancing_ = false;
    std::vector<std::pair<SkeletonTrackEntry*, bool>> deferred_;
    DrawNode* debugDraw_ = nullptr;
};

}  // namespace engine
