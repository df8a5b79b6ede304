#pragma once
// CreateProps: the block spawner on "Tr_CreateProps". It sends one sliding block at a time from a
// random side, carrying a tofu of the player's skin, at a speed whose range widens with the stack.

#include <cstdint>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Stage {
class SceneObject;
class Template;
}  // namespace Stage

namespace Mirel {

class Prop;

class CreateProps : public Stage::Component {
public:
    /// Blocks that come from the left (start x -720).
    std::shared_ptr<Stage::Template> Prop_R;
    /// Blocks that come from the right (start x 720).
    std::shared_ptr<Stage::Template> Prop_L;
    /// The current block, a child of the spawner.
    Stage::Ref<Stage::SceneObject> PropObj;
    Stage::Ref<Mirel::Prop> Prop;
    /// Side of the current block: 1 from the left, -1 from the right.
    std::int32_t Dir = 1;
    /// The tofu the current block carries.
    Stage::Ref<Stage::SceneObject> DoufuObj;

    /// Ends the current block and sends a new one; while the game is over it deactivates the
    /// spawner instead (hiding the current block).
    void SpawerProp();
    /// Stops any tween on the current block, then SpawerProp().
    void FinishHandler();

    /// The animator speed for a block sent when `cnt` blocks are stacked: 0.5 plus 0.1 times a
    /// random step below min(cnt / 10 + 1, 6).
    static float PickSpeed(std::int32_t cnt);

protected:
    void OnSetUp() override;
};

}  // namespace Mirel
