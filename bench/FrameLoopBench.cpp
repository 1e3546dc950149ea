#include <benchmark/benchmark.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace {

class Counter : public sa::Component {
public:
    int ticks = 0;

protected:
    void Update(float) override { ++ticks; }
};

// One frame with 10,000 live components, each doing trivial work in its per-frame step.
void BM_FrameWith10kComponents(benchmark::State& state) {
    sa::Log::SetEcho(false);
    sa::World world;
    world.SetFixedDeltaTime(1.f);  // the frame step alone
    for (int i = 0; i < 10000; ++i) world.CreateObject("C")->AddComponent<Counter>();
    world.Frame(1.f / 60.f);  // first starts
    for (auto _ : state) world.Frame(1.f / 60.f);
    state.counters["ns_per_component"] =
        benchmark::Counter(10000.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameWith10kComponents)->Unit(benchmark::kMicrosecond);

}  // namespace
