/*
 * Opens the panel and places an instance of the unlocked item's model under one of two holders,
 * chosen by isSkin, then moves the objects below that instance to the UI layer. The holders come
 * from OnSetUp, so it has to run before a model can be placed.
 */
#include "game/screens/UiUnLockPanel.h"

#include <string>

#include "framework/log/Log.h"
#include "framework/resources/SResources.h"
#include "framework/scene/StageExtend.h"
#include "framework/sound/SSoundManager.h"
#include "game/ClipsManager.h"

namespace Mirel {

using TrellEngine::Log;
using TrellEngine::StageExtend;

void UiUnLockPanel::OnSetUp() {
    UiPanel::OnSetUp();
    TrRole = StageExtend::GetChildByName(&Owner(), "TrRole");
    TrDoufu = StageExtend::GetChildByName(&Owner(), "TrDoufu");
}

void UiUnLockPanel::ShowSkin(bool isSkin, std::int32_t skinId) {
    Show();
    const std::string path = (isSkin ? "Role/role_" : "Doufu/doufu_") + std::to_string(skinId);
    Stage::SceneObject* holder = isSkin ? TrRole.Get() : TrDoufu.Get();
    auto prefab = TrellEngine::SResources::Load<Stage::Template>(path);
    // The panel is already open at this point, so a failed load leaves it without a model, and
    // "Btn_Use" still closes it.
    if (!prefab || !holder) {
        Log::Error("UiUnLockPanel.ShowSkin: no model at " + path);
        return;
    }
    Stage::SceneObject* model = StageExtend::CreateLocalChildByPrefab(holder, prefab);
    SetChildLayer(model, UiLayer);
}

void UiUnLockPanel::SetChildLayer(Stage::SceneObject* root, int layer) {
    if (!root) return;
    // A separate pass before any change, so the marker protects its siblings wherever it stands
    // among them.
    for (std::size_t i = 0; i < root->ChildCount(); ++i)
        if (root->Child(i)->Name() == "----") return;
    for (std::size_t i = 0; i < root->ChildCount(); ++i) {
        Stage::SceneObject* child = root->Child(i);
        child->SetLayer(layer);
        SetChildLayer(child, layer);
    }
}

void UiUnLockPanel::BtnClick(Stage::SceneObject* btn) {
    UiPanel::BtnClick(btn);
    Log::Debug(btn->Name());
    TrellEngine::SSoundManager::PlayOnce(ClipsManager::BtnClip);
    if (btn->Name() == "Btn_Use") CloseImmediate();
}

}  // namespace Mirel
