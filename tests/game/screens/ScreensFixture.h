#pragma once
// A headless world started the way the player starts the game: the start scene runs the whole
// start-up, then the game scene replaces it. Screens are then driven through injected pointer
// events on their named elements, exactly as a player's taps reach them. Frames are drawn only
// when a test reads their pixels.

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/render/RenderSystem.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/ElementProbe.h"
#include "engine/ui/UiRect.h"
#include "framework/storage/LocalDataMgr.h"
#include "framework/ui/PanelRoot.h"
#include "framework/ui/UiManager.h"
#include "game/CommonDate.h"
#include "game/GameComponents.h"

namespace Mirel::Testing {

class StartedGame {
public:
    /// Starts with `profile` stored, as a returning player does.
    explicit StartedGame(Stage::TestWorld::Options options = {}, const UserData& profile = {})
        : StartedGame(options, profile == UserData{} ? std::string() : profile.ToJson()) {}
    /// Starts with the profile file holding `storedText` (none when empty); `prepare` runs on the
    /// new world before start-up (a platform, a native side).
    StartedGame(Stage::TestWorld::Options options, const std::string& storedText,
                const std::function<void(Stage::TestWorld&)>& prepare = {})
        : _world(options) {
        if (prepare) prepare(_world);
        if (!storedText.empty()) std::ofstream(_world.DataDir() / "LocalDataMgr.json") << storedText;
        RegisterGameComponents();
        _world.GetEngine().Module<Stage::RenderSystem>().SetDrawOnDemand(true);
        EXPECT_TRUE(_world.GetEngine().LoadScene("start"));
        _world.Step(3);  // start-up, then the game scene in place
    }
    StartedGame(const StartedGame&) = delete;
    StartedGame& operator=(const StartedGame&) = delete;

    Stage::TestWorld& World() { return _world; }
    TrellEngine::UI::UiPanel& WinLayer() { return *TrellEngine::UI::PanelRoot::WinPanel.Get(); }

    /// The first active object of that name in the loaded scenes, or null.
    Stage::SceneObject* Find(const std::string& name) {
        for (Stage::Transform* t : _world.GetEngine().FindAll<Stage::Transform>())
            if (t->Owner().Name() == name && t->Owner().ActiveInHierarchy()) return &t->Owner();
        return nullptr;
    }

    /// Taps the centre of the active element `name` through the pointer path; false when no such
    /// element is active.
    bool Tap(const std::string& name) {
        Stage::SceneObject* target = Find(name);
        if (!target) return false;
        auto* rect = dynamic_cast<Stage::UiRect*>(&target->GetTransform());
        if (!rect) return false;
        _world.Click(Stage::ElementProbe::CentreOnScreen(*rect));
        return true;
    }

private:
    Stage::TestWorld _world;
};

}  // namespace Mirel::Testing
