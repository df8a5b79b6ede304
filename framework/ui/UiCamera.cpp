/*
 * Adds a camera to its own object at set-up and configures it through the chained setters, unless
 * the root already has one below it. The setters return this even when the Camera ref is empty.
 */
#include "framework/ui/UiCamera.h"

#include "engine/core/Engine.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Layers.h"
#include "framework/ui/UiRoot.h"

namespace TrellEngine::UI {

void UiCamera::OnSetUp() {
    UiRoot::uiRoot = Stage::Engine::Current().FindFirst<UiRoot>();
    if (UiRoot* root = UiRoot::uiRoot.Get(); root && root->Owner().GetInDescendants<Stage::Camera>(true))
        return;
    Camera = Owner().AddComponent<Stage::Camera>();
    // Half the view at 100 units with a 60° angle: 100 × tan 30° = 57.735, so the whole view is
    // about 115.47 units high.
    Camera->SetOrthographicSize(ViewHalfHeight);
    Set();
}

UiCamera* UiCamera::Set() {
    return SetFlag(Stage::CameraClear::DepthOnly)->SetMask("UI")->SetDepth(10);
}

UiCamera* UiCamera::SetFlag(Stage::CameraClear flag) {
    if (Stage::Camera* camera = Camera.Get()) camera->SetClearFlags(flag);
    return this;
}

UiCamera* UiCamera::SetMask(const std::string& layername) {
    return SetMask(Stage::Layers::Mask(Stage::Layers::NameToLayer(layername)));
}

UiCamera* UiCamera::SetMask(std::uint32_t layer) {
    if (Stage::Camera* camera = Camera.Get()) camera->SetCullingMask(layer);
    return this;
}

UiCamera* UiCamera::SetDepth(float depth) {
    if (Stage::Camera* camera = Camera.Get()) camera->SetDepth(depth);
    return this;
}

}  // namespace TrellEngine::UI
