// space-agency: the game in a window, or headless for tests and automation.
#include <fstream>
#include <iostream>

#include "AssetPaths.h"
#include "engine/core/Log.h"
#include "engine/driver/Runtime.h"
#include "engine/driver/SaveTransfer.h"
#include "scenes/SceneCatalog.h"
#include "scenes/autoplay/AutoPlayer.h"

// Turns the command line into one run of the game and returns the process's exit status. Bad
// arguments, help and save transfers are settled first, before a Runtime exists. Otherwise the
// assets are resolved, the runtime opened, the scenes set up and the first one started, and then
// one driver takes over: the automatic player, the window or a script.
int main(int argc, char** argv) {
    sa::RuntimeOptions options;
    if (auto error = sa::ParseCommandLine(argc, argv, options)) {
        std::cerr << "space-agency: " << *error << "\n";
        return 2;
    }
    if (options.help) {
        std::cout << sa::CommandLineHelp("space-agency");
        return 0;
    }
    if (!options.exportSave.empty() || !options.importSave.empty())
        return sa::RunSaveTransfer(options, SA_VERSION, std::cout, std::cerr);
    // The automatic player is a command: no window, no script.
    if (options.autoplayHours > 0.0) options.headless = true;
    if (options.script.empty() && options.headless && options.autoplayHours <= 0.0) {
        std::cerr << "space-agency: --headless needs --script (a headless game has nobody to play it)\n";
        return 2;
    }

    sa::RuntimeAssets assets;
    assets.assetDir = options.assetDir.empty() ? sa::asset_paths::kBuildAssetDir : options.assetDir.string();
    assets.fontRegular = sa::asset_paths::kFontRegular;
    assets.fontBold = sa::asset_paths::kFontBold;

    sa::Runtime runtime(options, assets);
    std::string error;
    int status = 0;
    if (!runtime.Open(error, status)) {
        std::cerr << "space-agency: " << error << "\n";
        return status;
    }
    scenes::SetUpGame(runtime);
    runtime.Start(options.scene.empty() ? scenes::kFirstScene : options.scene);

    if (options.autoplayHours > 0.0) {
        sa::Log::SetEcho(false);
        return scenes::RunAutoPlayer(runtime, options.autoplayHours, options.autoplayOut + ".csv",
                                     options.autoplayOut + ".png", std::cout);
    }

    // Only a run with a window gets here without a script, since a headless one has already
    // returned 2. A script of "-" is read from standard input.
    if (options.script.empty()) return runtime.RunWindowed();
    if (options.script == "-") return runtime.RunScript(std::cin, std::cout);
    std::ifstream file(options.script);
    if (!file) {
        std::cerr << "space-agency: cannot read the script " << options.script << "\n";
        return 2;
    }
    return runtime.RunScript(file, std::cout);
}
