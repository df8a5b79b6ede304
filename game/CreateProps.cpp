/*
 * Keeps one sliding block in play at a time. Each send destroys the previous block, picks a side
 * at random, hangs a tofu of the player's current skin on the new block and sets its slide speed
 * from the height of the stack. SceneMgr asks for the first block when a game starts and for the
 * next one through FinishHandler, after a landing or a revive.
 */
#include "game/CreateProps.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Engine.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/tween/Tween.h"
#include "framework/scene/StageExtend.h"
#include "game/CommonDate.h"
#include "game/GameTemplates.h"
#include "game/Prop.h"
#include "game/SceneMgr.h"

namespace Mirel {

using TrellEngine::StageExtend;

void CreateProps::OnSetUp() {
    Prop_R = LoadTemplate("Prop/Prop_R");
    Prop_L = LoadTemplate("Prop/Prop_L");
}

// With 25 blocks stacked, m is 3, so r is 0, 1 or 2 and the speed 0.5, 0.6 or 0.7. From 50 blocks
// on m stays at 6, which caps the speed at 1.0.
float CreateProps::PickSpeed(std::int32_t cnt) {
    const int m = cnt < 60 ? cnt / 10 + 1 : 6;
    const int r = Stage::Random::Range(0, m);
    return static_cast<float>(r) * 0.1f + 0.5f;
}

void CreateProps::SpawerProp() {
    if (CommonDate::GameOver) {
        Owner().SetActive(false);
        return;
    }
    if (Stage::SceneObject* old = PropObj.Get()) {
        // Hidden at once: it goes at the end of the frame, and a landed copy of its tofu may
        // already stand where it was.
        old->SetActive(false);
        Stage::Destroy(old);
        PropObj = nullptr;
    }
    const int k = Stage::Random::Range(0, 10);
    const bool fromLeft = k % 2 == 1;
    Dir = fromLeft ? 1 : -1;
    const float startX = fromLeft ? -720.0f : 720.0f;
    Stage::SceneObject* block = StageExtend::CreateLocalChildByPrefab(&Owner(), fromLeft ? Prop_R : Prop_L);
    PropObj = block;
    if (!block) return;

    Stage::SceneObject* trProp = StageExtend::GetChildByName(block, "TrProp");
    StageExtend::ClearAllChild(trProp);
    auto doufu = LoadTemplate("Doufu/doufu_" + std::to_string(CommonDate::UserData.CurToufuId));
    Stage::SceneObject* tofu = StageExtend::CreateLocalChildByPrefab(trProp, doufu);
    DoufuObj = tofu;
    if (tofu) StageExtend::GetChildByName(tofu, "Text")->SetActive(false);

    block->GetTransform().SetLocalPosition({startX, -208, 0});
    // Attached before the speed is set, because Prop looks up the animator in its own set-up.
    Prop = block->AddComponent<Mirel::Prop>();
    if (Stage::Animator* anim = Prop->Anim.Get()) anim->SetSpeed(PickSpeed(SceneMgr::Instance()->Cnt));
}

void CreateProps::FinishHandler() {
    if (Stage::SceneObject* block = PropObj.Get()) Stage::Tween::KillTweensOf(block->GetTransform());
    SpawerProp();
}

}  // namespace Mirel
