#pragma once
// The persistent preference store: two variants (plain, protected) in one key space, held in memory and
// committed to one SQLite file. Main thread only; no locks.
//
//   sa::StoreOptions o;
//   o.dbPath = saveDir / "prefs.db";          // both paths come from the caller's settings
//   o.keyFilePath = saveDir / "prefs.key";
//   o.log = [](sa::StoreLogKind k, const std::string& m) { ... };
//   sa::PreferenceStore store(std::move(o));
//   store.Plain().SetInt("prop_money", 10);
//   store.Protected().SetLong("prop_bank", 1'000'000'000'000);
//   store.Commit();                             // the engine calls this at the end of every frame
//
// Every write reaches the in-memory maps at once (no SQL per write); Commit() writes only the keys that
// changed or were deleted since the last commit, in one transaction. WAL mode with synchronous=NORMAL: a
// process killed at any moment loses at most the writes after its last Commit() and never corrupts the
// file. WAL checkpoints (the only fsyncs) run on a private helper thread, so a commit does not wait for
// the disk.
//
// Protected values carry an HMAC-SHA512-256 (libsodium crypto_auth) over key + type + value, keyed by a
// random key kept in the key file. A protected value whose MAC fails reads as absent (one log line each).
// A database that cannot be read or fails its integrity check is renamed aside
// ("<db>.corrupt-YYYYMMDD-HHMMSS", never deleted) and a fresh store starts; WasReset() tells the game.
//
// One game per save: the store holds an exclusive lock on "<db>.lock" from before it reads anything
// until Close(); a second store on the same file throws StoreFolderBusy. When the save cannot be kept
// (a read-only file or folder, a full disk, a key file that cannot be read, a lock that cannot be
// taken) the store reads what it can, changes nothing on disk and says why in SaveProblem().
#include <cstddef>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/store/DataFolder.h"
#include "engine/store/StoreFolderBusy.h"
#include "engine/store/StoreMemory.h"
#include "engine/store/PlainPrefs.h"
#include "engine/store/ProtectedPrefs.h"
#include "engine/store/StoreTypes.h"

namespace sa {

class PreferenceStore {
  public:
    // Opens (or creates) the store. Never fails for a bad file: a corrupt one is moved aside and a fresh
    // store starts; a file that can be read but not written is read and left alone; if no file can be
    // used at all the store runs in memory only. IsPersistent() is false in both cases.
    // Throws StoreFolderBusy when another store holds the lock, std::invalid_argument when dbPath or
    // keyFilePath is empty.
    explicit PreferenceStore(StoreOptions options);
    ~PreferenceStore();  // commits and closes
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    PlainPrefs& Plain() { return plain_; }
    const PlainPrefs& Plain() const { return plain_; }
    ProtectedPrefs& Protected() { return protected_; }
    const ProtectedPrefs& Protected() const { return protected_; }

    // Writes every changed and deleted key since the last commit in one transaction. Nothing to write: no
    // SQL at all. Returns false when the changes could not be written (they stay pending and are retried
    // at the next commit) or the store is in memory only.
    bool Commit();
    // Commit, then close the file. Later writes stay in memory only; Close() twice is harmless.
    void Close();

    bool IsPersistent() const;                   // a file is open for writing
    bool WasReset() const { return wasReset_; }  // the file was unusable at open and was moved aside
    const std::string& ResetMessage() const { return resetMessage_; }  // for the player; empty if none
    const std::filesystem::path& MovedAsideAs() const { return movedAside_; }  // the kept file; empty if none
    // Why what is written is not kept: the reason found at open for the whole run, else the last commit's
    // (a full disk), which clears once a commit works again. None while saving works.
    StoreSaveProblem SaveProblem() const;
    const std::string& SaveProblemDetail() const;  // English, for the log: which file and the system's words
    const std::filesystem::path& DbPath() const { return options_.dbPath; }

    std::vector<StoreEntry> ListEntries() const;  // sorted by key, then variant
    // Every value as it is held, in no order (a whole-save export).
    void ForEachValue(const std::function<void(StoreVariant, const std::string&, const StoreSlot&)>& visit) const;
    std::string DumpText() const;                 // one line per entry: "<variant> <type> <key> = <text>"
    void DeleteAll();                             // both variants; written at the next commit
    std::size_t PendingChanges() const;           // keys waiting for the next commit

  private:
    struct Impl;
    StoreOptions options_;
    std::unique_ptr<Impl> impl_;
    PlainPrefs plain_;
    ProtectedPrefs protected_;
    void OpenForReading();

    bool wasReset_ = false;
    std::string resetMessage_;
    std::filesystem::path movedAside_;
    StoreSaveProblem openProblem_ = StoreSaveProblem::None;
    std::string openProblemDetail_;
};

}  // namespace sa
