#pragma once
// UiPlayPanel: the screen over a running game. A tap on its operating area makes the girl jump; it
// shows the score with a floating "+points" for each landing and, in level mode, the current and
// next level with a progress bar, and a tap hint in a first game. It makes the revive offer once
// per game. One panel per game:
// the director closes it at once when the game is over.

#include <cstdint>

#include "engine/core/Object.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UiPanel.h"

namespace Stage {
class Image;
class Text;
class Transform;
}  // namespace Stage

namespace Mirel {

class UiPlayPanel : public TrellEngine::UI::UiPanel {
public:
    static constexpr const char* FuhuoPath = "UI/UIPlay/UiFuhuoPanel";
    /// Seconds the floating points take to rise to their end.
    static constexpr float FlowTime = 0.5f;

    Stage::Ref<Stage::SceneObject> OperateObj;
    Stage::Ref<Stage::Transform> TrLevel;
    Stage::Ref<Stage::Text> CurLevelLab;
    Stage::Ref<Stage::Text> NextLevelLab;
    Stage::Ref<Stage::Text> ScoreLab;
    Stage::Ref<Stage::Image> ProgressImg;
    Stage::Ref<Stage::Transform> TrFlowText;
    Stage::Ref<Stage::Text> FlowTextLab;
    /// "Tap to jump": shown in a player's first game until the first tap.
    Stage::Ref<Stage::SceneObject> TapHintObj;
    /// The score shown.
    std::int32_t Score = 0;
    /// Whether this game's revive offer has been made.
    bool IsFuhuo = false;

    /// A landing worth `score` points.
    void AddScore(std::int32_t score);
    /// The girl was hit: the revive offer the first time, the end of the game after that.
    void FuhuoHandler();

protected:
    void OnSetUp() override;
    void OnTearDown() override;

private:
    void OnOperate();
};

}  // namespace Mirel
