/*
 * Writes the whole save to one file beside the store's database and reads it back. Import only
 * checks the file, keeps the current save aside and queues the replacement; the write to the store
 * happens in the restart callback, which also leaves a marker naming the kept copy. After the
 * restart, TakeImportedNotice turns that marker into the player's message. An Outcome with an
 * empty title means there is nothing to tell.
 */
#include "game/core/store/SaveTransfer.h"

#include <memory>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/store/PreferenceStore.h"
#include "engine/store/SaveArchive.h"
#include "game/core/CoreKeys.h"
#include "game/core/store/PlayerStore.h"

#ifndef SA_VERSION
// Fallback for a build that does not pass SA_VERSION; the value goes to the archive with each
// export and kept copy.
#define SA_VERSION "0.0.0"
#endif

namespace game {

namespace {

namespace fs = std::filesystem;

// The store's own view, for what the facade does not offer: a whole-save listing and replacement.
class SaveAccess : public PlayerStore {
  public:
    // Store() is reached only after HasStore(), so callers get null to test when there is no
    // store.
    static sa::PreferenceStore* Get() { return HasStore() ? &Store() : nullptr; }
};

// A bare file name such as "game.db" has no parent path; "." then gives the messages a folder to
// name instead of an empty string.
fs::path FolderOf(const sa::PreferenceStore& store) {
    return store.DbPath().has_parent_path() ? store.DbPath().parent_path() : fs::path(".");
}

std::string RefusalText(sa::SaveArchiveProblem p) {
    switch (p) {
        case sa::SaveArchiveProblem::Unreadable:
            return "There is no save file {0} in the folder {1}. Export a game there first, or copy one in. "
                   "Your game is unchanged.";
        case sa::SaveArchiveProblem::TooLarge:
            return "{0} is too large to be a save. Your game is unchanged.";
        case sa::SaveArchiveProblem::Foreign:
            return "{0} is not a save file of this game. Your game is unchanged.";
        case sa::SaveArchiveProblem::NewerVersion:
            return "{0} was made by a newer version of the game. Your game is unchanged.";
        case sa::SaveArchiveProblem::Damaged:
            return "{0} is damaged: it was cut short or changed after it was written. Your game is unchanged.";
        case sa::SaveArchiveProblem::BadContent:
            return "{0} holds values that no save holds. Your game is unchanged.";
        // These two leave the switch for the text below, which speaks of the copy kept aside, the
        // step that follows a good read.
        case sa::SaveArchiveProblem::WriteFailed:
        case sa::SaveArchiveProblem::None:
            break;
    }
    return "Your current game could not be kept aside in the folder {1}, so nothing was imported. Your game "
           "is unchanged.";
}

}  // namespace

SaveTransfer::Outcome SaveTransfer::Export() {
    const sa::PreferenceStore* store = SaveAccess::Get();
    if (!store) return {};
    const fs::path folder = FolderOf(*store);
    std::string detail;
    if (sa::SaveArchive::ExportToFile(*store, folder / kFileName, SA_VERSION, detail) != sa::SaveArchiveProblem::None) {
        sa::Log::Error("Export of the save failed: " + detail);
        return {false, "Export failed", "The save could not be written to {0} in the folder {1}.",
                {kFileName, folder.string()}};
    }
    sa::Log::Info("Exported the save to " + (folder / kFileName).string());
    return {true, "Save exported",
            "The whole game was written to {0} in the folder {1}. Import it there on another device.",
            {kFileName, folder.string()}};
}

SaveTransfer::Outcome SaveTransfer::Import(sa::World& world) {
    sa::PreferenceStore* store = SaveAccess::Get();
    if (!store) return {};
    const fs::path folder = FolderOf(*store);
    // The shared part of each refusal: title and arguments are set here, and the branches below
    // copy it and fill in the text.
    const Outcome refused{false, "Import refused", "", {kFileName, folder.string()}};
    // Checked before any file is touched, since an import the store could not save would be
    // pointless.
    if (store->SaveProblem() != sa::StoreSaveProblem::None) {
        Outcome o = refused;
        o.text = "The game cannot save now, so nothing was imported. Your game is unchanged.";
        return o;
    }
    // Shared ownership keeps the parsed contents alive after this method returns, until the
    // restart callback has used them; the file is not read a second time.
    auto contents = std::make_shared<sa::SaveArchiveContents>();
    std::string detail;
    sa::SaveArchiveProblem p = sa::SaveArchive::ReadFile(folder / kFileName, *contents, detail);
    fs::path kept;
    if (p == sa::SaveArchiveProblem::None) {
        // The copy is made now, from what the store holds this frame.
        p = sa::SaveArchive::KeepAside(*store, folder, SA_VERSION, kept, detail);
    }
    // Here p is the result of the read or, if that went well, of keeping the copy, so a failure of
    // either ends the import before a restart is requested.
    if (p != sa::SaveArchiveProblem::None) {
        sa::Log::Warning("Refused to import " + (folder / kFileName).string() + " (" + sa::ToString(p) + "): " + detail);
        Outcome o = refused;
        o.text = RefusalText(p);
        return o;
    }
    const std::string keptName = kept.filename().string();
    world.RequestRestart([store, contents, keptName] {
        sa::SaveArchive::Apply(*store, *contents);
        // Set after Apply, so that the marker goes into the imported save and not into the one
        // being replaced.
        PlayerStore::Set(CoreKeys::kImportedKeptAs, keptName);
    });
    sa::Log::Info("Importing " + (folder / kFileName).string() + "; the previous save was kept as " + keptName);
    // The empty title keeps the panel quiet; the message follows from TakeImportedNotice.
    return {true, "", "", {}};
}

SaveTransfer::Outcome SaveTransfer::TakeImportedNotice() {
    const sa::PreferenceStore* store = SaveAccess::Get();
    if (!store || !PlayerStore::Has(CoreKeys::kImportedKeptAs)) return {};
    const std::string kept = PlayerStore::Get(CoreKeys::kImportedKeptAs);
    // Removed as soon as it is read, so a second call finds no marker and returns an empty
    // Outcome.
    PlayerStore::Remove(CoreKeys::kImportedKeptAs);
    return {true, "Save imported",
            "The game from {0} was imported. Your previous game was kept as {1} in the folder {2}.",
            {kFileName, kept, FolderOf(*store).string()}};
}

}  // namespace game
