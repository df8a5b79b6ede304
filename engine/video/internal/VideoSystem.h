#pragma once
// VideoSystem: the engine's video module (engine.Module<VideoSystem>()): which decoder opens
// video files. FFmpeg unless a run or a test installs another opener (the null one refuses all).

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/video/internal/VideoDecoder.h"

namespace Stage {

class VideoSystem : public EngineModule {
public:
    using Opener = std::function<std::unique_ptr<VideoDecoder>(const std::filesystem::path&,
                                                               const VideoLimits&, std::string&)>;

    explicit VideoSystem(Engine&) : _open(OpenFfmpegVideo) {}

    /// Null with the reason in `error` when the file cannot be played.
    std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, const VideoLimits& limits,
                                       std::string& error) {
        return _open(file, limits, error);
    }
    void SetOpener(Opener open) { _open = open ? std::move(open) : Opener(OpenNullVideo); }
    /// Loads the FFmpeg module on a worker (once), so that the first file opened need not wait
    /// for its libraries; an Open meanwhile waits for that load. The module waits for the worker
    /// when it goes.
    void PreloadDecoder() {
        if (!_preload.valid()) _preload = std::async(std::launch::async, PreloadFfmpegVideo);
    }

private:
    Opener _open;
    std::future<void> _preload;
};

}  // namespace Stage
