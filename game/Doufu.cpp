/*
 * Holds a tofu's animator still until a state is asked for, and offers a separate wobble made of
 * chained scale tweens.
 */
#include "game/Doufu.h"

#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/tween/Tween.h"

namespace Mirel {

using Stage::Tween;
using Stage::Vec3;

void Doufu::OnSetUp() {
    Anim = Owner().Get<Stage::Animator>();
    if (Stage::Animator* anim = Anim.Get()) anim->SetEnabled(false);
}

void Doufu::Play(const std::string& animName) {
    Stage::Animator* anim = Anim.Get();
    if (!anim) return;
    anim->SetEnabled(true);
    anim->Play(animName);
}

void Doufu::LianjiHandler() {
    Stage::Transform& tr = GetTransform();
    // Each step starts when the one before completes, since tweens started together would compete
    // for the same scale. The chain takes 0.8 s and ends at normal size.
    Tween::LocalScale(tr, Vec3{1.2f, 1, 1}, 0.2f).OnComplete([&tr] {
        Tween::LocalScale(tr, Vec3{0.9f, 1, 1}, 0.2f).OnComplete([&tr] {
            Tween::LocalScale(tr, Vec3{1.1f, 1, 1}, 0.2f).OnComplete([&tr] {
                Tween::LocalScale(tr, Vec3{1, 1, 1}, 0.2f);
            });
        });
    });
}

}  // namespace Mirel
