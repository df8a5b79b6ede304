#include "engine/video/VideoPlayer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include "engine/audio/AudioClip.h"
#include "engine/audio/internal/AudioSystem.h"
#include "engine/core/Console.h"
#include "engine/core/Engine.h"
#include "engine/render/Bitmap.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/UiRect.h"
#include "engine/video/internal/VideoDecoder.h"
#include "engine/video/internal/VideoSystem.h"

namespace Stage {
namespace {

/// The longer side, in screen pixels, of the raw image the pictures are drawn into; 0 when it
/// has no place on a canvas.
int DrawnSide(const RawImage& image) {
    const auto* rect = image.Owner().Get<UiRect>();
    const Canvas* canvas = image.GetCanvas();
    if (!rect || !canvas) return 0;
    const Vec2 size = rect->Size();
    const float side = std::max(size.x, size.y) * canvas->RootCanvas()->ScaleFactor();
    return side >= 1 ? static_cast<int>(std::ceil(side)) : 0;
}

}  // namespace

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() {
    CancelSoundJob();
}

void VideoPlayer::PreloadDecoder() {
    Engine::Current().Module<VideoSystem>().PreloadDecoder();
}

std::uint64_t VideoPlayer::FramesRead() const {
    return _decoder ? _decoder->FramesRead() : 0;
}

void VideoPlayer::SetVolume(float volume) {
    _volume = volume < 0 ? 0 : (volume > 1 ? 1 : volume);
    if (_voice != 0) Engine::Current().Module<AudioSystem>().SetVolume(_voice, _volume);
}

void VideoPlayer::SetTargetImage(RawImage* image) {
    _target = image;
    if (image && _picture) image->SetPicture(_picture);
}

VideoPlayer::Opened VideoPlayer::Open() {
    if (_decoder && _openUrl == _url) {
        if (_decoder->Rewind()) return Opened::Now;
        _decoder.reset();  // it cannot seek: open it afresh
    }
    std::string error;
    // Pictures are made no larger than they are drawn.
    VideoLimits limits = _limits;
    if (const RawImage* image = _target.Get())
        if (const int side = DrawnSide(*image); side > 0) limits.maxSide = std::min(limits.maxSide, side);
    auto decoder = Engine::Current().Module<VideoSystem>().Open(_url, limits, error);
    if (!decoder) {
        Fail(_url, error);
        return Opened::Not;
    }
    switch (decoder->Poll(error)) {
        case VideoDecoder::Opening::Ready:
            Adopt(std::move(decoder), _url);
            return Opened::Now;
        case VideoDecoder::Opening::Pending:
            _opening = std::move(decoder);
            _openingUrl = _url;
            return Opened::Later;
        case VideoDecoder::Opening::Failed:
            break;
    }
    Fail(_url, error);
    return Opened::Not;
}

void VideoPlayer::Adopt(std::unique_ptr<VideoDecoder> decoder, const std::string& url) {
    StopSound();
    CancelSoundJob();
    _decoder = std::move(decoder);
    _openUrl = url;
    _bitmap = std::make_shared<Bitmap>(_decoder->Width(), _decoder->Height());
    _picture = Picture::FromBitmap(url, _bitmap);
    if (RawImage* image = _target.Get()) image->SetPicture(_picture);
    _sound = nullptr;
    StartSoundJob();
}

void VideoPlayer::Fail(const std::string& url, const std::string& error) {
    _error = error.empty() ? "it cannot be opened" : error;
    Console::Error("VideoPlayer cannot play '" + url + "': " + _error);
}

bool VideoPlayer::FinishOpening() {
    std::string error;
    const VideoDecoder::Opening state = _opening->Poll(error);
    if (state == VideoDecoder::Opening::Pending) return false;
    auto decoder = std::move(_opening);
    if (state == VideoDecoder::Opening::Failed) {
        Fail(_openingUrl, error);
        return false;
    }
    Adopt(std::move(decoder), _openingUrl);
    Start();
    return true;
}

void VideoPlayer::Play() {
    // The file still opening goes on (its wait stays bounded); another gives way to this one.
    if (_opening && _openingUrl == _url) return;
    _opening.reset();
    _error.clear();
    if (Open() == Opened::Now) Start();
}

void VideoPlayer::Start() {
    _playing = true;
    _time = 0;
    ShowFrame();
    StartSound();
}

void VideoPlayer::Stop() {
    _opening.reset();
    _playing = false;
    _time = 0;
    StopSound();
}

// Needs a decoder and a bitmap, which Play() and OnFrame() make sure of. The revision is compared
// because a call that falls between two frames writes nothing and must not be counted.
void VideoPlayer::ShowFrame() {
    const std::uint64_t before = _bitmap->Revision();
    const bool more = _decoder->DecodeTo(_time, *_bitmap);
    if (_bitmap->Revision() != before) ++_framesDecoded;
    if (more) return;
    if (_looping && _decoder->Rewind()) {
        _time = 0;
        _decoder->DecodeTo(0, *_bitmap);
        ++_framesDecoded;
        StartSound();
        return;
    }
    _playing = false;
    StopSound();
}

void VideoPlayer::StartSoundJob() {
    VideoDecoder::SoundJob job = _decoder->Sound();
    if (!job) return;  // the decoder gives no sound
    // The cancel flag is shared so that the job never reads a player that is gone.
    _soundCancel = std::make_shared<std::atomic<bool>>(false);
    _soundJob = std::async(std::launch::async, [job = std::move(job), seconds = _limits.maxSoundSeconds,
                                                cancel = _soundCancel] { return job(seconds, *cancel); });
}

void VideoPlayer::TakeSound() {
    if (!_soundJob.valid() || _soundJob.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
        return;
    const std::vector<std::uint8_t> wav = _soundJob.get();
    _sound = wav.empty() ? nullptr : AudioClip::FromBytes(_openUrl, wav);
    // The sound starts when it is ready, a frame or a few after the picture.
    if (_playing && _sound) StartSound();
}

void VideoPlayer::CancelSoundJob() {
    if (!_soundJob.valid()) return;
    _soundCancel->store(true);
    _soundJob.wait();  // the job stops at its next sound frame
    _soundJob = {};
}

void VideoPlayer::StartSound() {
    StopSound();
    if (_sound) _voice = Engine::Current().Module<AudioSystem>().Start(_sound, false, _volume);
}

void VideoPlayer::StopSound() {
    // The engine may be gone by the time the component ends; then there is no mixer to ask.
    if (_voice == 0 || !Engine::Exists()) return;
    Engine::Current().Module<AudioSystem>().Stop(_voice);
    _voice = 0;
}

void VideoPlayer::OnFrame() {
    TakeSound();
    // The file opening starts with its first picture; until then the last one plays on.
    if (_opening && FinishOpening()) return;
    if (!_playing || !_decoder) return;
    _time += Engine::Current().DeltaTime();
    ShowFrame();
}

void VideoPlayer::OnSetUp() {
    // Without a target set in code, the raw image on the same object shows the frames.
    if (!_target)
        if (RawImage* image = Owner().Get<RawImage>()) SetTargetImage(image);
}

void VideoPlayer::OnDisable() {
    _opening.reset();
    _playing = false;
    StopSound();
}

void VideoPlayer::OnTearDown() {
    _opening.reset();
    StopSound();
    CancelSoundJob();
}

}  // namespace Stage
