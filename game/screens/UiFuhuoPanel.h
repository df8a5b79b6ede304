#pragma once
// UiFuhuoPanel: the revive offer, the play screen's own child, opened the first time the girl is
// hit in a game. A rewarded video continues the game; the way out ("Btn_Close") appears after
// 2 seconds and ends the game. In endless mode it tells how far the record is.

#include <cstdint>
#include <string>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UiPanel.h"

namespace Stage {
class Text;
}

namespace Mirel {

class UiFuhuoPanel : public TrellEngine::UI::UiPanel {
public:
    /// How long the way out stays hidden.
    static constexpr float CloseDelay = 2.0f;

    Stage::Ref<Stage::SceneObject> CloseBtn;
    Stage::Ref<Stage::Text> ContentLab;

    /// The endless-mode content for a game at `level` floors against `record`.
    static std::string EndlessContent(std::int32_t level, std::int32_t record);

    void BtnClick(Stage::SceneObject* btn) override;

protected:
    void OnSetUp() override;

private:
    void OnRewarded();
};

}  // namespace Mirel
