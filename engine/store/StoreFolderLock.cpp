/*
 * Takes an exclusive flock without waiting and keeps the descriptor in fd_, because closing that
 * handle ends the lock.
 */
#include "engine/store/StoreFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "engine/store/StoreFileOps.h"

namespace sa {

StoreFolderLock::Result StoreFolderLock::Acquire(const std::filesystem::path& file,
                                                 const StoreFaultHook& faults, int& error) {
    Release();
    error = 0;
    int fd = -1;
    int e = StoreOpenFile(file, O_RDWR | O_CREAT, 0644, faults, fd);
    // ENOENT despite O_CREAT ordinarily means a folder on the path is missing, so a read-only open
    // could not work either. If the second open fails too, the first errno is the one reported.
    if (e != 0 && e != ENOENT) {
        int ro = StoreOpenFile(file, O_RDONLY, 0, faults, fd);
        if (ro == 0) e = 0;
    }
    if (e != 0) {
        error = e;
        return Result::Unavailable;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Copied before close, which may overwrite errno.
        const int le = errno;
        ::close(fd);
        if (le == EWOULDBLOCK) return Result::Busy;
        error = le;
        return Result::Unavailable;
    }
    fd_ = fd;
    return Result::Held;
}

void StoreFolderLock::Release() {
    if (fd_ < 0) return;
    ::close(fd_);  // closing the only handle drops the lock
    fd_ = -1;
}

}  // namespace sa
