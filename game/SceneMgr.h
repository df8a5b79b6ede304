#pragma once
// SceneMgr: the director of the game scene "game". It owns the girl, the tofu stack, the desk,
// the finish marker, the view root and the spawner; it starts a game, grows the stack after each
// landing, decides a level's win, plays the tofu reactions, revives the girl, shows the result and
// resets the scene for the menu. It belongs to the game scene: not kept across scene loads.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/EngineScoped.h"
#include "engine/core/Object.h"
#include "framework/singleton/StageSingleton.h"

namespace Stage {
class SceneObject;
class Transform;
}  // namespace Stage

namespace Mirel {

class CreateProps;
class Girl;

class SceneMgr : public TrellEngine::StageSingleton<SceneMgr> {
public:
    Stage::Ref<Stage::Transform> TrGirl;
    Stage::Ref<Stage::Transform> TrProps;
    Stage::Ref<Stage::Transform> TrDesk;
    Stage::Ref<Stage::Transform> TrFinish;
    Stage::Ref<Stage::Transform> TrMap;
    Stage::Ref<Stage::SceneObject> GirlObj;
    Stage::Ref<Girl> GirlScript;
    Stage::Ref<Mirel::CreateProps> CreateProps;
    /// Parts of landed blocks far below the screen, hidden by this game: nothing draws or lays
    /// them out (a tall stack costs no more a frame than a short one).
    std::vector<Stage::Ref<Stage::SceneObject>> Buried;
    /// Blocks stacked in this game.
    std::int32_t Cnt = 0;
    /// Side of the block last landed on: 1 from the left, -1 from the right.
    std::int32_t Dir = 1;
    /// Target height of this level-mode game, in blocks.
    std::int32_t finishLevel = 0;
    /// Cnt / finishLevel in level mode; the play screen's progress bar reads it.
    static inline Stage::EngineScoped<float> CurProgress{0};

    /// How long the desk takes to sink by one block after a landing (default ease); she sinks
    /// with it, standing on the new top.
    static constexpr float DeskDropTime = 0.2f;
    /// A stacked block's height in the stack's space (design pixels).
    static constexpr float BlockHeight = 100;
    /// Landed blocks kept drawn below the top one: 4000 design pixels, three screens of the
    /// tallest shape. Those further down are hidden until the end-of-game zoom shows the stack.
    static constexpr std::size_t ShownFloors = 40;
    /// The finish marker's ribbon shows once the target is this many floors above the top or
    /// fewer: below the play screen's score and level bar at every screen shape, also while the
    /// desk is still sinking from the floor before.
    static constexpr std::int32_t FinishShownFloors = 3;

    /// Target height of level `mapId`: 2m + 8 up to level 10, m + 20 after.
    static std::int32_t LevelTarget(std::int32_t mapId);

    void GameStart();
    void JumpHandler();
    void JumpFinish();
    void DoufuAnim(std::int32_t cnt);
    void DoufuHit(std::int32_t dir);
    void FuhuoHandler();
    void GameOver();
    void GoMenu();
    void ChangeRole(std::int32_t skinId);
    void ChangeDoufu(std::int32_t skinId);

protected:
    /// Its own set-up, without the singleton's: the director stays with its scene.
    void OnSetUp() override;

private:
    void ResetMap();
    /// Shows the finish ribbon only when the target is near.
    void ShowFinishWhenNear();
    /// Hides the pictures and label of the block ShownFloors below the top one.
    void BuryBelowTheScreen();
    /// Shows every block hidden in this game again.
    void Unbury();
    /// Closes the play screen and opens the result screen on the window layer.
    void ShowResult();
};

}  // namespace Mirel
