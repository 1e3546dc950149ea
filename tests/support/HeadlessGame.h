#pragma once
// The whole game headless inside the test process, on a save folder the test chooses.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "engine/driver/Runtime.h"
#include "scenes/SceneCatalog.h"
#include "support/OpenGame.h"

namespace test_support {

// OpenGame, with a test failure when the program cannot open.
inline std::unique_ptr<sa::Runtime> OpenHeadlessGame(const std::filesystem::path& saveDir,
                                                     const std::string& firstScene = scenes::kFirstScene) {
    std::string error;
    auto runtime = OpenGame(saveDir, error, firstScene);
    if (!runtime) ADD_FAILURE() << error;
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
