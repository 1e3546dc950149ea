#include "engine/store/StoreCheckpointer.h"

#include <system_error>

namespace sa {

namespace {
constexpr int kCheckpointPages = 1000;  // WAL pages that ask for a checkpoint
constexpr int kWalHardPages = 4000;     // WAL pages that make the commit checkpoint itself: under
                                        // endless writes the helper never finds the WAL idle
}  // namespace

void StoreCheckpointer::Start(const std::filesystem::path& path, const char* vfs, sqlite3* mainDb) {
    int rc = sqlite3_open_v2(path.c_str(), &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, vfs);
    // A first read puts the new connection's pager in WAL mode; until then checkpoints do nothing.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db_, "SELECT count(*) FROM sqlite_schema", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(db_, 100);
        try {
            stop_ = false;
            thread_ = std::thread([this] { Loop(); });
            sqlite3_wal_hook(mainDb, &StoreCheckpointer::OnWal, this);  // replaces the automatic checkpoint
            return;
        } catch (const std::system_error&) {
        }
    }
    sqlite3_close_v2(db_);
    db_ = nullptr;
    sqlite3_wal_autocheckpoint(mainDb, kCheckpointPages);
}

void StoreCheckpointer::Stop() {
    if (!thread_.joinable()) return;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        stop_ = true;
    }
    wake_.notify_one();
    thread_.join();
    sqlite3_close_v2(db_);
    db_ = nullptr;
}

int StoreCheckpointer::OnWal(void* self, sqlite3* db, const char*, int pages) {
    if (pages >= kWalHardPages)
        sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    else if (pages >= kCheckpointPages)
        static_cast<StoreCheckpointer*>(self)->Request();
    return SQLITE_OK;
}

void StoreCheckpointer::Request() {
    {
        std::lock_guard<std::mutex> lock(mutex_);
        if (requested_) return;
        requested_ = true;
    }
    wake_.notify_one();
}

void StoreCheckpointer::Loop() {
    std::unique_lock<std::mutex> lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return requested_ || stop_; });
        if (stop_) return;
        requested_ = false;
        lock.unlock();
        // Passes until one finds nothing new: the next commit restarts the WAL from its start only when
        // the whole WAL is in the file. Frames written meanwhile are few.
        for (int pass = 0; pass < 8; ++pass) {
            int walFrames = 0, done = 0;
            int rc = sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_PASSIVE, &walFrames, &done);
            if (rc != SQLITE_OK || walFrames == done) break;
        }
        lock.lock();
    }
}

}  // namespace sa
