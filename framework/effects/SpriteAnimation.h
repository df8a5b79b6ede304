#pragma once
// SpriteAnimation: swaps the picture of the UI image on its object through frames named "1",
// "2", ... loaded from a resource folder, one every `JiangeTime` seconds, for `DelayTime`
// seconds in all; then it stops and calls its finish action. Given a folder in a template it
// starts by itself before its first frame; in code, Set then Play. Main thread only.

#include <functional>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/ScheduledCall.h"

namespace Stage {
class Image;
}

namespace TrellEngine {

class SpriteAnimation : public Stage::Component {
public:
    /// Resource folder of the frames.
    std::string ResPath;
    /// Total run time in seconds.
    float DelayTime = 0;
    /// Seconds between frames.
    float JiangeTime = 0;
    /// The image whose picture is swapped, found at set-up on the same object.
    Stage::Ref<Stage::Image> image;
    /// Called when the run time is used up.
    std::function<void()> FinshCallBack;
    /// Accumulated run time.
    float CurTime = 0;
    /// Number of frames; after frame `count` the sequence starts again at "1".
    int count = 0;

    /// Stores the four values and loads the frames from `resPath`. Does not start.
    void Set(const std::string& resPath, float delayTime, float jiangeTime,
             std::function<void()> finshCallBack);
    /// A step every `JiangeTime` seconds, the first at once (the next scheduled-calls step). A run
    /// already going is replaced.
    void Play();

    /// The loaded frames.
    const std::vector<Stage::AssetPtr>& Frames() const { return _objs; }
    /// Number of the next frame.
    int NextFrame() const { return _cnt; }

protected:
    void OnSetUp() override;
    void OnFirstFrame() override;

private:
    void Step();

    std::vector<Stage::AssetPtr> _objs;
    int _cnt = 1;
    Stage::ScheduledCall _steps;
    bool _reportedNoImage = false;
};

}  // namespace TrellEngine
