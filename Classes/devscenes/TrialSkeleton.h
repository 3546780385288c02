#pragma once

namespace engine {
class SkeletonNode;
}

// The pieces the skeletal trial scenes share: loading a skeleton with one clear line when it
// cannot be had, the four listeners that only log, and the debug-view cycle of a tap.
class TrialSkeleton {
public:
    // At data scale 1.0; null, after one line naming the file, when it cannot be loaded.
    static engine::SkeletonNode* load(const char* skeletonFile, const char* atlasFile);
    // load() with start, end, complete and event listeners that log through the engine log.
    static engine::SkeletonNode* loadLogging(const char* skeletonFile, const char* atlasFile);
    // Bones off → on; else time scale exactly 1 → 0.3; else time scale 1 and bones off.
    static void cycleDebugView(engine::SkeletonNode* skeleton);

    TrialSkeleton() = delete;
};
