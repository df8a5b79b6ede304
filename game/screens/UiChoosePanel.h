#pragma once
// UiChoosePanel: the menu's occasional offer of skin 1 of the girl, or tofu 1 once that skin is
// owned, for a rewarded video. Made for one showing as the menu's child; closing it rebuilds the
// scene's girl and tofu so a gift shows at once.

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UiPanel.h"

namespace Mirel {

class UiChoosePanel : public TrellEngine::UI::UiPanel {
public:
    /// The id a video gives, of the girl or of the tofu.
    static constexpr int GiftId = 1;

    Stage::Ref<Stage::SceneObject> TrRole;
    Stage::Ref<Stage::SceneObject> TrDoufu;
    /// Which offer shows: the tofu when true.
    bool IsTofu = false;

    void Show() override;
    void Hide() override;
    void BtnClick(Stage::SceneObject* btn) override;

protected:
    void OnSetUp() override;
    /// A screen opened over this one covers its model too: the model hides while the card it
    /// stands on is under a later screen.
    void OnAfterFrame() override;

private:
    void TakeGift();
    /// The holder of the offer that shows (TrRole or TrDoufu); null while hidden.
    Stage::Ref<Stage::SceneObject> _shown;
};

}  // namespace Mirel
