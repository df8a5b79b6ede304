// The FFmpeg decoder, built as a module of its own (libstage_video_ffmpeg.so) that the engine opens
// with the first video: libavformat demuxes, libavcodec decodes, libswscale turns frames into RGBA
// and libswresample the sound into 16-bit stereo at 44.1 kHz. The file is outside input: its
// picture size is checked before anything is allocated for it, each call decodes a bounded number
// of pictures and converts only the latest due one, and the sound is cut at a length.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <algorithm>
#include <cmath>
#include <cstring>
#include <mutex>

#include "engine/render/Bitmap.h"
#include "engine/video/internal/VideoDecoder.h"

namespace Stage {
namespace {

constexpr int kSoundRate = 44100;

// av_strerror() writes into a buffer of the caller, so the text is copied into a string before the
// buffer goes.
std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

// FFmpeg's free functions take the address of the pointer and null it; here that is only the
// deleter's own copy.
struct FormatDeleter {
    void operator()(AVFormatContext* c) const { avformat_close_input(&c); }
};
struct CodecDeleter {
    void operator()(AVCodecContext* c) const { avcodec_free_context(&c); }
};
struct FrameDeleter {
    void operator()(AVFrame* f) const { av_frame_free(&f); }
};
struct PacketDeleter {
    void operator()(AVPacket* p) const { av_packet_free(&p); }
};
using FormatPtr = std::unique_ptr<AVFormatContext, FormatDeleter>;
using CodecPtr = std::unique_ptr<AVCodecContext, CodecDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;

/// An opened stream of one kind: its container, decoder and index.
struct Stream {
    FormatPtr format;
    CodecPtr codec;
    int index = -1;
};

std::string TooLarge(std::uint64_t width, std::uint64_t height, std::uint64_t maxPixels) {
    return "the picture (" + std::to_string(width) + " x " + std::to_string(height) + ") is larger than " +
           std::to_string(maxPixels) + " pixels";
}

/// Opens the container and the best stream of `kind`. A picture size the container states
/// above `maxPixels` is refused before any frame is decoded to look at the streams.
bool OpenStream(const std::filesystem::path& file, AVMediaType kind, Stream& out, std::string& error,
                std::uint64_t maxPixels = 0) {
    AVFormatContext* raw = nullptr;
    if (int rc = avformat_open_input(&raw, file.c_str(), nullptr, nullptr); rc < 0) {
        error = AvError(rc);
        return false;
    }
    out.format.reset(raw);
    for (unsigned i = 0; maxPixels != 0 && i < raw->nb_streams; ++i) {
        const AVCodecParameters* p = raw->streams[i]->codecpar;
        if (p->codec_type != AVMEDIA_TYPE_VIDEO || p->width <= 0 || p->height <= 0) continue;
        const auto w = static_cast<std::uint64_t>(p->width), h = static_cast<std::uint64_t>(p->height);
        if (w * h > maxPixels) {
            error = TooLarge(w, h, maxPixels);
            return false;
        }
    }
    if (int rc = avformat_find_stream_info(raw, nullptr); rc < 0) {
        error = AvError(rc);
        return false;
    }
    const AVCodec* decoder = nullptr;
    out.index = av_find_best_stream(raw, kind, -1, -1, &decoder, 0);
    if (out.index < 0 || !decoder) {
        error = kind == AVMEDIA_TYPE_VIDEO ? "no video stream" : "no sound stream";
        return false;
    }
    out.codec.reset(avcodec_alloc_context3(decoder));
    avcodec_parameters_to_context(out.codec.get(), raw->streams[out.index]->codecpar);
    if (int rc = avcodec_open2(out.codec.get(), decoder, nullptr); rc < 0) {
        error = AvError(rc);
        return false;
    }
    return true;
}

enum class Got { Frame, End, Later };

/// Feeds packets of `stream` until the decoder gives a frame: End at the end (after the decoder
/// was flushed so its last frames come out too), Later once `packets` (when given) ran out, to
/// go on from there the next time. Packets of other streams count too: a long sound track after
/// the last picture is read through a bounded number at a time.
Got NextFrame(Stream& stream, AVPacket& packet, AVFrame& frame, bool& flushed, int* packets = nullptr) {
    while (true) {
        const int rc = avcodec_receive_frame(stream.codec.get(), &frame);
        if (rc == 0) return Got::Frame;
        if (rc != AVERROR(EAGAIN) || flushed) return Got::End;
        if (packets && (*packets)-- <= 0) return Got::Later;
        if (av_read_frame(stream.format.get(), &packet) < 0) {
            avcodec_send_packet(stream.codec.get(), nullptr);
            flushed = true;
            continue;
        }
        if (packet.stream_index == stream.index) avcodec_send_packet(stream.codec.get(), &packet);
        av_packet_unref(&packet);
    }
}

std::vector<std::uint8_t> Wav(const std::vector<std::int16_t>& samples) {
    constexpr std::size_t kHeaderBytes = 44;
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    // Sized once and written in place: grown piece by piece, GCC 12 saw an overflow that cannot
    // happen (-Wstringop-overflow in optimised builds).
    std::vector<std::uint8_t> out(kHeaderBytes + dataBytes);
    std::size_t at = 0;
    const auto put = [&out, &at](std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i) out[at++] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    const auto tag = [&out, &at](const char(&name)[5]) {
        for (int i = 0; i < 4; ++i) out[at++] = static_cast<std::uint8_t>(name[i]);
    };
    tag("RIFF");
    put(36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    put(16, 4);
    put(1, 2);  // PCM
    put(2, 2);
    put(kSoundRate, 4);
    put(kSoundRate * 4, 4);
    put(4, 2);
    put(16, 2);
    tag("data");
    put(dataBytes, 4);
    if (dataBytes > 0) std::memcpy(out.data() + at, samples.data(), dataBytes);
    return out;
}

std::vector<std::uint8_t> SoundAsWav(const std::filesystem::path& file, double maxSeconds,
                                     const std::atomic<bool>& cancel) {
    Stream sound;
    std::string error;
    if (!OpenStream(file, AVMEDIA_TYPE_AUDIO, sound, error)) return {};
    AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
    SwrContext* resampler = nullptr;
    if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, kSoundRate, &sound.codec->ch_layout,
                            sound.codec->sample_fmt, sound.codec->sample_rate, 0, nullptr) < 0 ||
        swr_init(resampler) < 0) {
        swr_free(&resampler);
        return {};
    }
    const auto maxSamples = static_cast<std::size_t>(std::max(0.0, maxSeconds) * kSoundRate) * 2;
    std::vector<std::int16_t> samples;
    PacketPtr packet(av_packet_alloc());
    FramePtr frame(av_frame_alloc());
    bool flushed = false;
    while (samples.size() < maxSamples && !cancel.load(std::memory_order_relaxed) &&
           NextFrame(sound, *packet, *frame, flushed) == Got::Frame) {
        const int room = swr_get_out_samples(resampler, frame->nb_samples);
        if (room <= 0) {
            av_frame_unref(frame.get());
            continue;
        }
        const std::size_t at = samples.size();
        samples.resize(at + static_cast<std::size_t>(room) * 2);
        auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + at);
        const int made = swr_convert(
            resampler, &out, room, const_cast<const std::uint8_t**>(frame->extended_data), frame->nb_samples);
        samples.resize(at + static_cast<std::size_t>(made > 0 ? made : 0) * 2);
        av_frame_unref(frame.get());
    }
    swr_free(&resampler);
    if (samples.size() > maxSamples) samples.resize(maxSamples);
    return samples.empty() ? std::vector<std::uint8_t>{} : Wav(samples);
}

class FfmpegVideoDecoder : public VideoDecoder {
public:
    bool Open(const std::filesystem::path& file, const VideoLimits& limits, std::string& error) {
        _file = file;
        if (!OpenStream(file, AVMEDIA_TYPE_VIDEO, _video, error, limits.maxSourcePixels)) return false;
        const AVCodecContext* c = _video.codec.get();
        // A damaged header can claim any size or pixel format; swscale aborts on formats it
        // does not take, so both are checked before it sees them.
        const auto pixels = static_cast<std::uint64_t>(c->width) * static_cast<std::uint64_t>(c->height);
        if (c->width <= 0 || c->height <= 0 || c->width > 16384 || c->height > 16384) {
            error = "the video has no usable picture size";
            return false;
        }
        if (pixels > limits.maxSourcePixels) {
            error = TooLarge(static_cast<std::uint64_t>(c->width), static_cast<std::uint64_t>(c->height),
                             limits.maxSourcePixels);
            return false;
        }
        FitWithin(c->width, c->height, std::max(1, limits.maxSide));
        _framesPerCall = std::max<std::uint64_t>(1, limits.pixelsPerFrame / pixels);
        _packetsPerCall = std::max(1, limits.packetsPerFrame);
        if (c->pix_fmt == AV_PIX_FMT_NONE || !sws_isSupportedInput(c->pix_fmt)) {
            error = "unsupported pixel format";
            return false;
        }
        _scaler = sws_getContext(c->width, c->height, c->pix_fmt, _width, _height, AV_PIX_FMT_RGBA,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!_scaler) {
            error = "unsupported pixel format";
            return false;
        }
        _pixelFormat = c->pix_fmt;
        _timeBase = av_q2d(_video.format->streams[_video.index]->time_base);
        _rgba.resize(static_cast<std::size_t>(_width) * _height * 4);
        return true;
    }
    ~FfmpegVideoDecoder() override { sws_freeContext(_scaler); }

    int Width() const override { return _width; }
    int Height() const override { return _height; }
    double Duration() const override {
        const std::int64_t d = _video.format->duration;
        return d > 0 ? static_cast<double>(d) / AV_TIME_BASE : 0.0;
    }

    bool DecodeTo(double time, Bitmap& target) override {
        std::uint64_t budget = _framesPerCall;
        int packets = _packetsPerCall;
        bool due = false;
        while (true) {
            if (!_pending) {
                if (budget == 0 || !Decode(packets)) break;
                --budget;
            }
            if (_shownAny && _pendingTime > time) break;  // the very first frame shows at once
            // Due: it replaces an earlier due picture of this call, which is never converted.
            av_frame_unref(_due.get());
            av_frame_move_ref(_due.get(), _frame.get());
            _pending = false;
            _shownAny = true;
            due = true;
        }
        if (due) Convert(target);
        return _pending || !_ended;
    }

    // Seeks to the key frame at or before 0. If that fails, no flag changes and decoding can go on
    // from where it was.
    bool Rewind() override {
        if (av_seek_frame(_video.format.get(), _video.index, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
        // Drops frames buffered from the old position and ends the drained state; without it a
        // decoder that reached its end would take no more packets.
        avcodec_flush_buffers(_video.codec.get());
        _pending = false;
        _ended = false;
        _flushed = false;
        // Lets the first frame show at once again, even if its timestamp is above 0.
        _shownAny = false;
        return true;
    }

    std::uint64_t FramesRead() const override { return _framesRead; }

    SoundJob Sound() const override {
        return [file = _file](double maxSeconds, const std::atomic<bool>& cancel) {
            return SoundAsWav(file, maxSeconds, cancel);
        };
    }

private:
    /// Decodes the next frame into the pending slot, reading at most `packets`; false at the end
    /// or when they ran out first.
    bool Decode(int& packets) {
        if (_ended) return false;
        if (!_packet) _packet.reset(av_packet_alloc());
        if (!_frame) _frame.reset(av_frame_alloc());
        if (!_due) _due.reset(av_frame_alloc());
        av_frame_unref(_frame.get());
        const Got got = NextFrame(_video, *_packet, *_frame, _flushed, &packets);
        if (got == Got::Later) return false;
        if (got == Got::End) {
            _ended = true;
            return false;
        }
        const std::int64_t pts =
            _frame->best_effort_timestamp != AV_NOPTS_VALUE ? _frame->best_effort_timestamp : 0;
        _pendingTime = static_cast<double>(pts) * _timeBase;
        _pending = true;
        ++_framesRead;
        return true;
    }

    void FitWithin(int width, int height, int maxSide) {
        const double scale = std::min(1.0, static_cast<double>(maxSide) / std::max(width, height));
        _width = std::max(1, static_cast<int>(std::lround(width * scale)));
        _height = std::max(1, static_cast<int>(std::lround(height * scale)));
    }

    void Convert(Bitmap& target) {
        const AVCodecContext* c = _video.codec.get();
        // A frame whose size or format changed mid-stream would overrun the scaler: skipped.
        if (_due->width != c->width || _due->height != c->height || _due->format != _pixelFormat) return;
        std::uint8_t* planes[4] = {_rgba.data(), nullptr, nullptr, nullptr};
        int strides[4] = {Width() * 4, 0, 0, 0};
        sws_scale(_scaler, _due->data, _due->linesize, 0, c->height, planes, strides);
        target.Write(0, 0, Width(), Height(), _rgba.data());
    }

    std::filesystem::path _file;
    Stream _video;
    SwsContext* _scaler = nullptr;
    int _pixelFormat = AV_PIX_FMT_NONE;
    double _timeBase = 0;
    int _width = 0, _height = 0;
    std::uint64_t _framesPerCall = 1;
    int _packetsPerCall = 1;
    std::uint64_t _framesRead = 0;
    PacketPtr _packet;
    FramePtr _frame;  // the next picture, decoded and not yet due
    FramePtr _due;    // the latest due picture
    std::vector<std::uint8_t> _rgba;
    // In order: _frame holds a frame not yet written; no more frames will come; the decoder got
    // its null packet; a frame was written since opening or the last rewind.
    bool _pending = false, _ended = false, _flushed = false, _shownAny = false;
    double _pendingTime = 0;
};

}  // namespace

}  // namespace Stage

// The interface version the module was built with, checked by the engine before it opens a video.
extern "C" __attribute__((visibility("default"))) int StageVideoModuleVersion() {
    return Stage::kVideoModuleVersion;
}

// The module's entry point, looked up by name when the engine opens the first video (see
// engine/video/internal/FfmpegVideoModule.cpp). The caller owns the decoder; null with the reason in `error`.
extern "C" __attribute__((visibility("default"))) Stage::VideoDecoder* StageOpenFfmpegVideo(
    const char* file, const Stage::VideoLimits* limits, std::string* error) {
    // Failures reach the log through the player, with the file's name; FFmpeg stays quiet.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        *error = "no such file";
        return nullptr;
    }
    auto decoder = std::make_unique<Stage::FfmpegVideoDecoder>();
    if (!decoder->Open(file, *limits, *error)) return nullptr;
    return decoder.release();
}
