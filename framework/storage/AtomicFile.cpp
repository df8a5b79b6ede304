/*
 * Reads whole files, and replaces them by writing a temporary file and renaming it over the
 * target.
 */
#include "framework/storage/AtomicFile.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace TrellEngine {

bool ReadWholeFile(const std::string& path, std::string& text) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream buffer;
    buffer << in.rdbuf();
    if (in.bad()) return false;
    // Assigned only after a good read, so on failure the caller's text is unchanged.
    text = buffer.str();
    return true;
}

bool WriteFileAtomically(const std::string& path, const std::string& text) {
    // A name of its own per write: two programs on one data folder never write the same file.
    std::string temp = path + ".tmp-XXXXXX";
    // Fills in the X characters in place, so temp then holds the real name for the rename and
    // removal.
    const int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) return false;
    ::fchmod(fd, 0644);
    std::size_t written = 0;
    while (written < text.size()) {
        // A write may accept fewer bytes than offered; the loop resumes after them.
        const ssize_t n = ::write(fd, text.data() + written, text.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // Data is flushed before the rename, so the target name is not given to unwritten contents.
    const bool ok = written == text.size() && ::fsync(fd) == 0;
    ::close(fd);
    if (!ok || std::rename(temp.c_str(), path.c_str()) != 0) {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

}  // namespace TrellEngine
