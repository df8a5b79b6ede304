/*
 * Runs a game from its first block to the result screen and owns the stack, the desk, the finish
 * line and the current girl. A tap goes through JumpHandler to the girl; when she lands she calls
 * back JumpFinish, which stacks a copy of the block, counts the floor, checks for the win and has
 * the spawner send the next block. Cnt is the number of floors landed and drives the desk's
 * height, the progress and the final zoom. GameOver in CommonDate is what stops the spawner and
 * the sliding block.
 */
#include "game/SceneMgr.h"

#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/WhileLive.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "framework/localisation/MulLanguage.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"
#include "framework/sound/SSoundManager.h"
#include "framework/ui/PanelRoot.h"
#include "game/ClipsManager.h"
#include "game/CommonDate.h"
#include "game/CreateProps.h"
#include "game/Doufu.h"
#include "game/GameTemplates.h"
#include "game/Girl.h"
#include "game/screens/UiPlayPanel.h"
#include "game/screens/UiResultPanel.h"

namespace Mirel {

using Stage::SceneObject;
using Stage::Tween;
using TrellEngine::MulLanguage;
using TrellEngine::SSoundManager;
using TrellEngine::StageExtend;

namespace {

std::shared_ptr<Stage::Template> DoufuTemplate() {
    return LoadTemplate("Doufu/doufu_" + std::to_string(CommonDate::UserData.CurToufuId));
}

void SetLabel(SceneObject* tofu, const std::string& text) {
    if (Stage::TextMesh* label = StageExtend::GetChildByName(tofu, "Text")->Get<Stage::TextMesh>())
        label->SetText(text);
}

/// Shows the tofu's reaction picture in place of its still one and gives it a Doufu to play.
Doufu* WakeTofu(SceneObject* tofu) {
    SceneObject* anim = StageExtend::GetChildByName(tofu, "Anim");
    auto* doufu = anim->AddComponent<Doufu>();
    anim->SetActive(true);
    StageExtend::GetChildByName(tofu, "Image")->SetActive(false);
    return doufu;
}

}  // namespace

// Map 1 needs 20 + 2 - 12 = 10 floors and map 10 needs 28. Above map 10 the map number itself is
// added, so map 11 needs 31.
std::int32_t SceneMgr::LevelTarget(std::int32_t mapId) {
    std::int32_t target = 20;
    AddSaturating(target, mapId <= 10 ? static_cast<std::int64_t>(mapId) * 2 - 12 : mapId);
    return target;
}

void SceneMgr::OnSetUp() {
    SceneObject* self = &Owner();
    TrGirl = &StageExtend::GetChildByName(self, "Tr_Role")->GetTransform();
    TrProps = &StageExtend::GetChildByName(self, "Tr_Props")->GetTransform();
    TrDesk = &StageExtend::GetChildByName(self, "Tr_desk")->GetTransform();
    TrFinish = &StageExtend::GetChildByName(self, "Tr_Finish")->GetTransform();
    TrMap = &StageExtend::GetChildByName(self, "Tr_Map")->GetTransform();
    ResetMap();
    TrFinish->Owner().SetActive(false);
    CreateProps = StageExtend::GetChildByName(self, "Tr_CreateProps")->Get<Mirel::CreateProps>();
    ChangeRole(CommonDate::UserData.CurSkinId);
    ChangeDoufu(CommonDate::UserData.CurToufuId);
}

void SceneMgr::ResetMap() {
    TrMap->SetLocalScale({1, 1, 1});
    TrMap->SetLocalPosition({0, 0, 760});
}

// The argument is not used: the skin is read from the profile, so CurSkinId must be set before the
// call. The new Girl starts with Score and Level at 0, which GameStart does not reset itself.
void SceneMgr::ChangeRole(std::int32_t /*skinId*/) {
    if (SceneObject* old = GirlObj.Get()) Stage::Destroy(old);
    auto role = LoadTemplate("Role/role_" + std::to_string(CommonDate::UserData.CurSkinId));
    SceneObject* girl = StageExtend::CreateLocalChildByPrefab(&TrGirl->Owner(), role);
    GirlObj = girl;
    GirlScript = girl ? girl->AddComponent<Girl>() : nullptr;
}

// Leaves a single tofu as the base of the stack. Its skin also comes from the profile, not from
// the argument.
void SceneMgr::ChangeDoufu(std::int32_t /*skinId*/) {
    StageExtend::ClearAllChild(TrProps.Get());
    StageExtend::CreateLocalChildByPrefab(&TrProps->Owner(), DoufuTemplate());
}

void SceneMgr::GameStart() {
    // Must be cleared before the spawner runs, since SpawerProp deactivates the spawner while the
    // game is over.
    CommonDate::GameOver = false;
    Buried.clear();
    Cnt = 0;
    CurProgress = 0;
    if (CommonDate::IsWujin) {
        TrFinish->Owner().SetActive(false);
        SetLabel(&TrProps->Owner(), MulLanguage::GetStr({"第0层", "Layer 0", "床 0"}));
    } else {
        finishLevel = LevelTarget(CommonDate::UserData.MapId);
        TrFinish->Owner().SetActive(true);
        CurProgress = 0;
        // One floor is 100 units, the same step the desk sinks per landing: a target of 10 puts
        // the line at 900.
        TrFinish->SetLocalPosition({0, static_cast<float>(finishLevel * 100 - 100), 0});
        ShowFinishWhenNear();
    }
    if (Girl* girl = GirlScript.Get()) {
        girl->SetActionType(ActionType::Ready);
        girl->ReadyHandler();
    }
    if (Mirel::CreateProps* spawner = CreateProps.Get()) {
        // The spawner may have switched itself off at the end of the last game.
        spawner->Owner().SetActive(true);
        StageExtend::Invoke(&Owner(), 1.0f,
                            Stage::WhileLive(spawner, [](Mirel::CreateProps& live) { live.SpawerProp(); }));
    }
}

void SceneMgr::JumpHandler() {
    Girl* girl = GirlScript.Get();
    if (!girl) return;
    girl->SetActionType(ActionType::Jump);
    girl->JumpHandler();
}

// The sliding block must still exist when its position is copied, so the spawner replaces it only
// near the end. The win is settled before that too: with GameOver set, FinishHandler shuts the
// spawner down instead of sending another block.
void SceneMgr::JumpFinish() {
    SceneObject* block = StageExtend::CreateLocalChildByPrefab(&TrProps->Owner(), DoufuTemplate());
    Mirel::CreateProps* spawner = CreateProps.Get();
    if (block && spawner && spawner->PropObj) {
        // Exactly where the sliding block carried its tofu: nothing moves under her feet.
        block->GetTransform().SetPosition(
            StageExtend::GetChildByName(spawner->PropObj.Get(), "TrProp")->GetTransform().Position());
    }
    BuryBelowTheScreen();
    ++Cnt;
    if (CommonDate::IsWujin) {
        if (block)
            SetLabel(block,
                     fmt::format(fmt::runtime(MulLanguage::GetStr({"第{0}层", "Layer {0}", "床 {0}"})), Cnt));
    } else {
        // Both sides are cast because integer division would give 0 until the target is reached; 3
        // floors of 10 give 0.3.
        CurProgress = static_cast<float>(Cnt) / static_cast<float>(finishLevel);
        ShowFinishWhenNear();
        if (Cnt >= finishLevel) {
            CommonDate::GameOver = true;
            CommonDate::IsWin = true;
            if (Girl* girl = GirlScript.Get()) girl->WinHandler();
            StageExtend::Invoke(&Owner(), 1.0f, Stage::WhileLive(this, [this] { GameOver(); }));
        }
    }
    if (spawner) {
        // Kept before FinishHandler picks a side for the next block; DoufuAnim runs later and
        // needs the side of the block that landed.
        Dir = spawner->Dir;
        spawner->FinishHandler();
    }
    // The target is computed from the floor count, not from the desk's present height, so a
    // landing during an unfinished drop still ends at the right place: -300 after 3 floors.
    Tween::LocalMoveY(*TrDesk, static_cast<float>(Cnt) * -100.0f, DeskDropTime);
}

// Acts on the last child of the stack, so JumpFinish must already have added the landed block. A
// nonzero cnt marks a landing far off the centre: the worried animation then replaces the drop one
// that DropHandler has just started.
void SceneMgr::DoufuAnim(std::int32_t cnt) {
    const std::size_t count = TrProps->ChildCount();
    if (count == 0) return;
    SceneObject* block = &TrProps->Child(count - 1)->Owner();
    Doufu* doufu = WakeTofu(block);
    StageExtend::Invoke(&Owner(), 0.5f, Stage::WhileLive(block, [](SceneObject& live) {
        StageExtend::GetChildByName(&live, "Anim")->SetActive(false);
        StageExtend::GetChildByName(&live, "Image")->SetActive(true);
    }));
    Girl* girl = GirlScript.Get();
    if (cnt != 0) {
        const bool left = Dir == -1;
        doufu->Play(left ? "doufu_drop_left" : "doufu_drop_right");
        if (girl && girl->Anim) girl->Anim->Play(left ? "warry_left" : "warry_right");
        SSoundManager::PlayOnce(ClipsManager::PanicClip);
    } else {
        doufu->Play("doufu_drop");
        SSoundManager::PlayOnce(ClipsManager::LandClip);
    }
}

// Plays on the tofu the sliding block still carries, since a hit stacks nothing. The state names
// the side opposite to the one that touched the girl.
void SceneMgr::DoufuHit(std::int32_t dir) {
    Mirel::CreateProps* spawner = CreateProps.Get();
    if (SceneObject* tofu = spawner ? spawner->DoufuObj.Get() : nullptr) {
        Doufu* doufu = WakeTofu(tofu);
        if (dir == -1) doufu->Play("doufu_hit_right");
        if (dir == 1) doufu->Play("doufu_hit_left");
    }
    SSoundManager::PlayOnce(ClipsManager::HitClip);
}

// Continues the same game: Cnt and the girl's score stay as they were. The block that hit her
// remains, stopped, until FinishHandler replaces it a second later.
void SceneMgr::FuhuoHandler() {
    CommonDate::GameOver = false;
    StageExtend::Invoke(&Owner(), 1.0f, Stage::WhileLive(this, [this] {
        if (Mirel::CreateProps* spawner = CreateProps.Get()) spawner->FinishHandler();
    }));
    if (Girl* girl = GirlScript.Get()) girl->ReadyHandler();
}

void SceneMgr::ShowFinishWhenNear() {
    StageExtend::GetChildByName(&TrFinish->Owner(), "Ribbon")
        ->SetActive(finishLevel - Cnt <= FinishShownFloors);
}

// Each landing adds one block, so hiding the one just beyond the newest ShownFloors + 1 is enough
// to keep up.
void SceneMgr::BuryBelowTheScreen() {
    const std::size_t count = TrProps->ChildCount();
    if (count <= ShownFloors) return;
    SceneObject& block = TrProps->Child(count - 1 - ShownFloors)->Owner();
    for (std::size_t i = 0; i < block.GetTransform().ChildCount(); ++i) {
        SceneObject& part = block.GetTransform().Child(i)->Owner();
        // Parts already hidden are not recorded; otherwise Unbury would show pictures that were
        // off before, such as a reaction picture beside the still one.
        if (!part.ActiveSelf()) continue;
        part.SetActive(false);
        Buried.emplace_back(&part);
    }
}

void SceneMgr::Unbury() {
    for (const Stage::Ref<SceneObject>& part : Buried)
        if (SceneObject* live = part.Get()) live->SetActive(true);
    Buried.clear();
}

void SceneMgr::GameOver() {
    // The zoom below brings the whole stack into view, so the hidden floors have to be back first.
    Unbury();
    if (Cnt >= 4) {
        // Fits the stack into the height of 5 floors: 10 floors give 0.5, while 4 or 5 stay at 1
        // and the map only moves.
        const float scale = std::min(500.0f / (static_cast<float>(Cnt) * 100.0f), 1.0f);
        Tween::LocalScale(*TrMap, scale, 0.3f);
        Tween::LocalMove(*TrMap, {0, 250, 760}, 0.3f);
    }
    // On a win the result appears 2.5 s after the landing: 1 s set in JumpFinish and 1.5 s here.
    StageExtend::Invoke(&Owner(), 1.5f, Stage::WhileLive(this, [this] { ShowResult(); }));
}

void SceneMgr::ShowResult() {
    using TrellEngine::UI::PanelRoot;
    TrellEngine::UI::UiPanel* win = PanelRoot::WinPanel.Get();
    if (!win) {
        TrellEngine::Log::Warning("SceneMgr: no window layer for the result screen");
        return;
    }
    if (UiPlayPanel* play = win->FindChildPanel<UiPlayPanel>()) play->CloseImmediate();
    if (UiResultPanel* result = win->NewChildPanel<UiResultPanel>("UI/UIResult/UiResultPanel", {}))
        result->Show();
}

// Undoes what a game leaves behind: a new girl, a single base tofu, no sliding block, and the
// map's zoom and the desk's height set back. The role and tofu are rebuilt from the profile, so a
// newly chosen skin shows as well.
void SceneMgr::GoMenu() {
    ChangeRole(CommonDate::UserData.CurSkinId);
    ChangeDoufu(CommonDate::UserData.CurToufuId);
    if (Mirel::CreateProps* spawner = CreateProps.Get()) StageExtend::ClearAllChild(&spawner->Owner());
    ResetMap();
    TrDesk->SetLocalPosition({0, 0, 0});
}

}  // namespace Mirel
