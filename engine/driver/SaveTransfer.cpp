/*
 * Exports or imports a save from the command line without creating a world, window or audio. It
 * opens the store in the chosen folder, which fails if that folder is in use, and then takes one
 * of two paths. Both give the details of a refusal on err and a single success line on out.
 */
#include "engine/driver/SaveTransfer.h"

#include <memory>
#include <ostream>

#include "engine/store/DataFolder.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveArchive.h"

namespace sa {

// A non-empty export path wins and returns before the import is looked at. Without one the code
// goes on to import, so the caller must have set one of the two paths.
int RunSaveTransfer(const RuntimeOptions& options, const std::string& gameVersion, std::ostream& out,
                    std::ostream& err) {
    const auto folder = ResolveDataFolder(options.saveDir);
    StoreOptions so;
    // The file names must stay the same as in Runtime::Open, or the transfer would work on a
    // different save from the game's.
    so.dbPath = folder / "prefs.db";
    so.keyFilePath = folder / "prefs.key";
    so.faults = options.storeFaults;
    // Store messages of every kind go to err, which leaves out with nothing but the result.
    so.log = [&err](StoreLogKind, const std::string& line) { err << line << "\n"; };
    std::unique_ptr<PreferenceStore> store;
    try {
        store = std::make_unique<PreferenceStore>(std::move(so));
    } catch (const StoreFolderBusy& busy) {
        err << "the save is in use: " << busy.what() << "\n";
        return 2;
    }
    std::string detail;
    // Export comes before the writability check below, so a save that can no longer be written can
    // still be copied out.
    if (!options.exportSave.empty()) {
        if (SaveArchive::ExportToFile(*store, options.exportSave, gameVersion, detail) != SaveArchiveProblem::None) {
            err << "cannot export the save: " << detail << "\n";
            return 1;
        }
        out << "exported the save of " << folder.string() << " to " << options.exportSave.string() << "\n";
        return 0;
    }
    // A save that cannot be written would take the import in memory and lose it at exit.
    if (store->SaveProblem() != StoreSaveProblem::None) {
        err << "cannot import into " << folder.string() << ": " << store->SaveProblemDetail() << "\n";
        return 1;
    }
    std::filesystem::path kept;
    const SaveArchiveProblem p = SaveArchive::Import(*store, options.importSave, folder, gameVersion, kept, detail);
    if (p != SaveArchiveProblem::None) {
        err << "refused " << options.importSave.string() << " (" << ToString(p) << "): " << detail
            << "; the save is unchanged\n";
        return 1;
    }
    store->Close();
    out << "imported " << options.importSave.string() << " into " << folder.string() << "; the previous save was kept as "
        << kept.filename().string() << "\n";
    return 0;
}

}  // namespace sa
