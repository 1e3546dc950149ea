/*
 * Derives ints, floats, points and indices from one 64-bit Mersenne Twister, through Below() for
 * whole numbers and Unit() for fractions. Both Range versions, Value and Choice use up queued
 * scripted values first, while the point methods and NextU64 bypass the queues. Seed also empties
 * the queues, so script values after seeding.
 */
#include "engine/util/Random.h"

#include <algorithm>

namespace sa {

void Random::Seed(uint64_t seed) {
    engine_.seed(seed);
    ClearScript();
}

uint64_t Random::NextU64() {
    return engine_();
}

// For bound 10 the limit ends in 610, a multiple of 10, and the top few values are redrawn. Both
// callers rule out bound 0, which would divide by zero.
uint64_t Random::Below(uint64_t bound) {
    // Rejection keeps the draw exactly uniform.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % bound;
    uint64_t x = 0;
    do {
        x = engine_();
    } while (x >= limit);
    return x % bound;
}

float Random::Unit() {
    // 24 random bits over 2^24 - 1 steps: both 0 and 1 can come out, every float step is exact.
    const uint64_t bits = engine_() >> 40;
    return static_cast<float>(bits) / 16777215.0f;
}

int Random::Range(int a, int b) {
    if (b <= a) return a;  // no draw, scripted or not
    if (!scriptedInts_.empty()) {
        const int v = scriptedInts_.front();
        scriptedInts_.pop_front();
        return std::clamp(v, a, b - 1);
    }
    // Widened because b - a can overflow int: the full int range spans 4294967295.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(b) - a);
    return static_cast<int>(static_cast<int64_t>(a) + static_cast<int64_t>(Below(span)));
}

float Random::Range(float a, float b) {
    const float lo = std::min(a, b), hi = std::max(a, b);
    float v = 0.f;
    // Unlike the int version, equal ends still use up a draw.
    if (!scriptedFloats_.empty()) {
        v = scriptedFloats_.front();
        scriptedFloats_.pop_front();
    } else {
        const float t = Unit();
        v = a + (b - a) * t;
    }
    // Rounding of a + (b - a) * t may step just past an end.
    return std::clamp(v, lo, hi);
}

float Random::Value() {
    return Range(0.f, 1.f);
}

Vec2 Random::InsideUnitCircle() {
    while (true) {
        const float x = Unit() * 2.f - 1.f, y = Unit() * 2.f - 1.f;
        // Redraws points in the square's corners, so the number of engine draws varies from call
        // to call.
        if (x * x + y * y <= 1.f) return {x, y};
    }
}

Vec3 Random::InsideUnitSphere() {
    while (true) {
        const float x = Unit() * 2.f - 1.f, y = Unit() * 2.f - 1.f, z = Unit() * 2.f - 1.f;
        if (x * x + y * y + z * z <= 1.f) return {x, y, z};
    }
}

size_t Random::Choice(size_t count) {
    if (count == 0) return 0;
    if (!scriptedInts_.empty()) {
        const int v = scriptedInts_.front();
        scriptedInts_.pop_front();
        // The sign is tested before the cast, or -1 would become huge and pick the last item.
        return v < 0 ? 0 : std::min(static_cast<size_t>(v), count - 1);
    }
    return static_cast<size_t>(Below(count));
}

Random& Random::Default() {
    static Random instance;
    return instance;
}

}  // namespace sa
