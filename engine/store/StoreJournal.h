#pragma once
// Moves values between the in-memory view and the file. A frame's commit appends one journal row per
// changed key, which touches a few pages at the end of one table instead of a page per changed key. The
// journal is folded into the main table at open, at close, and once it holds kFoldRows rows: a fold
// writes the in-memory value (or absence) of every journaled key and empties the journal. Memory equals
// the file's meaning whenever a fold runs (at open after loading, or inside a commit).
#include <cstdint>
#include <string>

#include "engine/store/StoreDatabase.h"
#include "engine/store/StoreMac.h"
#include "engine/store/StoreMemory.h"

namespace sa {

class StoreJournal {
  public:
    static constexpr std::int64_t kFoldRows = 20000;

    StoreJournal(StoreDatabase& db, StoreMemory& mem, const StoreMac& mac, const StoreLogSink& log)
        : db_(db), mem_(mem), mac_(mac), log_(log) {}

    // Reads the file into memory, checking every row; bad rows read as absent, with a log line each
    // (the first few). Then folds what a killed run left, unless the file is only read. Returns the
    // SQLite code.
    int Load(bool fold = true);
    // One transaction with every change since the last commit; on failure the changes stay pending.
    bool Commit();
    // Commit, then fold, so that a closed file is the main table alone.
    void Finish();
    // Why the last commit failed (None after one that worked).
    StoreSaveProblem CommitProblem() const { return commitProblem_; }
    const std::string& CommitProblemDetail() const { return commitProblemDetail_; }

  private:
    int LoadRows(const char* sql, bool journal, int& badRows);
    void BindValue(sqlite3_stmt* st, int vi, const std::string& key, const StoreSlot& s, unsigned char* fixed,
                   unsigned char* mac) const;
    int Fold();
    int FoldInTransaction();

    StoreDatabase& db_;
    StoreMemory& mem_;
    const StoreMac& mac_;
    const StoreLogSink& log_;
    bool commitFailing_ = false;
    StoreSaveProblem commitProblem_ = StoreSaveProblem::None;
    std::string commitProblemDetail_;
};

}  // namespace sa
