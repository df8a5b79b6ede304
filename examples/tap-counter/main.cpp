// tap_counter: a small game on the Lumbra framework, built outside its source tree against the
// installed package. Tap the star on the count screen; the count is kept in the game's own profile.
//
//   tap_counter --headless --frames 90 --fixed-dt 0.0333 --script taps.txt --screenshot out.png

#include <memory>

#include "Screens.h"
#include "TapProfile.h"
#include "engine/app/RunApp.h"
#include "engine/assets/Instantiate.h"
#include "engine/assets/ResourceStore.h"
#include "engine/assets/Template.h"
#include "engine/core/Errors.h"
#include "engine/core/SceneObject.h"
#include "framework/ui/UiManager.h"

int main(int argc, char** argv) {
    Stage::App app;
    app.identity = {"Stage Examples", "TapCounter", "Tap Counter"};
    app.installName = "tap_counter";
    app.sourceAssets = TAP_COUNTER_ASSETS;
    app.setup = [](Stage::Engine& engine, const Stage::LaunchOptions&) {
        TapCounter::TapProfile::Load();
        TrellEngine::UI::UiManager::Instance()->Init();
        TrellEngine::UI::UiManager::SetSize({720, 1280});
        const auto world = engine.Resources().Load<Stage::Template>("World");
        if (!world) throw Stage::InvalidOperationError("no World template");
        Stage::SceneObject* root = Stage::Instantiate(*world);
        for (std::size_t i = 0; i < root->ChildCount(); ++i)
            if (root->Child(i)->Name() == "Star") root->Child(i)->AddComponent<TapCounter::StarTap>();
        TapCounter::OpenTitle();
        return std::unique_ptr<Stage::AppSession>();
    };
    return Stage::RunApp(argc, argv, app);
}
