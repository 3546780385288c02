/*
 * Counts references per object and live objects per process; an object deletes itself, so it must
 * come from new.
 */
#include "engine/base/Ref.h"

#include <atomic>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Log.h"

namespace engine {

namespace {
std::atomic<std::size_t> gLiveRefs{0};
}

Ref::Ref() {
    ++gLiveRefs;
}

Ref::~Ref() {
    --gLiveRefs;
}

void Ref::retain() {
    ++referenceCount_;
}

void Ref::release() {
    if (referenceCount_ == 0) {
        log("engine: release of an object with no references");
        return;
    }
    // No member may be touched after this, as the object may be gone.
    if (--referenceCount_ == 0)
        delete this;
}

Ref* Ref::autorelease() {
    // No retain here: the pool takes over a reference the caller already holds.
    AutoreleasePool::instance().add(this);
    return this;
}

std::size_t Ref::liveCount() {
    return gLiveRefs.load();
}

}  // namespace engine
