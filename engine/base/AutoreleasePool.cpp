/*
 * Collects references whose release is put off until drain().
 */
#include "engine/base/AutoreleasePool.h"

#include <algorithm>

#include "engine/base/Ref.h"

namespace engine {

AutoreleasePool& AutoreleasePool::instance() {
    static AutoreleasePool pool;
    return pool;
}

void AutoreleasePool::add(Ref* ref) {
    pending_.push_back(ref);
}

void AutoreleasePool::drain() {
    while (!pending_.empty()) {
        std::vector<Ref*> batch;
        // A release may autorelease more objects and grow pending_, so the loop walks a detached
        // batch and repeats until nothing new arrives.
        batch.swap(pending_);
        for (Ref* ref : batch)
            ref->release();
    }
}

bool AutoreleasePool::contains(const Ref* ref) const {
    return std::find(pending_.begin(), pending_.end(), ref) != pending_.end();
}

}  // namespace engine
