#include "framework/ui/ButtonAnim.h"

#include "engine/core/Transform.h"
#include "framework/scene/StageExtend.h"

namespace TrellEngine::UI {

void ButtonAnim::OnFirstFrame() {
    if (Stage::Image* image = MoveImg.Get()) StartPosition = image->GetTransform().LocalPosition();
    Stage::Ref<ButtonAnim> self(this);
    StageExtend::OnDown(&Owner(), [self](Stage::SceneObject* o) {
        if (ButtonAnim* live = self.Get()) live->BtnOnDown(o);
    });
    StageExtend::OnUp(&Owner(), [self](Stage::SceneObject* o) {
        if (ButtonAnim* live = self.Get()) live->BtnOnUp(o);
    });
}

void ButtonAnim::BtnOnDown(Stage::SceneObject* /*btn*/) {
    if (Stage::Image* image = MoveImg.Get()) image->GetTransform().SetLocalPosition(TargetPosition);
}

void ButtonAnim::BtnOnUp(Stage::SceneObject* /*btn*/) {
    if (Stage::Image* image = MoveImg.Get()) image->GetTransform().SetLocalPosition(StartPosition);
}

}  // namespace TrellEngine::UI
