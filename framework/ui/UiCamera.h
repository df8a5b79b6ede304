#pragma once
// UiCamera: owns the UI camera: depth-only clear, the "UI" layer only, depth 10, so it draws the
// canvas over the game's picture. A root that already holds a camera gets none from here.

#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/render/Camera.h"

namespace TrellEngine::UI {

class UiCamera : public Stage::Component {
public:
    /// Half the view height of the UI camera in world units: what a 60° camera sees at the usual
    /// canvas distance of 100 units. World-space motion on the canvas (coins bursting to the sides)
    /// is measured in these units.
    static constexpr float ViewHalfHeight = 57.735027f;

    /// The camera this component added; empty when the root already had one.
    Stage::Ref<Stage::Camera> Camera;

    /// Depth-only, "UI" layer, depth 10. Each setter returns this component (calls chain); they do
    /// nothing without a camera.
    UiCamera* Set();
    UiCamera* SetFlag(Stage::CameraClear flag);
    /// Draws only the layer of that name (an unknown name: nothing).
    UiCamera* SetMask(const std::string& layername);
    UiCamera* SetMask(std::uint32_t layer);
    UiCamera* SetDepth(float depth);

protected:
    void OnSetUp() override;
};

}  // namespace TrellEngine::UI
