#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <random>

#include "engine/util/Vec2.h"
#include "engine/util/Vec3.h"

namespace sa {

// The game's one source of chance. Seedable so runs repeat, and scriptable so a test can decide
// the next draws. The algorithms are fixed here (no std distributions, whose output differs
// between standard libraries), so a seed gives the same game everywhere.
class Random {
  public:
    explicit Random(uint64_t seed = 0x5EED5EEDull) { Seed(seed); }

    void Seed(uint64_t seed);

    // Uniform in [a, b); b <= a gives a.
    int Range(int a, int b);
    // Uniform in the closed range between a and b (either order).
    float Range(float a, float b);
    // Uniform in [0, 1].
    float Value();
    // Uniform point in the unit disc / ball (boundary included).
    Vec2 InsideUnitCircle();
    Vec3 InsideUnitSphere();
    // Index into a list of `count` items; 0 for an empty list (callers check emptiness).
    size_t Choice(size_t count);
    uint64_t NextU64();

    // Scripted draws are used, in order, before the generator: an int draw by Range(int, int) and
    // Choice (clamped into the asked range), a float draw by Range(float, float) and Value
    // (clamped too).
    void ScriptInts(std::initializer_list<int> values) { scriptedInts_.insert(scriptedInts_.end(), values); }
    void ScriptFloats(std::initializer_list<float> values) {
        scriptedFloats_.insert(scriptedFloats_.end(), values);
    }
    void ClearScript() {
        scriptedInts_.clear();
        scriptedFloats_.clear();
    }

    // Process-wide generator used by game code; tests seed it.
    static Random& Default();

  private:
    uint64_t Below(uint64_t bound);  // uniform in [0, bound), bound > 0
    float Unit();                    // uniform in [0, 1] from the generator

    std::mt19937_64 engine_;
    std::deque<int> scriptedInts_;
    std::deque<float> scriptedFloats_;
};

}  // namespace sa
