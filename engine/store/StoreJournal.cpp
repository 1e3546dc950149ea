/*
 * Loads the file's two tables into memory, the main one first and then the journal in order, so
 * that newer rows win. A commit sends the dirty keys the other way, as journal rows in one
 * transaction, and folds within it when the journal has grown long. The key sets in mem_ are
 * brought up to date after SQLite has accepted the transaction, so a failed one can be tried again
 * from the same state. Both directions share the MAC: protected values are signed when bound and
 * verified when read.
 */
#include "engine/store/StoreJournal.h"

#include <string>

#include "engine/store/StoreValueCodec.h"

namespace sa {

namespace {
constexpr int kMaxRowLines = 10;  // log lines for bad rows at open; the rest are counted in one line
}  // namespace

// Expects empty memory, since nothing is cleared here and journal rows are added to the count. A
// failed fold makes the load fail when its code means corruption; after another failure the values
// are loaded and usable, so the result is still SQLITE_OK.
int StoreJournal::Load(bool fold) {
    int badRows = 0;
    int rc = LoadRows("SELECT variant, key, type, value, mac FROM kv", false, badRows);
    if (rc == SQLITE_OK)
        rc = LoadRows("SELECT variant, key, type, value, mac FROM log ORDER BY seq", true, badRows);
    if (rc != SQLITE_OK) return rc;
    if (badRows > kMaxRowLines)
        StoreLog(log_, StoreLogKind::Warning,
                 "... and " + std::to_string(badRows - kMaxRowLines) + " more stored values read as absent");
    // If the fold cannot be done now, the journal stays and is folded later.
    if (fold && mem_.journalRows > 0) {
        rc = FoldInTransaction();
        if (StoreClassify(rc) == StoreOpenResult::Corrupt) return rc;
    }
    return SQLITE_OK;
}

// Rows of kv, or of log in order (where type 0 deletes), into memory.
int StoreJournal::LoadRows(const char* sql, bool journal, int& badRows) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_.Handle(), sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    auto bad = [&](const std::string& line) {
        if (++badRows <= kMaxRowLines) StoreLog(log_, StoreLogKind::Warning, line);
    };
    while ((rc = sqlite3_step(st)) == SQLITE_ROW) {
        const int vi = sqlite3_column_int(st, 0);
        // The text is fetched before its byte count, the order SQLite wants, as the fetch may
        // convert the column. Building the string from the count keeps a key with a zero byte
        // whole.
        auto* kp = reinterpret_cast<const char*>(sqlite3_column_text(st, 1));
        std::string key(kp ? kp : "", static_cast<std::size_t>(sqlite3_column_bytes(st, 1)));
        const int ti = sqlite3_column_int(st, 2);
        auto* vp = static_cast<const unsigned char*>(sqlite3_column_blob(st, 3));
        auto vn = static_cast<std::size_t>(sqlite3_column_bytes(st, 3));
        // SQLite gives a null pointer for a zero-length blob. An empty string is a valid value, so
        // the code below gets a real pointer with length 0.
        if (vn == 0) vp = reinterpret_cast<const unsigned char*>("");
        // vi indexes arrays of two, so this check must come before any use of them.
        if (vi != 0 && vi != 1) {
            bad("Stored value " + StoreQuote(key) + " has an unknown variant " + std::to_string(vi) +
                "; ignored");
            continue;
        }
        // The key is noted before its value is checked. A bad journal row thus still takes part in
        // the fold, which finds no value in memory and removes the key's main row.
        if (journal) {
            ++mem_.journalRows;
            mem_.journaled[vi].insert(key);
            if (ti == 0) {  // a deletion
                mem_.maps[vi].erase(key);
                mem_.invalid[vi].erase(key);
                continue;
            }
        }
        const auto v = static_cast<StoreVariant>(vi);
        const auto t = static_cast<StoreValueType>(ti);
        // The range is tested on the int, because the cast to an 8-bit enum would turn 257 into 1,
        // a valid type. Fixed-size types need their exact length, so a Vector3 of 11 bytes is
        // refused instead of being read past its end; a String has size -1 and skips that test.
        // SQL NULL also has length 0, hence the separate test that tells it from an empty string.
        bool ok = ti >= 1 && ti <= 6 && StoreTypeAllowed(v, t) &&
                  (StoreFixedSize(t) < 0 || StoreFixedSize(t) == int(vn)) &&
                  sqlite3_column_type(st, 3) != SQLITE_NULL;
        if (!ok) {
            bad(std::string("Stored ") + ToString(v) + " value " + StoreQuote(key) +
                " is malformed; it reads as absent");
        } else if (v == StoreVariant::Protected) {
            auto* mp = static_cast<const unsigned char*>(sqlite3_column_blob(st, 4));
            // The length is compared first because Verify reads a full MAC from the pointer.
            ok =
                mp && sqlite3_column_bytes(st, 4) == int(StoreMac::kBytes) && mac_.Verify(key, t, vp, vn, mp);
            if (!ok)
                bad("Protected value " + StoreQuote(key) + " failed its integrity check; it reads as absent");
        }
        if (!ok) {
            // Absent, also when an older row of the key was good: a bad newest row must not bring it back.
            mem_.maps[vi].erase(key);
            mem_.invalid[vi].insert(std::move(key));
            continue;
        }
        StoreSlot s;
        s.type = t;
        if (t == StoreValueType::String)
            s.s.assign(reinterpret_cast<const char*>(vp), vn);
        else
            StoreDecodeFixed(s, vp);
        mem_.invalid[vi].erase(key);
        mem_.maps[vi].insert_or_assign(std::move(key), std::move(s));
    }
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Fills parameters 3 to 5; the caller binds variant and key as 1 and 2. SQLITE_STATIC means SQLite
// keeps the pointers without copying, so `fixed`, `mac` and the slot must stay unchanged until the
// statement has been stepped. `fixed` needs room for 12 bytes, the largest fixed value. An empty
// string still has a non-null data pointer and is stored as an empty blob, not as NULL, which
// LoadRows would refuse.
void StoreJournal::BindValue(sqlite3_stmt* st, int vi, const std::string& key, const StoreSlot& s,
                             unsigned char* fixed, unsigned char* mac) const {
    const unsigned char* vp = fixed;
    std::size_t vn;
    if (s.type == StoreValueType::String) {
        vp = reinterpret_cast<const unsigned char*>(s.s.data());
        vn = s.s.size();
    } else {
        vn = StoreEncodeFixed(s, fixed);
    }
    sqlite3_bind_int(st, 3, static_cast<int>(s.type));
    sqlite3_bind_blob(st, 4, vp, int(vn), SQLITE_STATIC);
    if (vi == static_cast<int>(StoreVariant::Protected)) {
        mac_.Compute(key, s.type, vp, vn, mac);
        sqlite3_bind_blob(st, 5, mac, int(StoreMac::kBytes), SQLITE_STATIC);
    } else {
        sqlite3_bind_null(st, 5);
    }
}

// Inside the caller's transaction: each key with journal rows (or written in this transaction) gets its
// in-memory value in kv, or loses its row when memory has none; then the journal is emptied.
int StoreJournal::Fold() {
    unsigned char fixed[16];
    unsigned char mac[StoreMac::kBytes];
    for (int vi = 0; vi < 2; ++vi) {
        for (const StoreKeySet* set : {&mem_.journaled[vi], &mem_.dirty[vi]}) {
            for (const std::string& key : *set) {
                // A key in both sets was already handled in the pass over journaled keys.
                if (set == &mem_.dirty[vi] && mem_.journaled[vi].contains(key)) continue;
                auto it = mem_.maps[vi].find(key);
                sqlite3_stmt* st = it == mem_.maps[vi].end() ? db_.remove : db_.upsert;
                sqlite3_bind_int(st, 1, vi);
                sqlite3_bind_text(st, 2, key.data(), int(key.size()), SQLITE_STATIC);
                if (it != mem_.maps[vi].end()) BindValue(st, vi, key, it->second, fixed, mac);
                int rc = sqlite3_step(st);
                sqlite3_reset(st);
                // The rows done so far stay in the open transaction; the caller has to roll it
                // back.
                if (rc != SQLITE_DONE) return rc;
            }
        }
    }
    int rc = sqlite3_step(db_.clearLog);
    sqlite3_reset(db_.clearLog);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

// Opens its own transaction, so it must not run inside Commit's. The journal's count and key sets
// are cleared after the commit has worked; on failure they still describe the journal that was
// kept.
int StoreJournal::FoldInTransaction() {
    int rc = sqlite3_step(db_.begin);
    sqlite3_reset(db_.begin);
    if (rc == SQLITE_DONE) rc = Fold();
    if (rc == SQLITE_OK) {
        rc = sqlite3_step(db_.commit);
        sqlite3_reset(db_.commit);
        if (rc == SQLITE_DONE) {
            mem_.journalRows = 0;
            mem_.journaled[0].clear();
            mem_.journaled[1].clear();
            return SQLITE_OK;
        }
    }
    // SQLite's error text describes the latest call, so it is read before the rollback runs.
    const std::string why = db_.Error();
    // Saving fails the same way from here on: tell it now, not at the first commit.
    commitProblem_ = db_.ProblemOf(rc);
    // None would tell callers that saving works, so a code without a class of its own counts as
    // FileError.
    if (commitProblem_ == StoreSaveProblem::None) commitProblem_ = StoreSaveProblem::FileError;
    commitProblemDetail_ = why;
    db_.RollbackIfOpen();
    StoreLog(log_, StoreLogKind::Warning, "Could not fold the store journal (" + why + "); it is kept");
    return rc;
}

void StoreJournal::Finish() {
    // After a good commit the dirty sets are empty and the fold covers journaled keys alone. If
    // that commit already folded, journalRows is 0 and there is nothing left to do.
    if (Commit() && mem_.journalRows > 0) FoldInTransaction();
}

bool StoreJournal::Commit() {
    if (!db_.IsOpen()) return false;
    if (!mem_.HasChanges()) return true;
    bool ok = db_.Step(db_.begin);
    // Emptying comes before the appends, so values written after a DeleteAll survive it in the
    // same transaction.
    if (ok && mem_.deleteAll) ok = db_.Step(db_.removeAll) && db_.Step(db_.clearLog);
    std::int64_t appended = 0;
    unsigned char fixed[16];
    unsigned char mac[StoreMac::kBytes];
    for (int vi = 0; vi < 2 && ok; ++vi) {
        for (const std::string& key : mem_.dirty[vi]) {
            sqlite3_bind_int(db_.append, 1, vi);
            sqlite3_bind_text(db_.append, 2, key.data(), int(key.size()), SQLITE_STATIC);
            auto it = mem_.maps[vi].find(key);
            // A dirty key without a slot was deleted. Type 0 records that, and LoadRows erases the
            // key when it meets the row.
            if (it == mem_.maps[vi].end()) {
                sqlite3_bind_int(db_.append, 3, 0);
                sqlite3_bind_null(db_.append, 4);
                sqlite3_bind_null(db_.append, 5);
            } else {
                BindValue(db_.append, vi, key, it->second, fixed, mac);
            }
            ok = db_.Step(db_.append);
            ++appended;
            if (!ok) break;
        }
    }
    // With 19990 rows in the journal and 15 dirty keys this is 20005, which reaches kFoldRows, so
    // the fold joins this transaction. After a DeleteAll the count starts again from 0, as the old
    // rows are gone.
    const std::int64_t rowsAfter = (mem_.deleteAll ? 0 : mem_.journalRows) + appended;
    const bool fold = ok && rowsAfter >= kFoldRows;
    int foldRc = SQLITE_OK;
    // Fold steps its statements directly and not through db_.Step, so its code is kept apart for
    // the error report below.
    if (fold) ok = (foldRc = Fold()) == SQLITE_OK;
    if (ok) ok = db_.Step(db_.commit);
    if (!ok) {
        const std::string why = db_.Error();
        commitProblem_ = db_.ProblemOf(foldRc != SQLITE_OK ? foldRc : db_.LastStepCode());
        if (commitProblem_ == StoreSaveProblem::None) commitProblem_ = StoreSaveProblem::FileError;
        commitProblemDetail_ = why;
        db_.RollbackIfOpen();
        // Logged once per run of failures, since the same commit may fail again every frame.
        if (!commitFailing_)
            StoreLog(log_, StoreLogKind::Error,
                     "Could not save the preference store (" + why +
                         "); the changes are kept and retried every frame");
        commitFailing_ = true;
        return false;
    }
    // From here the transaction is on file. The failure path above returns before touching the
    // dirty sets or deleteAll, which is what makes the next call repeat the whole change.
    mem_.journalRows = fold ? 0 : rowsAfter;
    for (int vi = 0; vi < 2; ++vi) {
        // Cleared before the loop adds this commit's keys: after a DeleteAll without a fold, the
        // journal holds just the rows appended now.
        if (mem_.deleteAll || fold) mem_.journaled[vi].clear();
        if (mem_.deleteAll) mem_.invalid[vi].clear();
        for (const std::string& key : mem_.dirty[vi]) {
            auto it = mem_.maps[vi].find(key);
            // The flag must fall together with the set below. A flag left on would make the next
            // Write skip the dirty set, and that change would never be saved.
            if (it != mem_.maps[vi].end()) it->second.dirty = false;
            mem_.invalid[vi].erase(key);
            if (!fold) mem_.journaled[vi].insert(key);
        }
        mem_.dirty[vi].clear();
    }
    mem_.deleteAll = false;
    if (commitFailing_) StoreLog(log_, StoreLogKind::Info, "The preference store saves again");
    commitFailing_ = false;
    commitProblem_ = StoreSaveProblem::None;
    commitProblemDetail_.clear();
    return true;
}

}  // namespace sa
