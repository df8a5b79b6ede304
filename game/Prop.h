#pragma once
// Prop: sits on every sliding block and, once the game is over, stops its slide and takes its
// triggers out of play.

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Stage {
class Animator;
}

namespace Mirel {

class Prop : public Stage::Component {
public:
    /// The animator of the block object (its slide).
    Stage::Ref<Stage::Animator> Anim;

protected:
    void OnSetUp() override;
    void OnFrame() override;
};

}  // namespace Mirel
