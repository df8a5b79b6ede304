#include "framework/effects/SFrameAnimation.h"

#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"

namespace TrellEngine {

void SFrameAnimation::OnFirstFrame() {
    // Frames are usually authored hidden but the first, so hidden images count too.
    for (Stage::Image* image : Owner().GetAllInDescendants<Stage::Image>(true)) Images.emplace_back(image);
    if (Images.empty()) Log::Warning("SFrameAnimation on " + Owner().Name() + " found no images to show");
    ShowCurrent();
}

void SFrameAnimation::OnFrame() {
    if (Images.empty()) return;
    _curTime += Stage::Time::Delta();
    if (_curTime < JiangeTime) return;
    _curTime = 0;
    ++CurFrame;
    if (CurFrame >= static_cast<int>(Images.size())) CurFrame = 0;
    ShowCurrent();
}

void SFrameAnimation::ShowCurrent() {
    StageExtend::HideAllChild(&Owner());
    if (CurFrame < 0 || CurFrame >= static_cast<int>(Images.size())) return;
    // A frame destroyed since it was collected leaves a gap: nothing is shown for it.
    if (Stage::Image* image = Images[static_cast<std::size_t>(CurFrame)].Get())
        image->Owner().SetActive(true);
}

}  // namespace TrellEngine
