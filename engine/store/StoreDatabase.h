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

#include "engine/store/StoreTypes.h"

namespace sa {

enum class StoreOpenResult { Ok, Corrupt, Failed };

// Corrupt for SQLite's "damaged" and "not a database" codes; Failed for the rest (locked, no space...).
StoreOpenResult StoreClassify(int rc);

class StoreDatabase {
  public:
    ~StoreDatabase() { Close(); }

    // Opens, checks and prepares; on failure the connection is closed and `reason` says why. Until
    // MarkGood(), closing leaves the WAL as it is (a file moved aside keeps all its parts).
    StoreOpenResult Open(const std::filesystem::path& path, bool checkIntegrity, const StoreLogSink& log,
                         std::string& reason);
    void MarkGood();  // the file is in use: normal close, short busy wait for commits
    void Close();
    bool IsOpen() const { return db_ != nullptr; }
    sqlite3* Handle() const { return db_; }
    std::string Error() const { return db_ ? sqlite3_errmsg(db_) : "no database"; }

    // Runs one statement, giving each result row to `row`. Returns the SQLite code (SQLITE_OK when done).
    int Exec(const char* sql, const std::function<void(sqlite3_stmt*)>& row = {});
    // Steps and resets a prepared statement; true when it ran to the end.
    static bool Step(sqlite3_stmt* st);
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
    sqlite3* db_ = nullptr;
};

}  // namespace sa
