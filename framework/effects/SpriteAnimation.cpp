/*
 * Runs a repeating scheduled call whose Step looks up the frame named after _cnt, shows it and
 * adds up the run time. The frames come from Set or, if none are loaded yet, from OnFirstFrame.
 */
#include "framework/effects/SpriteAnimation.h"

#include <memory>

#include "engine/core/SceneObject.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "framework/log/Log.h"
#include "framework/resources/SResources.h"

namespace TrellEngine {

void SpriteAnimation::OnSetUp() {
    image = Owner().Get<Stage::Image>();
}

void SpriteAnimation::Set(const std::string& resPath, float delayTime, float jiangeTime,
                          std::function<void()> finshCallBack) {
    ResPath = resPath;
    DelayTime = delayTime;
    JiangeTime = jiangeTime;
    FinshCallBack = std::move(finshCallBack);
    _objs = SResources::LoadAll(ResPath);
}

void SpriteAnimation::Play() {
    _steps.Cancel();
    _steps = ScheduleRepeating(0, JiangeTime, [this] { Step(); });
}

void SpriteAnimation::OnFirstFrame() {
    // Frames already loaded by Set end this here, which leaves the start to whoever calls Play.
    if (ResPath.empty() || !_objs.empty()) return;
    _objs = SResources::LoadAll(ResPath);
    _cnt = 1;
    Play();
}

void SpriteAnimation::Step() {
    const std::string name = std::to_string(_cnt);
    std::shared_ptr<Stage::Picture> sprite;
    for (const Stage::AssetPtr& obj : _objs)
        if (obj && obj->Name() == name) {
            sprite = std::dynamic_pointer_cast<Stage::Picture>(obj);  // the first of that name decides
            break;
        }
    if (Stage::Image* target = image.Get()) {
        target->SetPicture(sprite);
        target->SetNativeSize();
    } else if (!_reportedNoImage) {
        _reportedNoImage = true;
        Log::Error("SpriteAnimation on " + Owner().Name() + " has no image to show its frames");
    }
    ++_cnt;
    if (_cnt > count) _cnt = 1;
    CurTime += JiangeTime;
    // Time is counted in steps: with JiangeTime 0.25 and DelayTime 1, the fourth step ends the
    // run.
    if (CurTime >= DelayTime) {
        // Cancelled and reset before the callback, so that a Play called from it starts a run that
        // is not cancelled here.
        _steps.Cancel();
        CurTime = 0;
        if (FinshCallBack) FinshCallBack();
    }
}

}  // namespace TrellEngine
