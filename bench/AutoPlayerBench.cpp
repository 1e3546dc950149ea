// The automatic player's pace: game hours played per second of wall time, from a fresh save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "engine/core/Log.h"
#include "engine/driver/Runtime.h"
#include "scenes/SceneCatalog.h"
#include "scenes/autoplay/AutoPlayer.h"
#include "support/OpenGame.h"

namespace {

// Times only Play(): wiping the folder, opening the game, Begin() and closing the runtime all
// happen while the clock is paused. Each iteration deletes the folder first, so the second run
// cannot continue the first one's save.
void BM_AutoPlayerGameHours(benchmark::State& state) {
    constexpr double kHours = 0.5;
    sa::Log::SetEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("sa-autoplay-bench-" + std::to_string(getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        std::string error;
        auto runtime = test_support::OpenGame(dir, error);
        if (!runtime) {
            state.SkipWithError(error.c_str());
            return;
        }
        scenes::AutoPlayer::Options o;
        o.hours = kHours;
        scenes::AutoPlayer player(*runtime, o);
        player.Begin();
        state.ResumeTiming();
        player.Play();
        state.PauseTiming();
        runtime.reset();
        state.ResumeTiming();
    }
    std::filesystem::remove_all(dir);
    // kIsRate divides the total by the elapsed time: 2 iterations of 0.5 hours make 1 game hour,
    // so 4 timed seconds would report 0.25. UseRealTime below makes that wall time, not CPU time.
    state.counters["game_hours_per_second"] =
        benchmark::Counter(kHours * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoPlayerGameHours)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace
