/*
 * Registers a copy of the system's SQLite file layer in which only opening is replaced. Open
 * places a wrapper in front of the system's file object and gives SQLite the kMethods table, so
 * later calls on the file arrive here. Calls that read, write, truncate or sync first ask the hook
 * through Ask; an errno from it becomes an SQLite code through Fail, and 0 passes the call on.
 * Locking, size and shared memory calls are forwarded without asking.
 */
#include "engine/store/StoreFaultVfs.h"

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <new>

namespace sa {

namespace {

// The wrapper file: ours first, the system's file right after it in the same allocation.
struct FaultFile {
    // Must stay first: SQLite holds a pointer to this member and Self casts it back to the whole
    // wrapper.
    sqlite3_file base;
    // Points into the StoreFaultVfs, which therefore has to outlive its open files.
    const StoreFaultHook* faults;
    const char* path;  // SQLite keeps the name alive while the file is open
    sqlite3_file* real;
};

FaultFile* Self(sqlite3_file* f) {
    return reinterpret_cast<FaultFile*>(f);
}
sqlite3_file* Real(sqlite3_file* f) {
    return Self(f)->real;
}

// errno for the system's error reports (sqlite3_system_errno), then the code SQLite expects.
int Fail(int err, int code) {
    // StoreDatabase::ProblemOf reads this errno back for I/O and open errors, so an injected EROFS
    // is reported as ReadOnly just like a real one.
    errno = err;
    return code;
}

int Ask(sqlite3_file* f, StoreFileOp op) {
    FaultFile* s = Self(f);
    // SQLite opens temporary files without a name; those never fail here.
    return s->path && *s->faults ? (*s->faults)(op, std::filesystem::path(s->path)) : 0;
}

int Close(sqlite3_file* f) {
    sqlite3_file* r = Real(f);
    int rc = r->pMethods ? r->pMethods->xClose(r) : SQLITE_OK;
    return rc;
}
int Read(sqlite3_file* f, void* buf, int n, sqlite3_int64 off) {
    if (int e = Ask(f, StoreFileOp::Read)) return Fail(e, SQLITE_IOERR_READ);
    return Real(f)->pMethods->xRead(Real(f), buf, n, off);
}
int Write(sqlite3_file* f, const void* buf, int n, sqlite3_int64 off) {
    // A full disk has its own SQLite code, which ProblemOf maps to DiskFull without looking at
    // errno.
    if (int e = Ask(f, StoreFileOp::Write)) return Fail(e, e == ENOSPC ? SQLITE_FULL : SQLITE_IOERR_WRITE);
    return Real(f)->pMethods->xWrite(Real(f), buf, n, off);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
    if (int e = Ask(f, StoreFileOp::Write)) return Fail(e, SQLITE_IOERR_TRUNCATE);
    return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
    if (int e = Ask(f, StoreFileOp::Sync)) return Fail(e, SQLITE_IOERR_FSYNC);
    return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
    return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
    return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
    return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
    return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
    return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
    return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** p) {
    sqlite3_file* r = Real(f);
    // kMethods promises version 3 whatever the system's file offers, so calls added in versions 2
    // and 3 check the real version before using a pointer that may not be there.
    return r->pMethods->iVersion >= 2 ? r->pMethods->xShmMap(r, page, size, extend, p) : SQLITE_IOERR_SHMMAP;
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
    sqlite3_file* r = Real(f);
    return r->pMethods->iVersion >= 2 ? r->pMethods->xShmLock(r, offset, n, flags) : SQLITE_IOERR_SHMLOCK;
}
void ShmBarrier(sqlite3_file* f) {
    sqlite3_file* r = Real(f);
    if (r->pMethods->iVersion >= 2) r->pMethods->xShmBarrier(r);
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
    sqlite3_file* r = Real(f);
    return r->pMethods->iVersion >= 2 ? r->pMethods->xShmUnmap(r, deleteFlag) : SQLITE_OK;
}
int Fetch(sqlite3_file* f, sqlite3_int64 off, int n, void** pp) {
    sqlite3_file* r = Real(f);
    if (r->pMethods->iVersion >= 3 && Ask(f, StoreFileOp::Read) == 0)
        return r->pMethods->xFetch(r, off, n, pp);
    *pp = nullptr;  // no mapping: SQLite reads through xRead, where faults apply
    return SQLITE_OK;
}
int Unfetch(sqlite3_file* f, sqlite3_int64 off, void* p) {
    sqlite3_file* r = Real(f);
    return r->pMethods->iVersion >= 3 ? r->pMethods->xUnfetch(r, off, p) : SQLITE_OK;
}

// Filled by position, so the order must follow sqlite3_io_methods. The leading 3 is the interface
// version that includes the shared memory calls WAL needs and the mapping calls.
const sqlite3_io_methods kMethods = {
    3,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    Fetch,
    Unfetch,
};

}  // namespace

StoreFaultVfs::StoreFaultVfs(StoreFaultHook faults) : faults_(std::move(faults)) {
    real_ = sqlite3_vfs_find(nullptr);
    // Without a system layer nothing is registered and Ready() stays false.
    if (!real_) return;
    // The copy keeps the system's functions for deleting, checking and resolving paths; those
    // calls do not reach the hook.
    vfs_ = *real_;
    // The object's address makes the name unique among live instances. SQLite keeps the pointer to
    // it, so name_ must not change while registered.
    name_ = "sa-faults-" + std::to_string(reinterpret_cast<std::uintptr_t>(this));
    vfs_.zName = name_.c_str();
    // SQLite allocates this many bytes per file, which leaves room for the system's object right
    // behind the wrapper.
    vfs_.szOsFile = static_cast<int>(sizeof(FaultFile)) + real_->szOsFile;
    vfs_.pAppData = this;
    vfs_.xOpen = &StoreFaultVfs::Open;
    vfs_.pNext = nullptr;
    // The 0 keeps this layer from becoming the default; only connections that name it use it.
    registered_ = sqlite3_vfs_register(&vfs_, 0) == SQLITE_OK;
}

StoreFaultVfs::~StoreFaultVfs() {
    if (registered_) sqlite3_vfs_unregister(&vfs_);
}

int StoreFaultVfs::Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
    auto* self = static_cast<StoreFaultVfs*>(vfs->pAppData);
    auto* ff = reinterpret_cast<FaultFile*>(file);
    // SQLite calls xClose after a failed open only if this is set, so it stays null until the
    // system's open has succeeded.
    ff->base.pMethods = nullptr;
    ff->faults = &self->faults_;
    ff->path = name;
    ff->real = reinterpret_cast<sqlite3_file*>(reinterpret_cast<unsigned char*>(file) + sizeof(FaultFile));
    std::memset(ff->real, 0, static_cast<std::size_t>(self->real_->szOsFile));
    if (name && self->faults_) {
        const std::filesystem::path p(name);
        if (int e = self->faults_(StoreFileOp::OpenRead, p)) return Fail(e, SQLITE_CANTOPEN);
        if (flags & SQLITE_OPEN_READWRITE) {
            if (int e = self->faults_(StoreFileOp::OpenWrite, p)) {
                std::error_code ec;
                // As the system layer does for a file it may not write: open it read-only when it exists.
                if (!std::filesystem::exists(p, ec)) return Fail(e, SQLITE_CANTOPEN);
                // The system layer then reports read-only through outFlags, which is how
                // StoreDatabase::Open comes to see sqlite3_db_readonly and answer ReadOnly.
                flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
            }
        }
    }
    int rc = self->real_->xOpen(self->real_, name, ff->real, flags, outFlags);
    if (rc != SQLITE_OK) {
        // A failed open may still leave methods on the system's file. SQLite sees only the
        // wrapper, whose methods are null, so the close has to happen here.
        if (ff->real->pMethods) ff->real->pMethods->xClose(ff->real);
        return rc;
    }
    ff->base.pMethods = &kMethods;
    return SQLITE_OK;
}

}  // namespace sa
