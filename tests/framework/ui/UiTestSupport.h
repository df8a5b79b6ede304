#pragma once
// A headless world with the UI manager built, and helpers to make UI elements in code and to tap
// them through the real input path (raw pointer events at design-screen pixels).

#include <filesystem>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/InputEvent.h"
#include "engine/core/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/internal/UiComponents.h"
#include "framework/ui/FrameworkUiComponents.h"
#include "framework/ui/PanelRoot.h"
#include "framework/ui/STabButtonGroup.h"
#include "framework/ui/UiManager.h"

namespace UiTesting {

inline std::filesystem::path FixtureAssets() {
    return std::filesystem::path(LUMBRA_ASSET_DIR).parent_path() / "tests/fixtures/ui";
}

inline Stage::TestWorld::Options Screen(int width, int height) {
    Stage::TestWorld::Options options;
    options.assetsDir = FixtureAssets();
    options.screenWidth = width;
    options.screenHeight = height;
    return options;
}

/// The world of start-up steps 13 and 14: the manager made, the design size 720 × 1280 set.
class UiWorld {
public:
    explicit UiWorld(Stage::TestWorld::Options options = Screen(720, 1280)) : world(options) {
        Stage::RegisterUiComponents();
        TrellEngine::UI::RegisterFrameworkUiComponents();
        TrellEngine::UI::UiManager::Instance()->Init();
        TrellEngine::UI::UiManager::SetSize({720, 1280});
    }

    Stage::TestWorld world;

    Stage::SceneObject* Win() { return &TrellEngine::UI::PanelRoot::WinPanel->Owner(); }

    /// A UI element under `parent`, centred at `position` (design units from the parent's
    /// centre) with `size`, carrying an image unless asked otherwise.
    static Stage::SceneObject* Element(Stage::SceneObject* parent, const std::string& name,
                                       Stage::Vec2 position, Stage::Vec2 size, bool withImage = true) {
        auto* object = Stage::SceneObject::Create(name, parent);
        auto& rect = object->ReplaceTransform<Stage::UiRect>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        object->SetLayer(5);
        if (withImage) object->AddComponent<Stage::Image>();
        return object;
    }

    /// Press and release at a screen point (origin lower left, y up), a frame each.
    void Tap(Stage::Vec2 point) {
        Push(Stage::InputEventKind::PointerMove, point);
        Push(Stage::InputEventKind::PointerDown, point);
        world.Step();
        Push(Stage::InputEventKind::PointerUp, point);
        world.Step();
    }
    void Push(Stage::InputEventKind kind, Stage::Vec2 point) {
        Stage::InputEvent event;
        event.kind = kind;
        event.position = point;
        world.GetEngine().Input().Push(event);
    }
    /// The screen point of a position given from the screen's centre, on a 720 × 1280 screen.
    static Stage::Vec2 FromCentre(Stage::Vec2 p) { return {360 + p.x, 640 + p.y}; }
};

}  // namespace UiTesting
