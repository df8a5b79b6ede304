// The FFmpeg decoder, built as a module of its own (libstage_video_ffmpeg.so) that the engine opens
// with the first video: libavformat demuxes, libavcodec decodes, libswscale turns frames into RGBA
// and libswresample the sound into 16-bit stereo at 44.1 kHz.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/imgutils.h>
#include <libswresample/swresample.h>
#include <libswscale/swscale.h>
}

#include <cstring>
#include <mutex>

#include "engine/render/Bitmap.h"
#include "engine/video/internal/VideoDecoder.h"

namespace Stage {
namespace {

constexpr int kSoundRate = 44100;
constexpr int kMaxSide = 4096;

std::string AvError(int code) {
    char text[AV_ERROR_MAX_STRING_SIZE] = {};
    av_strerror(code, text, sizeof(text));
    return text;
}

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

bool OpenStream(const std::filesystem::path& file, AVMediaType kind, Stream& out, std::string& error) {
    AVFormatContext* raw = nullptr;
    if (int rc = avformat_open_input(&raw, file.c_str(), nullptr, nullptr); rc < 0) {
        error = AvError(rc);
        return false;
    }
    out.format.reset(raw);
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

/// Feeds packets of `stream` until the decoder gives a frame; false at the end (after the
/// decoder was flushed so its last frames come out too).
bool NextFrame(Stream& stream, AVPacket& packet, AVFrame& frame, bool& flushed) {
    while (true) {
        const int rc = avcodec_receive_frame(stream.codec.get(), &frame);
        if (rc == 0) return true;
        if (rc != AVERROR(EAGAIN) || flushed) return false;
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

class FfmpegVideoDecoder : public VideoDecoder {
public:
    bool Open(const std::filesystem::path& file, std::string& error) {
        _file = file;
        if (!OpenStream(file, AVMEDIA_TYPE_VIDEO, _video, error)) return false;
        const AVCodecContext* c = _video.codec.get();
        // A damaged header can claim any size or pixel format; swscale aborts on formats it
        // does not take, so both are checked before it sees them.
        if (c->width <= 0 || c->height <= 0 || c->width > kMaxSide || c->height > kMaxSide) {
            error = "the video has no usable picture size";
            return false;
        }
        if (c->pix_fmt == AV_PIX_FMT_NONE || !sws_isSupportedInput(c->pix_fmt)) {
            error = "unsupported pixel format";
            return false;
        }
        _scaler = sws_getContext(c->width, c->height, c->pix_fmt, c->width, c->height, AV_PIX_FMT_RGBA,
                                 SWS_BILINEAR, nullptr, nullptr, nullptr);
        if (!_scaler) {
            error = "unsupported pixel format";
            return false;
        }
        _pixelFormat = c->pix_fmt;
        _timeBase = av_q2d(_video.format->streams[_video.index]->time_base);
        _rgba.resize(static_cast<std::size_t>(c->width) * c->height * 4);
        return true;
    }
    ~FfmpegVideoDecoder() override { sws_freeContext(_scaler); }

    int Width() const override { return _video.codec->width; }
    int Height() const override { return _video.codec->height; }
    double Duration() const override {
        const std::int64_t d = _video.format->duration;
        return d > 0 ? static_cast<double>(d) / AV_TIME_BASE : 0.0;
    }

    bool DecodeTo(double time, Bitmap& target) override {
        while (true) {
            if (!_pending && !Decode()) break;
            if (_shownAny && _pendingTime > time) break;  // the very first frame shows at once
            Convert(target);
        }
        return _pending || !_ended;
    }

    bool Rewind() override {
        if (av_seek_frame(_video.format.get(), _video.index, 0, AVSEEK_FLAG_BACKWARD) < 0) return false;
        avcodec_flush_buffers(_video.codec.get());
        _pending = false;
        _ended = false;
        _flushed = false;
        _shownAny = false;
        return true;
    }

    std::vector<std::uint8_t> SoundAsWav() override {
        Stream sound;
        std::string error;
        if (!OpenStream(_file, AVMEDIA_TYPE_AUDIO, sound, error)) return {};
        AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
        SwrContext* resampler = nullptr;
        if (swr_alloc_set_opts2(&resampler, &stereo, AV_SAMPLE_FMT_S16, kSoundRate, &sound.codec->ch_layout,
                                sound.codec->sample_fmt, sound.codec->sample_rate, 0, nullptr) < 0 ||
            swr_init(resampler) < 0) {
            swr_free(&resampler);
            return {};
        }
        std::vector<std::int16_t> samples;
        PacketPtr packet(av_packet_alloc());
        FramePtr frame(av_frame_alloc());
        bool flushed = false;
        while (NextFrame(sound, *packet, *frame, flushed)) {
            const int room = swr_get_out_samples(resampler, frame->nb_samples);
            if (room <= 0) {
                av_frame_unref(frame.get());
                continue;
            }
            const std::size_t at = samples.size();
            samples.resize(at + static_cast<std::size_t>(room) * 2);
            auto* out = reinterpret_cast<std::uint8_t*>(samples.data() + at);
            const int made =
                swr_convert(resampler, &out, room, const_cast<const std::uint8_t**>(frame->extended_data),
                            frame->nb_samples);
            samples.resize(at + static_cast<std::size_t>(made > 0 ? made : 0) * 2);
            av_frame_unref(frame.get());
        }
        swr_free(&resampler);
        return samples.empty() ? std::vector<std::uint8_t>{} : Wav(samples);
    }

private:
    /// Decodes the next frame into the pending slot; false at the end.
    bool Decode() {
        if (_ended) return false;
        if (!_packet) _packet.reset(av_packet_alloc());
        if (!_frame) _frame.reset(av_frame_alloc());
        av_frame_unref(_frame.get());
        if (!NextFrame(_video, *_packet, *_frame, _flushed)) {
            _ended = true;
            return false;
        }
        const std::int64_t pts =
            _frame->best_effort_timestamp != AV_NOPTS_VALUE ? _frame->best_effort_timestamp : 0;
        _pendingTime = static_cast<double>(pts) * _timeBase;
        _pending = true;
        return true;
    }

    void Convert(Bitmap& target) {
        _pending = false;
        // A frame whose size or format changed mid-stream would overrun the scaler: skipped.
        if (_frame->width != Width() || _frame->height != Height() || _frame->format != _pixelFormat) return;
        std::uint8_t* planes[4] = {_rgba.data(), nullptr, nullptr, nullptr};
        int strides[4] = {Width() * 4, 0, 0, 0};
        sws_scale(_scaler, _frame->data, _frame->linesize, 0, Height(), planes, strides);
        target.Write(0, 0, Width(), Height(), _rgba.data());
        _shownAny = true;
    }

    std::filesystem::path _file;
    Stream _video;
    SwsContext* _scaler = nullptr;
    int _pixelFormat = AV_PIX_FMT_NONE;
    double _timeBase = 0;
    PacketPtr _packet;
    FramePtr _frame;
    std::vector<std::uint8_t> _rgba;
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
    const char* file, std::string* error) {
    // Failures reach the log through the player, with the file's name; FFmpeg stays quiet.
    static std::once_flag quiet;
    std::call_once(quiet, [] { av_log_set_level(AV_LOG_QUIET); });
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        *error = "no such file";
        return nullptr;
    }
    auto decoder = std::make_unique<Stage::FfmpegVideoDecoder>();
    if (!decoder->Open(file, *error)) return nullptr;
    return decoder.release();
}
