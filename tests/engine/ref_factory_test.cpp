/*
 * Exercises the factory helpers that build a Ref, run its initialiser and either hand it to the
 * autorelease pool or delete it. The global live-object count is the measure: it is taken before
 * each test and compared again around drain(), so a leak or an early deletion shows up as a wrong
 * number.
 */
#include <gtest/gtest.h>

#include "engine/base/AutoreleasePool.h"
#include "engine/base/Ref.h"
#include "engine/base/RefFactory.h"

namespace {

class Probe : public engine::Ref {
public:
    bool init(bool accept) { return accept; }
    // The pointer is tested before it is read, so null and "" are both refused.
    bool initNamed(const char* name) { return name && *name; }
};

}  // namespace

TEST(RefFactory, AutoreleasesInitialisedObjectsAndDeletesRefusedOnes) {
    const std::size_t before = engine::Ref::liveCount();
    {
        Probe* accepted = engine::createAutoreleased<Probe>(true);
        ASSERT_NE(accepted, nullptr);
        EXPECT_EQ(accepted->getReferenceCount(), 1u);
        EXPECT_EQ(engine::createAutoreleased<Probe>(false), nullptr);
        EXPECT_EQ(engine::createAutoreleasedWith<Probe>([](Probe& p) { return p.initNamed(""); }), nullptr);
        EXPECT_NE(engine::createAutoreleasedWith<Probe>([](Probe& p) { return p.initNamed("x"); }), nullptr);
        EXPECT_NE(engine::createAutoreleasedNoThrow<Probe>(true), nullptr);
        EXPECT_EQ(engine::createAutoreleasedNoThrow<Probe>(false), nullptr);
        // The three are the plain accepted object, the one named "x" and the no-throw one, each
        // held by the pool alone.
        EXPECT_EQ(engine::Ref::liveCount(), before + 3);  // the refused ones are gone already
    }
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(engine::Ref::liveCount(), before);
}

TEST(RefFactory, ARetainedMemberLivesPastTheDrainUntilReleasedAndCleared) {
    const std::size_t before = engine::Ref::liveCount();
    // Takes a second reference, so the drain drops the pool's and leaves this one.
    Probe* kept = engine::retained(engine::createAutoreleased<Probe>(true));
    Probe* none = engine::retained<Probe>(nullptr);
    engine::AutoreleasePool::instance().drain();
    EXPECT_EQ(engine::Ref::liveCount(), before + 1);

    engine::releaseAndClear(kept);
    // A null pointer has to pass through unharmed.
    engine::releaseAndClear(none);
    EXPECT_EQ(kept, nullptr);
    EXPECT_EQ(engine::Ref::liveCount(), before);
}
