#pragma once
// UiUnLockPanel: shows the skin or tofu just won in the shop, as the shop's own child, until the
// player presses "Btn_Use". The model is an instance of its game template, moved onto the UI layer
// so the UI camera draws it; the holders' scale sizes it for the screen.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UiPanel.h"

namespace Mirel {

class UiUnLockPanel : public TrellEngine::UI::UiPanel {
public:
    /// The layer the UI camera draws.
    static constexpr int UiLayer = 5;

    Stage::Ref<Stage::SceneObject> TrRole;
    Stage::Ref<Stage::SceneObject> TrDoufu;

    /// Shows the panel with skin `skinId` of the girl (isSkin) or of the tofu.
    void ShowSkin(bool isSkin, std::int32_t skinId);
    void BtnClick(Stage::SceneObject* btn) override;

    /// Moves every object below `root` (not `root` itself) to `layer`, depth first in child
    /// order; an object with a direct child named "----" keeps its subtree as it is.
    static void SetChildLayer(Stage::SceneObject* root, int layer);

protected:
    void OnSetUp() override;
};

}  // namespace Mirel
