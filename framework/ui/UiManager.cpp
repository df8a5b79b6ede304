/*
 * Builds the UI tree for the singleton and adapts the design size to the screen. OnSetUp retires
 * earlier roots, creates a new one and puts the root panel on its canvas; SetSize stores the
 * design size, and ScreenAdaptive derives FixedSize and the scaler's match value from it. Panels
 * copy FixedSize at their own set-up, so SetSize should come before the screens are opened.
 */
#include "framework/ui/UiManager.h"

#include <cstdio>
#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "framework/log/Log.h"
#include "framework/scene/StageExtend.h"
#include "framework/ui/PanelRoot.h"
#include "framework/ui/UiCanvas.h"
#include "framework/ui/UiRoot.h"

namespace TrellEngine::UI {

void UiManager::OnSetUp() {
    StageSingleton<UiManager>::OnSetUp();
    if (_instance.Get() != this) return;  // a duplicate on its way out builds nothing
    // Runs before the new root is added, or the loop would switch that one off as well.
    for (TrellEngine::UI::UiRoot* old : Stage::Engine::Current().FindAll<TrellEngine::UI::UiRoot>())
        old->Owner().SetActive(false);
    _size = {0, 0};
    UiRoot = StageExtend::AddChildComponent<TrellEngine::UI::UiRoot>(&Owner());
    UiRoot->GetTransform().SetPosition({0, 1000, 0});
    if (UiCanvas* canvas = UiRoot->UiCanvas.Get()) PanelRoot = canvas->Owner().AddComponent<UI::PanelRoot>();
}

void UiManager::SetSize(Stage::Vec2 size) {
    // Fetched before _size is stored: creating the manager runs OnSetUp, which would reset the
    // size to (0, 0).
    UiManager* manager = Instance();
    _size = size;
    if (TrellEngine::UI::UiRoot* root = manager->UiRoot.Get())
        if (UiCanvas* canvas = root->UiCanvas.Get()) canvas->SetReferenceResolution(size);
    ScreenAdaptive();
}

void UiManager::ScreenAdaptive() {
    const Stage::Engine& engine = Stage::Engine::Current();
    const float w = static_cast<float>(engine.ScreenWidth());
    const float h = static_cast<float>(engine.ScreenHeight());
    float match = 0;
    const char* prefix = nullptr;
    if (h > w) {
        if (h / w > 1.5f) {
            FixedSize = {_size.x, _size.x * h / w};
            match = 0;
        } else {
            FixedSize = {_size.y * w / h, _size.y};
            match = 1;
        }
        prefix = "Portrait adaptive...:";
    } else {
        // With a design size of (1280, 720), a 1920 × 1080 screen has ratio 1.78 and gives (1280,
        // 720) with match 1; 1024 × 768 has 1.33 and gives (1280, 960) with match 0. A square
        // screen comes here too.
        if (w / h > 1.5f) {
            FixedSize = {_size.y * w / h, _size.y};
            match = 1;
        } else {
            FixedSize = {_size.x, _size.x * h / w};
            match = 0;
        }
        prefix = "Landscape adaptive...:";
    }
    if (TrellEngine::UI::UiRoot* root = Instance()->UiRoot.Get())
        if (UiCanvas* canvas = root->UiCanvas.Get())
            if (Stage::CanvasScaler* scaler = canvas->CanvasScaler.Get())
                scaler->SetMatchWidthOrHeight(match);
    char size[64];
    std::snprintf(size, sizeof size, "(%.1f, %.1f)", static_cast<double>(FixedSize.x),
                  static_cast<double>(FixedSize.y));
    Log::Critical(std::string(prefix) + size);
}

}  // namespace TrellEngine::UI
