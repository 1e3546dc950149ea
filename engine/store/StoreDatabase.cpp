/*
 * Opens the store's SQLite file in a fixed sequence and gives up at the first step that must
 * succeed and does not. Both ways of opening run Check, which only reads; Open alone then switches
 * to WAL, creates the tables in a new file and prepares the statements. Opening errors go through
 * Fail, which works out the save problem while the connection still exists and then closes it.
 * MarkGood, called after a successful Open, replaces the cautious opening settings with working
 * ones. Commits then go through Step, which keeps the code that ProblemOf translates.
 */
#include "engine/store/StoreDatabase.h"

#include <cctype>
#include <cstdio>
#include <utility>

#include "engine/store/StoreFileOps.h"

namespace sa {

namespace {
// Check compares for equality, so raising this makes existing files come back as Corrupt unless
// Check learns to accept the older number.
constexpr int kSchemaVersion = 1;
constexpr int kApplicationId = 0x53415053;  // "SAPS": marks a file as this store's
constexpr int kCommitBusyMs = 20;           // another process holding the file: retry next frame
}  // namespace

StoreOpenResult StoreClassify(int rc) {
    // Extended codes carry the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and 267 &
    // 0xff gives 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return (primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB) ? StoreOpenResult::Corrupt
                                                                   : StoreOpenResult::Failed;
}

StoreSaveProblem StoreDatabase::ProblemNow() const {
    return ProblemOf(sqlite3_extended_errcode(db_));
}

StoreSaveProblem StoreDatabase::ProblemOf(int rc) const {
    switch (rc & 0xff) {
        case SQLITE_OK:
        case SQLITE_DONE:
        case SQLITE_ROW:
            return StoreSaveProblem::None;
        case SQLITE_FULL:
            return StoreSaveProblem::DiskFull;
        case SQLITE_READONLY:
            return StoreSaveProblem::ReadOnly;
        case SQLITE_CANTOPEN:
        case SQLITE_IOERR: {
            // These codes do not say why the system refused, so errno decides: ENOSPC becomes
            // DiskFull, EROFS ReadOnly. An errno of 0 maps to None, which would hide the failure,
            // hence the fallback to FileError.
            const StoreSaveProblem p = StoreProblemOfErrno(db_ ? sqlite3_system_errno(db_) : 0);
            return p == StoreSaveProblem::None ? StoreSaveProblem::FileError : p;
        }
        // A busy or locked database also ends here, as FileError.
        default:
            return StoreSaveProblem::FileError;
    }
}

// Callers pass Error() as `why`, so the message is copied before Close() drops the connection. The
// returned result comes from `rc`, while the save problem comes from the connection's own error
// state; the two can differ when Check makes up a code.
StoreOpenResult StoreDatabase::Fail(int rc, std::string why, std::string& reason) {
    reason = std::move(why);
    problem_ = db_ ? ProblemNow() : StoreSaveProblem::FileError;
    // A file refused by our own checks leaves SQLite without an error, so the problem would read
    // None although the open failed.
    if (problem_ == StoreSaveProblem::None) problem_ = StoreSaveProblem::FileError;
    Close();
    return StoreClassify(rc);
}

// The checks every open makes before anything is read: SQLite's header, the integrity check, and
// whether the file is ours.
StoreOpenResult StoreDatabase::Check(const std::filesystem::path& path, bool checkIntegrity, bool& fresh,
                                     std::string& reason) {
    if (!StoreLooksLikeSqlite(path, faults_)) return Fail(SQLITE_NOTADB, "file is not a database", reason);
    int rc;
    if (checkIntegrity) {
        std::string first;
        int lines = 0;
        // At most five findings are asked for and only the first is kept for the message. A sound
        // file gives the single row "ok"; no row at all leaves `first` empty and counts as damage.
        rc = Exec("PRAGMA quick_check(5)", [&](sqlite3_stmt* st) {
            if (lines++ == 0)
                if (auto* t = sqlite3_column_text(st, 0)) first = reinterpret_cast<const char*>(t);
        });
        if (rc != SQLITE_OK) return Fail(rc, Error(), reason);
        if (first != "ok") return Fail(SQLITE_CORRUPT, "integrity check: " + first, reason);
    }

    // Decide whether the file is ours before changing anything in it (the journal mode is in its header).
    int appId = 0, version = 0, tables = 0, ours = 0;
    // The inner lambda refers to the caller's int, not to the parameter of intOf, so it stays
    // valid after intOf returns.
    auto intOf = [](int& out) { return [&out](sqlite3_stmt* st) { out = sqlite3_column_int(st, 0); }; };
    if ((rc = Exec("PRAGMA application_id", intOf(appId))) != SQLITE_OK ||
        (rc = Exec("PRAGMA user_version", intOf(version))) != SQLITE_OK ||
        (rc = Exec("SELECT count(*) FROM sqlite_schema", intOf(tables))) != SQLITE_OK ||
        (rc = Exec("SELECT count(*) FROM sqlite_schema WHERE type='table' AND name IN ('kv', 'log')",
                   intOf(ours))) != SQLITE_OK)
        return Fail(rc, Error(), reason);
    // A file just created by SQLite has no tables and application id 0. With one foreign table,
    // `tables` is 1, so the file is not fresh and the next test refuses it instead of adding our
    // tables to it.
    fresh = tables == 0 && appId == 0;
    if (!fresh && (appId != kApplicationId || ours != 2))
        return Fail(SQLITE_NOTADB, "not a preference store file", reason);
    if (!fresh && version != kSchemaVersion)
        return Fail(SQLITE_NOTADB, "unknown store format version " + std::to_string(version), reason);
    // A fresh file passes with HasTables() false: a read-only open then has nothing to load, and
    // Open sets it once the tables exist.
    hasTables_ = !fresh;
    return StoreOpenResult::Ok;
}

StoreOpenResult StoreDatabase::OpenForReading(const std::filesystem::path& path, bool checkIntegrity,
                                              std::string& reason) {
    Close();
    withoutJournal_ = false;
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_NOMUTEX, vfs_);
    // In WAL mode a reader needs the journal index beside the file; a read-only folder may have none,
    // and only then is the file read as it is on disk.
    if (rc == SQLITE_OK) rc = Exec("SELECT count(*) FROM sqlite_schema");
    // Damage is final, but any other failure gets a second try with the journal ignored.
    if (rc != SQLITE_OK && (rc & 0xff) != SQLITE_CORRUPT && (rc & 0xff) != SQLITE_NOTADB) {
        Close();
        std::string uri = "file:";
        // The path becomes part of a URI, where '?', '#' and '%' have a meaning, so everything but
        // plain characters is escaped: "/a b" gives "file:/a%20b". The unsigned type keeps bytes
        // above 127 valid for isalnum and two hex digits long.
        for (unsigned char c : path.string()) {
            if (std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_') {
                uri += static_cast<char>(c);
            } else {
                char hex[4];
                std::snprintf(hex, sizeof hex, "%%%02X", c);
                uri += hex;
            }
        }
        // With immutable set, SQLite takes no locks and does not look at the WAL, so commits still
        // held there are missed; withoutJournal_ records that a WAL was present.
        uri += "?immutable=1";
        std::error_code ec;
        withoutJournal_ = std::filesystem::exists(std::filesystem::path(path.string() + "-wal"), ec);
        rc = sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX, vfs_);
    }
    if (rc != SQLITE_OK) return Fail(rc, Error(), reason);
    sqlite3_extended_result_codes(db_, 1);
    bool fresh = false;
    return Check(path, checkIntegrity, fresh, reason);
}

StoreOpenResult StoreDatabase::Open(const std::filesystem::path& path, bool checkIntegrity,
                                    const StoreLogSink& log, std::string& reason) {
    Close();
    int rc = sqlite3_open_v2(path.c_str(), &db_,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, vfs_);
    if (rc != SQLITE_OK) return Fail(rc, Error(), reason);
    sqlite3_extended_result_codes(db_, 1);
    sqlite3_busy_timeout(db_, 2000);
    // Set before anything can fail, so that Close() on a refused file does not fold the WAL into
    // it.
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    // SQLite quietly falls back to read-only access when it may not write the file, so a
    // successful open proves nothing. There is no SQLite error to translate here, so the problem
    // is set directly instead of through Fail.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        reason = "the file is read-only";
        problem_ = StoreSaveProblem::ReadOnly;
        Close();
        return StoreOpenResult::Failed;
    }
    bool fresh = false;
    if (StoreOpenResult r = Check(path, checkIntegrity, fresh, reason); r != StoreOpenResult::Ok) return r;

    std::string mode;
    rc = Exec("PRAGMA journal_mode=WAL", [&](sqlite3_stmt* st) {
        if (auto* t = sqlite3_column_text(st, 0)) mode = reinterpret_cast<const char*>(t);
    });
    if (rc != SQLITE_OK) return Fail(rc, Error(), reason);
    if (mode != "wal")
        StoreLog(log, StoreLogKind::Warning, "The store file does not use WAL (mode " + mode + ")");
    // In WAL mode NORMAL leaves fsync to the checkpoints: a power cut may lose the latest commits
    // but does not damage the file.
    if ((rc = Exec("PRAGMA synchronous=NORMAL")) != SQLITE_OK) return Fail(rc, Error(), reason);
    Exec("PRAGMA journal_size_limit=4194304");
    // Some builds zero every freed page; emptying the journal would then rewrite all of it.
    Exec("PRAGMA secure_delete=OFF");

    if (fresh) {
        // Tables, application id and version are written in one transaction. An interrupted
        // creation leaves an empty file that Check sees as fresh again, never one with half the
        // schema.
        const std::string create =
            "BEGIN IMMEDIATE;"
            "CREATE TABLE kv(variant INTEGER NOT NULL, key TEXT NOT NULL, type INTEGER NOT NULL,"
            " value BLOB NOT NULL, mac BLOB, PRIMARY KEY(variant, key)) WITHOUT ROWID;"
            "CREATE TABLE log(seq INTEGER PRIMARY KEY, variant INTEGER NOT NULL, key TEXT NOT NULL,"
            " type INTEGER NOT NULL, value BLOB, mac BLOB);"
            "PRAGMA application_id=" +
            std::to_string(kApplicationId) + ";PRAGMA user_version=" + std::to_string(kSchemaVersion) +
            ";COMMIT;";
        // Exec would run only the first statement of this text; sqlite3_exec runs them all.
        rc = sqlite3_exec(db_, create.c_str(), nullptr, nullptr, nullptr);
        if (rc != SQLITE_OK) return Fail(rc, Error(), reason);
    }

    struct {
        sqlite3_stmt** st;
        const char* sql;
    } stmts[] = {
        {&begin, "BEGIN IMMEDIATE"},
        {&commit, "COMMIT"},
        {&rollback, "ROLLBACK"},
        {&append, "INSERT INTO log(variant, key, type, value, mac) VALUES(?1, ?2, ?3, ?4, ?5)"},
        {&upsert,
         "INSERT INTO kv(variant, key, type, value, mac) VALUES(?1, ?2, ?3, ?4, ?5) ON CONFLICT(variant, key)"
         " DO UPDATE SET type=excluded.type, value=excluded.value, mac=excluded.mac"},
        {&remove, "DELETE FROM kv WHERE variant=?1 AND key=?2"},
        {&clearLog, "DELETE FROM log"},
        {&removeAll, "DELETE FROM kv"},
    };
    for (auto& s : stmts) {
        rc = sqlite3_prepare_v3(db_, s.sql, -1, SQLITE_PREPARE_PERSISTENT, s.st, nullptr);
        // Our tables exist, so a statement that does not prepare means a foreign table shape.
        if (rc != SQLITE_OK) return Fail((rc & 0xff) == SQLITE_ERROR ? SQLITE_NOTADB : rc, Error(), reason);
    }
    hasTables_ = true;
    return StoreOpenResult::Ok;
}

// Call only after a successful Open. From here the last connection to close may checkpoint the
// WAL, and a locked file holds a commit up for 20 ms instead of 2 seconds.
void StoreDatabase::MarkGood() {
    sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
    sqlite3_busy_timeout(db_, kCommitBusyMs);
}

void StoreDatabase::Close() {
    // Statements go first, because sqlite3_close_v2 keeps a connection alive until its last
    // statement is finalized. Null pointers are harmless here, so a half-finished Open or a second
    // Close() is fine.
    for (sqlite3_stmt** st : {&begin, &commit, &rollback, &append, &upsert, &remove, &clearLog, &removeAll}) {
        sqlite3_finalize(*st);
        *st = nullptr;
    }
    if (db_) sqlite3_close_v2(db_);
    db_ = nullptr;
}

int StoreDatabase::Exec(const char* sql, const std::function<void(sqlite3_stmt*)>& row) {
    sqlite3_stmt* st = nullptr;
    int rc = sqlite3_prepare_v2(db_, sql, -1, &st, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(st)) == SQLITE_ROW)
        if (row) row(st);
    sqlite3_finalize(st);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool StoreDatabase::Step(sqlite3_stmt* st) {
    int rc = sqlite3_step(st);
    // Resetting at once ends the statement's hold on the database and readies it for the next use;
    // bound parameters stay until they are bound again.
    sqlite3_reset(st);
    lastStep_ = rc;
    return rc == SQLITE_DONE;
}

void StoreDatabase::RollbackIfOpen() {
    // SQLite rolls back by itself after some errors, such as a full disk, and a second ROLLBACK
    // would fail. Step overwrites the last code, so read LastStepCode() before calling this.
    if (db_ && sqlite3_get_autocommit(db_) == 0) Step(rollback);
}

}  // namespace sa
