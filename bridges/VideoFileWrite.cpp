#include "bridges/VideoFileWrite.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

#include "engine/platform/Platform.h"

namespace TrellEngine {
namespace {

std::string Failure(const std::string& what, const std::string& file) {
    return "cannot " + what + " " + file + ": " + std::strerror(errno);
}

std::string WriteAll(int fd, const std::vector<std::uint8_t>& bytes, const std::string& part) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return Failure("write", part);
        done += static_cast<std::size_t>(n);
    }
    // The data is on the disk before the name points at it, so a kill keeps a whole video.
    if (::fsync(fd) != 0) return Failure("write", part);
    return {};
}

std::string Store(const std::string& path, const std::vector<std::uint8_t>& bytes) {
    const std::string part = path + ".part";
    const int fd = ::open(part.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return Failure("create", part);
    std::string error = WriteAll(fd, bytes, part);
    if (::close(fd) != 0 && error.empty()) error = Failure("write", part);
    if (error.empty() && std::rename(part.c_str(), path.c_str()) != 0) error = Failure("store", path);
    if (!error.empty()) ::unlink(part.c_str());
    return error;
}

/// The write on a worker; where no thread can start, here and now. A page without threads is
/// asked first: there a thread's start does not fail, it never runs.
std::future<std::string> StartStore(std::string path, std::vector<std::uint8_t> bytes) {
    auto shared = std::make_shared<const std::vector<std::uint8_t>>(std::move(bytes));
    if (Stage::Platform::HasThreads()) {
        try {
            return std::async(std::launch::async, [path, shared] { return Store(path, *shared); });
        } catch (const std::system_error&) {
        }
    }
    std::promise<std::string> done;
    done.set_value(Store(path, *shared));
    return done.get_future();
}

}  // namespace

VideoFileWrite::VideoFileWrite(std::string path, std::vector<std::uint8_t> bytes)
    : _result(StartStore(std::move(path), std::move(bytes))) {}

VideoFileWrite::~VideoFileWrite() {
    if (_result.valid()) _result.wait();
}

bool VideoFileWrite::IsDone() const {
    return !_result.valid() || _result.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

const std::string& VideoFileWrite::Error() {
    if (!_taken && _result.valid()) {
        _error = _result.get();
        _taken = true;
    }
    return _error;
}

}  // namespace TrellEngine
