// A rocket of 18 parts welded together, three of them engines, in flight: one frame of physics
// steps and game logic as the headless run steps it. Target: at most 0.5 ms a frame.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/driver/Runtime.h"
#include "engine/world2d/Rigidbody2D.h"
#include "game/rockets/RocketBuilder.h"
#include "scenes/SceneCatalog.h"
#include "support/OpenGame.h"

namespace {

const char* kIntoBuilder =
    "wait 3.5\n"
    "tap BeginCanvas/SwitchTheme/Content/Languages/en-US\n"
    "wait 1.5\n"
    "set-int prop_did_welcome_tutorial 1\n"
    "set-int prop_did_department_tutorial 1\n"
    "set-int prop_did_sell_tutorial 1\n"
    "set-int tut_explorator_piece 1\n"
    "set-int already_did_rocket_tutorial 1\n"
    "tap BeginCanvas/SwitchTheme/Content/ThemeChoiceGroup/Play\n"
    "wait 2.5\n"
    "drag 540 1400 540 700 0.5\n"
    "wait 1.5\n"
    "tap AgencyMap/LaunchSite\n"
    "wait 3\n";

[[noreturn]] void Fail(const std::string& what) {
    std::fprintf(stderr, "rocket flight: %s\n", what.c_str());
    std::abort();
}

void BM_RocketFlightFrame(benchmark::State& state) {
    sa::Log::SetEcho(false);
    const auto dir = std::filesystem::temp_directory_path() / ("sa-rocket-bench-" + std::to_string(getpid()));
    std::filesystem::remove_all(dir);
    std::string error;
    auto runtime = test_support::OpenGame(dir / "save", error);
    if (!runtime) Fail(error);
    std::istringstream script(kIntoBuilder);
    std::ostringstream out;
    if (runtime->RunScript(script, out) != 0) Fail(out.str());

    // Three engines under a tank, a frame of hull three cells wide and four high round a column of
    // hull, the explorer on top: 18 parts, each touching the next, so all weld into one rocket.
    // The hull is made light so that three engines lift the whole.
    sa::World& world = runtime->world();
    sa::GameObject* rocket = world.FindPath("RocketBuilder/Rocket");
    const sa::Vec3 o = rocket->transform().position();
    std::vector<std::tuple<const char*, int, int>> layout{{"Engine", -1, 0}, {"Engine", 0, 0}, {"Engine", 1, 0},
                                                          {"Tank", 0, 1},    {"Explorer", 0, 6}, {"Body", -1, 5}};
    for (int y = 1; y <= 4; ++y) {
        layout.emplace_back("Body", -1, y);
        layout.emplace_back("Body", 1, y);
    }
    for (int y = 2; y <= 5; ++y) layout.emplace_back("Body", 0, y);
    for (auto [kind, x, y] : layout) {
        sa::GameObject* part = sa::Templates::Default().Instantiate(world, std::string("RocketPart/") + kind, rocket,
                                                                    sa::Vec3{o.x + 0.5f * x, o.y + 0.5f * y, 0.f});
        if (std::string(kind) == "Body") part->GetComponent<sa::Rigidbody2D>()->SetMass(5.f);
    }
    runtime->RunFrames(6);
    game::RocketBuilder* builder = game::RocketBuilder::GetRocketBuilder();
    if (!builder) Fail("no builder");
    const float dt = runtime->frameTime();
    const auto launch = [&] {
        builder->Stop();
        runtime->RunFrames(2);
        builder->Play();
        runtime->RunFrames(30);  // welded and climbing
    };
    launch();
    if (builder->totalConnectedComponents != 18) Fail("the rocket did not weld whole");
    int frames = 0;
    for (auto _ : state) {
        runtime->Frame(dt);
        // A flight burns its tanks in 25 seconds: start another before it runs dry.
        if (++frames % 900 == 0) {
            state.PauseTiming();
            launch();
            state.ResumeTiming();
        }
    }
    state.counters["parts_welded"] = builder->totalConnectedComponents;
    state.counters["components"] = static_cast<double>(world.componentCount());
    runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}
BENCHMARK(BM_RocketFlightFrame)->Unit(benchmark::kMicrosecond)->Iterations(3000)->Repetitions(3);

}  // namespace
