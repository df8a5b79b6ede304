#pragma once
// VideoFileWrite: one checked write of a downloaded video, on a worker thread so that the frame
// never waits for the disk. The bytes go to `path` + ".part", every write and the close are
// checked, and only a complete file is moved over `path`; on any failure the part is removed and
// an older file at `path` stays as it was. The owner polls IsDone() on the main thread; the
// worker touches nothing but the bytes it was given and the two files. Where no thread can start
// (a page without threads) the write happens at once instead.

#include <cstdint>
#include <future>
#include <string>
#include <vector>

namespace TrellEngine {

class VideoFileWrite {
public:
    VideoFileWrite(std::string path, std::vector<std::uint8_t> bytes);
    /// Waits for the worker: a write is never left half done.
    ~VideoFileWrite();
    VideoFileWrite(const VideoFileWrite&) = delete;
    VideoFileWrite& operator=(const VideoFileWrite&) = delete;

    bool IsDone() const;
    /// After IsDone(): empty when the file is stored, else why not.
    const std::string& Error();

private:
    std::future<std::string> _result;
    std::string _error;
    bool _taken = false;
};

}  // namespace TrellEngine
