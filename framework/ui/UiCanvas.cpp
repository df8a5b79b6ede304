/*
 * Adds a canvas, its scaler and a raycaster to its own object, then lets Set configure them; when
 * the root already has a canvas it leaves both refs empty. Set finds the render camera through the
 * UiCamera below the root, so that component has to be set up earlier.
 */
#include "framework/ui/UiCanvas.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Layers.h"
#include "engine/ui/GraphicRaycaster.h"
#include "framework/ui/UiCamera.h"
#include "framework/ui/UiRoot.h"

namespace TrellEngine::UI {

void UiCanvas::OnSetUp() {
    UiRoot::uiRoot = Stage::Engine::Current().FindFirst<UiRoot>();
    if (UiRoot* root = UiRoot::uiRoot.Get(); root && root->Owner().GetInDescendants<Stage::Canvas>(true))
        return;
    Canvas = Owner().AddComponent<Stage::Canvas>();
    CanvasScaler = Owner().AddComponent<Stage::CanvasScaler>();
    Owner().AddComponent<Stage::GraphicRaycaster>();
    Set();
}

void UiCanvas::Set() {
    if (Stage::Canvas* canvas = Canvas.Get())
        canvas->SetRenderMode(Stage::CanvasRenderMode::ScreenSpaceCamera);
    if (Stage::CanvasScaler* scaler = CanvasScaler.Get()) {
        scaler->SetScaleMode(Stage::UiScaleMode::ScaleWithScreenSize);
        scaler->SetMatchMode(Stage::ScreenMatchMode::MatchWidthOrHeight);
    }
    Owner().SetLayer(Stage::Layers::UI);
    // Stays null when there is no root or no UiCamera, or when the UiCamera added no camera of its
    // own.
    Stage::Camera* camera = nullptr;
    if (UiRoot* root = UiRoot::uiRoot.Get())
        if (auto* uiCamera = root->Owner().GetInDescendants<UiCamera>(true)) camera = uiCamera->Camera.Get();
    SetRanderCamera(camera);
    // A starting value: UiManager::SetSize later replaces it with the design size.
    SetReferenceResolution({1280, 720});
}

UiCanvas* UiCanvas::SetReferenceResolution(Stage::Vec2 vector2) {
    if (vector2.x == 0 && vector2.y == 0) return this;
    if (Stage::CanvasScaler* scaler = CanvasScaler.Get()) scaler->SetReferenceResolution(vector2);
    return this;
}

UiCanvas* UiCanvas::SetRanderCamera(Stage::Camera* camera) {
    if (Stage::Canvas* canvas = Canvas.Get()) canvas->SetRenderCamera(camera);
    return this;
}

}  // namespace TrellEngine::UI
