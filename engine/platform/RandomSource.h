#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <random>
#include <vector>

namespace engine {

// Random numbers. Every entry point of an instance (except the 48-bit pair) is exactly one
// draw of next32(), which yields scripted values first and then the generator's, so a
// test can seed or script the sequence and read back the draws. Safe on any thread.
//
//   auto& random = RandomSource::getInstance();     // the game's source
//   int lane = random.randomInteger() % 3;
//   float x = random.random(10.0f, 20.0f);
//   RandomSource::internal().uniform();             // engine-only visual noise
//
//   random.scriptValues({0x80000000u});             // tests: the next uniform() is 0.5
class RandomSource {
public:
    static constexpr int RANDOM_MAX = 2147483647;

    // The game's source, seeded from the wall clock when first used.
    static RandomSource& getInstance();
    // Engine-internal visual randomness (particles), so the game's sequence does not shift
    // with the number of particles emitted.
    static RandomSource& internal();

    uint32_t next32();
    // [0, RANDOM_MAX]: next32() >> 1. rand() is the same draw.
    int randomInteger();
    int rand() { return randomInteger(); }
    // a..b inclusive; with a > b it logs and returns a (still one draw).
    int random(int a, int b);
    // [a, b)
    float random(float a, float b);
    // [0, 1): next32() / 2^32, kept below 1 in float precision.
    float uniform();
    // [0, 2^32)
    uint32_t random32() { return next32(); }

    // The POSIX 48-bit generator, separate from next32(): same seed, same sequence as libc.
    void srand48(int64_t seed);
    long lrand48();

    // Test controls.
    void seed(uint64_t seed);
    // Appended to the queue that next32() consumes before the generator.
    void scriptValues(const std::vector<uint32_t>& values);
    std::size_t scriptedValuesLeft() const;
    // The latest draws (at most DRAW_LOG_LIMIT), oldest first, and the total count.
    static constexpr std::size_t DRAW_LOG_LIMIT = 1 << 16;
    std::vector<uint32_t> drawLog() const;
    uint64_t drawCount() const;
    // Empties the scripted queue and the draw log, and zeroes the count.
    void clear();

    RandomSource(const RandomSource&) = delete;
    RandomSource& operator=(const RandomSource&) = delete;

private:
    explicit RandomSource(uint64_t seed);
    uint32_t generatedOrScriptedLocked();
    void recordLocked(uint32_t value);

    mutable std::mutex mutex_;
    std::mt19937 generator_;
    std::deque<uint32_t> scripted_;
    std::deque<uint32_t> drawLog_;
    uint64_t drawCount_ = 0;
    uint64_t rand48State_;
};

}  // namespace engine
