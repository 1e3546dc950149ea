#pragma once
// Runs the store's WAL checkpoints (the only fsyncs) on a helper thread with its own connection, so a
// frame's commit never waits for the disk. The main connection's WAL hook asks for them.
#include <sqlite3.h>

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

namespace sa {

class StoreCheckpointer {
  public:
    ~StoreCheckpointer() { Stop(); }
    // Opens the helper connection and hooks `mainDb`; when that cannot be done, `mainDb` checkpoints
    // inside its own commits instead.
    // `vfs`: the main connection's file layer (null: the system's).
    void Start(const std::filesystem::path& path, const char* vfs, sqlite3* mainDb);
    void Stop();  // waits for a running checkpoint

  private:
    static int OnWal(void* self, sqlite3* db, const char* name, int pages);
    void Request();
    void Loop();

    sqlite3* db_ = nullptr;
    std::thread thread_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool requested_ = false;
    bool stop_ = false;
};

}  // namespace sa
