#pragma once
// VideoPlayer: plays a local video file into a picture (shown by a raw image, its target) and its
// sound through the engine's audio mixer. Frames follow game time, so headless runs decode them
// as a window would, only without drawing. A file that is missing or cannot be decoded is
// reported in the log and changes nothing else: the player keeps its state and its last picture.
// A decoder that opens in the background (the browser's) is waited for frame by frame: playing
// starts when it is open, and its failure is reported the same way.
// The file's picture size, the decoding work per frame and the length of its sound are bounded
// (VideoLimits), and pictures are scaled to the size their raw image is drawn at on its canvas; the sound is
// decoded on a worker thread and starts when it is ready. Main thread only (but for that worker); everything
// ends with the component.

#include <atomic>
#include <filesystem>
#include <future>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/video/VideoLimits.h"

namespace Stage {

class Bitmap;
class Picture;
class RawImage;
class VideoDecoder;
class AudioClip;

class VideoPlayer : public Component {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    /// The file to play; takes effect at the next Play().
    const std::string& Url() const { return _url; }
    void SetUrl(std::string url) { _url = std::move(url); }
    bool IsLooping() const { return _looping; }
    void SetLooping(bool looping) { _looping = looping; }
    /// 0..1; applies at once to the sound playing.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// Loads the video decoder on a worker thread, so that the first Play() later does not wait
    /// for its libraries (a frame's worth of work or more). Main thread.
    static void PreloadDecoder();
    /// Bounds for the files opened from now on.
    const VideoLimits& Limits() const { return _limits; }
    void SetLimits(const VideoLimits& limits) { _limits = limits; }
    /// The raw image that shows the frames (may be empty).
    void SetTargetImage(RawImage* image);

    /// Opens Url() when it is not the open file, then plays from the start (once it is open,
    /// for a decoder that opens in the background; a Play of the file still opening waits on).
    /// Logged, and nothing changes, when it cannot be opened.
    void Play();
    /// Stops, and gives up a file still opening.
    void Stop();
    bool IsPlaying() const { return _playing; }
    /// Whether the file of the last Play() is still opening.
    bool IsOpening() const { return _opening != nullptr; }
    /// Why the file of the last Play() could not be opened; empty while it opens and once it
    /// opened.
    const std::string& Error() const { return _error; }
    /// Seconds into the video.
    double Time() const { return _time; }
    /// The picture the frames go to; null before the first file opened.
    std::shared_ptr<Picture> Texture() const { return _picture; }
    /// Frames written since the component was made (a figure for tests).
    std::uint64_t FramesDecoded() const { return _framesDecoded; }
    /// Pictures the open file's decoder read, shown or skipped (a figure for tests).
    std::uint64_t FramesRead() const;
    /// The sound of the open file once decoded; null before that and for a file without one.
    std::shared_ptr<AudioClip> Sound() const { return _sound; }
    /// Whether the open file's sound is still being decoded.
    bool IsSoundPending() const { return _soundJob.valid(); }

protected:
    void OnSetUp() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnTearDown() override;

private:
    enum class Opened { Now, Later, Not };
    Opened Open();
    void Adopt(std::unique_ptr<VideoDecoder> decoder, const std::string& url);
    void Fail(const std::string& url, const std::string& error);
    bool FinishOpening();
    void Start();
    void StartSound();
    void StopSound();
    void ShowFrame();
    void StartSoundJob();
    void TakeSound();
    void CancelSoundJob();

    std::string _url;
    std::string _openUrl;
    bool _looping = true;
    float _volume = 1.0f;
    bool _playing = false;
    double _time = 0;
    std::uint64_t _framesDecoded = 0;
    std::unique_ptr<VideoDecoder> _decoder;
    std::unique_ptr<VideoDecoder> _opening;  // the file of the last Play(), not open yet
    std::string _openingUrl;
    std::string _error;
    std::shared_ptr<Bitmap> _bitmap;
    std::shared_ptr<Picture> _picture;
    VideoLimits _limits;
    std::shared_ptr<AudioClip> _sound;
    std::future<std::vector<std::uint8_t>> _soundJob;
    std::shared_ptr<std::atomic<bool>> _soundCancel;
    std::uint64_t _voice = 0;
    Ref<RawImage> _target;
};

}  // namespace Stage
