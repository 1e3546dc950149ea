// The automatic player's pace: game hours played per second of wall time, from a fresh save.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>

#include "AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/driver/Runtime.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "scenes/SceneCatalog.h"
#include "scenes/autoplay/AutoPlayer.h"

namespace {

void BM_AutoPlayerGameHours(benchmark::State& state) {
    constexpr double kHours = 0.5;
    sa::Log::SetEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("sa-autoplay-bench-" + std::to_string(getpid()));
    for (auto _ : state) {
        state.PauseTiming();
        std::filesystem::remove_all(dir);
        game::DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
        sa::RuntimeOptions options;
        options.headless = true;
        options.saveDir = dir;
        options.seed = 1;
        auto runtime = std::make_unique<sa::Runtime>(
            options, sa::RuntimeAssets{sa::asset_paths::kBuildAssetDir, sa::asset_paths::kFontRegular,
                                       sa::asset_paths::kFontBold});
        std::string error;
        int status = 0;
        if (!runtime->Open(error, status)) {
            state.SkipWithError(error.c_str());
            return;
        }
        scenes::SetUpGame(*runtime);
        runtime->Start(scenes::kFirstScene);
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
    state.counters["game_hours_per_second"] =
        benchmark::Counter(kHours * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_AutoPlayerGameHours)->Unit(benchmark::kSecond)->Iterations(2)->UseRealTime();

}  // namespace
