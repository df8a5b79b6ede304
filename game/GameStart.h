#pragma once
// GameStart: the component of the start scene. Its set-up configures the application, wakes the
// managers, loads the player's profile and loads the game scene.

#include <functional>

#include "engine/core/Component.h"

namespace Mirel {

class GameStart : public Stage::Component {
protected:
    void OnSetUp() override;

private:
    /// Builds the profile from the stored text; an unreadable text is kept aside first.
    static void LoadProfile();
    /// The save hook, made once and reused.
    static const std::function<void()>& SaveHook();
};

}  // namespace Mirel
