#pragma once
// The whole game headless inside the test process, on a save folder the test chooses.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "AssetPaths.h"
#include "engine/driver/Runtime.h"
#include "game/core/startup/DisableBeginScreen.h"
#include "scenes/SceneCatalog.h"

namespace test_support {

// Opens the program as a player's start would and loads firstScene; null (with a test failure) when
// it cannot open. Each start begins behind the begin screen, whatever an earlier run in this process did.
inline std::unique_ptr<sa::Runtime> OpenHeadlessGame(const std::filesystem::path& saveDir,
                                                     const std::string& firstScene = scenes::kFirstScene) {
    game::DisableBeginScreen::DISABLED_BEGIN_SCREEN = false;
    sa::RuntimeOptions options;
    options.headless = true;
    options.saveDir = saveDir;
    options.seed = 1;
    auto runtime = std::make_unique<sa::Runtime>(
        options, sa::RuntimeAssets{sa::asset_paths::kBuildAssetDir, sa::asset_paths::kFontRegular,
                                   sa::asset_paths::kFontBold});
    std::string error;
    int status = 0;
    if (!runtime->Open(error, status)) {
        ADD_FAILURE() << error;
        return nullptr;
    }
    scenes::SetUpGame(*runtime);
    runtime->Start(firstScene);
    return runtime;
}

// Runs a playtest script; its status, with what it printed on failure.
inline ::testing::AssertionResult RunPlaytest(sa::Runtime& runtime, const std::string& script) {
    std::istringstream in(script);
    std::ostringstream out;
    const int status = runtime.RunScript(in, out);
    if (status == 0) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "status " << status << ": " << out.str();
}

}  // namespace test_support
