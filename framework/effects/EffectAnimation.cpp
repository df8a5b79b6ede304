/*
 * Steps through an object's children on a timer, showing one at a time. Enabling starts a run
 * through Play, each scheduled Step advances CurFrame and swaps the visible child, and disabling
 * or tearing down goes through Stop, which cancels the timer before resetting.
 */
#include "framework/effects/EffectAnimation.h"

#include "engine/core/SceneObject.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"

namespace TrellEngine {
namespace {

// Children torn down before their parent (at destruction) must not be shown again.
void Show(Stage::SceneObject* child) {
    if (child && Stage::IsLive(child)) child->SetActive(true);
}

}  // namespace

void EffectAnimation::Play() {
    Reset();
    _steps.Cancel();
    _steps = ScheduleRepeating(Jiange, Jiange, [this] { Step(); });
}

void EffectAnimation::Reset() {
    Stage::SceneObject& owner = Owner();
    if (owner.ChildCount() == 0) {
        Log::Error("EffectAnimation on " + owner.Name() + " needs at least one child to show");
        CurFrame = 0;
        return;
    }
    StageExtend::HideAllChild(&owner);
    Show(owner.Child(0));
    CurFrame = 0;
}

void EffectAnimation::Step() {
    Stage::SceneObject& owner = Owner();
    const int children = static_cast<int>(owner.ChildCount());
    ++CurFrame;
    // With three children, the third step makes CurFrame 3. Loop turns it into 0 and shows the
    // first child; Once cancels the timer and leaves it at 3, so the check below skips the swap
    // and the last child stays visible.
    if (CurFrame >= children) {
        if (animationType == AnimationType::Once) {
            _steps.Cancel();
        } else {
            CurFrame = 0;
        }
    }
    // Without children this is 0 <= -1 at the lowest, so no child is ever asked for.
    if (CurFrame <= children - 1) {
        StageExtend::HideAllChild(&owner);
        Show(owner.Child(static_cast<std::size_t>(CurFrame)));
    }
}

void EffectAnimation::Stop() {
    _steps.Cancel();
    Reset();
}

void EffectAnimation::OnEnable() {
    Play();
}

void EffectAnimation::OnDisable() {
    Stop();
}

void EffectAnimation::OnTearDown() {
    // The scheduled lambda captures this, so the timer is cancelled here as well as on disable.
    Stop();
}

}  // namespace TrellEngine
