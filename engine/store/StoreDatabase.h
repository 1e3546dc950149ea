#pragma once
// The store's SQLite connection: opening with the checks that tell a usable file from a damaged or
// foreign one, the schema, and the prepared statements the journal uses.
//
// The file holds two tables: `kv`, the folded values (one row per variant and key), and `log`, the
// journal of commits since the last fold (one row per changed key in commit order; type 0 marks a
// deletion). What the file means is always `kv` with `log` applied in order of `seq`.
#include <sqlite3.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>

#include "engine/store/StoreTypes.h"

namespace sa {

enum class StoreOpenResult { Ok, Corrupt, Failed };

// Corrupt for SQLite's "damaged" and "not a database" codes; Failed for the rest (locked, no space...).
StoreOpenResult StoreClassify(int rc);

class StoreDatabase {
  public:
    ~StoreDatabase() { Close(); }

    // Opens, checks and prepares; on failure the connection is closed, `reason` says why and Problem()
    // what it means for saving. Until MarkGood(), closing leaves the WAL as it is (a file moved aside
    // keeps all its parts). A file that opens but may not be written fails as ReadOnly.
    StoreOpenResult Open(const std::filesystem::path& path, bool checkIntegrity, const StoreLogSink& log,
                         std::string& reason);
    // Opens an existing file for reading only, changing nothing in it or beside it when it can (a
    // read-only folder may hold no journal index; the file is then read as it is on disk). HasTables()
    // tells whether there is anything to load.
    StoreOpenResult OpenForReading(const std::filesystem::path& path, bool checkIntegrity, std::string& reason);
    // The SQLite file layer by name (null: the system's) and the fault hook the store's checks use.
    void SetFileLayer(const char* vfs, StoreFaultHook faults) {
        vfs_ = vfs;
        faults_ = std::move(faults);
    }
    const char* Vfs() const { return vfs_; }
    bool HasTables() const { return hasTables_; }
    // The last OpenForReading could not see the journal file beside it, so what it read may be older.
    bool ReadWithoutJournal() const { return withoutJournal_; }
    // What the last failure means for saving (after a failed Open, or on an open connection).
    StoreSaveProblem Problem() const { return db_ ? ProblemNow() : problem_; }
    void MarkGood();  // the file is in use: normal close, short busy wait for commits
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    sqlite3* Handle() const { return db_; }
    std::string Error() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

    // Runs one statement, giving each result row to `row`. Returns the SQLite code (SQLITE_OK when done).
    int Exec(const char* sql, const std::function<void(sqlite3_stmt*)>& row = {});
    // Steps and resets a prepared statement; true when it ran to the end. A failure's code is kept for
    // ProblemOf(LastStepCode()).
    bool Step(sqlite3_stmt* st);
    int LastStepCode() const { return lastStep_; }
    // What a failed SQLite code means for saving, with the system's errno of this connection.
    StoreSaveProblem ProblemOf(int rc) const;
    void RollbackIfOpen();

    // Prepared statements (kept for the life of the connection).
    sqlite3_stmt* begin = nullptr;      // BEGIN IMMEDIATE
    sqlite3_stmt* commit = nullptr;     // COMMIT
    sqlite3_stmt* rollback = nullptr;   // ROLLBACK
    sqlite3_stmt* append = nullptr;     // INSERT INTO log (?1 variant, ?2 key, ?3 type, ?4 value, ?5 mac)
    sqlite3_stmt* upsert = nullptr;     // INSERT INTO kv ... ON CONFLICT DO UPDATE (same parameters)
    sqlite3_stmt* remove = nullptr;     // DELETE FROM kv WHERE variant=?1 AND key=?2
    sqlite3_stmt* clearLog = nullptr;   // DELETE FROM log
    sqlite3_stmt* removeAll = nullptr;  // DELETE FROM kv

  private:
    StoreOpenResult Fail(int rc, std::string why, std::string& reason);
    StoreOpenResult Check(const std::filesystem::path& path, bool checkIntegrity, bool& fresh, std::string& reason);
    StoreSaveProblem ProblemNow() const;
    sqlite3* db_ = nullptr;
    StoreSaveProblem problem_ = StoreSaveProblem::None;
    int lastStep_ = SQLITE_OK;
    bool hasTables_ = false;
    bool withoutJournal_ = false;
    const char* vfs_ = nullptr;
    StoreFaultHook faults_;
};

}  // namespace sa
