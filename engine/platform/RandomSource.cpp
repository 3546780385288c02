/*
 * Produces random numbers from a Mersenne Twister, fronted by a queue of scripted values that is
 * used up first. The integer, ranged and unit-interval methods each shape one 32-bit draw, which
 * is logged and counted under the same lock that produced it. The 48-bit generator keeps its own
 * state and shares only the mutex, so its results are neither scripted nor logged. The Locked
 * helpers expect the caller to hold that mutex, which is not recursive.
 */
#include "engine/platform/RandomSource.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/platform/WallClock.h"

namespace engine {

namespace {

constexpr double TWO_TO_32 = 4294967296.0;
constexpr uint64_t RAND48_MASK = (uint64_t{1} << 48) - 1;
constexpr uint64_t RAND48_MULTIPLIER = 0x5DEECE66Dull;
constexpr uint64_t RAND48_INCREMENT = 0xB;
// glibc's state when srand48 is never called.
constexpr uint64_t RAND48_DEFAULT_STATE = 0;
// Keeps the internal generator's sequence apart from the game's for the same clock seed.
constexpr uint64_t INTERNAL_SEED_MIX = 0x9E3779B97F4A7C15ull;

// A double holds the quotient exactly, so the largest draw gives 1 - 2^-32, still below 1.
double unitInterval(uint32_t draw) {
    return draw / TWO_TO_32;
}

}  // namespace

// The instance is allocated and never deleted, so it stays usable while other static objects are
// destroyed at exit.
RandomSource& RandomSource::getInstance() {
    static RandomSource* source = new RandomSource(static_cast<uint64_t>(WallClock::now()));
    return *source;
}

RandomSource& RandomSource::internal() {
    static RandomSource* source =
        new RandomSource(static_cast<uint64_t>(WallClock::now()) ^ INTERNAL_SEED_MIX);
    return *source;
}

RandomSource::RandomSource(uint64_t seedValue) : rand48State_(RAND48_DEFAULT_STATE) {
    seed(seedValue);
}

uint32_t RandomSource::next32() {
    std::lock_guard<std::mutex> lock(mutex_);
    uint32_t value = generatedOrScriptedLocked();
    recordLocked(value);
    return value;
}

// Dropping the lowest bit leaves 31, so the cast cannot go negative: 0xFFFFFFFF gives 2147483647.
int RandomSource::randomInteger() {
    return static_cast<int>(next32() >> 1);
}

int RandomSource::random(int a, int b) {
    // Drawn even when refused, so one call stays one draw.
    int64_t draw = randomInteger();
    if (a > b) {
        log("engine: random(%d, %d) has its bounds reversed; returning %d", a, b, a);
        return a;
    }
    // Computed in 64 bits because b - a + 1 can overflow int when the bounds lie far apart. For
    // random(3, 7) the span is 5, and a draw of 12 gives 3 + 12 % 5 = 5.
    int64_t span = int64_t{b} - a + 1;
    return static_cast<int>(a + draw % span);
}

float RandomSource::random(float a, float b) {
    // Widening b first keeps the difference of two huge floats of opposite sign from overflowing.
    double value = a + unitInterval(next32()) * (double{b} - a);
    float result = static_cast<float>(value);
    // Rounding to float may land on b itself; the range is half-open.
    if (a < b && result >= b)
        result = std::nextafter(b, a);
    return result;
}

float RandomSource::uniform() {
    float result = static_cast<float>(unitInterval(next32()));
    // A draw of 0xFFFFFFFF rounds up to 1.0f as a float, hence the step down to the next float
    // below.
    return result < 1.0f ? result : std::nextafter(1.0f, 0.0f);
}

// The seed fills the upper 32 bits of the state and 0x330E the lower 16, so seed 1 gives 0x1330E.
void RandomSource::srand48(int64_t seedValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    // Only the low 32 bits of the seed take part, as in libc.
    rand48State_ = ((static_cast<uint64_t>(seedValue) & 0xFFFFFFFFull) << 16) | 0x330E;
}

long RandomSource::lrand48() {
    std::lock_guard<std::mutex> lock(mutex_);
    // The product may wrap at 2^64, but its low 48 bits stay right, so one mask at the end is
    // enough.
    rand48State_ = (RAND48_MULTIPLIER * rand48State_ + RAND48_INCREMENT) & RAND48_MASK;
    return static_cast<long>(rand48State_ >> 17);
}

void RandomSource::seed(uint64_t seedValue) {
    std::lock_guard<std::mutex> lock(mutex_);
    std::seed_seq sequence{static_cast<uint32_t>(seedValue), static_cast<uint32_t>(seedValue >> 32)};
    generator_.seed(sequence);
}

void RandomSource::scriptValues(const std::vector<uint32_t>& values) {
    std::lock_guard<std::mutex> lock(mutex_);
    scripted_.insert(scripted_.end(), values.begin(), values.end());
}

std::size_t RandomSource::scriptedValuesLeft() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return scripted_.size();
}

std::vector<uint32_t> RandomSource::drawLog() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return std::vector<uint32_t>(drawLog_.begin(), drawLog_.end());
}

uint64_t RandomSource::drawCount() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return drawCount_;
}

// The generator is left where it was; repeating a sequence also takes a seed() call.
void RandomSource::clear() {
    std::lock_guard<std::mutex> lock(mutex_);
    scripted_.clear();
    drawLog_.clear();
    drawCount_ = 0;
}

uint32_t RandomSource::generatedOrScriptedLocked() {
    if (scripted_.empty())
        return static_cast<uint32_t>(generator_());
    uint32_t value = scripted_.front();
    scripted_.pop_front();
    return value;
}

// The count keeps growing after the log is full and starts to drop its oldest draw.
void RandomSource::recordLocked(uint32_t value) {
    ++drawCount_;
    drawLog_.push_back(value);
    if (drawLog_.size() > DRAW_LOG_LIMIT)
        drawLog_.pop_front();
}

}  // namespace engine
