#pragma once
// One game per save: an exclusive advisory lock (flock) on a lock file beside the database. The system
// drops it when the process ends in any way, so a killed game never leaves a stale lock behind.
#include <filesystem>
#include <string>

#include "engine/store/StoreTypes.h"

namespace sa {

class StoreFolderLock {
  public:
    enum class Result {
        Held,         // this store holds the lock
        Busy,         // another running game holds it
        Unavailable,  // the lock file cannot be opened or locked; `error` holds the errno
    };

    StoreFolderLock() = default;
    ~StoreFolderLock() { Release(); }
    StoreFolderLock(const StoreFolderLock&) = delete;
    StoreFolderLock& operator=(const StoreFolderLock&) = delete;

    // Never waits. The file is made if missing; an existing one that cannot be written (a read-only
    // file or folder) is locked through a read-only handle, which guards as well.
    Result Acquire(const std::filesystem::path& file, const StoreFaultHook& faults, int& error);
    void Release();
    bool IsHeld() const { return fd_ >= 0; }

  private:
    int fd_ = -1;
};

}  // namespace sa
