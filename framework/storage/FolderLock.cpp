#include "framework/storage/FolderLock.h"

#include <cerrno>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/platform/Platform.h"

namespace TrellEngine {

FolderLock::~FolderLock() {
    Unlock();
}

bool FolderLock::TryLock(const std::string& path, bool& busy) {
    Unlock();
    busy = false;
    if (!Stage::Platform::OwnsPersistentData()) {
        busy = true;  // a browser's file locks are no-ops: another tab holds the page's own lock
        return false;
    }
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) return false;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        busy = errno == EWOULDBLOCK;
        ::close(fd);
        return false;
    }
    _fd = fd;
    return true;
}

void FolderLock::Unlock() {
    if (_fd < 0) return;
    ::close(_fd);  // closing drops the lock
    _fd = -1;
}

}  // namespace TrellEngine
