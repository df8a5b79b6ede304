/*
 * Moves an image between two local positions from the press and release listeners that the first
 * frame attaches to the element. Without an image the handlers do nothing.
 */
#include "framework/ui/ButtonAnim.h"

#include "engine/core/Transform.h"
#include "engine/core/WhileLive.h"
#include "framework/scene/StageExtend.h"

namespace TrellEngine::UI {

void ButtonAnim::OnFirstFrame() {
    // Read only once: if other code moves the image later, the next release puts it back here.
    if (Stage::Image* image = MoveImg.Get()) StartPosition = image->GetTransform().LocalPosition();
    StageExtend::OnDown(
        &Owner(), Stage::WhileLive(this, [](ButtonAnim& anim, Stage::SceneObject* o) { anim.BtnOnDown(o); }));
    StageExtend::OnUp(
        &Owner(), Stage::WhileLive(this, [](ButtonAnim& anim, Stage::SceneObject* o) { anim.BtnOnUp(o); }));
}

void ButtonAnim::BtnOnDown(Stage::SceneObject* /*btn*/) {
    if (Stage::Image* image = MoveImg.Get()) image->GetTransform().SetLocalPosition(TargetPosition);
}

void ButtonAnim::BtnOnUp(Stage::SceneObject* /*btn*/) {
    if (Stage::Image* image = MoveImg.Get()) image->GetTransform().SetLocalPosition(StartPosition);
}

}  // namespace TrellEngine::UI
