/*
 * Encodes a synthetic MP4 with FFmpeg: flat grey pictures of changing brightness and, if asked
 * for, silent sound. Write opens the encoders and the file, sends all the pictures, then all the
 * sound, and ends with the trailer. After each frame sent, Drain moves the finished packets from
 * the encoder to the muxer. One Output owns the contexts and releases them whichever way Write
 * returns.
 */
#include "bench/hostile/HostileVideos.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
}

#include <cstdint>
#include <cstring>
#include <functional>

namespace HostileVideos {
namespace {

constexpr int kTicks = 65535;
constexpr int kSoundRate = 8000;

struct Output {
    AVFormatContext* format = nullptr;
    AVCodecContext* video = nullptr;
    AVCodecContext* sound = nullptr;
    AVStream* videoStream = nullptr;
    AVStream* soundStream = nullptr;
    // The file is closed before the format context is freed, because pb is reached through that
    // context. The streams belong to the context and go with it.
    ~Output() {
        avcodec_free_context(&video);
        avcodec_free_context(&sound);
        if (format && format->pb) avio_closep(&format->pb);
        avformat_free_context(format);
    }
};

// Running dry is the normal end: EAGAIN means the encoder wants more input, EOF that it has been
// flushed. A failed write leaves rc at 0 and so returns false.
bool Drain(Output& out, AVCodecContext* codec, AVStream* stream) {
    AVPacket* packet = av_packet_alloc();
    int rc = 0;
    while ((rc = avcodec_receive_packet(codec, packet)) == 0) {
        // The encoder stamps packets in its own time base, but the muxer may choose another for
        // the stream when it writes the header.
        av_packet_rescale_ts(packet, codec->time_base, stream->time_base);
        packet->stream_index = stream->index;
        if (av_interleaved_write_frame(out.format, packet) < 0) break;
    }
    av_packet_free(&packet);
    return rc == AVERROR(EAGAIN) || rc == AVERROR_EOF;
}

// The set callback runs between allocation and opening, since the encoder reads its settings when
// it is opened. Returns null, with the stream untouched, when the encoder is absent or refuses the
// settings.
AVCodecContext* OpenEncoder(AVCodecID id, Output& out, AVStream*& stream,
                            const std::function<void(AVCodecContext*)>& set) {
    const AVCodec* codec = avcodec_find_encoder(id);
    if (!codec) return nullptr;
    AVCodecContext* c = avcodec_alloc_context3(codec);
    set(c);
    // Formats with this flag keep the codec headers once in the file's header instead of in the
    // stream; the encoder must know before it is opened.
    if (out.format->oformat->flags & AVFMT_GLOBALHEADER) c->flags |= AV_CODEC_FLAG_GLOBAL_HEADER;
    if (avcodec_open2(c, codec, nullptr) < 0) {
        avcodec_free_context(&c);
        return nullptr;
    }
    stream = avformat_new_stream(out.format, nullptr);
    stream->time_base = c->time_base;
    // Copied after opening, so that the stream also gets the codec headers the encoder produced
    // then.
    avcodec_parameters_from_context(stream->codecpar, c);
    return c;
}

}  // namespace

bool Write(const std::filesystem::path& file, const Spec& spec, std::string& error) {
    av_log_set_level(AV_LOG_ERROR);
    Output out;
    if (avformat_alloc_output_context2(&out.format, nullptr, "mp4", file.c_str()) < 0) {
        error = "no MP4 muxer";
        return false;
    }
    out.video = OpenEncoder(AV_CODEC_ID_MPEG4, out, out.videoStream, [&](AVCodecContext* c) {
        c->width = spec.width;
        c->height = spec.height;
        c->pix_fmt = AV_PIX_FMT_YUV420P;
        c->time_base = AVRational{1, kTicks};
        c->gop_size = 600;
        c->bit_rate = 400000;
    });
    if (!out.video) {
        error = "no MPEG-4 encoder for that size";
        return false;
    }
    // Without sound out.sound stays null, which later skips the whole sound pass.
    if (spec.soundSeconds > 0) {
        out.sound = OpenEncoder(AV_CODEC_ID_AAC, out, out.soundStream, [](AVCodecContext* c) {
            c->sample_fmt = AV_SAMPLE_FMT_FLTP;
            c->sample_rate = kSoundRate;
            c->ch_layout = AV_CHANNEL_LAYOUT_MONO;
            c->bit_rate = 8000;
            c->time_base = AVRational{1, kSoundRate};
        });
        if (!out.sound) {
            error = "no AAC encoder";
            return false;
        }
    }
    // The header describes the streams, so both encoders have to be set up before it is written.
    if (avio_open(&out.format->pb, file.c_str(), AVIO_FLAG_WRITE) < 0 ||
        avformat_write_header(out.format, nullptr) < 0) {
        error = "cannot write " + file.string();
        return false;
    }

    AVFrame* picture = av_frame_alloc();
    picture->format = AV_PIX_FMT_YUV420P;
    picture->width = spec.width;
    picture->height = spec.height;
    av_frame_get_buffer(picture, 0);
    for (int i = 0; i < spec.frames; ++i) {
        // The encoder may still hold a reference to the last picture's buffer; this gives the
        // frame a buffer of its own before it is overwritten.
        av_frame_make_writable(picture);
        // A plain ground whose brightness moves, so every picture differs a little.
        for (int plane = 0; plane < 3; ++plane) {
            const int rows = plane == 0 ? spec.height : spec.height / 2;
            // Brightness climbs by 3 a picture from 60 to 177 and starts again: i = 39 gives 177,
            // i = 40 gives 60. Both colour planes stay at 128, which is neutral grey.
            const auto value = static_cast<std::uint8_t>(plane == 0 ? 60 + (i * 3) % 120 : 128);
            for (int y = 0; y < rows; ++y)
                std::memset(picture->data[plane] + y * picture->linesize[plane], value,
                            static_cast<std::size_t>(plane == 0 ? spec.width : spec.width / 2));
        }
        // Counted in ticks of 1/65535 s: at the default spacing picture 15 has pts 65535, exactly
        // one second.
        picture->pts = static_cast<std::int64_t>(i) * spec.ticksPerFrame;
        avcodec_send_frame(out.video, picture);
        Drain(out, out.video, out.videoStream);
    }
    av_frame_free(&picture);
    // A null frame tells the encoder that no more input comes, so the drain can collect the
    // packets it held back.
    avcodec_send_frame(out.video, nullptr);
    Drain(out, out.video, out.videoStream);

    if (out.sound) {
        AVFrame* silence = av_frame_alloc();
        silence->format = AV_SAMPLE_FMT_FLTP;
        // AAC takes frames of a fixed length, known once the encoder is open.
        silence->nb_samples = out.sound->frame_size;
        av_channel_layout_copy(&silence->ch_layout, &out.sound->ch_layout);
        silence->sample_rate = kSoundRate;
        av_frame_get_buffer(silence, 0);
        const auto total = static_cast<std::int64_t>(spec.soundSeconds * kSoundRate);
        // Whole frames only, so the sound is rounded up: one second is 8000 samples, and frames of
        // 1024 make eight of them, 8192 samples.
        for (std::int64_t at = 0; at < total; at += silence->nb_samples) {
            av_frame_make_writable(silence);
            std::memset(silence->data[0], 0, static_cast<std::size_t>(silence->nb_samples) * sizeof(float));
            silence->pts = at;
            avcodec_send_frame(out.sound, silence);
            Drain(out, out.sound, out.soundStream);
        }
        av_frame_free(&silence);
        avcodec_send_frame(out.sound, nullptr);
        Drain(out, out.sound, out.soundStream);
    }
    // The trailer writes the MP4's index of samples, so it must follow the last packet of both
    // streams.
    if (av_write_trailer(out.format) < 0) {
        error = "cannot finish " + file.string();
        return false;
    }
    return true;
}

}  // namespace HostileVideos
