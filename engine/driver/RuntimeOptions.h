#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/store/StoreTypes.h"

namespace sa {

// How the program was asked to run (the command line).
struct RuntimeOptions {
    bool headless = false;
    float dt = 1.f / 60.f;  // fixed frame time when headless
    std::optional<uint64_t> seed;
    std::filesystem::path saveDir;   // empty: the default data folder
    std::filesystem::path assetDir;  // empty: the build's asset folder
    std::string script;              // playtest script file, "-" for standard input, empty for none
    std::string scene;               // start in this scene instead of the first one (tools, demos)
    int windowWidth = 450;
    int windowHeight = 800;
    int screenWidth = 540;  // headless screen (and screenshot) size
    int screenHeight = 960;
    // Insets from the left, top, right and bottom edges, in reference pixels, that a device keeps
    // for notches and rounded corners; none by default.
    std::optional<std::array<float, 4>> safeArea;
    bool help = false;
    // Write the save to this file, or replace it by this file's, and exit without starting the game.
    std::filesystem::path exportSave;
    std::filesystem::path importSave;
    // Play this many hours of the game headless with the automatic player, then write
    // `autoplayOut` + ".csv" and ".png" and exit (0: no automatic player).
    double autoplayHours = 0.0;
    std::string autoplayOut = "autoplay";
    StoreFaultHook storeFaults;  // tests only (no command line): the save's file operations fail at will
};

// Parses argv; returns an error message for a bad command line.
std::optional<std::string> ParseCommandLine(int argc, char** argv, RuntimeOptions& options);
std::string CommandLineHelp(const std::string& program);

}  // namespace sa
