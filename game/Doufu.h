#pragma once
// Doufu: put on a tofu's "Anim" object when it must react (a landing or a hit). Its animator
// stays still until Play names a state.

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace Stage {
class Animator;
}

namespace Mirel {

class Doufu : public Stage::Component {
public:
    /// The animator of its own object; disabled at set-up.
    Stage::Ref<Stage::Animator> Anim;

    /// Enables the animator and starts `animName`.
    void Play(const std::string& animName);
    /// Squash and stretch of its object's scale: 1.2, 0.9, 1.1, 1 in x, 0.2 s each.
    void LianjiHandler();

protected:
    void OnSetUp() override;
};

}  // namespace Mirel
