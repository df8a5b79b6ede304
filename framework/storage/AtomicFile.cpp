/*
 * Moves whole files between disk and a string through POSIX descriptors. The read checks type and
 * size on the open descriptor, counts the bytes again as they arrive, and hands over the text only
 * on full success. The write fills a temporary sibling and renames it over the target as its last
 * step, so an earlier failure leaves the target as it was.
 */
#include "framework/storage/AtomicFile.h"

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TrellEngine {

bool ReadWholeFile(const std::string& path, std::string& text, std::size_t maxBytes, std::string& why) {
    // Without waiting: a FIFO opened for reading would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        why = std::strerror(errno);
        return false;
    }
    // Asking the descriptor rather than the path ties these checks to the very file that is read,
    // even if the path is replaced meanwhile.
    struct stat info {};
    bool ok = ::fstat(fd, &info) == 0;
    if (!ok) {
        why = std::strerror(errno);
    } else if (!S_ISREG(info.st_mode)) {
        why = "not a regular file";
        ok = false;
    } else if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) {
        why = "larger than " + std::to_string(maxBytes) + " bytes";
        ok = false;
    }
    std::string read;
    char buffer[65536];
    while (ok) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n == 0) break;
        if (n < 0 && errno == EINTR) continue;
        // The file may have grown since fstat, so the limit is tested again before each append;
        // exactly maxBytes still passes.
        if (n < 0 || read.size() + static_cast<std::size_t>(n) > maxBytes) {
            why = n < 0 ? std::strerror(errno) : "larger than " + std::to_string(maxBytes) + " bytes";
            ok = false;
            break;
        }
        read.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    if (ok) text = std::move(read);
    return ok;
}

bool WriteFileAtomically(const std::string& path, const std::string& text) {
    // A name of its own per write: two programs on one data folder never write the same file.
    std::string temp = path + ".tmp-XXXXXX";
    // mkostemp puts the real name into temp, which the rename and the clean-up below use.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    ::fchmod(fd, 0644);
    std::size_t written = 0;
    while (written < text.size()) {
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // The data must reach the disk before the rename; otherwise a crash could leave the target's
    // name on an incomplete file.
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace TrellEngine
