#pragma once
// Girl: the player's character. Plays her animations, jumps as two position tweens, takes the
// contacts the sliding block's triggers queue and turns the first of them into a landing (points
// and combo) or a side hit (the end of the game). One contact is handled per frame.

#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/ActionType.h"

namespace Stage {
class Animator;
class SceneObject;
class Transform;
}  // namespace Stage

namespace Mirel {

class Girl : public Stage::Component {
public:
    /// The jump: up to this local height with a circular ease-out, then down to 0.
    static constexpr float JumpHeight = 2.2f;
    static constexpr float RiseTime = 0.4f;
    static constexpr float FallTime = 0.6f;
    /// Knocked off by a hit: after the throw she drops past the side of the stack for this long.
    static constexpr float KnockedOffTime = 0.8f;
    /// How far beside the top block's centre she drops: its half width (2.5) and hers, and a bit.
    static constexpr float KnockedOffX = 4.0f;

    /// The first animator on her object or below it.
    Stage::Ref<Stage::Animator> Anim;
    /// In the air: a jump request is refused.
    bool IsJump = false;
    /// A contact is being handled: queued ones wait.
    bool IsTrigger = false;
    /// Contacts in arrival order: 0 landing on the top, -1 the block's left side, 1 its right side.
    std::vector<std::int32_t> TriggerList;
    /// The drop trigger of the latest landing.
    Stage::Ref<Stage::Transform> TrTrigger;
    /// Centred landings in a row, at most 12.
    std::int32_t Lianji = 0;
    std::int32_t Score = 0;
    /// Landings in this game.
    std::int32_t Level = 0;

    ActionType GetActionType() const { return _actionType; }
    /// The director sets the action before it calls the matching handler.
    void SetActionType(ActionType type) { _actionType = type; }

    void Play(ActionType type);
    void IdleHandler();
    void ReadyHandler();
    void JumpHandler();
    void DropHandler();
    void HitHandler(std::int32_t cnt);
    void WinHandler();

    Stage::SceneObject* EffectObj() const { return _effectObj.Get(); }

protected:
    void OnSetUp() override;
    void OnFrame() override;

private:
    void PlayAnim(const char* state);
    /// Points of a landing `d` world units off the block's centre; advances the combo.
    std::int32_t ScoreLanding(float d);
    /// Puts her feet on the block just stacked and lets her sink with the desk.
    void StandOnTheNewTop();
    /// After the throw of a hit from side `cnt`: off the side of the stack and out of view.
    void FallOffTheStack(std::int32_t cnt);

    ActionType _actionType = ActionType::Idle;
    Stage::Ref<Stage::SceneObject> _effectObj;
};

}  // namespace Mirel
