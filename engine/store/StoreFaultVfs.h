#pragma once
// An SQLite file layer over the system's that asks the store's fault hook before opening, reading,
// writing and syncing, so the database and its journal files fail as a broken disk or folder would.
// Made only when a hook is given; each store has its own, registered under a unique name.
#include <sqlite3.h>

#include <string>

#include "engine/store/StoreTypes.h"

namespace sa {

class StoreFaultVfs {
  public:
    explicit StoreFaultVfs(StoreFaultHook faults);
    ~StoreFaultVfs();
    StoreFaultVfs(const StoreFaultVfs&) = delete;
    StoreFaultVfs& operator=(const StoreFaultVfs&) = delete;

    const char* Name() const { return name_.c_str(); }  // for sqlite3_open_v2
    bool Ready() const { return registered_; }

  private:
    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags);

    StoreFaultHook faults_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs vfs_{};
    std::string name_;
    bool registered_ = false;
};

}  // namespace sa
