#pragma once
// FolderLock: an advisory lock on a file in a data folder, held for the object's life, so that
// two programs on one folder know of each other. The system drops it when the holder ends, even
// by a crash, so a stale lock file never stands in the way. In a browser, where file locks do
// nothing, the page's profile lock (one tab of a site holds it) answers instead.

#include <string>

namespace TrellEngine {

class FolderLock {
public:
    FolderLock() = default;
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    /// Takes the lock on `path` (creating the file), without waiting. False when another holder
    /// has it or the file cannot be opened; `busy` tells which.
    bool TryLock(const std::string& path, bool& busy);
    void Unlock();
    bool Held() const { return _fd >= 0; }

private:
    int _fd = -1;
};

}  // namespace TrellEngine
