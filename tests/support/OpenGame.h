#pragma once
// The whole game headless in this process, as a player's start opens it, for tests and benchmarks
// alike (no test framework here: the benchmarks do not link one).
#include <filesystem>
#include <memory>
#include <string>

#include "AssetPaths.h"
#include "engine/driver/Runtime.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "scenes/SceneCatalog.h"

namespace test_support {

// Opens the program on `saveDir` with seed 1 and loads firstScene; null with `error` set when it
// cannot open. Each start begins behind the begin screen, whatever an earlier run in this process did.
inline std::unique_ptr<sa::Runtime> OpenGame(const std::filesystem::path& saveDir, std::string& error,
                                             const std::string& firstScene = scenes::kFirstScene) {
    game::DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
    sa::RuntimeOptions options;
    options.headless = true;
    options.saveDir = saveDir;
    options.seed = 1;
    auto runtime = std::make_unique<sa::Runtime>(
        options, sa::RuntimeAssets{sa::asset_paths::kBuildAssetDir, sa::asset_paths::kFontRegular,
                                   sa::asset_paths::kFontBold});
    int status = 0;
    if (!runtime->Open(error, status)) return nullptr;
    scenes::SetUpGame(*runtime);
    runtime->Start(firstScene);
    return runtime;
}

}  // namespace test_support
