#pragma once

#include <functional>

namespace engine {
class Layer;
class SkeletonNode;
}  // namespace engine

// The pieces the skeletal trial scenes share: loading a skeleton with one clear line when it
// cannot be had, the four listeners that only log, and the debug-view cycle of a tap.
class TrialSkeleton {
public:
    // At data scale 1.0; null, after one line naming the file, when it cannot be loaded.
    static engine::SkeletonNode* load(const char* skeletonFile, const char* atlasFile);
    // load() with start, end, complete and event listeners that log through the engine log.
    static engine::SkeletonNode* loadLogging(const char* skeletonFile, const char* atlasFile);
    // loadLogging(), placed at (window width / 2, y) on `layer`; null as load() is.
    static engine::SkeletonNode* addLogging(engine::Layer* layer, const char* skeletonFile,
                                            const char* atlasFile, float y);
    // Out of the frame: `animation` loops and moves only when the scene advances it by hand,
    // its start reported now.
    static void playByHand(engine::SkeletonNode* skeleton, const char* animation);
    // Bones off → on; else time scale exactly 1 → 0.3; else time scale 1 and bones off.
    static void cycleDebugView(engine::SkeletonNode* skeleton);
    // A listener on `layer` that claims every touch, without swallowing, and cycles the debug
    // view, then runs `afterCycle` (if any).
    static void cycleDebugViewOnTaps(engine::Layer* layer, engine::SkeletonNode* skeleton,
                                     std::function<void()> afterCycle);

    TrialSkeleton() = delete;
};
