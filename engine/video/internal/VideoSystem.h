#pragma once
// VideoSystem: the engine's video module (engine.Module<VideoSystem>()): which decoder opens
// video files. The platform's (FFmpeg on the desktop, the page's video element in a browser)
// unless a run or a test installs another opener (the null one refuses all).

#include <filesystem>
#include <functional>
#include <future>
#include <memory>
#include <string>

#include "engine/core/Engine.h"
#include "engine/platform/Platform.h"
#include "engine/video/internal/VideoDecoder.h"

namespace Stage {

class VideoSystem : public EngineModule {
public:
    using Opener = std::function<std::unique_ptr<VideoDecoder>(const std::filesystem::path&,
                                                               const VideoLimits&, std::string&)>;

    explicit VideoSystem(Engine&) : _open(OpenPlatformVideo) {}

    /// Null with the reason in `error` when the file cannot be played.
    std::unique_ptr<VideoDecoder> Open(const std::filesystem::path& file, const VideoLimits& limits,
                                       std::string& error) {
        return _open(file, limits, error);
    }
    void SetOpener(Opener open) { _open = open ? std::move(open) : Opener(OpenNullVideo); }
    /// Loads the decoder's libraries on a worker (once), so that the first file opened need not
    /// wait for them; an Open meanwhile waits for that load. The module waits for the worker when
    /// it goes. Without threads (a page that is not cross-origin isolated) the load is done here.
    void PreloadDecoder() {
        if (_preloaded) return;
        _preloaded = true;
        if (Platform::HasThreads())
            _preload = std::async(std::launch::async, PreloadPlatformVideo);
        else
            PreloadPlatformVideo();
    }

private:
    Opener _open;
    std::future<void> _preload;
    bool _preloaded = false;
};

}  // namespace Stage
