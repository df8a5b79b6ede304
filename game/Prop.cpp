#include "game/Prop.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "game/CommonDate.h"

namespace Mirel {

void Prop::OnSetUp() {
    Anim = Owner().Get<Stage::Animator>();
}

void Prop::OnFrame() {
    if (!CommonDate::GameOver) return;
    if (Stage::Animator* anim = Anim.Get()) anim->SetEnabled(false);
    // A stopped block is out of play: after a revive the girl stands where it hit her, and it
    // must not hit her again before it is replaced.
    for (Stage::Rigidbody2D* body : Owner().GetAllInDescendants<Stage::Rigidbody2D>(true))
        body->SetSimulated(false);
}

}  // namespace Mirel
