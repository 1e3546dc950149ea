/*
 * Does the store's plain file work outside SQLite: small files read whole or replaced in one step,
 * damaged databases renamed out of the way, and the header check before a database is used. Steps
 * that can be made to fail ask the fault hook first and treat its errno like one from the system.
 * Functions returning int give 0 or an errno, which StoreProblemOfErrno turns into a save problem.
 */
#include "engine/store/StoreFileOps.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <system_error>

namespace sa {

namespace fs = std::filesystem;

std::string StoreLocalStamp() {
    std::time_t t = std::time(nullptr);
    std::tm tm{};
    localtime_r(&t, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

namespace {

fs::path WithSuffix(const fs::path& p, const std::string& suffix) {
    fs::path r = p;
    r += suffix;
    return r;
}

int Fault(const StoreFaultHook& faults, StoreFileOp op, const fs::path& file) {
    return faults ? faults(op, file) : 0;
}

int Rename(const fs::path& from, const fs::path& to, const StoreFaultHook& faults) {
    if (int e = Fault(faults, StoreFileOp::Rename, from)) return e;
    return ::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

}  // namespace

int StoreOpenFile(const fs::path& file, int flags, mode_t mode, const StoreFaultHook& faults, int& fd) {
    fd = -1;
    // O_RDONLY is 0 and cannot be tested for, so a read is whatever has none of the writing flags.
    const bool writes = (flags & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    if (int e = Fault(faults, writes ? StoreFileOp::OpenWrite : StoreFileOp::OpenRead, file)) return e;
    // A refused read is also a refused write: an unreadable file is not opened for writing either.
    if (writes)
        if (int e = Fault(faults, StoreFileOp::OpenRead, file)) return e;
    fd = ::open(file.c_str(), flags | O_CLOEXEC, mode);
    return fd >= 0 ? 0 : errno;
}

int StoreReadFile(const fs::path& file, const StoreFaultHook& faults, std::string& bytes) {
    bytes.clear();
    int fd = -1;
    if (int e = StoreOpenFile(file, O_RDONLY, 0, faults, fd)) return e;
    int err = Fault(faults, StoreFileOp::Read, file);
    char buf[4096];
    while (err == 0) {
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        if (n <= 0) break;
        bytes.append(buf, static_cast<std::size_t>(n));
        // Checked after each block: exactly 1 MiB (1048576 bytes, 256 full blocks) still passes,
        // one byte more ends the loop with EFBIG.
        if (bytes.size() > (1u << 20)) err = EFBIG;  // not one of the store's small files
    }
    ::close(fd);
    // Callers get the whole file or nothing, never the part read before an error.
    if (err) bytes.clear();
    return err;
}

// The new content goes to a ".tmp" file beside the target, and a rename puts it in place, so a
// reader finds the old bytes or the new ones. Two writers of the same file would share that
// temporary name, so calls for one file must not overlap.
int StoreWriteFileAtomic(const fs::path& file, const std::string& bytes, mode_t mode,
                         const StoreFaultHook& faults) {
    const fs::path tmp = WithSuffix(file, ".tmp");
    int fd = -1;
    if (int e = StoreOpenFile(tmp, O_CREAT | O_WRONLY | O_TRUNC, mode, faults, fd)) return e;
    int err = Fault(faults, StoreFileOp::Write, tmp);
    std::size_t done = 0;
    while (err == 0 && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) err = errno;
        // A write may take only part: of 10 bytes it may accept 4, and the next round sends the 6
        // from offset 4.
        if (n > 0) done += static_cast<std::size_t>(n);
    }
    if (err == 0) err = Fault(faults, StoreFileOp::Sync, tmp);
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete file.
    if (err == 0 && ::fsync(fd) != 0) err = errno;
    ::close(fd);
    if (err == 0) err = Rename(tmp, file, faults);
    if (err) ::unlink(tmp.c_str());
    return err;
}

fs::path StoreMoveAside(const fs::path& file, std::string& error, const StoreFaultHook& faults) {
    std::error_code ec;
    const std::string base = ".corrupt-" + StoreLocalStamp();
    fs::path target = WithSuffix(file, base);
    // A second move within the same second gets "-2", then "-3". The "-wal" name is tested too, so
    // a journal left from an earlier move is not overwritten.
    for (int n = 2; fs::exists(target, ec) || fs::exists(WithSuffix(target, "-wal"), ec); ++n)
        target = WithSuffix(file, base + "-" + std::to_string(n));
    // The database goes first; if it cannot be renamed, nothing has moved and the empty path tells
    // the caller so.
    if (int e = Rename(file, target, faults)) {
        error = StoreErrnoText(e);
        return {};
    }
    // The suffix goes after the new name, as in "s.corrupt-<stamp>-wal", where SQLite looks for
    // the journal when the moved file is opened.
    for (const char* companion : {"-wal", "-shm", "-journal"}) {
        fs::path c = WithSuffix(file, companion);
        if (fs::exists(c, ec)) Rename(c, WithSuffix(target, companion), faults);
    }
    return target;
}

bool StoreLooksLikeSqlite(const fs::path& file, const StoreFaultHook& faults) {
    int fd = -1;
    if (StoreOpenFile(file, O_RDONLY, 0, faults, fd) != 0) return true;  // missing: SQLite creates it
    char head[16] = {};
    ssize_t n = Fault(faults, StoreFileOp::Read, file) ? -1 : ::read(fd, head, sizeof head);
    ::close(fd);
    // A file that cannot be read is SQLite's to report (an I/O error is not a foreign file).
    return n <= 0 || (n == 16 && std::memcmp(head, "SQLite format 3", 16) == 0);
}

StoreSaveProblem StoreProblemOfErrno(int err) {
    switch (err) {
        case 0:
            return StoreSaveProblem::None;
        case EACCES:
        case EPERM:
        case EROFS:
            return StoreSaveProblem::ReadOnly;
        case ENOSPC:
        case EDQUOT:
            return StoreSaveProblem::DiskFull;
        default:
            return StoreSaveProblem::FileError;
    }
}

std::string StoreErrnoText(int err) {
    return std::strerror(err);
}

}  // namespace sa
