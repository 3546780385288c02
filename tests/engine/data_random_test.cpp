/*
 * Checks the engine's random source, its separate 48-bit pair and the wall clock it is seeded
 * from. Scripted values are served first and the generator takes over when they run out, so a test
 * can feed in a raw 32-bit draw and compare the exact number derived from it. The source is one
 * shared instance whose script, log and count last between calls, which is why some tests clear or
 * seed it first.
 */
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "data_fixture.h"
#include "engine/platform/RandomSource.h"
#include "engine/platform/WallClock.h"

using engine::RandomSource;

namespace {

using DataRandom = datatest::DataTest;

// Whole seconds since the epoch; the cast drops the fraction.
int64_t systemSeconds() {
    auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch).count();
}

TEST_F(DataRandom, The48BitPairMatchesLibc) {
    RandomSource& random = RandomSource::getInstance();
    // libc uses only the low 32 bits of a seed, so the last one must act like 0x89ABCDEF and -1
    // like 0xFFFFFFFF.
    for (int64_t seed :
         {int64_t{0}, int64_t{1}, int64_t{-1}, int64_t{1700000000}, int64_t{0x123456789ABCDEF}}) {
        random.srand48(seed);
        ::srand48(static_cast<long>(seed));
        for (int i = 0; i < 1000; ++i)
            ASSERT_EQ(random.lrand48(), ::lrand48()) << "seed " << seed << " draw " << i;
    }
}

TEST_F(DataRandom, The48BitPairGivesTheKnownFirstValues) {
    RandomSource& random = RandomSource::getInstance();
    // From a zero state one step gives 0 * a + 11 = 11, and the draw is the state shifted right by
    // 17 bits, hence 0. This holds only if nothing in the process seeded the pair before.
    EXPECT_EQ(random.lrand48(), 0) << "never seeded: the state starts at zero, as in glibc";
    random.srand48(0);
    // The elements of a braced list are evaluated from left to right, so the three draws come in a
    // fixed order.
    EXPECT_EQ(std::vector<long>({random.lrand48(), random.lrand48(), random.lrand48()}),
              std::vector<long>({366850414, 1610402240, 206956554}));
    random.srand48(1700000000);
    EXPECT_EQ(random.lrand48(), 1937735662);
    random.srand48(1700000000);
    EXPECT_EQ(random.lrand48(), 1937735662) << "the same second gives the same shuffle";
    EXPECT_EQ(random.drawCount(), 0u) << "the pair never draws from the shared source";
}

TEST_F(DataRandom, EntryPointsDeriveFromOneScriptedDraw) {
    RandomSource& random = RandomSource::getInstance();
    // The largest float below one, 1 - 2^-24.
    const float belowOne = std::nextafter(1.0f, 0.0f);
    struct Case {
        uint32_t draw;
        int integer;
        float uniform;
    };
    // The integer is the draw shifted right by one bit, so 0x80000000 gives 0x40000000 and the
    // result is never negative. The fraction is the draw divided by 2^32; for the last row that
    // would round up to 1.0f, so it is held just below.
    const Case cases[] = {
        {0u, 0, 0.0f},
        {1u, 0, 1.0f / 4294967296.0f},
        {0x80000000u, 0x40000000, 0.5f},
        {0xC0000000u, 0x60000000, 0.75f},
        {0xFFFFFFFFu, INT_MAX, belowOne},
    };
    for (const Case& c : cases) {
        // One copy for each of the four calls below, as each takes exactly one draw.
        random.scriptValues({c.draw, c.draw, c.draw, c.draw});
        EXPECT_EQ(random.randomInteger(), c.integer) << c.draw;
        EXPECT_EQ(random.rand(), c.integer) << c.draw;
        EXPECT_EQ(random.uniform(), c.uniform) << c.draw;
        EXPECT_EQ(random.random32(), c.draw);
    }
}

TEST_F(DataRandom, RangesUseTheDerivedDraw) {
    RandomSource& random = RandomSource::getInstance();
    struct IntCase {
        uint32_t draw;
        int a, b, expected;
    };
    // The result is a + (draw >> 1) % (b - a + 1). Draw 14 halves to 7, and 7 % 6 = 1 gives 2. For
    // the full range the remainder is INT_MAX itself, and INT_MIN + INT_MAX = -1.
    const IntCase ints[] = {
        {14u, 1, 6, 1 + 7 % 6},
        {0u, -3, 3, -3},
        {0xFFFFFFFFu, 0, 9, INT_MAX % 10},
        {0xFFFFFFFFu, INT_MIN, INT_MAX, -1},  // a span of 2^32 needs 64-bit arithmetic
        {12345u, 5, 5, 5},
    };
    for (const IntCase& c : ints) {
        random.scriptValues({c.draw});
        EXPECT_EQ(random.random(c.a, c.b), c.expected) << c.a << ".." << c.b;
    }

    struct FloatCase {
        uint32_t draw;
        float a, b, expected;
    };
    // The result is a + fraction * (b - a): 0x40000000 is 0.25, so -1 + 0.25 * 2 = -0.5. In the
    // third row the sum 2 - 2^-24 lies halfway between two floats and would round to 2.
    const FloatCase floats[] = {
        {0u, 10.0f, 20.0f, 10.0f},
        {0x80000000u, 10.0f, 20.0f, 15.0f},
        {0xFFFFFFFFu, 1.0f, 2.0f, std::nextafter(2.0f, 1.0f)},  // rounding must not reach b
        {0x40000000u, -1.0f, 1.0f, -0.5f},
    };
    for (const FloatCase& c : floats) {
        random.scriptValues({c.draw});
        EXPECT_EQ(random.random(c.a, c.b), c.expected) << c.a << ".." << c.b;
    }
    EXPECT_TRUE(engineLines().empty());
}

TEST_F(DataRandom, ReversedIntegerBoundsGiveTheFirstAndLog) {
    RandomSource& random = RandomSource::getInstance();
    // Had the refused call taken no draw, the last check would see 99 instead of 7.
    random.scriptValues({99u, 7u});
    EXPECT_EQ(random.random(9, 3), 9);
    EXPECT_EQ(engineLines().size(), 1u);
    EXPECT_EQ(random.random32(), 7u) << "the refused call still took its one draw";
}

TEST_F(DataRandom, EachCallIsOneDrawAndTheLogShowsThem) {
    RandomSource& random = RandomSource::getInstance();
    random.clear();
    const std::vector<uint32_t> script = {5u, 6u, 7u, 8u, 9u, 10u};
    random.scriptValues({5u, 6u, 7u});
    // A second script is appended to the first, not put in its place.
    random.scriptValues({8u, 9u, 10u});
    random.randomInteger();
    random.rand();
    random.uniform();
    random.random(1, 3);
    random.random(0.0f, 1.0f);
    // Five calls have used five of the six values, whatever type each returned.
    EXPECT_EQ(random.scriptedValuesLeft(), 1u);
    random.random32();
    EXPECT_EQ(random.drawLog(), script);
    random.random32();
    // Draws made by the generator are counted like the scripted ones.
    EXPECT_EQ(random.drawCount(), 7u) << "then the generator takes over";

    random.scriptValues({1u});
    // Clearing drops the unused value as well as the log, so nothing leaks into a later test.
    random.clear();
    EXPECT_EQ(random.scriptedValuesLeft(), 0u);
    EXPECT_TRUE(random.drawLog().empty());
}

TEST_F(DataRandom, SeedingReproducesTheSequence) {
    RandomSource& random = RandomSource::getInstance();
    auto draws = [&](uint64_t seed) {
        random.seed(seed);
        std::vector<uint32_t> values;
        for (int i = 0; i < 20; ++i)
            values.push_back(random.next32());
        return values;
    };
    EXPECT_EQ(draws(42), draws(42));
    EXPECT_NE(draws(42), draws(43));
    // Folding the two halves of the seed together with xor would turn both of these into 1 and
    // make the sequences equal.
    EXPECT_NE(draws(1), draws(uint64_t{1} << 32)) << "all 64 seed bits count";
}

TEST_F(DataRandom, TheInternalGeneratorLeavesTheGamesSequenceAlone) {
    RandomSource& game = RandomSource::getInstance();
    game.scriptValues({111u, 222u});
    for (int i = 0; i < 500; ++i)
        RandomSource::internal().uniform();
    // If both shared one state, the loop would have used up the two scripted values and raised the
    // count.
    EXPECT_EQ(game.drawCount(), 0u);
    EXPECT_EQ(game.scriptedValuesLeft(), 2u);
    EXPECT_EQ(game.random32(), 111u);
}

TEST_F(DataRandom, UnscriptedDrawsStayInRange) {
    RandomSource& random = RandomSource::getInstance();
    // A fixed seed makes a failure repeatable.
    random.seed(7);
    for (int i = 0; i < 20000; ++i) {
        float unit = random.uniform();
        ASSERT_TRUE(unit >= 0.0f && unit < 1.0f) << unit;
        float ranged = random.random(-2.0f, 3.0f);
        // Float ranges leave out the upper bound, while the integer range below includes both
        // ends.
        ASSERT_TRUE(ranged >= -2.0f && ranged < 3.0f) << ranged;
        int die = random.random(1, 6);
        ASSERT_TRUE(die >= 1 && die <= 6) << die;
        ASSERT_GE(random.randomInteger(), 0);
    }
}

TEST(DataWallClock, ReadsTheSystemClockUnlessReplaced) {
    // std::time() may read a coarser clock that lags a second boundary by a few milliseconds,
    // so the bounds come from the precise system clock.
    int64_t before = systemSeconds();
    int64_t now = engine::WallClock::now();
    int64_t after = systemSeconds();
    EXPECT_TRUE(before <= now && now <= after) << before << " " << now << " " << after;

    // Cut to 32 bits, this value would become 0.
    int64_t fake = int64_t{1} << 33;  // past 2038
    // The source is called at each reading, and it captures the variable by reference, so the
    // change below is seen at once. It must be removed before that variable goes out of scope.
    engine::WallClock::setSourceForTesting([&] { return fake; });
    EXPECT_EQ(engine::WallClock::now(), fake);
    fake += 45;
    EXPECT_EQ(engine::WallClock::now(), (int64_t{1} << 33) + 45);

    engine::WallClock::setSourceForTesting(nullptr);
    EXPECT_GE(engine::WallClock::now(), after);
}

TEST(DataRandomSeeding, TheGamesSourceIsSeededFromTheWallClock) {
    // Runs in a process of its own, so the source is created here, after the clock is set.
    engine::WallClock::setSourceForTesting([] { return int64_t{1700000000}; });
    // The first call creates and seeds the source. Seeding again with the clock's value restarts
    // the sequence, so an equal first draw proves where the seed came from.
    uint32_t first = RandomSource::getInstance().next32();
    RandomSource::getInstance().seed(1700000000);
    EXPECT_EQ(RandomSource::getInstance().next32(), first);
    engine::WallClock::setSourceForTesting(nullptr);
}

}  // namespace
