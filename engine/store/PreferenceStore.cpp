/*
 * Loads a save into memory, serves it from there and writes changes back through a journal on
 * Commit. The constructor takes the lock, then the key, then the database. A lock held elsewhere
 * throws, while other failures leave a session that saves nothing and records why in openProblem_.
 * A corrupt database is moved aside and a fresh one opened. The preference views and listing
 * methods share the same memory.
 */
#include "engine/store/PreferenceStore.h"

#include <sodium.h>

#include <algorithm>
#include <stdexcept>
#include <system_error>
#include <utility>

#include "engine/store/StoreCheckpointer.h"
#include "engine/store/StoreDatabase.h"
#include "engine/store/StoreFaultVfs.h"
#include "engine/store/StoreFileOps.h"
#include "engine/store/StoreFolderLock.h"
#include "engine/store/StoreJournal.h"
#include "engine/store/StoreMac.h"
#include "engine/store/StoreMemory.h"
#include "engine/store/StoreValueCodec.h"

namespace sa {

namespace fs = std::filesystem;

struct PreferenceStore::Impl {
    Impl(StoreLogSink sink, const StoreFaultHook& hook) : log(std::move(sink)), faults(hook) {
        if (faults) {
            vfs = std::make_unique<StoreFaultVfs>(faults);
            // Only a layer that reports ready is handed over; otherwise the database keeps the one
            // it has.
            if (vfs->Ready()) db.SetFileLayer(vfs->Name(), faults);
        }
    }

    // Opens the file and loads it; on any failure nothing stays open or in memory.
    StoreOpenResult Open(const fs::path& path, bool checkIntegrity, std::string& reason) {
        StoreOpenResult r = db.Open(path, checkIntegrity, log, reason);
        if (r != StoreOpenResult::Ok) return r;
        if (int rc = journal.Load(); rc != SQLITE_OK) {
            // The error text is fetched while the connection it describes is still open, and Clear
            // then drops whatever was read before the failure.
            reason = db.Error();
            db.Close();
            mem.Clear();
            return StoreClassify(rc);
        }
        // Marked good only after the whole load succeeded. The checkpointer starts last, so the
        // failure paths above have none to stop.
        db.MarkGood();
        checkpointer.Start(path, db.Vfs(), db.Handle());
        return StoreOpenResult::Ok;
    }

    // The order matters: the journal finishes while the database is open, and the checkpointer
    // stops before the handle it was given is closed. The lock goes last, so no other game gets in
    // before that, and it is released even when no database is open. A repeated call skips the
    // database part.
    void Close() {
        if (db.IsOpen()) {
            journal.Finish();
            checkpointer.Stop();
            db.Close();
        }
        lock.Release();
    }

    // Fields are built in this order and destroyed in reverse. The journal, which is given db,
    // mem, mac and log, must therefore stay last, and the lock must stay above the database so
    // that it outlives the connection.
    StoreLogSink log;
    StoreFaultHook faults;
    std::unique_ptr<StoreFaultVfs> vfs;  // outlives every connection below
    StoreFolderLock lock;
    StoreMemory mem;
    StoreMac mac;
    StoreDatabase db;
    StoreCheckpointer checkpointer;
    StoreJournal journal{db, mem, mac, log};
};

// Members are initialised in the order the class declares them, so impl_ must be declared ahead of
// plain_ and protected_, which refer to its memory.
PreferenceStore::PreferenceStore(StoreOptions options)
    : options_(std::move(options)),
      impl_(std::make_unique<Impl>(options_.log, options_.faults)),
      plain_(impl_->mem),
      protected_(impl_->mem) {
    if (options_.dbPath.empty()) throw std::invalid_argument("PreferenceStore: dbPath is empty");
    if (options_.keyFilePath.empty()) throw std::invalid_argument("PreferenceStore: keyFilePath is empty");
    // A repeated sodium_init returns 1, so only a negative result is a failure.
    if (sodium_init() < 0) throw std::runtime_error("PreferenceStore: libsodium failed to start");
    Impl& im = *impl_;
    const std::string db = options_.dbPath.string();

    // The error is not checked here; the lock attempt below needs the same folder and reports its
    // own failure.
    std::error_code ec;
    if (options_.dbPath.has_parent_path()) fs::create_directories(options_.dbPath.parent_path(), ec);

    // The lock comes before any read: a second game must not even load a save that is being written.
    fs::path lockPath = options_.dbPath;
    // Appended to the whole file name: save.db gives save.db.lock beside it.
    lockPath += ".lock";
    int lockError = 0;
    switch (im.lock.Acquire(lockPath, options_.faults, lockError)) {
        case StoreFolderLock::Result::Busy:
            throw StoreFolderBusy(options_.dbPath.has_parent_path() ? options_.dbPath.parent_path()
                                                                     : fs::current_path(ec));
        case StoreFolderLock::Result::Unavailable:
            // A read-only location keeps its own problem value; every other lock error becomes
            // LockFile.
            openProblem_ = StoreProblemOfErrno(lockError) == StoreSaveProblem::ReadOnly ? StoreSaveProblem::ReadOnly
                                                                                        : StoreSaveProblem::LockFile;
            openProblemDetail_ = "cannot lock " + lockPath.string() + ": " + StoreErrnoText(lockError);
            StoreLog(im.log, StoreLogKind::Error,
                     "Cannot take the lock of the preference store (" + openProblemDetail_ +
                         "); nothing is saved this run");
            break;
        case StoreFolderLock::Result::Held:
            break;
    }

    std::string keyWhy;
    // Runs even after a lock problem, because the journal that OpenForReading loads through uses
    // this mac. The first problem found is the one kept, so a key failure does not replace a lock
    // failure.
    if (StoreSaveProblem kp = im.mac.LoadOrCreateKey(options_.keyFilePath, im.log, options_.faults, keyWhy);
        kp != StoreSaveProblem::None && openProblem_ == StoreSaveProblem::None) {
        openProblem_ = kp;
        openProblemDetail_ = keyWhy;
    }
    if (openProblem_ != StoreSaveProblem::None) {
        OpenForReading();
        return;
    }

    std::string reason;
    StoreOpenResult r = im.Open(options_.dbPath, options_.checkIntegrity, reason);
    // Only a corrupt file is moved. Any other failure leaves it in place for the reading attempt
    // further down.
    if (r == StoreOpenResult::Corrupt) {
        std::string err;
        fs::path aside = StoreMoveAside(options_.dbPath, err, options_.faults);
        if (aside.empty()) {
            StoreLog(im.log, StoreLogKind::Error,
                     "The preference store " + db + " is unreadable (" + reason +
                         ") and could not be moved aside (" + err + "); playing without saving");
            openProblem_ = StoreSaveProblem::FileError;
            openProblemDetail_ = db + " is unreadable and cannot be moved aside: " + err;
            return;
        }
        wasReset_ = true;
        movedAside_ = aside;
        resetMessage_ =
            "Your saved game could not be read, so a new game has started. The old save was kept as " +
            aside.filename().string() + ".";
        StoreLog(im.log, StoreLogKind::Error,
                 "The preference store " + db + " was unreadable (" + reason + "); moved it aside as " +
                     aside.string() + " and started a fresh store");
        // The path is free now, so this opens a new file. If that fails too, the block below
        // handles it, with wasReset_ still set.
        r = im.Open(options_.dbPath, options_.checkIntegrity, reason);
    }
    if (r != StoreOpenResult::Ok) {
        // Recorded before OpenForReading, which reuses the same database object and may replace
        // the problem with FileError.
        openProblem_ = im.db.Problem();
        openProblemDetail_ = db + ": " + reason;
        StoreLog(im.log, StoreLogKind::Error,
                 "Cannot open the preference store " + db + " for saving (" + reason + "); playing without saving");
        OpenForReading();
    }
}

// A save that cannot be written is still the player's: read it, and touch nothing on disk.
void PreferenceStore::OpenForReading() {
    Impl& im = *impl_;
    std::error_code ec;
    im.mem.Clear();
    // With no file the memory stays empty and openProblem_ keeps the reason the caller set.
    if (!fs::exists(options_.dbPath, ec)) return;
    std::string reason;
    StoreOpenResult r = im.db.OpenForReading(options_.dbPath, options_.checkIntegrity, reason);
    int rc = SQLITE_OK;
    // A database without tables skips the load and counts as a successful read of an empty save.
    if (r == StoreOpenResult::Ok && im.db.HasTables()) {
        rc = im.journal.Load(false);
        if (rc != SQLITE_OK) reason = im.db.Error();
    }
    // Closed on success as well: the values now live in memory, and the closed database is what
    // makes IsPersistent return false.
    im.db.Close();
    if (r != StoreOpenResult::Ok || rc != SQLITE_OK) {
        im.mem.Clear();
        openProblem_ = StoreSaveProblem::FileError;  // not even readable
        openProblemDetail_ = options_.dbPath.string() + ": " + reason;
        StoreLog(im.log, StoreLogKind::Error,
                 "Cannot read the preference store " + options_.dbPath.string() + " (" + reason +
                     "); it is left as it is and the game starts empty");
        return;
    }
    // The values read so far are kept, but SQLite's write-ahead log can hold commits not yet in
    // the main file, so the problem is changed to FileError to tell of the possible loss.
    if (im.db.ReadWithoutJournal()) {
        openProblem_ = StoreSaveProblem::FileError;
        openProblemDetail_ = options_.dbPath.string() + "-wal cannot be read; the last moves may be missing";
    }
    StoreLog(im.log, StoreLogKind::Warning,
             "Read the preference store " + options_.dbPath.string() +
                 (im.db.ReadWithoutJournal() ? " without its journal" : "") +
                 " and saving nothing: changes made this run will not be kept");
}

PreferenceStore::~PreferenceStore() {
    Close();
}

bool PreferenceStore::Commit() {
    return impl_->journal.Commit();
}

void PreferenceStore::Close() {
    impl_->Close();
}

bool PreferenceStore::IsPersistent() const {
    return impl_->db.IsOpen();
}

StoreSaveProblem PreferenceStore::SaveProblem() const {
    // A problem from opening lasts the whole run and hides any commit problem. SaveProblemDetail
    // makes the same choice, so the text matches the value.
    return openProblem_ != StoreSaveProblem::None ? openProblem_ : impl_->journal.CommitProblem();
}

const std::string& PreferenceStore::SaveProblemDetail() const {
    return openProblem_ != StoreSaveProblem::None ? openProblemDetail_ : impl_->journal.CommitProblemDetail();
}

std::vector<StoreEntry> PreferenceStore::ListEntries() const {
    const StoreMemory& mem = impl_->mem;
    std::vector<StoreEntry> out;
    out.reserve(mem.maps[0].size() + mem.maps[1].size());
    // The maps are indexed by variant, so 0 and 1 cast straight back to StoreVariant.
    for (int vi = 0; vi < 2; ++vi)
        for (const auto& [key, slot] : mem.maps[vi])
            out.push_back({key, static_cast<StoreVariant>(vi), slot.type, StoreValueText(slot)});
    std::sort(out.begin(), out.end(), [](const StoreEntry& a, const StoreEntry& b) {
        // One key may exist in both variants; the variant breaks the tie, so equal contents list
        // in the same order.
        return a.key != b.key ? a.key < b.key : a.variant < b.variant;
    });
    return out;
}

// The visitor gets references to the live slots, so it must not add or erase entries during the
// walk.
void PreferenceStore::ForEachValue(
    const std::function<void(StoreVariant, const std::string&, const StoreSlot&)>& visit) const {
    for (int vi = 0; vi < 2; ++vi)
        for (const auto& [key, slot] : impl_->mem.maps[vi]) visit(static_cast<StoreVariant>(vi), key, slot);
}

std::string PreferenceStore::DumpText() const {
    std::string out;
    for (const StoreEntry& e : ListEntries()) {
        std::string v = ToString(e.variant), t = ToString(e.type);
        // Pads into columns without cutting longer names: 5 letters gain 4 spaces, while 11
        // letters stay whole.
        v.resize(std::max<std::size_t>(v.size(), 9), ' ');
        t.resize(std::max<std::size_t>(t.size(), 7), ' ');
        out += v + " " + t + " " + e.key + " = " + e.text + "\n";
    }
    return out;
}

void PreferenceStore::DeleteAll() {
    impl_->mem.EraseAll();
}

std::size_t PreferenceStore::PendingChanges() const {
    const StoreMemory& mem = impl_->mem;
    // A pending delete-all counts as one change, however many keys it removed: 3 dirty keys in one
    // map, 1 in the other and a delete-all give 5.
    return mem.dirty[0].size() + mem.dirty[1].size() + (mem.deleteAll ? 1 : 0);
}

}  // namespace sa
