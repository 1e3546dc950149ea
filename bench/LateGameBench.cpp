// The late game (every department, slot, table and upgrade, bubbles live): the logic frame on a
// department floor and on the map, one game hour headless, drawing against the same frame's SDL calls
// replayed raw, peak memory, and what stays resident once every floor has been drawn. Targets: frame <= 45 us in a department and less on the map, an hour
// <= 10 s, drawing <= 1.1x the replay, peak RSS <= 150 MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#if __has_include(<valgrind/callgrind.h>)
#include <valgrind/callgrind.h>
#else
#define CALLGRIND_START_INSTRUMENTATION
#define CALLGRIND_STOP_INSTRUMENTATION
#endif

#include "LateGame.h"
#include "engine/core/Screen.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/SdlRenderer.h"
#include "engine/render/SpriteLibrary.h"
#include "engine/render/TextRenderer.h"

namespace {

constexpr const char* kFloor = "StarExploration";

double PeakRssMb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / 1024.0;  // kilobytes on Linux
}

// Resident now, from /proc (the peak above stays at the process's worst moment so far).
double CurrentRssMb() {
    long pages = 0, resident = 0;
    if (FILE* f = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
        std::fclose(f);
    }
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

void Describe(benchmark::State& state, bench::LateGame& game) {
    state.counters["components"] = static_cast<double>(game.runtime().world().componentCount());
    state.counters["peak_rss_mb"] = PeakRssMb();
}

// One frame of game logic as the headless run steps it: world frame, save commit, audio clock.
void LogicFrame(benchmark::State& state, bool inDepartment) {
    auto& game = bench::LateGame::Get();
    if (inDepartment) {
        game.EnterDepartment(kFloor);
    } else {
        game.LeaveToMap();
    }
    sa::Runtime& runtime = game.runtime();
    const float dt = runtime.frameTime();
    // Under callgrind --instr-atstart=no only the measured frames are counted, not the building.
    CALLGRIND_START_INSTRUMENTATION;
    for (auto _ : state) runtime.Frame(dt);
    CALLGRIND_STOP_INSTRUMENTATION;
    Describe(state, game);
    state.counters["frames"] = static_cast<double>(state.iterations());
}

void BM_LateGameFrameInDepartment(benchmark::State& state) {
    LogicFrame(state, true);
}
void BM_LateGameFrameOnMap(benchmark::State& state) {
    LogicFrame(state, false);
}
BENCHMARK(BM_LateGameFrameInDepartment)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_LateGameFrameOnMap)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

// 216,000 frames of 1/60 s on the department floor.
void BM_LateGameHour(benchmark::State& state) {
    auto& game = bench::LateGame::Get();
    game.EnterDepartment(kFloor);
    sa::Runtime& runtime = game.runtime();
    const int frames = static_cast<int>(3600.f / runtime.frameTime() + 0.5f);
    for (auto _ : state) runtime.RunFrames(frames);
    Describe(state, game);
    state.counters["frames"] = frames;
}
BENCHMARK(BM_LateGameHour)->Unit(benchmark::kSecond)->Iterations(1);

// Drawing the department floor, as the window draws it, against a raw SDL replay of the calls that
// very frame made, in turns so that a drift of the machine falls on both.
void BM_LateGameDraw(benchmark::State& state) {
    auto& game = bench::LateGame::Get();
    game.EnterDepartment(kFloor);
    const int width = static_cast<int>(state.range(0)), height = static_cast<int>(state.range(1));
    sa::World& world = game.runtime().world();
    auto renderer = sa::SdlRenderer::Headless(width, height);
    const int oldWidth = sa::Screen::width(), oldHeight = sa::Screen::height();
    sa::Screen::SetSize(width, height);
    auto& drawing = sa::RenderSystem::Default();
    drawing.RenderFrame(world, *renderer);  // textures uploaded once, as after the first window frame
    // Each frame's calls are logged as it draws and replayed right after, while every texture they
    // name is still alive (the label cache may drop pictures between frames).
    sa::SdlCallLog log;
    log.calls.reserve(4096);
    renderer->SetCallLog(&log);
    const uint64_t rendersBefore = sa::TextRenderer::Default().renderCount();

    using Clock = std::chrono::steady_clock;
    double drawSeconds = 0.0, replaySeconds = 0.0;
    size_t calls = 0;
    for (auto _ : state) {
        log.calls.clear();
        const auto a = Clock::now();
        drawing.RenderFrame(world, *renderer);
        const auto b = Clock::now();
        log.Replay(renderer->sdl());
        const auto c = Clock::now();
        drawSeconds += std::chrono::duration<double>(b - a).count();
        replaySeconds += std::chrono::duration<double>(c - b).count();
        calls = log.calls.size();
        state.SetIterationTime(std::chrono::duration<double>(b - a).count());
    }
    renderer->SetCallLog(nullptr);
    const double n = static_cast<double>(state.iterations());
    state.counters["text_renders_per_frame"] =
        static_cast<double>(sa::TextRenderer::Default().renderCount() - rendersBefore) / n;
    sa::Screen::SetSize(oldWidth, oldHeight);
    state.counters["draw_us"] = drawSeconds / n * 1e6;
    state.counters["replay_us"] = replaySeconds / n * 1e6;
    state.counters["ratio"] = replaySeconds > 0.0 ? drawSeconds / replaySeconds : 0.0;
    state.counters["sdl_calls"] = static_cast<double>(calls);
    Describe(state, game);
}
BENCHMARK(BM_LateGameDraw)
    ->Args({540, 960})
    ->Args({1080, 1920})
    ->UseManualTime()
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(3)
    ->ReportAggregatesOnly(true);

}  // namespace

namespace {

// Every floor and then the map drawn on one lasting renderer, as a window shows them to a player who
// walks through the whole agency: what stays resident once all their art has been on screen.
void BM_LateGameTour(benchmark::State& state) {
    auto& game = bench::LateGame::Get();
    // As in a window, whose renderer keeps its textures: decoded pixels are let go once uploaded.
    auto& decoded = sa::SpriteLibrary::Default().decoded();
    const size_t oldBudget = decoded.budget();
    decoded.SetBudget(0);
    const int width = 1080, height = 1920;
    auto renderer = sa::SdlRenderer::Headless(width, height);
    auto& drawing = sa::RenderSystem::Default();
    sa::World& world = game.runtime().world();
    // The player taps at the game's own screen size; only the drawing is at the renderer's.
    // The first frame of a screen decodes and uploads its pictures: the slowest such frame is kept.
    double slowestFirstFrame = 0.0;
    auto draw = [&] {
        const int oldWidth = sa::Screen::width(), oldHeight = sa::Screen::height();
        sa::Screen::SetSize(width, height);
        const auto start = std::chrono::steady_clock::now();
        drawing.RenderFrame(world, *renderer);
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        slowestFirstFrame = std::max(slowestFirstFrame, took.count());
        sa::Screen::SetSize(oldWidth, oldHeight);
    };
    for (auto _ : state) {
        for (const std::string& code : bench::LateGame::Floors()) {
            game.EnterDepartment(code);
            draw();
        }
        game.LeaveToMap();
        draw();
    }
    state.counters["rss_mb"] = CurrentRssMb();
    state.counters["slowest_first_frame_ms"] = slowestFirstFrame * 1e3;
    state.counters["decoded_mb"] = static_cast<double>(decoded.bytes()) / (1024.0 * 1024.0);
    decoded.SetBudget(oldBudget);
    Describe(state, game);
}
BENCHMARK(BM_LateGameTour)->Unit(benchmark::kSecond)->Iterations(1);

}  // namespace
