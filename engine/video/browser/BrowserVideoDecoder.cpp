// The browser's decoder: the page decodes the file itself in a video element that is never shown
// (muted: the page may start a muted video before the player's first tap, and the sound the
// desktop mixes from the file is not taken here). The file's bytes go to the element as a blob
// URL, revoked when the decoder closes. Each game frame in which the element shows a new picture
// copies it, scaled to the decoder's size, through a 2D canvas into the player's bitmap, whose
// picture then reaches the screen like any other; the engine runs on the page's thread in both
// builds, so the element is reached directly. The element plays in the page's time, not the
// game's. Every wait is bounded by the limits' openSeconds: a file that does not become playable
// fails with why, one whose picture stops while playing ends.
#include <emscripten.h>

#include <algorithm>
#include <system_error>

#include "engine/render/Bitmap.h"
#include "engine/video/internal/VideoDecoder.h"

namespace {

// Script, not C++: the formatter would split its arrows and comparisons.
// clang-format off
// The page's side: one entry per decoder in Module.lumbraVideos, by number. State 0 opening,
// 1 open, 2 failed (with its reason).
EM_JS(int, lumbra_video_open, (const char* path, int maxSide, double maxPixels, double openSeconds), {
    const videos = Module.lumbraVideos || (Module.lumbraVideos = {next : 1, all : new Map()});
    const id = videos.next++;
    const v = {state : 0, error : "", width : 0, height : 0, frames : 0, lastTime : -1, lastChange : 0};
    videos.all.set(id, v);
    const fail = (why) => {
        if (v.state !== 0) return;
        v.state = 2;
        v.error = why;
        clearTimeout(v.timer);
    };
    let bytes;
    try {
        bytes = FS.readFile(UTF8ToString(path));
    } catch (e) {
        fail("the file cannot be read");
        return id;
    }
    v.url = URL.createObjectURL(new Blob([bytes]));
    const video = document.createElement("video");
    v.video = video;
    video.muted = true;
    video.playsInline = true;
    video.preload = "auto";
    v.timer = setTimeout(() => fail("the browser did not make it playable within " + openSeconds + " s"),
                         openSeconds * 1000);
    video.onerror = () => {
        const e = video.error;
        const kinds = {
            1 : "the browser stopped loading it",
            2 : "the browser could not read it",
            3 : "the browser cannot decode it",
            4 : "the browser cannot play this file or its codec"
        };
        fail((kinds[e && e.code] || "the browser cannot play it") + (e && e.message ? " (" + e.message + ")" : ""));
    };
    const ready = () => {
        if (v.state !== 0 || !v.playing || video.readyState < 2) return;
        v.state = 1;
        clearTimeout(v.timer);
    };
    video.onloadedmetadata = () => {
        const w = video.videoWidth, h = video.videoHeight;
        if (!(w > 0 && h > 0)) return fail("the video has no usable picture size");
        if (w * h > maxPixels) return fail("the picture (" + w + " x " + h + ") is larger than " + maxPixels + " pixels");
        const scale = Math.min(1, maxSide / Math.max(w, h));
        v.width = Math.max(1, Math.round(w * scale));
        v.height = Math.max(1, Math.round(h * scale));
        const canvas = typeof OffscreenCanvas !== "undefined" ? new OffscreenCanvas(v.width, v.height)
                                                              : document.createElement("canvas");
        canvas.width = v.width;
        canvas.height = v.height;
        v.context = canvas.getContext("2d", {willReadFrequently : true});
        video.play().then(
            () => {
                v.playing = true;
                ready();
            },
            (e) => fail("the browser would not play it (" + e.name + ")"));
    };
    video.onloadeddata = ready;
    video.oncanplay = ready;
    video.src = v.url;
    return id;
});

EM_JS(int, lumbra_video_poll, (int id, char* error, int size), {
    const v = Module.lumbraVideos.all.get(id);
    if (v.state === 2) stringToUTF8(v.error, error, size);
    return v.state;
});

EM_JS(int, lumbra_video_width, (int id), { return Module.lumbraVideos.all.get(id).width; });
EM_JS(int, lumbra_video_height, (int id), { return Module.lumbraVideos.all.get(id).height; });
EM_JS(double, lumbra_video_duration, (int id), {
    const d = Module.lumbraVideos.all.get(id).video.duration;
    return isFinite(d) ? d : 0;
});
EM_JS(double, lumbra_video_frames, (int id), { return Module.lumbraVideos.all.get(id).frames; });

// 1 when a new picture was written to `out` (width x height RGBA), 0 when the shown one is still
// current, -1 at the end (or once the picture stopped for openSeconds while playing).
EM_JS(int, lumbra_video_frame, (int id, unsigned char* out, double openSeconds), {
    const v = Module.lumbraVideos.all.get(id);
    const video = v.video;
    if (video.error || video.ended) return -1;
    const now = performance.now();
    const t = video.currentTime;
    if (t === v.lastTime || video.readyState < 2) {
        return !video.paused && now - v.lastChange > openSeconds * 1000 ? -1 : 0;
    }
    v.lastTime = t;
    v.lastChange = now;
    v.context.drawImage(video, 0, 0, v.width, v.height);
    HEAPU8.set(v.context.getImageData(0, 0, v.width, v.height).data, out);
    v.frames++;
    return 1;
});

// 0 when the element failed after it opened (a damaged part further in): it cannot start over.
EM_JS(int, lumbra_video_rewind, (int id), {
    const v = Module.lumbraVideos.all.get(id);
    if (v.video.error) return 0;
    v.video.currentTime = 0;
    v.lastTime = -1;
    v.lastChange = performance.now();
    v.video.play().catch(() => {});
    return 1;
});

EM_JS(void, lumbra_video_close, (int id), {
    const v = Module.lumbraVideos.all.get(id);
    Module.lumbraVideos.all.delete(id);
    clearTimeout(v.timer);
    if (v.video) {
        v.video.onerror = v.video.onloadedmetadata = v.video.onloadeddata = v.video.oncanplay = null;
        v.video.pause();
        v.video.removeAttribute("src");
        v.video.load();  // lets the browser's decoder go
    }
    if (v.url) URL.revokeObjectURL(v.url);
});
// clang-format on

}  // namespace

namespace Stage {
namespace {

// The file is copied into the page's memory for the element; larger ones are refused.
constexpr std::uintmax_t kMaxFileBytes = 64u << 20;

class BrowserVideoDecoder : public VideoDecoder {
public:
    BrowserVideoDecoder(const std::filesystem::path& file, const VideoLimits& limits)
        : _openSeconds(std::max(0.1, limits.openSeconds)),
          _id(lumbra_video_open(file.c_str(), std::max(1, limits.maxSide),
                                static_cast<double>(limits.maxSourcePixels), _openSeconds)) {}
    ~BrowserVideoDecoder() override { lumbra_video_close(_id); }

    Opening Poll(std::string& error) override {
        char text[256] = {};
        switch (lumbra_video_poll(_id, text, sizeof text)) {
            case 0:
                return Opening::Pending;
            case 1:
                if (_rgba.empty()) {
                    _width = lumbra_video_width(_id);
                    _height = lumbra_video_height(_id);
                    _rgba.resize(static_cast<std::size_t>(_width) * _height * 4);
                }
                return Opening::Ready;
            default:
                error = text;
                return Opening::Failed;
        }
    }
    int Width() const override { return _width; }
    int Height() const override { return _height; }
    double Duration() const override { return lumbra_video_duration(_id); }

    bool DecodeTo(double /*time*/, Bitmap& target) override {
        const int got = lumbra_video_frame(_id, _rgba.data(), _openSeconds);
        if (got == 1) target.Write(0, 0, _width, _height, _rgba.data());
        return got >= 0;
    }
    bool Rewind() override { return lumbra_video_rewind(_id) != 0; }
    std::uint64_t FramesRead() const override { return static_cast<std::uint64_t>(lumbra_video_frames(_id)); }
    SoundJob Sound() const override { return {}; }  // the element is muted

private:
    double _openSeconds;
    int _id;
    int _width = 0, _height = 0;
    std::vector<std::uint8_t> _rgba;
};

}  // namespace

std::unique_ptr<VideoDecoder> OpenPlatformVideo(const std::filesystem::path& file, const VideoLimits& limits,
                                                std::string& error) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        error = "no such file";
        return nullptr;
    }
    if (const auto bytes = std::filesystem::file_size(file, ec); ec || bytes > kMaxFileBytes) {
        error = ec ? "the file cannot be read"
                   : "the file is larger than " + std::to_string(kMaxFileBytes) + " bytes";
        return nullptr;
    }
    return std::make_unique<BrowserVideoDecoder>(file, limits);
}

void PreloadPlatformVideo() {}  // the browser's decoder is always there

}  // namespace Stage
